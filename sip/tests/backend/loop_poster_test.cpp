/*
 * Tests LoopPoster, which queues closures from any thread onto a core::EventLoop, either at once
 * with post or after a delay with postAfter. A timed closure can be cancelled through the id that
 * postAfter returns. Owner models a backend whose closures capture a raw pointer to it, with the
 * poster as a member so that it dies with its owner. The tests check order across threads and that
 * queued work for a destroyed owner never runs. They also check that a closure may destroy its own
 * owner, that closures which throw are logged and skipped, and that destroying the owner waits for
 * a closure already running.
 */
#include "kelvane/sip/backend/loop_poster.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "kelvane/core/runtime/event_loop.h"
#include "log_capture.h"

namespace kelvane::sip {
namespace {

using std::chrono::milliseconds;

// What a backend's private state looks like to its closures: memory that is freed with the owner.
struct Owner {
    explicit Owner(core::EventLoop& loop) : poster(loop) {}
    std::vector<int> seen;
    // Declared after seen, so it is destroyed first, while seen is still alive.
    LoopPoster poster;
};

TEST(LoopPoster, RunsPostedWorkInOrderOnTheLoop) {
    core::EventLoop loop;
    Owner owner(loop);
    std::thread stackThread([&] {
        // The thread is joined before runPending, so all 100 closures are queued before any of
        // them runs.
        for (int i = 0; i < 100; ++i) owner.poster.post([&owner, i] { owner.seen.push_back(i); });
    });
    stackThread.join();
    loop.runPending();
    ASSERT_EQ(owner.seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(owner.seen[i], i);
}

TEST(LoopPoster, WorkQueuedForADestroyedOwnerTouchesNothing) {
    core::EventLoop loop;
    auto owner = std::make_unique<Owner>(loop);
    auto* raw = owner.get();
    owner->poster.post([raw] { raw->seen.push_back(1); });
    // The 0 ms and 5 ms delays give one timer already due and one still pending when the owner is
    // reset.
    owner->poster.postAfter(milliseconds(0), [raw] { raw->seen.push_back(2); });
    owner->poster.postAfter(milliseconds(5), [raw] { raw->seen.push_back(3); });
    owner.reset();
    // Under AddressSanitizer any touch of the freed owner fails the test.
    loop.runFor(milliseconds(20));
    loop.runFor(milliseconds(20));
    loop.runPending();
}

TEST(LoopPoster, WorkMayDestroyItsOwnOwner) {
    core::EventLoop loop;
    auto owner = std::make_unique<Owner>(loop);
    bool after = false;
    // [&] captures the unique_ptr itself, so the closure frees the Owner, and with it the poster,
    // partway through the queue.
    owner->poster.post([&] { owner.reset(); });
    owner->poster.post([&] { after = true; });
    loop.runPending();
    EXPECT_EQ(owner, nullptr);
    // The second closure was queued on the poster that no longer exists, so it never runs.
    EXPECT_FALSE(after);
}

// The closures carry what the stack reported; one that throws must not end the program nor the loop.
TEST(LoopPoster, WorkThatThrowsIsLoggedAndTheRestRuns) {
    testing::LogCapture capture;
    core::EventLoop loop;
    Owner owner(loop);
    // The message text of a std exception goes into the log, after the "a job" prefix used for
    // post.
    owner.poster.post([] { throw std::logic_error("basic_string: construction from null is not valid"); });
    // A throw of something that is not a std::exception is logged as an unknown exception, with
    // the "a timed job" prefix used for postAfter.
    owner.poster.postAfter(milliseconds(0), [] { throw 42; });
    owner.poster.post([&owner] { owner.seen.push_back(1); });
    owner.poster.postAfter(milliseconds(0), [&owner] { owner.seen.push_back(2); });
    loop.runFor(milliseconds(20));
    loop.runPending();
    EXPECT_EQ(owner.seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(capture.has("sip", core::LogLevel::error,
                            "a job of the SIP backend failed: basic_string: construction from null is not "
                            "valid"));
    EXPECT_TRUE(capture.has("sip", core::LogLevel::error,
                            "a timed job of the SIP backend failed: an unknown exception"));
}

TEST(LoopPoster, CancelledTimersDoNotRun) {
    core::EventLoop loop;
    Owner owner(loop);
    const auto id = owner.poster.postAfter(milliseconds(1), [&] { owner.seen.push_back(1); });
    EXPECT_NE(id, 0u);
    owner.poster.cancel(id);
    owner.poster.postAfter(milliseconds(1), [&] { owner.seen.push_back(2); });
    // Sleeping past the 1 ms delay makes both timers due, so a single runPending would run either
    // one if it were still live.
    std::this_thread::sleep_for(milliseconds(5));
    loop.runPending();
    EXPECT_EQ(owner.seen, std::vector<int>{2});
}

TEST(LoopPoster, DestructionWaitsForWorkRunningOnTheLoopThread) {
    core::EventLoop loop;
    auto owner = std::make_unique<Owner>(loop);
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    auto* raw = owner.get();
    // The 50 ms sleep keeps the closure running on the loop thread while the test thread resets
    // the owner.
    owner->poster.post([&, raw] {
        started = true;
        std::this_thread::sleep_for(milliseconds(50));
        raw->seen.push_back(1);
        finished = true;
    });
    std::thread loopThread([&] { loop.runPending(); });
    while (!started) std::this_thread::yield();
    owner.reset();  // must not free the owner under the running closure
    // finished is already true once reset returns, so the destruction waited for the closure to
    // end.
    EXPECT_TRUE(finished);
    loopThread.join();
}

}  // namespace
}  // namespace kelvane::sip
