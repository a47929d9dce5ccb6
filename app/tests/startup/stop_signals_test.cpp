#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <cstdlib>

#include "kelvane/app/startup/stop_signals.h"

// The watch over the stop signals: noted by the handler, told on the event loop, handed back when it goes.
namespace {

using kelvane::ui::StopSignals;

// The disposition of a signal now.
void (*dispositionOf(int signal))(int) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

// Sets a disposition for the life of the object.
class Disposition {
public:
    Disposition(int signal, void (*handler)(int)) : signal_(signal) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal_, &action, &before_);
    }
    ~Disposition() { sigaction(signal_, &before_, nullptr); }
    Disposition(const Disposition&) = delete;
    Disposition& operator=(const Disposition&) = delete;

private:
    int signal_;
    struct sigaction before_ {};
};

TEST(StopSignals, EachSignalIsToldOnceOnTheLoopAndGivesItsExitCode) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Whatever handled it before the watch has it back afterwards.
        const Disposition untouched(signal, SIG_DFL);
        {
            StopSignals stops;
            QSignalSpy told(&stops, &StopSignals::stopRequested);
            ASSERT_TRUE(stops.watch());
            EXPECT_EQ(stops.exitCode(0), 0);
            ASSERT_EQ(::raise(signal), 0);
            // Noted at once by the handler; told only once the loop reads the pipe.
            EXPECT_EQ(stops.requested(), signal);
            EXPECT_EQ(told.count(), 0);
            ASSERT_TRUE(told.wait(10000));
            EXPECT_EQ(told.takeFirst().at(0).toInt(), signal);
            EXPECT_EQ(stops.exitCode(0), 128 + signal);
            // A closed terminal hangs up more than once: the later ones change nothing.
            if (signal == SIGHUP) {
                ASSERT_EQ(::raise(SIGHUP), 0);
                QCoreApplication::processEvents();
                EXPECT_EQ(told.count(), 0);
                EXPECT_EQ(stops.requested(), SIGHUP);
            }
        }
        EXPECT_EQ(dispositionOf(signal), SIG_DFL);
    }
}

// A shell starts its background jobs with SIGINT ignored, nohup SIGHUP: those stay ignored.
TEST(StopSignals, ASignalIgnoredAtTheStartStaysIgnored) {
    const Disposition ignored(SIGINT, SIG_IGN);
    StopSignals stops;
    ASSERT_TRUE(stops.watch());
    EXPECT_EQ(dispositionOf(SIGINT), SIG_IGN);
    EXPECT_NE(dispositionOf(SIGTERM), SIG_IGN);
    ASSERT_EQ(::raise(SIGINT), 0);
    EXPECT_EQ(stops.requested(), 0);
    EXPECT_EQ(stops.exitCode(3), 3);
}

// A second stop signal while the first one's stop goes on ends the process at once with its own code; a further
// hang-up does not.
TEST(StopSignals, ASecondSignalEndsTheProcessAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto twice = [](int first, int second) {
        StopSignals stops;
        if (!stops.watch()) std::_Exit(2);
        ::raise(first);
        ::raise(second);
        std::_Exit(7);
    };
    EXPECT_EXIT(twice(SIGTERM, SIGTERM), ::testing::ExitedWithCode(128 + SIGTERM), "");
    EXPECT_EXIT(twice(SIGHUP, SIGINT), ::testing::ExitedWithCode(128 + SIGINT), "");
    EXPECT_EXIT(twice(SIGINT, SIGHUP), ::testing::ExitedWithCode(7), "");
}

}  // namespace
