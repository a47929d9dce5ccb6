// The local API's router behind the loopback server, reached with real HTTP requests, and the counters read
// back by parsers of other people's making.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/core/services/api_checks.h"
#include "kelvane/core/services/api_router.h"
#include "kelvane/core/services/metric_formats.h"
#include "kelvane/http/transports/httplib_http_client.h"
#include "kelvane/http/transports/httplib_server.h"
#include "kelvane/testkit/child_process.h"
#include "test_folder.h"

namespace kelvane::http {
namespace {

using core::ApiAccess;
using core::ApiPermissions;
using core::ApiRequest;
using core::ApiResponse;
using core::ApiRouter;
using core::HttpMethod;
using core::HttpRequest;
using core::HttpResponse;
using core::MetricRegistry;

// The one token the host accepts, used both by permissionsFor and by the cases' Authorization
// headers.
const char* const kToken = "T";

// What the API host does for every request: the token from "Authorization", bare or after "Bearer ".
ApiPermissions permissionsFor(const ApiRequest& request) {
    std::string presented = request.header("Authorization");
    // Only the exact, case-sensitive prefix "Bearer " is removed. So "bearer T" is compared whole
    // and fails, while a bare "T" passes.
    if (presented.starts_with("Bearer ")) presented.erase(0, 7);
    // The token check goes through core::sameSecret, so "TT" fails even though it begins with the
    // right token.
    return {true, core::sameSecret(kToken, presented), {}};
}

// Only the body is set; status and content type keep ApiResponse's defaults.
ApiResponse saying(std::string text) {
    ApiResponse response;
    response.body = std::move(text);
    return response;
}

// The counters as the diagnostics side serves them: text for a monitor that asks for it, JSON otherwise.
ApiResponse metricsAnswer(const ApiRequest& request) {
    // The readings come from the process-wide registry, which MetricsOverLoopback resets and fills
    // before each test.
    const auto readings = MetricRegistry::instance().readings();
    // wantsPlainText judges the Accept header. Text gets the Prometheus exposition format with its
    // version in the content type, and anything else gets JSON.
    if (core::wantsPlainText(request.header("Accept")))
        return {200, "text/plain; version=0.0.4; charset=utf-8", core::prometheusText(readings), {}, {}, 0};
    return {200, "application/json", core::metricsJson(readings), {}, {}, 0};
}

// A router with routes of the three levels behind a server on 127.0.0.1 and a port of the system's choice.
class ApiOverLoopback : public ::testing::Test {
protected:
    // One route for each access level. The cases show that read routes need no token while write
    // and control routes do. start(0) lets the system choose the port, which send reads back from
    // server.port().
    ApiOverLoopback() {
        router.add({"GET", "/calls", ApiAccess::read, "calls", "The calls"},
                   [](const ApiRequest&) { return saying("calls"); });
        router.add({"POST", "/calls/{id}/answer", ApiAccess::control, "calls", "Answer a call"},
                   [](const ApiRequest& r) { return saying("answered " + r.id); });
        router.add({"DELETE", "/contacts/{id}", ApiAccess::write, "contacts", "Forget a contact"},
                   [](const ApiRequest& r) { return saying("forgot " + r.id); });
        router.add({"GET", "/metrics", ApiAccess::read, "metrics", "The counters"}, metricsAnswer);
        EXPECT_TRUE(server.start(0));
    }

    HttpResponse send(HttpMethod method, const std::string& path, core::HeaderPairs headers = {}) {
        HttpRequest request;
        request.method = method;
        request.url = "http://127.0.0.1:" + std::to_string(server.port()) + path;
        request.headers = std::move(headers);
        request.timeoutSeconds = 10;
        return client.send(request, {});
    }

