/*
 * Tests installationId, which returns the installation's identifier, kept as instanceId in
 * logs/telemetry.json under the folder named by KELVANE_PROFILE. The fixture points that variable
 * at a fresh folder, sets the log level to debug, and collects log lines in DebugLines. It reads
 * the resulting file back with the jq command. A missing file yields a new UUID with no log line,
 * an unreadable file yields a new UUID and one log line, and a valid file keeps its identifier and
 * its other fields.
 */
#include "kelvane/core/runtime/installation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/telemetry_store.h"
#include "kelvane/core/runtime/text.h"
#include "test_folder.h"

using namespace kelvane::core;
namespace fs = std::filesystem;

namespace {

class DebugLines : public ILogSink {
public:
    void write(const LogRecord& record) override {
        std::lock_guard guard(mutex);
        // Keeps only "source: message", the form that the expected log line is compared against.
        lines.push_back(std::string(record.source) + ": " + std::string(record.message));
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

// Points the profile at a fresh folder and catches log lines for the length of a test.
class InstallationIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("KELVANE_PROFILE", folder.path().c_str(), 1);
        Logger::instance().setLevel(LogLevel::debug);
        Logger::instance().setSink(sink);
    }
    void TearDown() override {
        Logger::instance().setSink(nullptr);
        Logger::instance().setLevel(LogLevel::info);
        ::unsetenv("KELVANE_PROFILE");
    }
    fs::path telemetry() const { return folder.path() / "logs" / "telemetry.json"; }
    std::string jq(const std::string& filter) const {
        // The filter is wrapped in single quotes for the shell, so no filter here may contain one;
        // stderr is merged so that a jq error shows up in the compared text.
        const std::string command = "jq -r '" + filter + "' '" + telemetry().string() + "' 2>&1";
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
            ::pclose(pipe);
        }
        while (!out.empty() && out.back() == '\n') out.pop_back();
        // Trailing newlines are stripped so that single values compare as plain strings.
        return out;
    }

    TestFolder folder;
    std::shared_ptr<DebugLines> sink = std::make_shared<DebugLines>();
};

}  // namespace

TEST_F(InstallationIdTest, IsMadeOnceAndKeptInTheTelemetryFile) {
    const std::string id = installationId();
    EXPECT_TRUE(isUuid(id)) << id;
    EXPECT_EQ(installationId(), id);
    EXPECT_EQ(jq(".instanceId"), id);
    // jq's keys lists the names in sorted order, so this checks that a fresh file has exactly
    // these five top-level fields.
    EXPECT_EQ(jq("keys | join(\",\")"), "counters,instanceId,lastAccepted,noticeSeen,sipServers");
    EXPECT_EQ(modeByStatTool(telemetry()), "600");
    EXPECT_TRUE(sink->lines.empty());  // a missing file is not worth a line
}

TEST_F(InstallationIdTest, AFileWithoutAValidIdentifierStartsAgain) {
    // Each case is rejected and replaced: an uppercase UUID, a number, a value that is not an
    // object, and text that is not JSON.
    const std::string cases[] = {
        R"({"instanceId": "0F1E2D3C-4B5A-4968-8776-A5B4C3D2E1F0", "counters": {"calls": 5}})",
        R"({"instanceId": 42})",
        R"(["not", "an", "object"])",
        "not json at all",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        fs::create_directories(telemetry().parent_path());
        writeText(telemetry(), text);
        sink->lines.clear();
        const std::string id = installationId();
        EXPECT_TRUE(isUuid(id));
        EXPECT_EQ(jq(".instanceId"), id);
        // Starting again also resets the counters, so the 5 calls in the first case are lost.
        EXPECT_EQ(jq(".counters.calls"), "0");
        ASSERT_EQ(sink->lines.size(), 1u);
        EXPECT_EQ(sink->lines[0], "telemetry: the telemetry file could not be read; starting again");
        // The rewritten file is readable, so a second call returns the same id.
        EXPECT_EQ(installationId(), id);
    }
}

TEST_F(InstallationIdTest, AnswersTheTelemetryStoresIdentifierAndKeepsItsState) {
    const std::string text =
        "{\"counters\": {\"calls\": 7, \"captures\": 1}, \"instanceId\": "
        "\"0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0\", "
        "\"lastAccepted\": 1700000000, \"noticeSeen\": \"2\", \"sipServers\": [\"asterisk\"]}";
    fs::create_directories(telemetry().parent_path());
    writeText(telemetry(), text);
    EXPECT_EQ(installationId(), "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0");
    // installationId gives the same answer as a TelemetryStore opened on the same file.
    EXPECT_EQ(installationId(), TelemetryStore(telemetry()).instanceId());
    // Reading the id keeps every other field: counters, acceptance time, notice and server list.
    EXPECT_EQ(jq("[.counters.calls, .counters.captures, .lastAccepted, .noticeSeen, .sipServers[0]] | join(\",\")"),
              "7,1,1700000000,2,asterisk");
}
