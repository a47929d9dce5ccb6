/*
 * Exercises a telemetry service built on a store kept in a temporary folder, an in-memory HTTP
 * client, and a clock the fixture reads from an atomic tick count. The endpoint list comes from
 * the KELVANE_TELEMETRY_HOSTS variable. Tests move the clock with setNow and then call dueNow,
 * send or reportNow, so scheduling, back-off after failures, consent rules, report contents and
 * setter filtering are checked without real time or network. Log lines go to a catcher installed
 * in SetUp and removed in TearDown, which lets tests look for the failure sentence. A last test
 * checks how a JSON answer becomes a route.
 */
#include "kelvane/core/services/telemetry_service.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <future>
#include <set>

#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"
#include "services/environment_variable.h"
#include "test_folder.h"

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;
using TelemetryServiceClock = std::chrono::system_clock;
using Json = nlohmann::json;

// Answers every request in memory with the status the test chose; nothing leaves the process.
class FakeHttpClient : public IHttpClient {
public:
    // Records the request and the calling thread under the lock, so the worker test can count
    // distinct threads. onSend also runs inside this lock, so it must not call count(), which
    // would lock the same non-recursive mutex again.
    HttpResponse send(const HttpRequest& request, const std::function<bool()>&) override {
        std::lock_guard guard(mutex);
        requests.push_back(request);
        threads.insert(std::this_thread::get_id());
        if (onSend) onSend();
        HttpResponse response;
        // Only the status is set and the rest stays default-constructed, so tests steer success or
        // failure through status alone.
        response.status = status;
        return response;
    }
    // Locked read, because the service's worker thread may be inside send at the same moment.
    std::size_t count() const {
        std::lock_guard guard(mutex);
        return requests.size();
    }

    // Mutable so the const count() can still lock it.
    mutable std::mutex mutex;
    int status = 200;
    std::vector<HttpRequest> requests;
    std::set<std::thread::id> threads;
    // Optional hook run on every send while the lock is held; the worker test uses it to push the
    // clock on a day per request.
    std::function<void()> onSend;
};

// Joined with a space, these two form the default host list, so a report that fails on the first
// endpoint is retried on the second.
constexpr char kFirst[] = "http://127.0.0.1:9/api/token/v1/00000000000000000000000000000001";
constexpr char kSecond[] = "http://127.0.0.1:9/api/token/v1/00000000000000000000000000000002";

class TelemetryServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Debug level and the catcher let tests see the service's log lines; TearDown detaches the
        // sink and restores info so later tests do not write into this fixture's catcher.
        Logger::instance().setLevel(LogLevel::debug);
        Logger::instance().setSink(lines);
    }
    void TearDown() override {
        Logger::instance().setSink(nullptr);
        Logger::instance().setLevel(LogLevel::info);
    }
    // The clock lambda rebuilds a time point from the atomic count on every call, so setNow or the
    // onSend hook changes what the service sees at once, even on the worker thread. checkEvery is
    // the worker's pause between checks.
    std::unique_ptr<TelemetryService> service(std::chrono::steady_clock::duration checkEvery = 60s) {
        return std::make_unique<TelemetryService>(
            store, client, [this] { return TelemetryServiceClock::time_point(TelemetryServiceClock::duration(now.load())); }, checkEvery);
    }
    // A service that may report on its own: notice answered, basic mode.
    std::unique_ptr<TelemetryService> consenting(std::chrono::steady_clock::duration checkEvery = 60s) {
        auto made = service(checkEvery);
        made->setMode(TelemetryMode::basic);
        made->setNoticeAnswered(true);
        return made;
    }
    // Keeps raw ticks rather than a time point so the value fits in std::atomic.
    void setNow(TelemetryServiceClock::time_point time) { now = time.time_since_epoch().count(); }
    TelemetryServiceClock::time_point at() const { return TelemetryServiceClock::time_point(TelemetryServiceClock::duration(now.load())); }

    // Lives as long as the fixture; tests change it with set, and set(nullopt) removes it so the
    // service falls back to its published endpoints.
    testing::EnvironmentVariable hosts{"KELVANE_TELEMETRY_HOSTS", std::string(kFirst) + " " + kSecond};
    TestFolder folder;
    TelemetryStore store{folder / "telemetry.json"};
    FakeHttpClient client;
    // Starts 20000 days after the epoch, so tests can subtract hours without going below the
    // epoch.
    std::atomic<TelemetryServiceClock::rep> now{(TelemetryServiceClock::time_point() + 24h * 20000).time_since_epoch().count()};
    std::shared_ptr<testing::LineCatcher> lines = std::make_shared<testing::LineCatcher>();
};

