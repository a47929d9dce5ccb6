// The token keepers over a store double, and the telemetry hooks over a real telemetry service and HTTP
// client against an endpoint of the test's own on 127.0.0.1.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <condition_variable>
#include <fstream>
#include <mutex>

#include "kelvane/app/services/telemetry_wiring.h"
#include "kelvane/app/services/token_keepers.h"
#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/app/telemetry/telemetry_view_model.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/http/transports/httplib_http_client.h"
#include "kelvane/http/transports/httplib_server.h"
#include "line_catcher.h"
#include "services/environment_variable.h"
#include "store_double.h"
#include "test_folder.h"

namespace kelvane::ui {
namespace {

using secrets::SecretStatus;
using namespace std::chrono_literals;

// Builds the settings model with every collaborator null or empty. These tests use only its token
// flags and sendTestWebhook.
std::unique_ptr<SettingsViewModel> settingsModel() {
    return std::make_unique<SettingsViewModel>(nullptr, nullptr, nullptr, nullptr, SettingsViewModel::AudioProbe{},
                                               nullptr, nullptr, nullptr, nullptr);
}

class TokenKeepersTest : public ::testing::Test {
protected:
    // Saves the log level so that TearDown can restore it, and catches log lines for the checks.
    void SetUp() override {
        level = core::Logger::instance().level();
        core::Logger::instance().setSink(lines);
    }
    void TearDown() override {
        core::Logger::instance().setSink(nullptr);
        core::Logger::instance().setLevel(level);
    }
    core::LogLevel level = core::LogLevel::info;
    std::shared_ptr<core::testing::LineCatcher> lines = std::make_shared<core::testing::LineCatcher>();
    testing::StoreDouble store;
    std::unique_ptr<SettingsViewModel> settings = settingsModel();
};

TEST_F(TokenKeepersTest, TheWindowLearnsOnlyWhetherATokenIsStoredAndClearingErasesIt) {
    // The webhook token is present before install, so install sets that flag at once and emits
    // webhookTokenChanged once. The API flag stays false.
    store.put("integration:webhook", "hook-s3cret");
    QSignalSpy api(settings.get(), &SettingsViewModel::apiTokenChanged);
    QSignalSpy webhook(settings.get(), &SettingsViewModel::webhookTokenChanged);
    int tested = 0;
    std::vector<std::function<void()>> posted;
    TokenKeepers keepers(&store, *settings);
    keepers.install([&posted](std::function<void()> job) { posted.push_back(std::move(job)); }, [&tested] { ++tested; });
    EXPECT_FALSE(settings->apiTokenStored());
    EXPECT_TRUE(settings->webhookTokenStored());
    EXPECT_EQ(webhook.count(), 1);

    // Non-empty text stores the token, and empty text erases it. Erasing a token that is not there
    // logs nothing, although the store is still asked to erase.
    keepers.keepApiToken(QStringLiteral("api-t0ken-value"));
    EXPECT_TRUE(settings->apiTokenStored());
    EXPECT_EQ(api.count(), 1);
    keepers.keepApiToken(QString());
    EXPECT_FALSE(settings->apiTokenStored());
    EXPECT_FALSE(store.holds("integration:api"));
    keepers.keepApiToken(QString());  // erasing what is not there is no failure
    const std::vector<std::string> asked = store.asked();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "erase integration:api"), asked.end());
    EXPECT_TRUE(lines->lines.empty());

    ASSERT_EQ(posted.size(), 0u);
    // sendTestWebhook only hands a job to the poster. The tester runs when that job runs, and not
    // before.
    settings->sendTestWebhook();
    ASSERT_EQ(posted.size(), 1u) << "the test event goes to the engine thread";
    EXPECT_EQ(tested, 0);
    posted.front()();
    EXPECT_EQ(tested, 1);
}

