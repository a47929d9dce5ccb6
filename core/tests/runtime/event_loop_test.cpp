/*
 * Exercises EventLoop's rules: the order in which one pass runs posted tasks and timers, timer ids
 * and cancellation, stop and restart, and what happens on exceptions, empty functions and
 * destruction. Most tests drive passes by hand on the test thread with runPending or runFor. Tests
 * that need a loop sleeping on its own thread use LoopThread, which ends the loop by posting stop
 * to it. Delays are kept wide so that a slow machine does not change which timers are due in a
 * pass.
 */
#include "kelvane/core/runtime/event_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace kelvane::core;
using namespace std::chrono_literals;

namespace {

// Runs the loop on a thread of its own until the test posts stop.
class LoopThread {
public:
    // thread_ is declared after loop_, so loop_ is already bound when the new thread starts
    // calling run.
    explicit LoopThread(EventLoop& loop) : loop_(loop), thread_([this] { loop_.run(); }) {}
    ~LoopThread() { join(); }
    void join() {
        // Lets a test join early to read what the loop wrote, after which the destructor does
        // nothing.
        if (!thread_.joinable()) return;
        // Stop is posted so that it runs on the loop's thread; the join below would wait forever
        // if this post did not wake a sleeping loop.
        loop_.post([this] { loop_.stop(); });
        thread_.join();
    }

private:
    EventLoop& loop_;
    std::thread thread_;
};

// Waits, with a generous deadline, until the loop thread has done what the test waits for.
void waitFor(std::future<void>& done) {
    // An ASSERT in a helper returns only from the helper, so a timed-out wait fails the test but
    // does not end the caller.
    ASSERT_EQ(done.wait_for(30s), std::future_status::ready);
}

}  // namespace

TEST(EventLoop, TimerIdsStartAtOneAndAreNeverReused) {
    EventLoop loop;
    // The first id is 1 even for the largest delay; 0 is the id that scheduleAfter returns for an
    // empty function.
    EXPECT_EQ(loop.scheduleAfter(std::chrono::milliseconds::max(), [] {}), 1u);
    EXPECT_EQ(loop.scheduleAfter(1h, [] {}), 2u);
    loop.cancel(2);
    // Cancelling id 2 does not free it for reuse, so the next id is 3.
    EXPECT_EQ(loop.scheduleAfter(1h, [] {}), 3u);
}

TEST(EventLoop, ShorterTimerFiresFirstWhileTheLoopRuns) {
    EventLoop loop;
    LoopThread thread(loop);
    std::vector<std::string> fired;
    std::promise<void> both;
    auto done = both.get_future();
    // Scheduled from the loop's own thread, so both are in place before it next sleeps. The gap is
    // wide so that a stalled machine does not let both fall due in one pass.
    loop.post([&] {
        loop.scheduleAfter(300ms, [&] {
            fired.push_back("300 ms");
            both.set_value();
        });
        // Scheduled second but due first; the expected order shows that the loop fires timers by
        // due time while it runs.
        loop.scheduleAfter(50ms, [&] { fired.push_back("50 ms"); });
    });
    waitFor(done);
    // Joining stops the loop before fired is read, so the vector is never touched by both threads
    // at once.
    thread.join();
    EXPECT_EQ(fired, (std::vector<std::string>{"50 ms", "300 ms"}));
}

TEST(EventLoop, OnePassRunsTasksThenDueTimersInSchedulingOrder) {
    EventLoop loop;
    std::vector<std::string> ran;
    loop.scheduleAfter(100ms, [&] { ran.push_back("timer A"); });
    // B is due before A but runs after it, because once both are due a single pass runs them in
    // the order they were scheduled.
    loop.scheduleAfter(50ms, [&] { ran.push_back("timer B"); });
    // Posted last, yet it runs before both timers, because a pass runs the queued tasks first.
    loop.post([&] { ran.push_back("task"); });
    std::this_thread::sleep_for(150ms);  // both overdue when the pass begins
    loop.runPending();
    EXPECT_EQ(ran, (std::vector<std::string>{"task", "timer A", "timer B"}));
}

