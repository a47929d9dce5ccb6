// Playback on the speakers through the bridge's playback port: pulls, padding, replacing, stopping.
#include "sounds/playback.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "sounds/playback_port.h"
#include "sounds/sound_rig.h"

namespace kelvane::sip {
namespace {

using test::SoundRig;

// Delivers up to `deliver` samples of a 1000 Hz sine per pull and notes each pull.
class CountingSource final : public core::IPlaybackSource {
public:
    explicit CountingSource(std::size_t deliver = kBridgeFrame) : deliver_(deliver) {}
    std::uint32_t sampleRate() const override { return kBridgeRate; }
    // inside_ is set for the duration of the pull, so a test can tell whether a pull is still
    // running. thread_ notes the thread of the first pull.
    std::uint64_t pull(std::span<std::int16_t> into) override {
        inside_ = true;
        sizes_.push_back(into.size());
        if (pulls_.load() == 0) thread_ = std::this_thread::get_id();
        const std::size_t n = std::min(deliver_, into.size());
        for (std::size_t i = 0; i < n; ++i)
            into[i] = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 1000 * (at_++) / kBridgeRate));
        pulls_.fetch_add(1);
        inside_ = false;
        return n;
    }
    // Never finishes, so playback lasts until it is replaced or stopped.
    bool finished() const override { return false; }

    std::uint64_t pulls() const { return pulls_.load(); }
    bool inside() const { return inside_.load(); }
    const std::vector<std::size_t>& sizes() const { return sizes_; }
    std::thread::id thread() const { return thread_; }

private:
    std::size_t deliver_;
    std::uint64_t at_ = 0;
    std::atomic<std::uint64_t> pulls_{0};
    std::atomic<bool> inside_{false};
    std::vector<std::size_t> sizes_;
    std::thread::id thread_;
};

TEST(Playback, OneFramePerTickHeardOnTheSpeakersHoldingTheDevice) {
    SoundRig rig;
    Playback playback(rig.context);
    CountingSource source;
    playback.playFrom(&source);
    EXPECT_EQ(rig.audio.wants().count(), 1);
    rig.step(10);
    // Exactly one pull per step, each asking for one bridge frame.
    EXPECT_EQ(source.pulls(), 10u);
    for (const std::size_t size : source.sizes()) EXPECT_EQ(size, kBridgeFrame);
    EXPECT_TRUE(rig.onSpeakers(1000));

    // A null source stops pulling and releases the device claim at once.
    playback.playFrom(nullptr);
    EXPECT_EQ(rig.audio.wants().count(), 0);
    rig.step(10);
    EXPECT_EQ(source.pulls(), 10u);
    EXPECT_FALSE(rig.onSpeakers(1000));
}

TEST(Playback, AShortDeliveryIsPaddedWithSilence) {
    PlaybackPort port;
    CountingSource source(100);
    port.setSource(&source);
    // Prefilled with 1234 so that any zeros must have been written by produce.
    std::vector<std::int16_t> frame(kBridgeFrame, 1234);
    ASSERT_TRUE(port.produce(frame.data()));
    // Index 1 because the sine starts at sin(0) = 0.
    EXPECT_NE(frame[1], 0);
    for (std::size_t i = 100; i < kBridgeFrame; ++i) ASSERT_EQ(frame[i], 0) << i;
    port.setSource(nullptr);
    // Without a source, produce reports that it gave nothing.
    EXPECT_FALSE(port.produce(frame.data()));
}

TEST(Playback, NothingPlaysOnTheNullDeviceOrWhileStoppedOrForNull) {
    struct Case {
        const char* name;
        bool nullDevice;
        bool running;
        bool source;
    };
    // In all three cases nothing is pulled, no claim is taken and the wants callback is never
    // called.
    for (const Case& c : {Case{"null device", true, true, true}, Case{"stopped", false, false, true},
                          Case{"null source", false, true, false}}) {
        SoundRig rig;
        rig.nullDevice = c.nullDevice;
        rig.running = c.running;
        int told = 0;
        rig.audio.wants().setCallback([&](bool) { ++told; });
        Playback playback(rig.context);
        CountingSource source;
        playback.playFrom(c.source ? &source : nullptr);
        rig.step(5);
        EXPECT_EQ(source.pulls(), 0u) << c.name;
        EXPECT_EQ(rig.audio.wants().count(), 0) << c.name;
        EXPECT_FALSE(playback.playing()) << c.name;
        EXPECT_EQ(told, 0) << c.name;
    }
}

TEST(Playback, ASecondSourceReplacesTheFirstOnTheClockThread) {
    SoundRig rig;
    Playback playback(rig.context);
    // From here a real clock thread does the pulling, not rig.step.
    rig.audio.start();
    CountingSource first, second;
    playback.playFrom(&first);
    while (first.pulls() < 3) std::this_thread::yield();
    // Pulls run on the clock thread, not the test thread.
    EXPECT_NE(first.thread(), std::this_thread::get_id());
    for (int round = 0; round < 20; ++round) {
        playback.playFrom(&second);
        // Once playFrom returns, the first may be destroyed: no pull of it is still running.
        EXPECT_FALSE(first.inside());
        const auto pulled = first.pulls();
        const auto target = second.pulls() + 3;
        while (second.pulls() < target) std::this_thread::yield();
        // Once replaced, the first source gets no further pulls.
        EXPECT_EQ(first.pulls(), pulled);
        playback.playFrom(&first);
        const auto again = first.pulls() + 1;
        while (first.pulls() < again) std::this_thread::yield();
    }
    // Swapping sources keeps the single device claim throughout.
    EXPECT_EQ(rig.audio.wants().count(), 1);
    playback.playFrom(nullptr);
    rig.audio.stop();
    // Stopping playback and the device leaves no claim.
    EXPECT_EQ(rig.audio.wants().count(), 0);
}

}  // namespace
}  // namespace kelvane::sip