// Each case stores through a store double that refuses with the given status. Afterwards the flag
// reports whether the store still holds the key: a token held before stays readable. One warning
// from "ui" names which token failed.
TEST_F(TokenKeepersTest, ARefusingStoreIsLoggedByNameAndTheFlagIsWhatTheStoreSaysAfterwards) {
    struct Case {
        bool api;
        bool heldBefore;
        SecretStatus refusal;
        bool storedAfter;
    } cases[] = {
        {true, false, SecretStatus::denied, false},
        {true, true, SecretStatus::denied, true},  // the old token can still be read
        {false, false, SecretStatus::failed, false},
        {false, true, SecretStatus::serviceUnavailable, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.api ? "api " : "webhook ") + std::string(secrets::toString(c.refusal)));
        testing::StoreDouble refusing;
        const std::string key = c.api ? "integration:api" : "integration:webhook";
        if (c.heldBefore) refusing.put(key, "old-t0ken");
        refusing.storeAnswer = c.refusal;
        lines->lines.clear();
        auto model = settingsModel();
        TokenKeepers keepers(&refusing, *model);
        // Empty poster and tester are enough here, because no test webhook is sent.
        keepers.install({}, {});
        if (c.api)
            keepers.keepApiToken(QStringLiteral("n3w-t0ken"));
        else
            keepers.keepWebhookToken(QStringLiteral("n3w-t0ken"));
        EXPECT_EQ(c.api ? model->apiTokenStored() : model->webhookTokenStored(), c.storedAfter);
        ASSERT_EQ(lines->lines.size(), 1u);
        EXPECT_EQ(lines->lines[0].level, core::LogLevel::warning);
        EXPECT_EQ(lines->lines[0].source, "ui");
        EXPECT_EQ(lines->lines[0].message, c.api ? "the keyring would not keep the API token"
                                                 : "the keyring would not keep the webhook token");
    }
}

// A telemetry endpoint: takes every message, names a route for files, keeps what arrives; one message can
// be held until the test lets it go.
class TelemetryEndpoint {
public:
    // Port 0 lets the system choose a free port, and address() reads back the chosen one.
    TelemetryEndpoint() : server_([this](const core::ApiRequest& request) { return answer(request); }) {
        server_.start(0);
    }
    ~TelemetryEndpoint() {
        // Releases any held request before stopping, so a handler still blocked in answer() can
        // return.
        release();
        server_.stop();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(server_.port()) + "/t/token"; }
    std::vector<std::string> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    bool waitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        // Waits up to sixty seconds for at least `count` requests and reports false on timeout.
        return changed_.wait_for(lock, 60s, [&] { return received_.size() >= count; });
    }
    void hold() {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }
    void release() {
        std::lock_guard lock(mutex_);
        holding_ = false;
        changed_.notify_all();
    }

private:
    // Each request is recorded and announced before the handler blocks, so waitFor sees it while
    // it is held. A POST answer names a file route, which the client then uses for its PUT
    // uploads.
    core::ApiResponse answer(const core::ApiRequest& request) {
        std::unique_lock lock(mutex_);
        received_.push_back(request.method + " " + request.path);
        changed_.notify_all();
        changed_.wait(lock, [&] { return !holding_; });
        core::ApiResponse response;
        if (request.method == "POST") response.body = R"({"url":"/files/f1","auth":"file-auth"})";
        return response;
    }

    // Mutable so that the const received() can lock it.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> received_;
    bool holding_ = false;
    http::HttplibServer server_;
};

class TelemetryWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the telemetry hosts variable at this test's endpoint before any service is built.
        hosts.set(endpoint.address());
        parts.store = std::make_shared<core::TelemetryStore>(folder / "telemetry.json");
        parts.client = std::make_shared<http::HttplibHttpClient>();
        parts.service = std::make_shared<core::TelemetryService>(
            *parts.store, *parts.client, [] { return std::chrono::system_clock::now(); }, 5ms);
        // Puts a log file in the folder handed to the wiring, so a send that asks for files has
        // one to upload.
        std::ofstream(folder / "kelvane.log") << "a line of the log\n";
    }
    // Turns stillRunning false, so any send still checking it stops.
    void TearDown() override { running = false; }
    // Runs what the sends handed back to the GUI thread.
    void deliver() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }
    // Counts the received lines that start with the method followed by a space.
    std::size_t countOf(const std::string& method) const {
        std::size_t n = 0;
        for (const auto& line : endpoint.received()) n += line.starts_with(method + " ") ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order, so the endpoint outlives the parts, the folder and
    // the running flag.
    TelemetryEndpoint endpoint;
    core::testing::EnvironmentVariable hosts{"KELVANE_TELEMETRY_HOSTS", std::nullopt};
    TestFolder folder;
    TelemetryParts parts;
    std::atomic<bool> running{true};
    std::function<bool()> stillRunning = [this] { return running.load(); };
};

