/*
 * Tests StackLogWriter and CancellerStarvation. StackLogWriter turns the stack's raw log lines
 * into "linphone" log entries. CancellerStarvation holds back echo-canceller starvation lines and
 * reports them as a single summary sentence. A summary is logged when a counted line reaches a
 * minute since the window began, or on flush; collectBridge also folds in counts made by
 * countBridgeStarvation on other threads. FakeClock lets a test move time by hand through the
 * injected Clock. The writer also holds a rest flag and a wake callback, and only the first line
 * logged while resting calls that callback.
 */
#include "kelvane/sip/backend/stack_log.h"

#include <gtest/gtest.h>

#include <thread>

#include "log_capture.h"

namespace kelvane::sip {
namespace {

using core::LogLevel;
using std::chrono::milliseconds;
using std::chrono::seconds;
using testing::LogCapture;

// A line the counter recognises; the parenthesised part alone is enough.
constexpr const char* kStarved = "speex: (your application is buggy and/or got xruns)";

struct FakeClock {
    std::chrono::steady_clock::time_point now{};
    // The lambda captures this, so the FakeClock must outlive whatever holds the returned Clock;
    // in each test it is declared before the writer.
    CancellerStarvation::Clock fn() {
        return [this] { return now; };
    }
};

TEST(StackLogWriter, MapsStackLevelsAndTidiesLines) {
    LogCapture capture;
    StackLogWriter writer;
    // Stack levels 0 and 1 both map to error, and 4 and 5 both map to trace.
    const std::pair<int, LogLevel> table[] = {{0, LogLevel::error},   {1, LogLevel::error},
                                              {2, LogLevel::warning}, {3, LogLevel::info},
                                              {4, LogLevel::trace},   {5, LogLevel::trace}};
    for (const auto& [stackLevel, expected] : table) {
        writer.write(stackLevel, "line at " + std::to_string(stackLevel) + "\r\n");
        const auto lines = capture.from("linphone");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().level, expected) << stackLevel;
        EXPECT_EQ(lines.back().message, "line at " + std::to_string(stackLevel));
    }
    // A carriage return inside the line is removed, not kept, and trailing newlines are dropped,
    // so "a\rb\n\n" becomes "ab".
    writer.write(3, "a\rb\n\n");
    EXPECT_EQ(capture.from("linphone").back().message, "ab");
    // The single byte that is not UTF-8 becomes a two-byte UTF-8 sequence.
    writer.write(3, "caf\xe9");  // not UTF-8: read as Latin-1
    EXPECT_EQ(capture.from("linphone").back().message, "caf\xc3\xa9");
}

TEST(StackLogWriter, LinphoneLevelsRoundTrip) {
    // Each level's mask holds its own liblinphone level and nothing chattier.
    for (int level = 1; level <= 5; ++level) {
        const int mask = linphoneMaskFor(level);
        // The six single-bit masks 1 through 32 are each checked against every level.
        for (int bit = 1; bit <= 32; bit <<= 1) {
            const bool shown = (mask & bit) != 0;
            EXPECT_EQ(shown, stackLevelOfLinphone(bit) <= level) << "level " << level << " bit " << bit;
        }
    }
}

// A resting stack is woken by the first line it says, once; a stack at work is not.
TEST(StackLogWriter, WakesARestingStackOnceOnItsFirstLine) {
    StackLogWriter writer;
    int wakes = 0;
    writer.setWake([&] { ++wakes; });
    // Not resting yet, so the line wakes nothing.
    writer.lineLogged();
    EXPECT_EQ(wakes, 0);
    writer.rest(true);
    writer.lineLogged();
    writer.lineLogged();
    EXPECT_EQ(wakes, 1);
    writer.rest(true);
    // Leaving the rest before any line arrives means the next line wakes nothing.
    writer.rest(false);
    writer.lineLogged();
    EXPECT_EQ(wakes, 1);
    writer.rest(true);
    // With the callback cleared, a line logged while resting is harmless.
    writer.setWake(nullptr);
    writer.lineLogged();
    EXPECT_EQ(wakes, 1);
}

TEST(CancellerStarvation, SummarisesAWindowOnlyWhenFlushedBeforeAMinute) {
    LogCapture capture;
    FakeClock clock;
    StackLogWriter writer(clock.fn());
    for (int i = 0; i < 100; ++i) {
        writer.write(2, kStarved);
        clock.now += milliseconds(590);
    }
    EXPECT_TRUE(capture.from("linphone").empty());
    writer.flush();
    const auto lines = capture.from("linphone");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::info);
    EXPECT_EQ(lines[0].message,
              "the echo canceller was starved 100 times in 59 s (1.6 a second): playback and capture are not "
              "reaching it one frame for one");
    // The window is empty after the first flush, so a second flush logs nothing.
    writer.flush();
    EXPECT_EQ(capture.from("linphone").size(), 1u);
}