    // The router is declared before the server, whose handler captures this and calls the router.
    // The routes are added in the constructor body, after every member exists and before the
    // server starts.
    ApiRouter router;
    // Each request is given permissionsFor's verdict and then routed.
    HttplibServer server{[this](const ApiRequest& r) { return router.route(r, permissionsFor(r)); }};
    HttplibHttpClient client;
};

// The text is inserted as it stands, so it fits only messages with no quote or backslash, like
// those below.
std::string errorBody(const std::string& text) {
    return R"({"error":")" + text + R"("})";
}

// A foreign Host, an Origin of "null" or a foreign Origin gives 403, while a localhost Origin on
// any port passes. A missing or wrong token on write and control routes gives 401. A wrong method
// on a known path gives 405, an unknown path 404, and the root 501.
TEST_F(ApiOverLoopback, ChecksWhoAsksAndWithWhichToken) {
    const std::string elsewhere = errorBody("this API answers only to this machine");
    const std::string needsToken = errorBody("this endpoint needs the authorization token");
    struct Case {
        HttpMethod method;
        std::string path;
        core::HeaderPairs headers;
        int status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {HttpMethod::get, "/calls", {}, 200, "calls"},
        {HttpMethod::get, "/calls", {{"Host", "evil.example"}}, 403, elsewhere},
        {HttpMethod::get, "/calls", {{"Origin", "null"}}, 403, elsewhere},
        {HttpMethod::get, "/calls", {{"Origin", "http://evil.example"}}, 403, elsewhere},
        {HttpMethod::get, "/calls", {{"Origin", "http://localhost:1"}}, 200, "calls"},
        {HttpMethod::del, "/contacts/9", {}, 401, needsToken},
        {HttpMethod::del, "/contacts/9", {{"Authorization", "Bearer T"}}, 200, "forgot 9"},
        {HttpMethod::del, "/contacts/9", {{"Authorization", "T"}}, 200, "forgot 9"},
        {HttpMethod::del, "/contacts/9", {{"Authorization", "bearer T"}}, 401, needsToken},
        {HttpMethod::del, "/contacts/9", {{"Authorization", "Bearer TT"}}, 401, needsToken},
        {HttpMethod::post, "/calls/7f3a/answer", {}, 401, needsToken},
        {HttpMethod::post, "/calls/7f3a/answer", {{"Authorization", "Bearer T"}}, 200, "answered 7f3a"},
        {HttpMethod::post, "/calls/7f3a/answer", {{"Authorization", "T"}}, 200, "answered 7f3a"},
        {HttpMethod::post, "/calls/7f3a/answer", {{"Authorization", "bearer T"}}, 401, needsToken},
        {HttpMethod::del, "/calls", {{"Authorization", "Bearer T"}}, 405,
         errorBody("that endpoint does not take this method")},
        {HttpMethod::get, "/nothing", {}, 404, errorBody("no such endpoint")},
        {HttpMethod::get, "/", {}, 501, errorBody("this build serves no help page")},
    };
    for (const Case& c : cases) {
        // The label names the method, the path and the first header, enough to tell rows apart.
        const std::string what = std::string(core::toString(c.method)) + " " + c.path +
                                 (c.headers.empty() ? "" : " " + c.headers[0].first + ": " + c.headers[0].second);
        const HttpResponse answer = send(c.method, c.path, c.headers);
        EXPECT_EQ(answer.status, c.status) << what << " " << answer.error;
        EXPECT_EQ(answer.body, c.body) << what;
        // Every refusal must be served as JSON, whatever the status.
        if (c.status != 200) {
            EXPECT_EQ(answer.header("Content-Type"), "application/json") << what;
        }
    }
}

// Runs Debian's Python (not whatever python3 stands first on the path) over the script with one argument,
// and returns what it printed.
std::string python(const std::string& script, const std::string& argument) {
    TestFolder folder;
    const auto printed = folder / "printed";
    // The output is collected through a file in a fresh test folder and read back after the
    // process exits.
    testkit::Peer run({"/usr/bin/python3", "-c", script, argument}, testkit::Peer::Streams{false, printed});
    int status = -1;
    EXPECT_TRUE(run.started());
    EXPECT_TRUE(run.waitForExit(60, &status));
    std::ifstream in(printed);
    std::stringstream text;
    text << in.rdbuf();
    // On a non-zero exit the captured output is printed with the failure, showing Python's own
    // error.
    EXPECT_EQ(status, 0) << text.str();
    return text.str();
}

// Each test starts from an empty registry with every metric registered. Two counters are raised, 5
// and 2, and the snapshot taken is what both forms must reproduce. The destructor resets the
// registry again so other tests see none of this.
class MetricsOverLoopback : public ApiOverLoopback {
protected:
    MetricsOverLoopback() {
        MetricRegistry::instance().reset();
        core::metrics::registerEverything();
        core::metrics::callsAnswered().add(5);
        core::metrics::webhooksDropped().add(2);
        expected = MetricRegistry::instance().readings();
    }
    ~MetricsOverLoopback() override { MetricRegistry::instance().reset(); }

