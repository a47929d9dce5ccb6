/*
 * Gives the player tests a RecordingPlayer wired to a real EventLoop, which runs on its own
 * thread, and to a ClockedDevice that pulls audio on another thread. It also captures the "ui" log
 * lines. The player's listeners push each Playback report and each failed file under one mutex and
 * wake a condition variable, which waitForReports blocks on. Tests call drain so the loop has
 * caught up before they look. TearDown stops the player on the loop before stopping and joining
 * it.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/plugins/kelvane/playback/recording_player.h"
#include "media_samples.h"
#include "test_folder.h"

namespace kelvane::plugins::kelvane::testing {

// The telephone's audio as the player sees it: a clock thread of its own pulls 320-sample frames from
// whatever it is given, ten times faster than real time so recordings end quickly.
class ClockedDevice final : public core::IPlaybackDevice {
public:
    // clock_ is declared last, so the thread starts only after the rate, mutex, source and running
    // flag are initialised.
    explicit ClockedDevice(std::uint32_t rate) : rate_(rate), clock_([this] { run(); }) {}
    ~ClockedDevice() override {
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        clock_.join();
    }

    void playFrom(core::IPlaybackSource* source) override {
        // run pulls while holding this lock, so once playFrom returns the old source is never
        // pulled again.
        std::lock_guard lock(mutex_);
        source_ = source;
        if (source != nullptr) givenRates_.push_back(source->sampleRate());
    }
    std::uint32_t playbackRate() const override { return rate_; }

    bool playing() const {
        std::lock_guard lock(mutex_);
        return source_ != nullptr;
    }
    // The rate of each source it was given, in order.
    std::vector<std::uint32_t> givenRates() const {
        std::lock_guard lock(mutex_);
        return givenRates_;
    }

private:
    void run() {
        // 320 samples every 2 ms is 160000 samples a second, ten times a 16000 Hz stream.
        std::vector<std::int16_t> frame(320);
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            std::lock_guard lock(mutex_);
            if (!running_) return;
            if (source_ != nullptr) source_->pull(frame);
        }
    }

    const std::uint32_t rate_;
    mutable std::mutex mutex_;
    core::IPlaybackSource* source_ = nullptr;
    std::vector<std::uint32_t> givenRates_;
    bool running_ = true;
    std::thread clock_;
};

// The "ui" lines logged from any thread while it lives.
class UiLines {
public:
    struct Line {
        core::LogLevel level;
        std::string message;
    };

    // The trace level lets the debug lines the tests count reach the sink.
    UiLines() : sink_(std::make_shared<Sink>()) {
        core::Logger::instance().setLevel(core::LogLevel::trace);
        core::Logger::instance().setSink(sink_);
    }
    ~UiLines() { core::Logger::instance().setSink(nullptr); }
    // The destructor clears the one global sink, so a copy would clear it a second time.
    UiLines(const UiLines&) = delete;
    UiLines& operator=(const UiLines&) = delete;

    std::size_t count(core::LogLevel level, const std::string& message) const {
        std::lock_guard lock(sink_->mutex);
        std::size_t n = 0;
        for (const auto& line : sink_->lines) n += line.level == level && line.message == message ? 1 : 0;
        return n;
    }
    std::size_t countStartingWith(const std::string& start) const {
        std::lock_guard lock(sink_->mutex);
        std::size_t n = 0;
        // rfind starting at position 0 can only match at the start, which makes this a prefix
        // test.
        for (const auto& line : sink_->lines) n += line.message.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }

private:
    struct Sink : core::ILogSink {
        void write(const core::LogRecord& record) override {
            // Lines from other sources are dropped before the lock is taken.
            if (record.source != "ui") return;
            std::lock_guard lock(mutex);
            lines.push_back({record.level, std::string(record.message)});
        }
        std::mutex mutex;
        std::vector<Line> lines;
    };
    std::shared_ptr<Sink> sink_;
};

// A player over a running loop and a clocked device, with two recordings of two seconds each and
// everything its listeners hear.
class PlayerFixture : public ::testing::Test {
protected:
    using Playback = RecordingPlayer::Playback;

    // RecordingPlayerRateTest passes other device rates here, including 0.
    explicit PlayerFixture(std::uint32_t deviceRate = 16000) : device(deviceRate), player(loop, device) {}

    void SetUp() override {
        media::testing::writeMp3(first, 16000, 2, 32000);
        media::testing::writeMp3(second, 16000, 2, 32000);
        // The listeners are in place before the loop thread starts running any of the player's
        // work.
        player.setPlaybackListener([this](const Playback& report) {
            std::lock_guard lock(mutex);
            reports.push_back(report);
            changed.notify_all();
        });
        player.setPlaybackFailureListener([this](const std::filesystem::path& file) {
            std::lock_guard lock(mutex);
            failures.push_back(file);
            changed.notify_all();
        });
        engine = std::thread([this] { loop.run(); });
    }

    void TearDown() override {
        // stopHere runs on the loop, and drain waits for it so the loop is not stopped first.
        loop.post([this] { player.stopHere(); });
        drain();
        loop.stop();
        engine.join();
    }

    // Returns once everything posted so far has run on the loop.
    void drain() {
        // done stays alive on this frame because wait returns only after the posted task has
        // called set_value.
        std::promise<void> done;
        loop.post([&done] { done.set_value(); });
        done.get_future().wait();
    }

    // Waits (ten seconds at most) until the reports satisfy the test; says whether they did.
    template <typename Test>
    bool waitForReports(Test test) {
        std::unique_lock lock(mutex);
        // wait_for with a predicate re-checks after each wake and returns the predicate's last
        // value, which is false after ten seconds.
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return test(reports); });
    }

    std::vector<Playback> reportsSoFar() {
        std::lock_guard lock(mutex);
        return reports;
    }
    std::vector<std::filesystem::path> failuresSoFar() {
        std::lock_guard lock(mutex);
        return failures;
    }
    void forgetReports() {
        std::lock_guard lock(mutex);
        reports.clear();
    }

    static bool lastIsFinished(const std::vector<Playback>& seen) { return !seen.empty() && seen.back().finished; }

    // lines comes first so it captures everything logged while the other members are built. folder
    // precedes first and second, which are made from it. loop and device precede player, which
    // takes both.
    UiLines lines;
    TestFolder folder;
    std::filesystem::path first = folder / "first.mp3";
    std::filesystem::path second = folder / "second.mp3";
    core::EventLoop loop;
    ClockedDevice device;
    RecordingPlayer player;
    std::thread engine;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Playback> reports;
    std::vector<std::filesystem::path> failures;
};

}  // namespace kelvane::plugins::kelvane::testing