// An acceptance stored an hour earlier does not hold back the first check of a new service. A
// successful send stores the current time as lastAccepted, and the next check falls due exactly 24
// hours later, not one second sooner.
TEST_F(TelemetryServiceTest, TheFirstCheckOfARunIsDueThenADayAfterAnAcceptance) {
    store.accepted({}, at() - 1h);
    auto telemetry = consenting();
    EXPECT_TRUE(telemetry->dueNow());
    ASSERT_TRUE(telemetry->send({}));
    EXPECT_EQ(client.requests.size(), 1u);  // the first endpoint took it
    EXPECT_EQ(store.state().lastAccepted, at());
    EXPECT_EQ(telemetry->lastHost(), "http://127.0.0.1:9");
    const auto accepted = at();
    setNow(accepted + 24h - 1s);
    EXPECT_FALSE(telemetry->dueNow());
    setNow(accepted + 24h);
    EXPECT_TRUE(telemetry->dueNow());
}

// Stored lastAccepted values at the far ends of a 64-bit second count must not break the due
// computation: negative values leave a report due and the large positive one does not. The
// cancelled send uses up this run's first-check allowance, so dueNow then depends only on the
// stored time.
TEST_F(TelemetryServiceTest, AnAcceptanceAtTheEdgeOfTimeIsStillReckonedWith) {
    for (const char* seconds : {"-9223372036854775807", "9223372036854775807", "-99999999999"}) {
        SCOPED_TRACE(seconds);
        writeText(folder / "far.json", std::string(R"({"instanceId":"0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0",)") +
                                           R"("lastAccepted":)" + seconds + "}");
        TelemetryStore far(folder / "far.json");
        TelemetryService telemetry(far, client, [this] { return at(); });
        telemetry.setMode(TelemetryMode::basic);
        telemetry.setNoticeAnswered(true);
        telemetry.send([] { return true; });  // tried in this run, nothing sent
        EXPECT_EQ(telemetry.dueNow(), seconds[0] == '-');
    }
}

// A new service per case fails a given number of times at the same clock: 1 failure waits 15
// minutes, 2 wait 60, 3 wait 240, and from 4 on the wait stays at 24 hours.
TEST_F(TelemetryServiceTest, FailuresWaitLongerEachTime) {
    client.status = 500;
    const std::pair<int, std::chrono::minutes> cases[] = {{1, 15min}, {2, 60min}, {3, 240min}, {4, 24h}, {5, 24h}};
    for (const auto& [failures, wait] : cases) {
        SCOPED_TRACE(failures);
        auto telemetry = consenting();
        const auto tried = at();
        for (int i = 0; i < failures; ++i) EXPECT_FALSE(telemetry->send({}));
        setNow(tried + wait - 1s);
        EXPECT_FALSE(telemetry->dueNow());
        setNow(tried + wait);
        EXPECT_TRUE(telemetry->dueNow());
    }
    // Each failed report went to both endpoints in turn.
    ASSERT_EQ(client.requests.size(), 2u * (1 + 2 + 3 + 4 + 5));
    // Fifteen failed sends in all at two requests each give 30; the first request went to the
    // first endpoint and the second to the other.
    EXPECT_EQ(client.requests[0].url, kFirst);
    EXPECT_EQ(client.requests[1].url, kSecond);
    EXPECT_TRUE(lines->find("no telemetry host took the report"));
}

