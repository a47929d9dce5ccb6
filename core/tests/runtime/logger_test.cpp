/*
 * Exercises the process-wide logger: level names and parsing, the level taken from the
 * environment, filtering by level, redaction of messages and attribute values, the breadcrumbs
 * left for written lines, sink replacement and clearing, and the fan-out, system-log and file
 * sinks. Tests built on LoggerTest get a fresh MemorySink installed at info level and removed
 * afterwards, so one test's lines never reach another's sink. Because the logger is a single
 * shared instance, tests that skip the fixture set the sink themselves before logging.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "kelvane/core/runtime/breadcrumbs.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/text.h"
#include "line_catcher.h"

using namespace kelvane::core;

namespace {

// Also answers `clear` as told.
class MemorySink : public kelvane::core::testing::LineCatcher {
public:
    // Empties the captured lines before giving the configured answer, so a test can see that clear
    // reached this sink even when it reports failure.
    bool clear() override {
        lines.clear();
        return answer;
    }
    // What clear reports; tests set it to false to see how a failing sink changes Logger::clear
    // and FanOutSink::clear.
    bool answer = true;
};

// Installs a sink on the process logger for one test and takes it away afterwards.
class LoggerTest : public ::testing::Test {
protected:
    // The level is reset before the sink goes in, so a level left by an earlier test cannot filter
    // this test's lines.
    void SetUp() override {
        Logger::instance().setLevel(LogLevel::info);
        Logger::instance().setSink(sink);
    }
    // Removing the sink drops the logger's reference to this test's MemorySink; the level goes
    // back to info for whatever runs next.
    void TearDown() override {
        Logger::instance().setSink(nullptr);
        Logger::instance().setLevel(LogLevel::info);
    }
    // Each fixture instance owns a new sink, shared with the logger while it is installed.
    std::shared_ptr<MemorySink> sink = std::make_shared<MemorySink>();
};

// Looks for an exact match among the recorded breadcrumbs, whose text has the form "<level>
// <source>: <message>".
bool crumbLeft(const std::string& text) {
    const auto crumbs = breadcrumbs();
    return std::find(crumbs.begin(), crumbs.end(), text) != crumbs.end();
}

}  // namespace

TEST(LogLevels, TextsParseAndStackLevels) {
    const std::pair<LogLevel, std::string_view> table[] = {{LogLevel::error, "error"},
                                                           {LogLevel::warning, "warning"},
                                                           {LogLevel::info, "info"},
                                                           {LogLevel::debug, "debug"},
                                                           {LogLevel::trace, "trace"}};
    // Stack levels follow the table's order, from 1 for error through 5 for trace.
    int stackLevel = 1;
    for (const auto& [level, text] : table) {
        EXPECT_EQ(toString(level), text);
        EXPECT_EQ(parseLogLevel(text), level);
        EXPECT_EQ(stackLogLevelFor(level), stackLevel++);
    }
    // Values outside the enum fall back to "unknown" and to stack level 3, the same as info.
    EXPECT_EQ(toString(static_cast<LogLevel>(9)), "unknown");
    EXPECT_EQ(stackLogLevelFor(static_cast<LogLevel>(9)), 3);
    EXPECT_EQ(stackLogLevelFor(static_cast<LogLevel>(-1)), 3);
    // Parsing is exact and case-sensitive: no trimming, no empty text and no names beyond the
    // five.
    for (std::string_view wrong : {"Debug", " debug", "debug ", "", "verbose"})
        EXPECT_FALSE(parseLogLevel(wrong).has_value()) << wrong;
}

// Only the exact lower-case names are taken from KELVANE_LOG_LEVEL; an unset variable and a wrong
// case both give no level.
TEST(LogLevels, FromTheEnvironment) {
    ::unsetenv("KELVANE_LOG_LEVEL");
    EXPECT_FALSE(logLevelFromEnvironment().has_value());
    ::setenv("KELVANE_LOG_LEVEL", "trace", 1);
    EXPECT_EQ(logLevelFromEnvironment(), LogLevel::trace);
    ::setenv("KELVANE_LOG_LEVEL", "TRACE", 1);
    EXPECT_FALSE(logLevelFromEnvironment().has_value());
    ::unsetenv("KELVANE_LOG_LEVEL");
}

// The marker in the message keeps the breadcrumb check from matching lines left by other tests;
// with no sink, nothing is written, no crumb is left and clear reports false.
TEST(Logger, WithoutASinkNothingIsWrittenAndNoCrumbLeft) {
    Logger::instance().setSink(nullptr);
    Logger::instance().log(LogLevel::error, "test", "unsunk line 7f3a");
    EXPECT_FALSE(crumbLeft("error test: unsunk line 7f3a"));
    EXPECT_FALSE(Logger::instance().clear());
}

TEST_F(LoggerTest, LevelDecidesWhatIsWritten) {
    Logger& logger = Logger::instance();
    logger.setLevel(LogLevel::warning);
    EXPECT_EQ(logger.level(), LogLevel::warning);
    logger.log(LogLevel::warning, "sip", "kept");
    // Info is below warning, so this line is neither written nor left as a breadcrumb.
    logger.log(LogLevel::info, "sip", "dropped 91c2");
    logger.log(LogLevel::error, "sip", "kept too");
    ASSERT_EQ(sink->lines.size(), 2u);
    EXPECT_EQ(sink->lines[0].message, "kept");
    EXPECT_EQ(sink->lines[1].level, LogLevel::error);
    EXPECT_FALSE(crumbLeft("info sip: dropped 91c2"));

    logger.setLevel(LogLevel::trace);
    for (auto level : {LogLevel::error, LogLevel::warning, LogLevel::info, LogLevel::debug, LogLevel::trace})
        logger.log(level, "sip", "any");
    // With trace every level passes, so the five new lines join the two kept earlier: 2 + 5 = 7.
    EXPECT_EQ(sink->lines.size(), 7u);
}

TEST_F(LoggerTest, MessagesAndAttributeValuesAreRedactedButKeysAreNot) {
    const std::array<LogAttribute, 3> attributes = {
        LogAttribute("call", "7"), LogAttribute("password", "hunter2"), LogAttribute("detail", "secret=abc")};
    Logger::instance().log(LogLevel::warning, "registration", "login with password=hunter2 failed",
                           attributes);
    ASSERT_EQ(sink->lines.size(), 1u);
    const auto& line = sink->lines[0];
    EXPECT_EQ(line.source, "registration");
    // Only the value after the key is replaced; the key and the rest of the message stay.
    EXPECT_EQ(line.message, "login with password=<redacted> failed");
    // The "password" attribute keeps its value because keys pass through untouched, while
    // "secret=abc" inside a value is still caught.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"call", "7"}, {"password", "hunter2"}, {"detail", "secret=<redacted>"}};
    EXPECT_EQ(line.attributes, expected);  // a value alone is no key=value pair
    // The breadcrumb carries the redacted message, not the raw one.
    EXPECT_TRUE(crumbLeft("warning registration: login with password=<redacted> failed"));
}

TEST_F(LoggerTest, LongMessagesLeaveTheFirst239BytesAsACrumb) {
    const std::string message = "long-7d1e " + std::string(400, 'm');
    Logger::instance().log(LogLevel::error, "ui", message);
    // The crumb is the formatted line cut to kBreadcrumbBytes: "error ui: " is 10 bytes and the
    // message 410, so the line is 420 bytes before the cut.
    EXPECT_TRUE(crumbLeft(("error ui: " + message).substr(0, kBreadcrumbBytes)));
}

TEST_F(LoggerTest, ClearAsksTheSinkAndSetSinkReleasesTheOldOne) {
    // Logger::clear passes on whatever the installed sink's clear returns.
    EXPECT_TRUE(Logger::instance().clear());
    sink->answer = false;
    EXPECT_FALSE(Logger::instance().clear());

    // Dropping the fixture's own reference leaves the logger holding the only one, so the weak
    // pointer expires exactly when setSink replaces it.
    std::weak_ptr<MemorySink> watched = sink;
    sink.reset();
    EXPECT_FALSE(watched.expired());
    Logger::instance().setSink(std::make_shared<MemorySink>());
    EXPECT_TRUE(watched.expired());
}

TEST(FanOutSink, WritesToEachSinkAndClearsAll) {
    auto first = std::make_shared<MemorySink>();
    auto second = std::make_shared<MemorySink>();
    first->answer = false;
    second->answer = true;
    // The null entry in the list is passed over on both write and clear.
    FanOutSink fan({first, nullptr, second});
    const LogRecord record{LogLevel::info, std::chrono::system_clock::now(), "sip", "hello", {}};
    fan.write(record);
    EXPECT_EQ(first->lines.size(), 1u);
    EXPECT_EQ(second->lines.size(), 1u);
    // With first answering false and second true the result is true, and once both answer false it
    // is false; first is emptied either way.
    EXPECT_TRUE(fan.clear());
    EXPECT_TRUE(first->lines.empty());  // cleared though the answer came later
    second->answer = false;
    EXPECT_FALSE(fan.clear());
    // A fan-out with no sinks reports false.
    EXPECT_FALSE(FanOutSink({}).clear());
}

// On this platform the system log is not available: write is accepted without effect and clear
// reports false.
TEST(SystemLogSink, IsAbsentOnThisPlatform) {
    SystemLogSink sink("kelvane");
    EXPECT_FALSE(SystemLogSink::available());
    sink.write(LogRecord{LogLevel::error, std::chrono::system_clock::now(), "x", "y", {}});
    EXPECT_FALSE(sink.clear());
}

TEST(LogFiles, DefaultFileLivesInTheStateFolder) {
    // The default log file is kelvane.log inside the state directory, and logFileIn puts the same
    // file name in any folder.
    EXPECT_EQ(defaultLogFile(), stateDirectory() / "kelvane.log");
    EXPECT_EQ(logFileIn("/var/tmp/x"), std::filesystem::path("/var/tmp/x/kelvane.log"));
    // Given a path and true, makeSink yields a FileLogSink.
    EXPECT_NE(dynamic_cast<FileLogSink*>(makeSink("/tmp/kelvane-unused.log", true).get()), nullptr);
}
