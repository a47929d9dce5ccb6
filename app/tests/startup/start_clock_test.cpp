/*
 * StartClock turns each named step into a line "start: <step> at <n> ms" and holds those lines
 * until flush. Flushing writes them to the logger at info level under the source "ui", and every
 * later step is written at once. The time is counted in whole milliseconds from the clock's start,
 * which can be given to the constructor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "kelvane/app/startup/start_clock.h"
#include "line_catcher.h"

namespace {

using kelvane::core::Logger;
using kelvane::core::LogLevel;

struct Catching : ::testing::Test {
    void SetUp() override { Logger::instance().setSink(sink); }
    void TearDown() override { Logger::instance().setSink(nullptr); }
    std::shared_ptr<kelvane::core::testing::LineCatcher> sink =
        std::make_shared<kelvane::core::testing::LineCatcher>();
};

TEST_F(Catching, StartLinesAreHeldUntilFlushedThenWrittenAtOnce) {
    kelvane::ui::StartClock clock;
    clock.step("application");
    clock.step("plugins");
    // Before the flush, steps are only held, so the sink is still empty.
    EXPECT_TRUE(sink->lines.empty());
    ASSERT_EQ(clock.pending().size(), 2u);

    clock.flush();
    EXPECT_TRUE(clock.pending().empty());
    clock.step("window");

    // Every line must match this shape, and the three must come in the order their steps were
    // taken.
    const std::regex shape("start: (application|plugins|window) at [0-9]+ ms");
    ASSERT_EQ(sink->lines.size(), 3u);
    const char* order[] = {"application", "plugins", "window"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& line = sink->lines[i];
        EXPECT_EQ(line.level, LogLevel::info);
        EXPECT_EQ(line.source, "ui");
        EXPECT_TRUE(std::regex_match(line.message, shape)) << line.message;
        EXPECT_NE(line.message.find(order[i]), std::string::npos);
    }
}

TEST(StartClock, CountsWholeMillisecondsSinceItsStart) {
    // A start 1500 ms in the past means the step must report at least 1500 whole milliseconds.
    kelvane::ui::StartClock clock(std::chrono::steady_clock::now() - std::chrono::milliseconds(1500));
    clock.step("late");
    ASSERT_EQ(clock.pending().size(), 1u);
    const auto& line = clock.pending().front();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, std::regex("start: late at ([0-9]+) ms")));
    EXPECT_GE(std::stoll(m[1]), 1500);
}

}  // namespace
