#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace kelvane::capture::testing {

constexpr std::uint32_t kRate = 16000;
constexpr std::uint32_t kFrame = 320;
constexpr std::size_t kEchoDelay = kRate * 40 / 1000;

// What a microphone hears of its loudspeaker: white noise played, its echo 40 ms later at half level,
// and, when asked, the near side's own 1000 Hz tone.
struct EchoScene {
    std::vector<std::int16_t> far;
    std::vector<std::int16_t> echo;
    std::vector<std::int16_t> tone;
    std::vector<std::int16_t> near;

    EchoScene(std::size_t samples, bool talking) : far(samples), echo(samples), tone(samples), near(samples) {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> noise(-8000, 8000);
        for (auto& sample : far) sample = static_cast<std::int16_t>(noise(random));
        for (std::size_t i = kEchoDelay; i < samples; ++i) echo[i] = static_cast<std::int16_t>(far[i - kEchoDelay] / 2);
        for (std::size_t i = 0; talking && i < samples; ++i)
            tone[i] = static_cast<std::int16_t>(std::lround(6000 * std::sin(2 * M_PI * 1000 * double(i) / kRate)));
        for (std::size_t i = 0; i < samples; ++i) near[i] = static_cast<std::int16_t>(echo[i] + tone[i]);
    }
};

inline double energy(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return sum;
}

// The power of one frequency, by the Goertzel recurrence.
inline double powerAt(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to, double hertz) {
    const double k = 2.0 * std::cos(2.0 * M_PI * hertz / kRate);
    double s1 = 0, s2 = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double s0 = samples[i] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

inline double decibels(double ratio) {
    return 10.0 * std::log10(ratio);
}

}  // namespace kelvane::capture::testing