// dueNow needs basic or extended mode, an answered notice, reporting on its own and at least one
// non-blank endpoint; missing any one makes it false. A manual send skips consent but still needs
// an endpoint.
TEST_F(TelemetryServiceTest, NeverDueWithoutConsentAndAnEndpoint) {
    struct Case {
        const char* what;
        std::optional<TelemetryMode> mode;
        bool answered;
        bool onItsOwn;
        std::string hosts;
        bool due;
    } cases[] = {
        {"consented", TelemetryMode::basic, true, true, kFirst, true},
        {"consented to everything", TelemetryMode::extended, true, true, kFirst, true},
        {"mode off", TelemetryMode::off, true, true, kFirst, false},
        {"no mode chosen yet", std::nullopt, true, true, kFirst, false},
        {"a mode outside the table", static_cast<TelemetryMode>(7), true, true, kFirst, false},
        {"notice unanswered", TelemetryMode::extended, false, true, kFirst, false},
        {"not on its own", TelemetryMode::basic, true, false, kFirst, false},
        {"no endpoint", TelemetryMode::basic, true, true, "", false},
        {"only blanks", TelemetryMode::basic, true, true, "   ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hosts.set(c.hosts);
        auto telemetry = service();
        // An unset mode keeps the service's starting mode, which the next test shows is off.
        if (c.mode) telemetry->setMode(*c.mode);
        telemetry->setNoticeAnswered(c.answered);
        telemetry->setReportsOnItsOwn(c.onItsOwn);
        EXPECT_EQ(telemetry->dueNow(), c.due);
    }

    // By hand a report still goes in mode off; with no endpoint it fails and says so.
    hosts.set(std::string(kFirst));
    auto telemetry = service();
    EXPECT_TRUE(telemetry->send({}));
    ASSERT_EQ(client.requests.size(), 1u);
    // The report sent by hand in mode off carries no counters field.
    EXPECT_FALSE(Json::parse(client.requests[0].body).contains("counters"));
    hosts.set("");
    EXPECT_FALSE(telemetry->send({}));
    EXPECT_EQ(client.requests.size(), 1u);
    EXPECT_TRUE(lines->find("no telemetry host took the report"));
}

// Extended mode fills counts, server names, layout and summary. Going from extended to basic
// erases the stored counters and servers, while going from basic to off keeps them.
TEST_F(TelemetryServiceTest, OnlyExtendedReportsCarryCountsAndLeavingItForgetsThem) {
    store.countCall();
    store.countCall();
    store.countCapture();
    store.sawServer("asterisk/18.2");
    store.sawServer("pbx.example.com");  // no kind word: never reported
    auto telemetry = service();
    EXPECT_FALSE(telemetry->reportNow().extended);  // starts off
    telemetry->setMode(TelemetryMode::extended);
    telemetry->setLayout("compact");
    telemetry->setOverviewDone(3);
    const UsageReport extended = telemetry->reportNow();
    EXPECT_TRUE(extended.extended);
    // Two countCall and one countCapture give the counters {2, 1}.
    EXPECT_EQ(extended.counters, (TelemetryCounters{2, 1}));
    EXPECT_EQ(extended.sipServers, std::vector<std::string>{"asterisk/18.2"});
    EXPECT_EQ(extended.layout, "compact");
    EXPECT_EQ(extended.summary, 3);
    EXPECT_EQ(extended.version, "1.1.7-linux");
    EXPECT_EQ(extended.instanceId, store.instanceId());
    // Each report gets a fresh uniqueId, while instanceId stays the store's.
    EXPECT_NE(extended.uniqueId, telemetry->reportNow().uniqueId);

    telemetry->setMode(TelemetryMode::basic);
    EXPECT_EQ(store.state().counters, TelemetryCounters{});
    EXPECT_TRUE(store.state().sipServers.empty());
    const UsageReport basic = telemetry->reportNow();
    EXPECT_FALSE(basic.extended);
    // Outside extended mode the summary is -1 and the layout empty, even though setOverviewDone(3)
    // was called.
    EXPECT_EQ(basic.summary, -1);
    EXPECT_EQ(basic.layout, "");

    store.countCall();
    telemetry->setMode(TelemetryMode::off);  // from basic: the counters stay
    EXPECT_EQ(store.state().counters.calls, 1u);
    // Back to extended first, because clearing on the next switch happens only when leaving
    // extended.
    telemetry->setMode(TelemetryMode::extended);
    telemetry->setMode(static_cast<TelemetryMode>(9));  // outside the table: off, and forgotten
    EXPECT_EQ(store.state().counters.calls, 0u);
    EXPECT_FALSE(telemetry->reportNow().extended);
}

TEST_F(TelemetryServiceTest, SettersKeepOnlyCleanValues) {
    auto telemetry = service();
    telemetry->setMode(TelemetryMode::extended);
    // As the pairs show, "de-AT-bavarian" keeps its first eight characters, spaces and dots drop
    // out, bytes above ASCII are removed, and the empty text stays empty.
    const std::pair<const char*, const char*> languages[] = {
        {"de-AT-bavarian", "de-AT-ba"}, {"pt_BR", "pt_BR"}, {"d e.A", "deA"}, {"\xC3\xBC" "en", "en"}, {"", ""}};
    for (const auto& [given, kept] : languages) {
        telemetry->setLanguage(given);
        EXPECT_EQ(telemetry->reportNow().language, kept) << given;
    }
    // Layout matches case-sensitively against known names; "Compact" and unknown names report as
    // empty.
    const std::pair<const char*, const char*> layouts[] = {{"compact", "compact"}, {"Compact", ""}, {"grid", ""}};
    for (const auto& [given, kept] : layouts) {
        telemetry->setLayout(given);
        EXPECT_EQ(telemetry->reportNow().layout, kept) << given;
    }
    // Negative counts, down to the smallest int, all report as -1.
    for (const int done : {-1, -7, -2147483647 - 1}) {
        telemetry->setOverviewDone(done);
        EXPECT_EQ(telemetry->reportNow().summary, -1) << done;
    }
    // Only the timezone, the last fact, is checked here.
    telemetry->setFacts({"linux", "6.1.0", "x86_64", "de_AT", "AT", "Europe/Vienna"});
    EXPECT_EQ(telemetry->reportNow().timezone, "Europe/Vienna");

    // The country chooses the published endpoints; the fake client takes the requests in memory.
    hosts.set(std::nullopt);
    client.status = 500;
    // With status 500 every endpoint is tried, so the request count equals the endpoint count:
    // exactly "RU" adds a second endpoint, while lowercase or three-letter codes do not.
    const std::pair<const char*, std::size_t> countries[] = {{"RU", 2}, {"ru", 1}, {"RUS", 1}, {"DE", 1}};
    for (const auto& [country, endpoints] : countries) {
        client.requests.clear();
        telemetry->setCountry(country);
        telemetry->send({});
        EXPECT_EQ(client.requests.size(), endpoints) << country;
    }
}

// A cancel callback that already returns true stops send before any request. No failure is
// counted, so the report stays due and no failure line is logged. sendFeedback obeys the same
// cancel.
TEST_F(TelemetryServiceTest, ACancelBeforeTheFirstRequestSendsNothingAndCountsNoFailure) {
    auto telemetry = consenting();
    EXPECT_FALSE(telemetry->send([] { return true; }));
    EXPECT_TRUE(client.requests.empty());
    EXPECT_TRUE(telemetry->dueNow());  // a counted failure would wait 15 minutes
    EXPECT_FALSE(lines->find("no telemetry host took the report"));

    FeedbackReport feedback;
    EXPECT_FALSE(telemetry->sendFeedback(feedback, {{"a.txt", "x"}}, [] { return true; }));
    EXPECT_TRUE(client.requests.empty());
}

// Calling start twice still gives one worker thread, and calling stop twice is harmless. A service
// stopped before start never sends. stop also returns promptly while the worker waits out its
// minute.
TEST_F(TelemetryServiceTest, StartsOneWorkerOnceAndStopsAtOnce) {
    {
        // Every try fails and the fake clock moves on a day, so each check finds a report due.
        client.status = 500;
        client.onSend = [this] { now += std::chrono::duration_cast<TelemetryServiceClock::duration>(24h).count(); };
        auto telemetry = consenting(1ms);
        telemetry->start();
        telemetry->start();
        while (client.count() < 40) std::this_thread::sleep_for(1ms);
        telemetry->stop();
        telemetry->stop();
        // Locks directly because threads has no accessor; all 40 or more requests must come from
        // one thread.
        std::lock_guard guard(client.mutex);
        EXPECT_EQ(client.threads.size(), 1u);
        // Cleared under the lock so the hook, which captures the fixture, cannot run again.
        client.onSend = nullptr;
    }
    {
        // A stopped service stays stopped; destroying it with a worker still running would end the program.
        auto telemetry = consenting(1ms);
        telemetry->stop();
        const std::size_t before = client.count();
        telemetry->start();
        // Gives any worker time to send; an unchanged count shows that start after stop did
        // nothing.
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(client.count(), before);
    }
    {
        // The worker sleeps a minute between checks; stop wakes it.
        auto telemetry = consenting();
        telemetry->start();
        // stop runs on another thread, so a hang shows up as a failed 30-second wait instead of a
        // stuck test.
        auto stopped = std::async(std::launch::async, [&] { telemetry->stop(); });
        EXPECT_EQ(stopped.wait_for(30s), std::future_status::ready);
    }
}

// somewhereFrom accepts only a JSON object whose url is a non-empty string of visible ASCII
// starting with '/', and whose auth is a non-empty string. Any other answer gives an empty url and
// auth. Spaces are allowed in auth but not in url.
TEST(Somewhere, OnlyAPathOfVisibleAsciiWithItsAuthorisationIsARoute) {
    const std::pair<std::string, std::pair<std::string, std::string>> cases[] = {
        {R"({"url":"/f/x","auth":"A"})", {"/f/x", "A"}},
        {R"({"url":"/f/x?y=1","auth":"Bearer a b"})", {"/f/x?y=1", "Bearer a b"}},
        {R"({"url":"f/x","auth":"A"})", {"", ""}},
        {R"({"url":"/f/x","auth":""})", {"", ""}},
        {R"({"url":"/f/x"})", {"", ""}},
        {R"({"url":"","auth":"A"})", {"", ""}},
        {R"({"url":7,"auth":"A"})", {"", ""}},
        {R"({"url":"/f x","auth":"A"})", {"", ""}},
        {R"({"url":"/f\r\nHost: other","auth":"A"})", {"", ""}},
        {R"({"url":"/f\u0001","auth":"A"})", {"", ""}},
        {R"({"url":"/f\u00e9","auth":"A"})", {"", ""}},
        {R"(["/f/x","A"])", {"", ""}},
        {"not json", {"", ""}},
    };
    for (const auto& [answer, route] : cases) {
        const Somewhere found = somewhereFrom(answer);
        EXPECT_EQ(found.url, route.first) << answer;
        EXPECT_EQ(found.auth, route.second) << answer;
    }
    // The build under test is one that reports on its own.
    EXPECT_TRUE(thisBuildReportsOnItsOwn());
}

}  // namespace
}  // namespace kelvane::core
