// The diagnostics plugin in a real container beside the integration plugin, whose API host serves on
// 127.0.0.1; read with curl, the text parsed by Debian's Python Prometheus client.
#include "kelvane/plugins/diagnostics/diagnostics_plugin.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/container/host.h"
#include "kelvane/core/services/metrics.h"
#include "kelvane/plugins/integration/integration_plugin.h"
#include "kelvane/testkit/child_process.h"
#include "test_folder.h"

namespace kelvane::plugins::diagnostics {
namespace {

// Prints each sample of the text on standard input as its name, a tab and its value.
constexpr const char* kParser = R"(import sys
from prometheus_client.parser import text_string_to_metric_families
for family in text_string_to_metric_families(sys.stdin.read()):
    for sample in family.samples:
        print(family.type + "\t" + sample.name + "\t" + repr(float(sample.value)))
)";

// How Python's repr writes a whole float: "3.0".
std::string wholeAsPython(double value) {
    // Truncates toward zero, so it matches repr only for whole values: 3.0 gives "3" + ".0" =
    // "3.0", but 2.5 would give "2.0".
    return std::to_string(static_cast<long long>(value)) + ".0";
}

// Holds the status code, the Content-Type value and the body of one curl request.
struct Answer {
    int status = 0;
    std::string contentType;
    std::string body;
};

TEST(DiagnosticsManifest, DescribesDiagnosticsAtTheProgramVersion) {
    const container::Manifest manifest = diagnosticsManifest();
    EXPECT_EQ(manifest.id, "diagnostics");
    // Tied to the version that versionString reports, so this line has to change whenever that
    // version changes.
    EXPECT_EQ(manifest.version, (container::Version{1, 1, 7}));
    EXPECT_EQ(manifest.name, "Diagnostics");
    EXPECT_EQ(manifest.summary, "The SIP trace, the media statistics, the counters and the bus");
    EXPECT_TRUE(manifest.requires_.empty());
    EXPECT_EQ(manifest.suggests, (std::vector<container::Dependency>{{"integration", {}}}));
    EXPECT_FALSE(manifest.required);
    EXPECT_TRUE(manifest.ui);
}

class MetricsOverTheApi : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset and register again so each test starts from the same set of metrics;
        // calls_answered_total is then set to 3, which the JSON test looks for.
        core::MetricRegistry::instance().reset();
        core::metrics::registerEverything();
        core::metrics::callsAnswered().add(3);
        ASSERT_EQ(host.add(integration::integrationManifest(), &integration), container::AddProblem::none);
        ASSERT_EQ(host.add(diagnosticsManifest(), &plugin), container::AddProblem::none);
        // Routes are added in ready, before the API is turned on, so "/metrics" is already on the
        // router when the server starts on the free port.
        ASSERT_TRUE(host.start().clean());
        integration.applyApi(core::ApiSettings{.enabled = true, .port = port, .disabled = {}});
        ASSERT_EQ(integration.api().port(), port);
    }
    // leave runs the plugins' leaving, which takes the route back before the members are
    // destroyed.
    void TearDown() override { host.leave(); }

    Answer get(const std::string& accept) const {
        const auto head = folder / "head.txt";
        const auto body = folder / "body.txt";
        // Headers and body go to files, and -w prints only the status code, so the command's
        // output is just that code.
        std::string command = "curl -s -D '" + head.string() + "' -o '" + body.string() + "'";
        // With an empty accept no header is added here, so curl sends its own default Accept.
        if (!accept.empty()) command += " -H 'Accept: " + accept + "'";
        command += " -w '%{http_code}' http://127.0.0.1:" + std::to_string(port) + "/metrics";
        Answer answer;
        const std::string code = commandOutput(command);
        // When the output is empty, 0 stands for no answer.
        answer.status = code.empty() ? 0 : std::stoi(code);
        answer.body = readText(body);
        std::istringstream lines(readText(head));
        // Matches the header name in either case; for "Content-Type: abc\r", find_last_not_of
        // gives 16, and substr(14, 16 - 13) is "abc", without the prefix or the carriage return.
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("Content-Type: ", 0) == 0 || line.rfind("content-type: ", 0) == 0)
                answer.contentType = line.substr(14, line.find_last_not_of("\r") - 13);
        return answer;
    }

    TestFolder folder;
    std::uint16_t port = testkit::freePort();
    integration::IntegrationPlugin integration{nullptr};
    DiagnosticsPlugin plugin;
    // Declared last, so it is destroyed before the plugins it refers to.
    container::Host host{nullptr};
};

