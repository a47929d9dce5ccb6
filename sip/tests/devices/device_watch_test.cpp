/*
 * Tests DebouncedWatch, which runs a callback on its own thread once a burst of nudges has passed,
 * and watchTheMachinesDevices, which gives no watch for an empty callback and otherwise calls back
 * on sound server device changes. Thread counts from /proc/self/task show that a watch adds one
 * thread and that destroying it joins that thread without waiting out a pending delay.
 */
#include "kelvane/sip/devices/device_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <thread>

#include "devices/debounced_watch.h"
#include "pulse_server.h"

namespace kelvane::sip {
namespace {

using std::chrono::milliseconds;
using testing::NoSoundServer;
using testing::PulseServer;

int threadCount() {
    int count = 0;
    // On Linux each thread of this process has one entry under /proc/self/task.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

// Counts callbacks and lets a test wait for one with a generous deadline.
struct Calls {
    std::mutex lock;
    std::condition_variable changed;
    int count = 0;
    std::thread::id thread;

    // Records the calling thread so the test can show the callback ran off the test thread.
    std::function<void()> callback() {
        return [this] {
            std::lock_guard<std::mutex> guard(lock);
            ++count;
            thread = std::this_thread::get_id();
            changed.notify_all();
        };
    }
    bool waitFor(int wanted, milliseconds deadline = milliseconds(10000)) {
        std::unique_lock<std::mutex> guard(lock);
        // The predicate also covers callbacks that came before the wait began.
        return changed.wait_for(guard, deadline, [&] { return count >= wanted; });
    }
    int seen() {
        std::lock_guard<std::mutex> guard(lock);
        return count;
    }
};

TEST(DebouncedWatch, ABurstOfChangesGivesOneCallOnTheWatchThread) {
    Calls calls;
    DebouncedWatch watch(calls.callback(), milliseconds(400));
    watch.nudge();
    // Both gaps are far under the 400 ms delay, so the three nudges form one burst.
    std::this_thread::sleep_for(milliseconds(40));
    watch.nudge();
    std::this_thread::sleep_for(milliseconds(40));
    watch.nudge();
    ASSERT_TRUE(calls.waitFor(1));
    // Waits longer than the delay again, so a second callback from the same burst would have
    // shown.
    std::this_thread::sleep_for(milliseconds(600));
    EXPECT_EQ(calls.seen(), 1);
    EXPECT_NE(calls.thread, std::this_thread::get_id());
    // A later change is a new burst.
    watch.nudge();
    ASSERT_TRUE(calls.waitFor(2));
}

TEST(DebouncedWatch, DestroyingJoinsTheThreadAndDropsAPendingChange) {
    Calls calls;
    const int before = threadCount();
    {
        // A minute-long delay: leaving the scope must return at once, with the nudge dropped.
        DebouncedWatch watch(calls.callback(), milliseconds(60000));
        EXPECT_EQ(threadCount(), before + 1);
        watch.nudge();
    }  // must not wait out the minute
    EXPECT_EQ(threadCount(), before);
    EXPECT_EQ(calls.seen(), 0);
}

TEST(DeviceWatch, EmptyCallbackGivesNoWatchAndNoThread) {
    const int before = threadCount();
    EXPECT_EQ(watchTheMachinesDevices({}), nullptr);
    EXPECT_EQ(threadCount(), before);
}

TEST(DeviceWatch, WithoutASoundServerItWaitsQuietly) {
    NoSoundServer noServer;
    Calls calls;
    auto watch = watchTheMachinesDevices(calls.callback());
    ASSERT_NE(watch, nullptr);
    std::this_thread::sleep_for(milliseconds(100));
    watch.reset();
    EXPECT_EQ(calls.seen(), 0);
}

TEST(DeviceWatch, ReportsTheSoundServersDeviceChanges) {
    PulseServer server;
    if (!server.available()) GTEST_SKIP() << "no PulseAudio daemon can run here";
    Calls calls;
    auto watch = watchTheMachinesDevices(calls.callback());
    std::this_thread::sleep_for(milliseconds(300));  // let it subscribe
    ASSERT_TRUE(server.pactl("load-module module-null-sink sink_name=kelvane_headset"));
    ASSERT_TRUE(calls.waitFor(1));
    // Plugging may bring more than one callback; the next wait asks for one more than however many
    // came.
    const int afterPlugging = calls.seen();
    ASSERT_TRUE(server.pactl("set-default-sink kelvane_headset"));
    ASSERT_TRUE(calls.waitFor(afterPlugging + 1));
    watch.reset();
}

}  // namespace
}  // namespace kelvane::sip