    std::vector<core::MetricReading> expected;
};

TEST_F(MetricsOverLoopback, TheTextFormReadsBackInPrometheusOwnParser) {
    const HttpResponse answer = send(HttpMethod::get, "/metrics", {{"Accept", "text/plain;version=0.0.4"}});
    ASSERT_EQ(answer.status, 200) << answer.error;
    EXPECT_EQ(answer.header("Content-Type"), "text/plain; version=0.0.4; charset=utf-8");

    const std::string script = R"(
import json, sys
from prometheus_client.parser import text_string_to_metric_families
samples = []
for family in text_string_to_metric_families(sys.argv[1]):
    for sample in family.samples:
        samples.append({"sample": sample.name, "value": sample.value, "help": family.documentation,
                        "type": family.type, "labels": sample.labels})
print(json.dumps(samples))
)";
    // With exceptions off, output that is not JSON yields a discarded value rather than throwing.
    // The array check then fails and shows the served body.
    const auto parsed = nlohmann::json::parse(python(script, answer.body), nullptr, false);
    ASSERT_TRUE(parsed.is_array()) << answer.body;
    // Fourteen samples, one for each registered counter, each without labels.
    ASSERT_EQ(parsed.size(), 14u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The parser names the family without "_total"; its sample keeps the name as served.
        EXPECT_EQ(parsed[i]["sample"], expected[i].name);
        EXPECT_EQ(parsed[i]["value"], expected[i].value) << expected[i].name;
        EXPECT_EQ(parsed[i]["help"], expected[i].help) << expected[i].name;
        EXPECT_EQ(parsed[i]["type"], "counter") << expected[i].name;
        EXPECT_TRUE(parsed[i]["labels"].empty()) << expected[i].name;
    }
    // The sample at index 2 is the counter raised by 5, read back as a number.
    EXPECT_EQ(parsed[2]["sample"], "calls_answered_total");
    EXPECT_EQ(parsed[2]["value"], 5.0);
    // This help text has bytes outside ASCII, so it checks that they survive the text form
    // unchanged.
    EXPECT_EQ(parsed[0]["help"],
              "Requests the local control API turned away \xE2\x80\x94 a wrong token, a switched-off endpoint, "
              "a path nobody serves");
}

// The JSON form must give every value as a Python float, so the 2 written to
// webhooks_dropped_total reads back as 2.0.
TEST_F(MetricsOverLoopback, TheJsonFormReadsBackInPythonsJson) {
    const HttpResponse answer = send(HttpMethod::get, "/metrics", {{"Accept", "application/json"}});
    ASSERT_EQ(answer.status, 200) << answer.error;
    EXPECT_EQ(answer.header("Content-Type"), "application/json");

    const std::string script = R"(
import json, sys
readings = json.loads(sys.argv[1])
print(json.dumps([[r["name"], r["help"], r["type"], r["value"], type(r["value"]).__name__] for r in readings]))
)";
    // The script turns each reading into a row of name, help, type, value and the value's Python
    // type name, compared by position below.
    const auto parsed = nlohmann::json::parse(python(script, answer.body), nullptr, false);
    ASSERT_TRUE(parsed.is_array()) << answer.body;
    ASSERT_EQ(parsed.size(), 14u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(parsed[i][0], expected[i].name);
        EXPECT_EQ(parsed[i][1], expected[i].help) << expected[i].name;
        EXPECT_EQ(parsed[i][2], "counter") << expected[i].name;
        EXPECT_EQ(parsed[i][3], expected[i].value) << expected[i].name;
        EXPECT_EQ(parsed[i][4], "float") << expected[i].name;  // "5.0", never "5"
    }
    EXPECT_EQ(parsed[12][0], "webhooks_dropped_total");
    EXPECT_EQ(parsed[12][3], 2.0);
}

}  // namespace
}  // namespace kelvane::http
