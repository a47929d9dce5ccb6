// The telemetry service against endpoints of the test's own on 127.0.0.1, through the real HTTP client.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <future>
#include <mutex>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/core/services/telemetry_service.h"
#include "kelvane/http/transports/httplib_http_client.h"
#include "loopback_server.h"
#include "raw_server.h"
#include "services/environment_variable.h"
#include "test_folder.h"

namespace kelvane::http {
namespace {

using namespace std::chrono_literals;
using core::Attachment;
using core::FeedbackReport;
using core::TelemetryMode;
using core::TelemetryService;
using core::TelemetryStore;
using Json = nlohmann::json;

constexpr char kRefusingToken[] = "11111111111111111111111111111111";
// Paths of the two endpoints; the tests check that neither ever appears in a logged line.
constexpr char kTakingToken[] = "22222222222222222222222222222222";

// One request as the server saw it. Headers that were absent come back as empty strings.
struct Received {
    std::string method;
    std::string path;
    std::string body;
    std::string contentType;
    std::string userAgent;
    std::string authorization;
};

// Every logged line whole, attributes included, from any thread.
class WholeLines : public core::ILogSink {
public:
    void write(const core::LogRecord& record) override {
        std::string line = std::string(core::toString(record.level)) + " " + std::string(record.source) + ": " +
                           std::string(record.message);
        for (const auto& attribute : record.attributes)
            line += " " + std::string(attribute.key) + "=" + std::string(attribute.value);
        // Only the append is locked, because write may be called from the service's and the
        // server's threads at once.
        std::lock_guard guard(mutex_);
        lines_.push_back(line);
    }
    std::vector<std::string> lines() const {
        std::lock_guard guard(mutex_);
        return lines_;
    }
    // Needs an exact whole-line match, attributes included.
    bool has(const std::string& line) const {
        const auto all = lines();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    bool anyContains(const std::string& text) const {
        for (const auto& line : lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Two endpoints on one loopback server: the first answers 500, the second takes what comes with the
// answer the test chose; files are taken under "/f/x/".
class TelemetryEndpoint : public ::testing::Test {
protected:
    void SetUp() override {
        // Debug level is needed for the debug lines the tests look for. TearDown restores info and
        // detaches the sink.
        core::Logger::instance().setLevel(core::LogLevel::debug);
        core::Logger::instance().setSink(lines);
        // Handlers run on server threads, so each request is recorded under the fixture's mutex.
        auto keep = [this](const httplib::Request& request) {
            std::lock_guard guard(mutex);
            received.push_back({request.method, request.path, request.body, request.get_header_value("Content-Type"),
                                request.get_header_value("User-Agent"), request.get_header_value("Authorization")});
        };
        server.routes().Post(std::string("/api/token/v1/") + kRefusingToken,
                             [keep](const httplib::Request& request, httplib::Response& response) {
                                 keep(request);
                                 // A 500 makes the service go on to the next endpoint in the list.
                                 response.status = 500;
                             });
        server.routes().Post(std::string("/api/token/v1/") + kTakingToken,
                             [this, keep](const httplib::Request& request, httplib::Response& response) {
                                 keep(request);
                                 // Counted while the report travelled: stays for the next one.
                                 store.countCall();
                                 // answer is read on each request, so a test sets it before
                                 // sending.
                                 response.set_content(answer, "application/json");
                             });
        // A pattern route: a PUT to any name under /f/x/ is recorded.
        server.routes().Put(R"(/f/x/.*)", [keep](const httplib::Request& request, httplib::Response&) {
            keep(request);
        });
        const int port = server.start();
        base = "http://127.0.0.1:" + std::to_string(port);
        // Space-separated list in the order tried: the refusing endpoint first, then the taking
        // one.
        hosts.set(base + "/api/token/v1/" + kRefusingToken + " " + base + "/api/token/v1/" + kTakingToken);
    }
    void TearDown() override {
        core::Logger::instance().setSink(nullptr);
        core::Logger::instance().setLevel(core::LogLevel::info);
    }
    std::vector<Received> all() {
        std::lock_guard guard(mutex);
        return received;
    }
    // Nothing logged names an endpoint's token or an authorisation value.
    void expectNothingSecretLogged(const std::string& auth) {
        EXPECT_FALSE(lines->anyContains(kRefusingToken));
        EXPECT_FALSE(lines->anyContains(kTakingToken));
        EXPECT_FALSE(lines->anyContains("/api/token"));
        if (!auth.empty()) {
            EXPECT_FALSE(lines->anyContains("=" + auth)) << auth;
        }
    }

    std::shared_ptr<WholeLines> lines = std::make_shared<WholeLines>();
    core::testing::EnvironmentVariable hosts{"KELVANE_TELEMETRY_HOSTS", std::nullopt};
    TestFolder folder;
    TelemetryStore store{folder / "telemetry.json"};
    HttplibHttpClient client;
    testing::LoopbackServer server;
    std::string base;
    // Unless a test says otherwise, the taking endpoint answers with an empty JSON object.
    std::string answer = "{}";
    std::mutex mutex;
    std::vector<Received> received;
};

TEST_F(TelemetryEndpoint, TheReportReachesTheEndpointsInTurnAndTheAcceptedCountsAreTakenOff) {
    // Three calls and one capture are counted before anything is sent.
    for (int i = 0; i < 3; ++i) store.countCall();
    store.countCapture();
    TelemetryService telemetry(store, client, [] { return std::chrono::system_clock::now(); });
    telemetry.setMode(TelemetryMode::extended);
    ASSERT_TRUE(telemetry.send({}));

    const auto got = all();
    // Exactly two POSTs: the 500 and the accepted one.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].path, std::string("/api/token/v1/") + kRefusingToken);
    EXPECT_EQ(got[1].path, std::string("/api/token/v1/") + kTakingToken);
    for (const auto& request : got) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.contentType, "application/json");
        EXPECT_EQ(request.userAgent, core::userAgent());
        // Both endpoints receive the same body.
        EXPECT_EQ(request.body, got[0].body);
    }
    const Json report = Json::parse(got[1].body);
    EXPECT_EQ(report.dump(), got[1].body);  // compact: no blank or line break between tokens
    EXPECT_EQ(report["method"], "usage");
    EXPECT_EQ(report["counters"], (Json{{"calls", 3}, {"captures", 1}}));
    EXPECT_EQ(report["instance_id"], store.instanceId());

    // 3 calls were sent and taken off. The one the handler counted in flight stays: 3 + 1 - 3 = 1.
    EXPECT_EQ(store.state().counters, (core::TelemetryCounters{1, 0}));  // the call counted meanwhile stays
    // The host is kept as the base only, without the token path.
    EXPECT_EQ(telemetry.lastHost(), base);
    EXPECT_TRUE(lines->has("debug telemetry: a usage report was accepted host=" + base));
    expectNothingSecretLogged("");
}

TEST_F(TelemetryEndpoint, FeedbackFilesFollowToTheRouteTheAnswerNames) {
    // The accepted message names the route for files and the authorisation they carry.
    answer = R"({"url":"/f/x","auth":"A"})";
    TelemetryService telemetry(store, client, [] { return std::chrono::system_clock::now(); });
    FeedbackReport feedback;
    feedback.subject = "No ringing";
    feedback.message = "It stays quiet.";
    // The length constructor keeps the NUL inside, so the dump is 7 bytes, as the log line
    // expects.
    const std::string dump("MDMP\0\xFF\x01", 7);
    const std::vector<Attachment> files = {
        {"kelvane.log", "the log's end\n"}, {"crash-1.txt", "a report"}, {"crash-1.dmp", dump}};
    ASSERT_TRUE(telemetry.sendFeedback(feedback, files, {}));

    const auto got = all();
    // Two POSTs, as in the usage test, then one PUT for each of the three files.
    ASSERT_EQ(got.size(), 5u);
    const Json message = Json::parse(got[1].body);
    EXPECT_EQ(message["method"], "feedback");
    EXPECT_EQ(message["subject"], "No ringing");
    EXPECT_EQ(message["version"], std::string(core::versionString()) + "-linux");
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The PUTs follow the attachments' order, from index 2 on.
        const auto& put = got[2 + i];
        SCOPED_TRACE(files[i].name);
        EXPECT_EQ(put.method, "PUT");
        EXPECT_EQ(put.path, "/f/x/" + files[i].name);
        EXPECT_EQ(put.authorization, "A");
        EXPECT_EQ(put.contentType, "application/octet-stream");
        EXPECT_EQ(put.body, files[i].content);
    }
    EXPECT_TRUE(lines->has("info telemetry: a message was delivered host=" + base));
    EXPECT_TRUE(lines->has("debug telemetry: a file went with the message file=crash-1.dmp bytes=7"));
    // Neither the header's name nor its value may reach the log.
    EXPECT_FALSE(lines->anyContains("Authorization"));
    expectNothingSecretLogged("A");
}

TEST_F(TelemetryEndpoint, ARouteWithoutItsLeadingSlashSendsNoFile) {
    // One route lacks its leading slash, and the other carries a CR LF. Neither may be used for
    // files.
    for (const std::string route : {R"({"url":"f/x","auth":"A"})", R"({"url":"/f/x\r\nX: y","auth":"A"})"}) {
        SCOPED_TRACE(route);
        answer = route;
        {
            std::lock_guard guard(mutex);
            // Clears the requests left by the previous route, so the count below is this round's
            // only.
            received.clear();
        }
        TelemetryService telemetry(store, client, [] { return std::chrono::system_clock::now(); });
        // The feedback still counts as delivered when its files cannot be sent.
        EXPECT_TRUE(telemetry.sendFeedback(FeedbackReport{}, {{"kelvane.log", "x"}}, {}));
        const auto got = all();
        // Only the two POSTs, with no PUT.
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[1].method, "POST");
        EXPECT_TRUE(lines->has("debug telemetry: the message was taken and no route for its files came back"));
    }
}

TEST_F(TelemetryEndpoint, AnEndpointThatNeverAnswersDoesNotHoldUpStop) {
    // The held server keeps its answer back until release is called.
    testing::RawServer silent(testing::reply(200, "OK", "{}"), /*hold=*/true);
    hosts.set(silent.url(std::string("/api/token/v1/") + kTakingToken));
    auto telemetry = std::make_unique<TelemetryService>(
        store, client, [] { return std::chrono::system_clock::now(); }, 5ms);
    telemetry->setMode(TelemetryMode::basic);
    telemetry->setNoticeAnswered(true);
    telemetry->start();
    while (silent.requests().empty()) std::this_thread::sleep_for(1ms);

    // The report is in flight and the endpoint holds its answer: stop abandons it, well before the
    // request's own 10-second time-out would end it.
    auto stopped = std::async(std::launch::async, [&] { telemetry->stop(); });
    EXPECT_EQ(stopped.wait_for(5s), std::future_status::ready);
    // get rethrows anything that stop threw.
    stopped.get();
    EXPECT_EQ(silent.requests().size(), 1u);
    // An abandoned report is logged neither as failed nor as accepted.
    EXPECT_FALSE(lines->anyContains("no telemetry host took the report"));  // cancelled, not failed
    EXPECT_FALSE(lines->anyContains("a usage report was accepted"));
    // The service is gone before the held answer is released, so nothing of the service is left to
    // receive it.
    telemetry.reset();
    silent.release();
}

}  // namespace
}  // namespace kelvane::http