TEST_F(MetricsOverTheApi, PlainTextIsThePrometheusFormatItsClientReads) {
    // Read before the request; the expected lines follow the registry's order, so the served text
    // must keep that order too.
    const auto readings = core::MetricRegistry::instance().readings();
    const Answer answer = get("text/plain");
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.contentType, "text/plain; version=0.0.4; charset=utf-8");
    writeText(folder / "parse.py", kParser);
    writeText(folder / "metrics.txt", answer.body);
    // The client parser prints one "type, name, value" line per sample, written in the same way as
    // the expected lines.
    const std::string parsed = commandOutput("/usr/bin/python3 '" + (folder / "parse.py").string() + "' < '" +
                                             (folder / "metrics.txt").string() + "'");
    std::vector<std::string> expected;
    for (const auto& reading : readings)
        expected.push_back(std::string(reading.kind == core::MetricKind::counter ? "counter" : "gauge") + "\t" +
                           reading.name + "\t" + wholeAsPython(reading.value));
    std::vector<std::string> got;
    std::istringstream lines(parsed);
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    EXPECT_EQ(got, expected);
    // A counter at 0 is written as a bare 0.
    EXPECT_NE(answer.body.find("\ncalls_missed_total 0\n"), std::string::npos) << answer.body;
}

TEST_F(MetricsOverTheApi, EverythingElseIsTheCompactJsonArray) {
    // None of these three Accept values asks for plain text, so each must be answered with JSON.
    for (const std::string accept : {"", "application/json", "*/*"}) {
        SCOPED_TRACE(accept);
        const Answer answer = get(accept);
        ASSERT_EQ(answer.status, 200);
        EXPECT_EQ(answer.contentType, "application/json");
        const auto json = nlohmann::json::parse(answer.body);
        ASSERT_TRUE(json.is_array());
        EXPECT_EQ(json.size(), core::MetricRegistry::instance().readings().size());
        // Compact, keys in the order help, name, type, value: what the parser's own compact dump gives.
        EXPECT_EQ(answer.body, json.dump());
    }
    const std::string body = get("").body;
    // In JSON, zero is written 0.0, unlike the bare 0 in the text format.
    EXPECT_NE(body.find(R"("name":"calls_missed_total","type":"counter","value":0.0})"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("name":"calls_answered_total","type":"counter","value":3.0})"), std::string::npos);
}

TEST_F(MetricsOverTheApi, GoneAfterLeavingAndBackWhenTurnedOnAgain) {
    // Deactivating must take the route away (404), and activating again must put it back (200).
    ASSERT_TRUE(host.deactivate("diagnostics").refusal.empty());
    EXPECT_EQ(get("").status, 404);
    ASSERT_TRUE(host.activate("diagnostics").refusal.empty());
    EXPECT_EQ(get("").status, 200);
}

TEST(DiagnosticsPlugin, WithoutIntegrationIsReadyAndServesNothing) {
    container::Host host{nullptr};
    DiagnosticsPlugin plugin;
    ASSERT_EQ(host.add(diagnosticsManifest(), &plugin), container::AddProblem::none);
    const auto report = host.start();
    EXPECT_TRUE(report.clean());
    EXPECT_EQ(host.registry().find("diagnostics")->state, container::LoadState::ready);
    // The plugin offers no services of its own, so without integration nothing at all is offered.
    EXPECT_TRUE(host.services().offered().empty());
    host.leave();
}

}  // namespace
}  // namespace kelvane::plugins::diagnostics