TEST_F(TelemetryWiringTest, NothingGoesBeforeTheNoticeButAReportAskedForByHandDoes) {
    TelemetryViewModel model;
    std::vector<std::string> requested;
    TelemetryWiring wiring(parts, stillRunning, folder.path());
    wiring.attach(model, core::asText(core::TelemetrySettings{core::TelemetryMode::extended}),
                  [&](std::string group, std::string text, std::string owner) {
                      requested.push_back(group + " " + text + " " + owner);
                  });
    // While the notice is unanswered, the service is not due. A report asked for by hand still
    // sends exactly one POST, and nothing is requested to be stored.
    EXPECT_TRUE(model.noticeWanted());
    EXPECT_EQ(model.mode(), core::TelemetryMode::extended);
    parts.service->start();
    EXPECT_FALSE(parts.service->dueNow()) << "the notice is not answered";

    QSignalSpy reported(&model, &TelemetryViewModel::reportChanged);
    wiring.sendReportDetached();
    ASSERT_TRUE(endpoint.waitFor(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported.count() > 0; }, 60000));
    EXPECT_EQ(countOf("POST"), 1u) << "the service's own worker sent nothing meanwhile";
    EXPECT_TRUE(requested.empty());

    // Choosing a mode requests one write of the "telemetry" group with the basic settings text,
    // owned by "application".
    model.chooseMode(QStringLiteral("basic"));
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_EQ(requested[0], "telemetry " + core::asText(core::TelemetrySettings{core::TelemetryMode::basic}) +
                                " application");
    parts.service->stop();
}

TEST_F(TelemetryWiringTest, ModesOutsideExtendedForgetTheCountersAndNoStoredGroupIsOff) {
    struct Case {
        core::TelemetryMode mode;
        bool kept;
    } cases[] = {{core::TelemetryMode::extended, true},
                 {core::TelemetryMode::basic, false},
                 {core::TelemetryMode::off, false}};
    TelemetryWiring wiring(parts, stillRunning, folder.path());
    // Applying basic or off clears the call and capture counters, while extended keeps them.
    for (const Case& c : cases) {
        parts.store->countCall();
        parts.store->countCapture();
        wiring.applyMode(c.mode);
        const auto counters = parts.store->state().counters;
        EXPECT_EQ(counters.calls > 0 && counters.captures > 0, c.kept) << core::toString(c.mode);
    }
    // Attaching with no stored group shows the mode as off and clears the counter added just
    // before.
    parts.store->countCall();
    TelemetryViewModel model;
    wiring.attach(model, std::nullopt, {});
    EXPECT_EQ(model.mode(), core::TelemetryMode::off);
    EXPECT_EQ(parts.store->state().counters.calls, 0u);
}

TEST_F(TelemetryWiringTest, FeedbackCarriesFilesOnlyWhenAskedTo) {
    TelemetryViewModel model;
    TelemetryWiring wiring(parts, stillRunning, folder.path());
    wiring.attach(model, std::nullopt, {});
    QSignalSpy feedback(&model, &TelemetryViewModel::feedbackChanged);

    // Without files, the feedback is one POST. With files, the POST is followed by a PUT under the
    // route that the POST answer named.
    wiring.sendFeedbackDetached(core::FeedbackReport{}, false);
    ASSERT_TRUE(endpoint.waitFor(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return feedback.count() > 0; }, 60000));
    EXPECT_EQ(endpoint.received(), (std::vector<std::string>{"POST /t/token"}));
    EXPECT_TRUE(model.delivered());

    wiring.sendFeedbackDetached(core::FeedbackReport{}, true);
    ASSERT_TRUE(endpoint.waitFor(3));
    const auto received = endpoint.received();
    EXPECT_EQ(received[1], "POST /t/token");
    EXPECT_TRUE(received[2].starts_with("PUT /files/f1/")) << received[2];
    // The send's thread asks the fixture whether to go on until it reports; the fixture must outlive it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return feedback.count() > 1; }, 60000));
}

TEST_F(TelemetryWiringTest, ASendStillRunningAtTeardownEndsOnItsOwnAndIsDropped) {
    // The weak pointer only watches for the service being freed once the detached send lets go of
    // it.
    std::weak_ptr<core::TelemetryService> service = parts.service;
    auto model = std::make_unique<TelemetryViewModel>();
    QSignalSpy feedback(model.get(), &TelemetryViewModel::feedbackChanged);
    {
        TelemetryWiring wiring(parts, stillRunning, folder.path());
        wiring.attach(*model, std::nullopt, {});
        // Holding the endpoint keeps the send in flight while the wiring goes out of scope.
        endpoint.hold();
        wiring.sendFeedbackDetached(core::FeedbackReport{}, true);
        ASSERT_TRUE(endpoint.waitFor(1));
    }
    // The program lets go of everything while the message is in flight.
    const int before = feedback.count();
    // Everything the send could reach is let go before the held request is released.
    running = false;
    parts = {};
    model.reset();
    endpoint.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.expired(); }, 60000));
    // Runs any result the finished send posted. Nothing reaches the spy, because the model is
    // already gone.
    deliver();
    EXPECT_EQ(feedback.count(), before);
}

}  // namespace
}  // namespace kelvane::ui
