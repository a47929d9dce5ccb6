/*
 * Checks how the telephone's start-up outcome reaches a StartupState. The free functions
 * telephoneFailed, telephoneStarted and telephoneOff set its ready flag and problem text, announce
 * each real change once through changed, and write lines to the process-wide Logger. Each test
 * points that Logger at a LineCatcher in SetUp and detaches it in TearDown. When startTelephone
 * runs on another thread it only posts its outcome, so the state moves once the application's
 * event loop delivers it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <regex>

#include "kelvane/app/startup/startup_state.h"
#include "kelvane/app/startup/telephone_start.h"
#include "line_catcher.h"

namespace {

using kelvane::core::Logger;
using kelvane::core::LogLevel;
using kelvane::ui::StartClock;
using kelvane::ui::StartupState;

class TelephoneOutcome : public ::testing::Test {
protected:
    // The Logger is one instance shared by every test, so each fixture attaches its own catcher
    // here and removes it in TearDown, keeping one test's lines out of another's.
    void SetUp() override { Logger::instance().setSink(sink_); }
    void TearDown() override { Logger::instance().setSink(nullptr); }

    // The clock is flushed, so its lines land in the log as they come.
    StartClock readyClock() {
        StartClock clock;
        clock.flush();
        return clock;
    }

    std::shared_ptr<kelvane::core::testing::LineCatcher> sink_ =
        std::make_shared<kelvane::core::testing::LineCatcher>();
};

TEST_F(TelephoneOutcome, StartingIsNotReadyWithoutAProblem) {
    StartupState state;
    EXPECT_FALSE(state.ready());
    EXPECT_TRUE(state.problem().isEmpty());
}

// Tracing changed: the repeated failure with the same text adds nothing (1), a different text adds
// one (2), the first start adds one and its repeat none (3). Five calls in all give five timing
// lines, so a step is logged on every call even when nothing changed.
TEST_F(TelephoneOutcome, EachChangeIsToldOnceAndARepeatNotAtAll) {
    StartupState state;
    StartClock clock = readyClock();
    QSignalSpy changed(&state, &StartupState::changed);

    kelvane::ui::telephoneFailed(state, clock, "no sound card");
    kelvane::ui::telephoneFailed(state, clock, "no sound card");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(state.ready());
    EXPECT_EQ(state.problem(), QStringLiteral("no sound card"));
    ASSERT_TRUE(sink_->find("the sip stack would not start: no sound card"));
    EXPECT_EQ(sink_->find("the sip stack would not start: no sound card")->level, LogLevel::error);

    kelvane::ui::telephoneFailed(state, clock, "the port is taken");
    EXPECT_EQ(changed.count(), 2);

    kelvane::ui::telephoneStarted(state, clock);
    kelvane::ui::telephoneStarted(state, clock);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(state.ready());
    EXPECT_TRUE(state.problem().isEmpty());

    int steps = 0;
    for (const auto& line : sink_->lines)
        if (std::regex_match(line.message, std::regex("start: the sip stack at [0-9]+ ms"))) ++steps;
    EXPECT_EQ(steps, 5);
}

TEST_F(TelephoneOutcome, OffIsReadyAndTheLogSaysWhy) {
    StartupState state;
    StartClock clock = readyClock();
    QSignalSpy changed(&state, &StartupState::changed);

    kelvane::ui::telephoneOff(state, clock);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(state.ready());
    EXPECT_TRUE(state.problem().isEmpty());
    const auto line = sink_->find("the telephone is off: the stack is not started");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->level, LogLevel::info);
    EXPECT_EQ(line->source, "ui");
}

TEST_F(TelephoneOutcome, AnUnwantedTelephoneIsReportedOffThroughTheApplicationsThread) {
    StartupState state;
    StartClock clock = readyClock();
    // With the last field false and a null first one, startTelephone ends by reporting the
    // telephone off, as the later log line shows, and posts that outcome to the application object
    // given second.
    auto record = std::make_unique<kelvane::ui::StartRecord>(
        kelvane::ui::StartRecord{nullptr, QCoreApplication::instance(), &clock, &state, false});
    std::thread starter(kelvane::ui::startTelephone, std::move(record));
    starter.join();
    EXPECT_FALSE(state.ready());  // nothing happens before the hand-over is delivered

    // Delivers the queued hand-over on this thread; only now do the state and the log show the off
    // outcome.
    QCoreApplication::processEvents();
    EXPECT_TRUE(state.ready());
    EXPECT_TRUE(sink_->find("the telephone is off: the stack is not started"));
}

}  // namespace
