// Switching the telephone off and on with a stand-in for the engine host's start and stop.
#include "kelvane/app/startup/telephone_switch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {
namespace {

// Keeps the lines from any thread.
class TelephoneSwitchLines : public core::ILogSink {
public:
    void write(const core::LogRecord& record) override {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::string(record.source) + ": " + std::string(record.message));
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Start and stop as the engine host has them: a start takes a while, neither may overlap the other.
struct Stack {
    std::atomic<bool> running{false};
    std::atomic<bool> inside{false};
    std::atomic<int> overlaps{0};
    std::atomic<int> starts{0};
    std::atomic<int> stops{0};
    std::chrono::milliseconds slowness{0};
    std::optional<std::string> failure;

    TelephoneSwitch::Telephone telephone() {
        return {[this]() -> std::optional<std::string> {
                    if (inside.exchange(true) || running) ++overlaps;
                    ++starts;
                    std::this_thread::sleep_for(slowness);
                    if (!failure) running = true;
                    inside = false;
                    return failure;
                },
                [this] {
                    if (inside) ++overlaps;
                    ++stops;
                    running = false;
                },
                [this] { return running.load(); }};
    }
};

// Runs queued hand-overs until the condition holds; false after a generous deadline.
bool telephoneSwitchSettle(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

class TelephoneSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::Logger::instance().setSink(lines);
        core::Logger::instance().setLevel(core::LogLevel::info);
    }
    void TearDown() override { core::Logger::instance().setSink(nullptr); }

    TelephoneSwitch::AfterRestart after() {
        return {[this] { steps.push_back("forget audio"); }, [this] { steps.push_back("apply stored settings"); },
                [this] { steps.push_back("check passwords"); }};
    }

    std::shared_ptr<TelephoneSwitchLines> lines = std::make_shared<TelephoneSwitchLines>();
    QObject context;
    StartupState state;
    Stack stack;
    std::vector<std::string> steps;  // GUI thread
};

TEST_F(TelephoneSwitchTest, OffStopsTheStackAndOnStartsItAgainThenAppliesWhatIsStored) {
    stack.running = true;
    TelephoneSwitch phone(stack.telephone(), after(), state, context);
    std::vector<bool> seen;
    QObject::connect(&state, &StartupState::changed, [&] { seen.push_back(state.ready()); });

    phone.switchTelephone(false);
    EXPECT_EQ(stack.stops.load(), 1);
    EXPECT_TRUE(state.ready());
    EXPECT_TRUE(state.problem().isEmpty());
    EXPECT_EQ(lines->lines(), std::vector<std::string>{"ui: the telephone is off: the stack is stopped"});

    phone.switchTelephone(true);
    EXPECT_FALSE(state.ready());
    ASSERT_TRUE(telephoneSwitchSettle([&] { return state.ready(); }));
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(steps, (std::vector<std::string>{"forget audio", "apply stored settings", "check passwords"}));
    EXPECT_EQ(stack.starts.load(), 1);

    // Already running: nothing happens.
    phone.switchTelephone(true);
    EXPECT_EQ(stack.starts.load(), 1);
    EXPECT_TRUE(state.ready());
}

TEST_F(TelephoneSwitchTest, AStartThatFailsShowsWhyAndAppliesNothing) {
    stack.failure = "no sound system";
    TelephoneSwitch phone(stack.telephone(), after(), state, context);
    phone.switchTelephone(true);
    ASSERT_TRUE(telephoneSwitchSettle([&] { return !state.problem().isEmpty(); }));
    EXPECT_FALSE(state.ready());
    EXPECT_EQ(state.problem(), QStringLiteral("no sound system"));
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(lines->lines(), std::vector<std::string>{"ui: the sip stack would not start again: no sound system"});
}

TEST_F(TelephoneSwitchTest, SwitchesMadeWhileASlowStartRunsNeverOverlapIt) {
    stack.slowness = std::chrono::milliseconds(30);
    {
        TelephoneSwitch phone(stack.telephone(), after(), state, context);
        for (int round = 0; round < 5; ++round) {
            phone.switchTelephone(true);
            phone.switchTelephone(false);  // waits for the start, then stops
            phone.switchTelephone(true);
            phone.switchTelephone(true);  // waits, then finds it running
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(telephoneSwitchSettle([&] { return state.ready() && !steps.empty(); }));
        phone.switchTelephone(true);
        phone.switchTelephone(false);
        // Destroyed right after a start: the thread is joined and its outcome, not handed over yet, is dropped.
        phone.switchTelephone(true);
    }
    EXPECT_EQ(stack.overlaps.load(), 0);
    QCoreApplication::processEvents();
    // Only the starts that no later switch overtook applied the stored settings.
    EXPECT_EQ(steps.size() % 3, 0u);
    EXPECT_LE(steps.size(), 3u * 5);
}

}  // namespace
}  // namespace kelvane::ui