TEST(EventLoop, OnlyDueTimersRun) {
    EventLoop loop;
    std::vector<std::string> ran;
    loop.scheduleAfter(1h, [&] { ran.push_back("A"); });
    loop.scheduleAfter(0ms, [&] { ran.push_back("B"); });
    // A negative delay is accepted and counts as already due, like 0 ms.
    loop.scheduleAfter(-5ms, [&] { ran.push_back("C"); });
    loop.runPending();
    EXPECT_EQ(ran, (std::vector<std::string>{"B", "C"}));
}

TEST(EventLoop, PostedWorkKeepsEachThreadsOrder) {
    EventLoop loop;
    constexpr int kPerThread = 2000;
    std::vector<std::pair<int, int>> seen;
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&, t] {
            // seen is written only inside tasks, which all run on the consumer thread, so it needs
            // no lock.
            for (int i = 0; i < kPerThread; ++i) loop.post([&seen, t, i] { seen.emplace_back(t, i); });
        });
    std::atomic<bool> producing = true;
    std::thread consumer([&] {
        while (producing) loop.runFor(1ms);
        // Once every producer has joined, this last pass takes any task posted after the final
        // runFor, so all 4 × 2000 = 8000 tasks run.
        loop.runPending();
    });
    for (auto& p : producers) p.join();
    producing = false;
    consumer.join();

    ASSERT_EQ(seen.size(), 4u * kPerThread);
    std::vector<int> next(4, 0);
    // Tasks from different threads may interleave in any way; only each thread's own numbers must
    // arrive as 0, 1, 2 and so on.
    for (const auto& [thread, number] : seen) {
        ASSERT_EQ(number, next[thread]) << "thread " << thread;
        ++next[thread];
    }
}

