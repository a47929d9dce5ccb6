/*
 * Checks FileLogSink, which writes one text line per LogRecord to a file. The tests cover the line
 * format with its local-time stamp, the owner-only modes of the file and of the folders it
 * creates, and rollover to a single ".1" file. They also cover clear, a path that cannot be
 * opened, whole lines under concurrent writers, and redaction of records that come through the
 * Logger singleton. Tests that depend on the time zone set TZ and call tzset before writing,
 * because the stamp is formatted in local time.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "kelvane/core/runtime/logging.h"
#include "test_folder.h"

using namespace kelvane::core;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

LogRecord recordAt(std::chrono::system_clock::time_point time, std::string_view message,
                   std::span<const LogAttribute> attributes = {}) {
    // Every record made here is at info level from source "sip", and the expected lines rely on
    // this.
    return LogRecord{LogLevel::info, time, "sip", message, attributes};
}

void growTo(const fs::path& file, std::size_t bytes) {
    // Sets the file's size behind the sink's back; the rollover test relies on the sink seeing
    // this size on its next write.
    writeText(file, std::string(bytes, 'x'));
}

}  // namespace

TEST(FileLogSink, WritesOneLocalTimeLinePerRecord) {
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    TestFolder folder;
    const fs::path file = folder / "logs/deeper/kelvane.log";
    // Constructing the sink creates the missing "logs/deeper" folders.
    FileLogSink sink(file);
    EXPECT_TRUE(fs::is_directory(folder / "logs/deeper"));

    const auto time = std::chrono::system_clock::time_point(1714979289123ms);  // 2024-05-06T07:08:09.123Z
    const std::array<LogAttribute, 2> attributes = {LogAttribute("call", "7"), LogAttribute("line", "2")};
    sink.write(recordAt(time, "call answered", attributes));
    sink.write(LogRecord{LogLevel::error, time + 5ms, "storage", "disk full", {}});
    // Each line holds the local time to the millisecond with no zone, the level, the source and a
    // colon, the message, and then each attribute as name=value, all separated by spaces.
    EXPECT_EQ(readText(file),
              "2024-05-06T07:08:09.123 info sip: call answered call=7 line=2\n"
              "2024-05-06T07:08:09.128 error storage: disk full\n");
    EXPECT_EQ(modeByStatTool(file), "600");
    // New folders are created 0700 and the log file 0600.
    EXPECT_EQ(modeByStatTool(folder / "logs"), "700");
    EXPECT_EQ(sink.size(), fs::file_size(file));
}

TEST(FileLogSink, TimeStampsFollowTheLocalZone) {
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    TestFolder folder;
    FileLogSink sink(folder / "kelvane.log");
    sink.write(recordAt(std::chrono::system_clock::time_point(1714979289123ms), "x"));
    // The same instant prints as 09:08 here, two hours ahead of UTC, because May falls in the
    // summer-time part of this TZ rule.
    EXPECT_EQ(readText(folder / "kelvane.log").substr(0, 24), "2024-05-06T09:08:09.123 ");
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
}

TEST(FileLogSink, RollsOverOnceTheFileHoldsFourMebibytes) {
    TestFolder folder;
    const fs::path file = folder / "kelvane.log";
    const fs::path older = folder / "kelvane.log.1";
    FileLogSink sink(file);

    // One byte under 4 MiB (4 × 1024 × 1024 = 4194304), so the next write still appends to this
    // file.
    growTo(file, 4194303);
    sink.write(recordAt(std::chrono::system_clock::now(), "still here"));
    EXPECT_FALSE(fs::exists(older));
    EXPECT_GT(fs::file_size(file), 4194303u);

    writeText(older, "the older file");
    // At exactly 4 MiB the next write moves this file to ".1", replacing the older text there, and
    // then starts a new file that holds only the new line.
    growTo(file, 4194304);
    sink.write(recordAt(std::chrono::system_clock::now(), "fresh start"));
    ASSERT_TRUE(fs::exists(older));
    EXPECT_EQ(fs::file_size(older), 4194304u);
    const std::string fresh = readText(file);
    EXPECT_NE(fresh.find(" info sip: fresh start\n"), std::string::npos);
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), '\n'), 1);
}

TEST(FileLogSink, ClearRemovesTheOlderFileAndEmptiesTheLog) {
    TestFolder folder;
    FileLogSink sink(folder / "kelvane.log");
    sink.write(recordAt(std::chrono::system_clock::now(), "something"));
    writeText(folder / "kelvane.log.1", "older");
    EXPECT_TRUE(sink.clear());
    EXPECT_FALSE(fs::exists(folder / "kelvane.log.1"));
    EXPECT_TRUE(fs::exists(folder / "kelvane.log"));
    EXPECT_EQ(fs::file_size(folder / "kelvane.log"), 0u);

    // A path under a regular file cannot be opened. The sink must still construct, report false
    // from clear and a size of 0, and drop writes without throwing.
    FileLogSink nowhere(folder / "kelvane.log" / "not-a-folder.log");
    EXPECT_FALSE(nowhere.clear());
    EXPECT_EQ(nowhere.size(), 0u);
    nowhere.write(recordAt(std::chrono::system_clock::now(), "lost quietly"));
}

TEST(FileLogSink, ConcurrentLinesNeverInterleave) {
    TestFolder folder;
    FileLogSink sink(folder / "kelvane.log");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&sink, t] {
            const std::string message = "thread " + std::to_string(t) + " " + std::string(200, char('a' + t));
            for (int i = 0; i < 250; ++i) sink.write(recordAt(std::chrono::system_clock::now(), message));
        });
    for (auto& th : threads) th.join();

    std::istringstream lines(readText(folder / "kelvane.log"));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        // "2024-05-06T07:08:09.123 info sip: thread N " and 200 copies of that thread's letter
        ASSERT_EQ(line.size(), 24u + 19u + 200u) << line;
        EXPECT_EQ(line[10], 'T');
        EXPECT_EQ(line[19], '.');
        const std::size_t text = line.find(" info sip: thread ");
        ASSERT_EQ(text, 23u) << line;
        // The digit sits at 41: 24 characters for the stamp and its space, then 17 for "info sip:
        // thread ".
        const int thread = line[41] - '0';
        ASSERT_TRUE(thread >= 0 && thread < 4) << line;
        EXPECT_EQ(line.substr(43), std::string(200, char('a' + thread))) << line;
        ++count;
    }
    // 4 threads × 250 writes each.
    EXPECT_EQ(count, 1000);
}

TEST(FileLogSink, ThroughTheLoggerSecretsNeverReachTheFile) {
    TestFolder folder;
    auto sink = std::make_shared<FileLogSink>(folder / "kelvane.log");
    Logger::instance().setSink(sink);
    const std::array<LogAttribute, 1> attributes = {
        LogAttribute("header", "Authorization: Bearer eyJhbGci.x.y")};
    Logger::instance().log(LogLevel::warning, "http", R"(sending {"password":"hunter2","user":"ann"})",
                           attributes);
    // The Logger is one instance for the whole process, so the sink is detached before the file is
    // read and before the next test.
    Logger::instance().setSink(nullptr);
    const std::string text = readText(folder / "kelvane.log");
    EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
    EXPECT_EQ(text.find("eyJhbGci"), std::string::npos) << text;
    // The password value and the token after "Bearer" become "<redacted>" in both the message and
    // the attribute, while the other fields, such as user, are kept.
    EXPECT_NE(
        text.find(
            R"(warning http: sending {"password":"<redacted>","user":"ann"} header=Authorization: Bearer <redacted>)"),
        std::string::npos)
        << text;
}