TEST(CancellerStarvation, OneSentenceAMinuteCountingTheClosingLine) {
    LogCapture capture;
    FakeClock clock;
    CancellerStarvation starvation(clock.fn());
    // Lines at 0, 10, ..., 60,000 ms make 6001, and the line at 60 s closes the first window: 6001
    // / 60 = 100.02, shown as 100.0. The lines after the second summary stay uncounted in the log
    // because nothing flushes them.
    for (int i = 0; i <= 13000; ++i) {  // every 10 ms for 130 s
        EXPECT_TRUE(starvation.counted(kStarved));
        clock.now += milliseconds(10);
    }
    const auto lines = capture.from("linphone");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].message.find("starved 6001 times in 60 s (100.0 a second)"), std::string::npos);
    EXPECT_NE(lines[1].message.find("starved 6001 times in 60 s"), std::string::npos);
}

TEST(CancellerStarvation, RecognisesOnlyStarvationLines) {
    LogCapture capture;
    CancellerStarvation starvation;
    EXPECT_TRUE(starvation.counted("(your application is buggy and/or got xruns)"));
    EXPECT_TRUE(starvation.counted("Not enough ref samples, using zeroes"));
    EXPECT_FALSE(starvation.counted("your application is buggy"));
    EXPECT_FALSE(starvation.counted(""));
}

TEST(CancellerStarvation, CountsLinesFromManyThreads) {
    LogCapture capture;
    // The clock is frozen, so no window ever reaches a minute. 4 threads × 1000 lines give 4000
    // ordinary lines logged as they come and 4000 starvation lines folded into the one summary
    // that flush writes, 4001 lines in all.
    StackLogWriter writer([] { return std::chrono::steady_clock::time_point{}; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                writer.write(2, kStarved);
                writer.write(3, "ticker line");
            }
        });
    }
    for (auto& thread : threads) thread.join();
    writer.flush();
    const auto lines = capture.from("linphone");
    ASSERT_EQ(lines.size(), 4001u);
    EXPECT_NE(lines.back().message.find("starved 4000 times in 0 s"), std::string::npos);
}

TEST(CancellerStarvation, TheBridgesDryRingsJoinTheStacksLines) {
    LogCapture capture;
    FakeClock clock;
    StackLogWriter writer(clock.fn());
    std::vector<std::thread> clocks;
    for (int t = 0; t < 2; ++t) {
        // Two threads count 500 each, so the bridge total is 1000 before the stack's single line
        // is added.
        clocks.emplace_back([] {
            for (int i = 0; i < 500; ++i) countBridgeStarvation();
        });
    }
    for (auto& thread : clocks) thread.join();
    writer.write(2, kStarved);
    // At time 0 the total of 1001 is collected, but the window is under a minute, so nothing is
    // logged.
    writer.collectBridge();
    clock.now += seconds(61);
    countBridgeStarvation(9);
    EXPECT_TRUE(capture.from("linphone").empty());  // nothing until collected
    // 1001 plus the 9 counted after 61 s gives 1010, and this window is over a minute, so the
    // summary is logged.
    writer.collectBridge();
    auto lines = capture.from("linphone");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].message.find("starved 1010 times in 61 s"), std::string::npos) << lines[0].message;
    countBridgeStarvation(3);
    writer.flush();  // what the bridge counted last is not lost when the stack stops
    lines = capture.from("linphone");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].message.find("starved 3 times"), std::string::npos) << lines[1].message;
}

TEST(CancellerStarvation, SentenceCutsTheRate) {
    EXPECT_EQ(
        CancellerStarvation::sentence(219, seconds(100)),
        "the echo canceller was starved 219 times in 100 s (2.1 a second): playback and capture are not "
        "reaching it one frame for one");
    // Under a second the duration reads 0 s and the rate 0.0, with no quotient by zero.
    EXPECT_NE(CancellerStarvation::sentence(3, milliseconds(50)).find("in 0 s (0.0 a second)"),
              std::string::npos);
}

}  // namespace
}  // namespace kelvane::sip
