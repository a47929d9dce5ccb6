#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kelvane::media {

// Changes the speed of one channel of speech without changing its pitch: a waveform-similarity
// overlap-add of 30 ms Hann windows, each placed within 10 ms of its nominal input position where
// it best continues the previous one.
class TimeStretch {
public:
    explicit TimeStretch(std::uint32_t sampleRate);

    void write(std::span<const std::int16_t> samples);
    // Up to `into.size()` ready samples; 0 when none are ready.
    std::uint64_t read(std::span<std::int16_t> into);
    // Clamped to 0.25...4.0; within 0.001 of 1 the samples pass through unchanged.
    void setSpeed(double speed);
    void reset();
    // No more input: what remains is made ready, the last window's tail included.
    void finish();

    double speed() const { return speed_; }

private:
    void grind();
    void passThrough();
    std::int64_t bestPosition(std::int64_t nominal) const;
    void lay(std::int64_t chosen);

    std::uint32_t rate_;
    double speed_ = 1.0;
    std::int64_t window_;  // W
    std::int64_t hop_;     // H
    std::int64_t search_;  // S
    std::vector<float> hann_;
    std::vector<std::int16_t> input_;
    std::int64_t nominal_ = 0;
    std::int64_t lastChosen_ = 0;
    bool first_ = true;
    bool inputEnded_ = false;
    std::vector<std::int16_t> tail_;
    std::vector<float> output_;
    std::int64_t readAt_ = 0;
    std::int64_t layAt_ = 0;
    std::int64_t ready_ = 0;
};

}  // namespace kelvane::media
