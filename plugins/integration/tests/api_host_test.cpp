// The local API host on 127.0.0.1 at ports the tests choose, driven with curl as a user's script would be.
#include "kelvane/plugins/integration/api_host.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/core/services/api_checks.h"
#include "kelvane/core/services/metric_formats.h"
#include "kelvane/core/services/metrics.h"
#include "kelvane/testkit/child_process.h"
#include "log_lines.h"
#include "test_folder.h"

namespace kelvane::plugins::integration {
namespace {

using core::ApiAccess;
using core::ApiRequest;
using core::ApiResponse;
using core::MetricRegistry;

// Configured as the token by the tests that need one, and searched for in the log to show it never
// appears there.
constexpr const char* kToken = "s3cret-T0ken";

// Body only. The tests see these handlers' answers arrive as 200.
ApiResponse saying(std::string text) {
    ApiResponse response;
    response.body = std::move(text);
    return response;
}

// A file that could not be opened yields empty text, which curl() reads as status 0 and an empty
// body.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Answer {
    int status = 0;     // 0 when curl reached nothing
    std::string body;
    int curlExit = -1;  // 7: nothing listens
};

class ApiHostOverCurl : public ::testing::Test {
protected:
    // Each test begins with the registry reset and every metric registered again, so counts start
    // at zero. The four routes cover read, control and write access across three areas, "calls",
    // "contacts" and "metrics".
    ApiHostOverCurl() {
        MetricRegistry::instance().reset();
        core::metrics::registerEverything();
        auto& router = host.router();
        router.add({"GET", "/calls", ApiAccess::read, "calls", "The calls"},
                   [](const ApiRequest&) { return saying("calls"); });
        router.add({"POST", "/calls/{id}/answer", ApiAccess::control, "calls", "Answer a call"},
                   [](const ApiRequest& r) { return saying("answered " + r.id); });
        router.add({"DELETE", "/contacts/{id}", ApiAccess::write, "contacts", "Forget a contact"},
                   [](const ApiRequest& r) { return saying("forgot " + r.id); });
        // As the diagnostics side will serve it.
        router.add({"GET", "/metrics", ApiAccess::read, "metrics", "The counters"}, [](const ApiRequest&) {
            return saying(core::metricsJson(MetricRegistry::instance().readings()));
        });
    }
    // Reset again so no later test in the process sees these counts.
    ~ApiHostOverCurl() override { MetricRegistry::instance().reset(); }

    // Guarded because the host's token function reads token on server threads while the test
    // thread changes it.
    void setToken(std::string value) {
        std::lock_guard lock(tokenLock);
        token = std::move(value);
    }

    // Serves on a fresh port with these areas switched off.
    void serve(std::vector<std::string> off = {}) {
        // A zero from freePort means no port was found, and the test stops there.
        port = testkit::freePort();
        ASSERT_NE(port, 0);
        // Fields in ApiSettings order: enabled, port, switched-off areas.
        host.apply({true, port, std::move(off)});
        // port() equal to the one asked for shows the bind worked; a failed start would leave it
        // 0.
        ASSERT_EQ(host.port(), port);
    }

    Answer curl(const std::string& method, const std::string& path, const std::vector<std::string>& headers = {},
                std::uint16_t to = 0) {
        // Both files live in the test folder and are reused by every call. body is removed first
        // so a run that writes nothing cannot show the previous answer's body.
        const auto body = folder / "body";
        const auto printed = folder / "printed";
        std::filesystem::remove(body);
        // -sS hides progress but keeps errors, -o puts the body in its own file, and -w prints
        // only the status code, which Peer captures into printed.
        std::vector<std::string> arguments = {"curl", "-sS", "--max-time", "20", "-X", method, "-o", body.string(),
                                              "-w", "%{http_code}"};
        for (const auto& header : headers) {
            arguments.push_back("-H");
            arguments.push_back(header);
        }
        // A non-zero `to` aims at another port, used to show an old port no longer answers.
        arguments.push_back("http://127.0.0.1:" + std::to_string(to != 0 ? to : port) + path);
        testkit::Peer run(arguments, testkit::Peer::Streams{false, printed});
        int status = -1;
        EXPECT_TRUE(run.started());
        EXPECT_TRUE(run.waitForExit(30, &status));
        Answer answer;
        // A run ended by a signal, or one that never exited, gives -1 here.
        answer.curlExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        const std::string code = readText(printed).substr(0, 3);
        // curl prints 000 when no response came, which stoi reads as 0. Text not starting with a
        // digit also gives 0.
        answer.status = code.size() == 3 && std::isdigit(code[0]) ? std::stoi(code) : 0;
        answer.body = readText(body);
        return answer;
    }