TEST(EventLoop, TaskPostedByATaskRunsInTheNextPass) {
    EventLoop loop;
    std::vector<int> ran;
    loop.post([&] {
        ran.push_back(1);
        // A task posted during a pass waits for the next pass, so ran is {1, 2} after the first
        // runPending.
        loop.post([&] { ran.push_back(3); });
    });
    loop.post([&] { ran.push_back(2); });
    loop.runPending();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    loop.runPending();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(EventLoop, CancelIsHarmlessForUnknownRunningAndCancelledTimers) {
    EventLoop loop;
    loop.cancel(0);
    loop.cancel(42);
    int ran = 0;
    std::uint64_t self = 0;
    // self is assigned before any pass runs, and the lambda captures it by reference, so it sees
    // the real id when it cancels itself.
    self = loop.scheduleAfter(0ms, [&] {
        ++ran;
        loop.cancel(self);  // the running timer
        loop.cancel(self);
    });
    const auto other = loop.scheduleAfter(0ms, [&] { ran += 10; });
    // Cancelled before any pass, so it never runs; the second cancel of the same id must do
    // nothing.
    loop.cancel(other);
    loop.cancel(other);
    loop.runPending();
    loop.runPending();
    // The result is 1 and not 11: only the self-cancelling timer ran, once, and the second
    // runPending found nothing to run.
    EXPECT_EQ(ran, 1);
}

TEST(EventLoop, CancelInTheSamePassDoesNotStopADueTimer) {
    EventLoop loop;
    int ran = 0;
    std::uint64_t late = 0;
    // This timer runs first and cancels late, yet late still runs: a cancel during a pass does not
    // withdraw a timer that was already due when the pass began.
    loop.scheduleAfter(0ms, [&] { loop.cancel(late); });
    late = loop.scheduleAfter(0ms, [&] { ++ran; });
    loop.runPending();
    EXPECT_EQ(ran, 1);

    std::uint64_t next = 0;
    loop.post([&] { loop.cancel(next); });
    next = loop.scheduleAfter(20ms, [&] { ++ran; });
    loop.runPending();  // cancels before the timer is due
    std::this_thread::sleep_for(30ms);
    // After 30 ms the 20 ms timer would be due, but the cancel from the earlier pass removed it,
    // so ran stays 1.
    loop.runPending();
    EXPECT_EQ(ran, 1);
}

TEST(EventLoop, StopFromATaskFinishesThePassAndKeepsLaterWork) {
    EventLoop loop;
    std::vector<std::string> ran;
    loop.post([&] {
        ran.push_back("stopper");
        // Stopping lets the rest of this pass run ("same pass"), while the task posted next is
        // kept for a later run rather than run or dropped.
        loop.stop();
        loop.post([&] { ran.push_back("posted after stop"); });
    });
    loop.post([&] { ran.push_back("same pass"); });
    loop.run();
    EXPECT_TRUE(loop.stopped());
    EXPECT_EQ(ran, (std::vector<std::string>{"stopper", "same pass"}));

    // restart clears the stopped state, and the kept task then runs in the next run, before the
    // stop posted below.
    loop.restart();
    EXPECT_FALSE(loop.stopped());
    loop.post([&] { loop.stop(); });
    loop.run();
    EXPECT_EQ(ran, (std::vector<std::string>{"stopper", "same pass", "posted after stop"}));
}

TEST(EventLoop, RunForEndsEarlyForADueTimerAndDoesNotSleepWhenStopped) {
    EventLoop loop;
    bool fired = false;
    loop.scheduleAfter(10ms, [&] { fired = true; });
    loop.runFor(1h);  // would hang the test if the timer did not end the wait
    EXPECT_TRUE(fired);

    int ran = 0;
    // With the loop already stopped, runFor still runs the pending task and returns instead of
    // waiting the hour.
    loop.stop();
    loop.post([&] { ++ran; });
    loop.runFor(1h);
    EXPECT_EQ(ran, 1);
}

TEST(EventLoop, TimerScheduledFromAnotherThreadWakesASleepingLoop) {
    EventLoop loop;
    LoopThread thread(loop);
    std::this_thread::sleep_for(20ms);  // let the loop fall asleep with nothing to do
    std::promise<void> fired;
    auto done = fired.get_future();
    // Scheduled from the test thread while the loop sleeps; the future becomes ready only if the
    // loop wakes for the new due time.
    loop.scheduleAfter(10ms, [&] { fired.set_value(); });
    waitFor(done);
}

TEST(EventLoop, DestroyingTheLoopDropsQueuedWorkUnrun) {
    auto counter = std::make_shared<int>(0);
    {
        EventLoop loop;
        loop.post([counter] { ++*counter; });
        loop.scheduleAfter(0ms, [counter] { ++*counter; });
        // 3 is the test's own pointer plus one copy held by each queued lambda.
        EXPECT_EQ(counter.use_count(), 3);
    }
    EXPECT_EQ(*counter, 0);
    // Destruction frees both lambdas and their copies without running either one.
    EXPECT_EQ(counter.use_count(), 1);
}

TEST(EventLoop, AThrowingTaskDropsTheRestOfItsPassButNotTheQueue) {
    EventLoop loop;
    std::vector<std::string> ran;
    loop.post([] { throw std::runtime_error("boom"); });
    loop.post([&] { ran.push_back("dropped"); });
    loop.scheduleAfter(1h, [&] { ran.push_back("timer"); });
    // The exception propagates out of runPending, and the task queued after it in the same pass is
    // lost; the timer was not due.
    EXPECT_THROW(loop.runPending(), std::runtime_error);
    loop.post([&] { ran.push_back("later"); });
    loop.runPending();
    // Only "later" ran: the dropped task is gone for good, the loop still works after the throw,
    // and the hour-long timer is still pending.
    EXPECT_EQ(ran, (std::vector<std::string>{"later"}));
}

TEST(EventLoop, EmptyFunctionsAreDropped) {
    EventLoop loop;
    loop.post({});
    // An empty function is not scheduled and gets 0, which does not use up an id, so the next real
    // timer is still 1.
    EXPECT_EQ(loop.scheduleAfter(0ms, {}), 0u);
    // A negative duration is accepted.
    loop.runFor(-5ms);
    EXPECT_NO_THROW(loop.runPending());
    EXPECT_EQ(loop.scheduleAfter(1h, [] {}), 1u);
}