    // What `ss` says listens on the port, one local address per line.
    static std::vector<std::string> listening(std::uint16_t port, const std::filesystem::path& scratch) {
        const auto printed = scratch / "ss";
        // Lists listening TCP sockets, numeric and without a header, filtered to the one source
        // port.
        testkit::Peer ss({"ss", "-Hltn", "sport = :" + std::to_string(port)}, testkit::Peer::Streams{false, printed});
        EXPECT_TRUE(ss.waitForExit(30));
        std::vector<std::string> out;
        std::istringstream lines(readText(printed));
        for (std::string state, received, sent, local, peer; lines >> state >> received >> sent >> local >> peer;)
            out.push_back(local);
        return out;
    }

    // Read straight from the registry, not through the /metrics route.
    std::uint64_t requests() const { return core::metrics::apiRequests().value(); }
    std::uint64_t refused() const { return core::metrics::apiRequestsRefused().value(); }

    http::testing::LogLines log;
    TestFolder folder;
    std::mutex tokenLock;
    std::string token;
    // Declared after tokenLock and token, so host is destroyed before them and its server stops
    // while the lambda's captures still exist.
    ApiHost host{[this] {
        std::lock_guard lock(tokenLock);
        return token;
    }};
    std::uint16_t port = 0;
};

// The router's error body as compared byte for byte; text is inserted without escaping.
std::string errorBody(const std::string& text) {
    return R"({"error":")" + text + R"("})";
}

TEST_F(ApiHostOverCurl, TakesTheTokenBareOrAfterBearerAndOnlyThat) {
    setToken(kToken);
    serve();
    const std::string needsToken = errorBody("this endpoint needs the authorization token");
    const std::string bearer = std::string("Bearer ") + kToken;
    struct Case {
        std::string method;
        std::string path;
        std::vector<std::string> headers;
        int status;
        std::string body;
    };
    // The header name may take any case, and the token may come bare or after exactly "Bearer ". A
    // lowercase bearer, "Bearer " with nothing after it, or Bearer written twice is a wrong token
    // and gets 401, while the reading route needs none.
    const std::vector<Case> cases = {
        {"DELETE", "/contacts/9", {"Authorization: " + bearer}, 200, "forgot 9"},
        {"DELETE", "/contacts/9", {std::string("Authorization: ") + kToken}, 200, "forgot 9"},
        {"DELETE", "/contacts/9", {"authorization: " + bearer}, 200, "forgot 9"},
        {"DELETE", "/contacts/9", {std::string("AUTHORIZATION: ") + kToken}, 200, "forgot 9"},
        {"DELETE", "/contacts/9", {std::string("Authorization: bearer ") + kToken}, 401, needsToken},
        {"DELETE", "/contacts/9", {"Authorization: Bearer "}, 401, needsToken},
        {"DELETE", "/contacts/9", {"Authorization: Bearer " + bearer}, 401, needsToken},
        {"DELETE", "/contacts/9", {}, 401, needsToken},
        // A control route, once a token is set, needs it as much.
        {"POST", "/calls/7f3a/answer", {}, 401, needsToken},
        {"POST", "/calls/7f3a/answer", {std::string("Authorization: ") + kToken}, 200, "answered 7f3a"},
        {"GET", "/calls", {}, 200, "calls"},
    };
    for (const Case& c : cases) {
        // Labels each failing expectation with its method, path and first header.
        const std::string what = c.method + " " + c.path + (c.headers.empty() ? "" : " " + c.headers[0]);
        const Answer answer = curl(c.method, c.path, c.headers);
        EXPECT_EQ(answer.status, c.status) << what;
        EXPECT_EQ(answer.body, c.body) << what;
    }

    // With no token configured an empty header is no token presented, though both are empty; a control
    // route is then open to this machine, a writing one to nobody.
    setToken("");
    // curl's "Authorization;" sends the header with an empty value, which does not count as a
    // token presented.
    EXPECT_EQ(curl("DELETE", "/contacts/9", {"Authorization;"}).body,
              errorBody("writing needs a token, and none is configured"));
    EXPECT_EQ(curl("DELETE", "/contacts/9", {"Authorization: Bearer "}).status, 401);
    // The same empty header on a control route: answered 200 to this loopback caller while no
    // token is configured.
    EXPECT_EQ(curl("POST", "/calls/1/answer", {"Authorization;"}).status, 200);

    // Neither the token nor the header reaches the log.
    EXPECT_TRUE(log.containing(kToken).empty());
    // Searched without its first letter so that any capitalisation of the header name is caught.
    EXPECT_TRUE(log.containing("uthorization").empty());
}

TEST_F(ApiHostOverCurl, HidesASwitchedOffAreaAndStillCountsItsRequests) {
    serve({"metrics"});
    const std::uint64_t before = requests();
    const std::uint64_t refusedBefore = refused();
    const Answer metrics = curl("GET", "/metrics");
    // The switched-off route answers 404 as if it did not exist.
    EXPECT_EQ(metrics.status, 404);
    EXPECT_EQ(metrics.body, errorBody("no such endpoint"));
    const Answer help = curl("GET", "/");
    EXPECT_EQ(help.status, 200);
    // The help page lists only routes whose area is served.
    EXPECT_NE(help.body.find("/calls"), std::string::npos);
    EXPECT_EQ(help.body.find("/metrics"), std::string::npos);
    // Both requests are counted; only the 404 is a refusal, the help page's 200 is not.
    EXPECT_EQ(requests(), before + 2);
    EXPECT_EQ(refused(), refusedBefore + 1);

    // Switched on again, without moving the server: from the next request.
    host.apply({true, port, {}});
    EXPECT_EQ(curl("GET", "/metrics").status, 200);
    EXPECT_NE(curl("GET", "/").body.find("/metrics"), std::string::npos);
}

TEST_F(ApiHostOverCurl, CountsEveryRequestAndEveryRefusal) {
    serve();
    EXPECT_EQ(curl("GET", "/calls").status, 200);
    EXPECT_EQ(curl("GET", "/nothing").status, 404);
    // No token is configured, so the writing route refuses with 401.
    EXPECT_EQ(curl("DELETE", "/contacts/1").status, 401);
    // A Host header naming another machine is refused with 403.
    EXPECT_EQ(curl("GET", "/calls", {"Host: elsewhere.example"}).status, 403);

    // The counters as the metrics route reads them: this request is counted once answered.
    const Answer first = curl("GET", "/metrics");
    ASSERT_EQ(first.status, 200);
    const auto readings = nlohmann::json::parse(first.body, nullptr, false);
    ASSERT_TRUE(readings.is_array()) << first.body;
    // Finds a reading by name. A missing counter gives -1, which fails every comparison below.
    const auto value = [](const nlohmann::json& all, const std::string& name) {
        for (const auto& reading : all)
            if (reading.value("name", "") == name) return reading.value("value", -1.0);
        return -1.0;
    };
    // Four earlier requests, three refused (404, 401, 403). This /metrics request is counted only
    // after its route answers, so it is not in its own reading.
    EXPECT_EQ(value(readings, "api_requests_total"), 4.0);
    EXPECT_EQ(value(readings, "api_requests_refused_total"), 3.0);
    const auto again = nlohmann::json::parse(curl("GET", "/metrics").body, nullptr, false);
    // The first /metrics now shows as counted: 5 in all. Refusals stay at 3 because both metrics
    // answers were 200.
    EXPECT_EQ(value(again, "api_requests_total"), 5.0);
    EXPECT_EQ(value(again, "api_requests_refused_total"), 3.0);
    // 6 once the second /metrics has returned through answer.
    EXPECT_EQ(requests(), 6u);
}

TEST_F(ApiHostOverCurl, StartsMovesAndStopsTheServerAsTheSettingsSay) {
    // Counts the server's own "listening on" log lines, one per successful start.
    const auto started = [this] { return log.containing("listening on 127.0.0.1:").size(); };
    EXPECT_EQ(host.port(), 0);
    serve();
    EXPECT_EQ(started(), 1u);
    const std::uint16_t first = port;
    EXPECT_EQ(listening(first, folder.path()), std::vector<std::string>{"127.0.0.1:" + std::to_string(first)});

    // The same enabled port twice, the second time with another switched-off area: no new start.
    host.apply({true, first, {}});
    host.apply({true, first, {"history"}});
    EXPECT_EQ(started(), 1u);  // left alone
    EXPECT_EQ(curl("GET", "/calls").status, 200);

    // A fresh port differs from keptPort, so apply starts the server again there.
    serve();  // a new port
    EXPECT_EQ(started(), 2u);
    EXPECT_NE(port, first);
    EXPECT_EQ(curl("GET", "/calls").status, 200);
    const Answer old = curl("GET", "/calls", {}, first);
    EXPECT_EQ(old.status, 0);
    EXPECT_EQ(old.curlExit, 7);  // nothing listens there
    const auto addresses = listening(port, folder.path());
    EXPECT_EQ(addresses, std::vector<std::string>{"127.0.0.1:" + std::to_string(port)});
    // The first port has no listener left after the move.
    EXPECT_TRUE(listening(first, folder.path()).empty());

    // Disabled stops the server whatever port it names.
    host.apply({false, port, {}});
    EXPECT_EQ(host.port(), 0);
    EXPECT_EQ(curl("GET", "/calls").curlExit, 7);
    EXPECT_TRUE(listening(port, folder.path()).empty());

    // Enabled again at the same port: it was stopped, so it starts.
    host.apply({true, port, {}});
    // A third start line, because the server was not running when apply came.
    EXPECT_EQ(started(), 3u);
    EXPECT_EQ(curl("GET", "/calls").status, 200);
}

}  // namespace
}  // namespace kelvane::plugins::integration
