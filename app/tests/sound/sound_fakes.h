#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "kelvane/core/recording/recording_taps.h"

namespace kelvane::ui::testing {

constexpr std::uint32_t kRate = 16000;
constexpr std::size_t kSlice = kRate / 20;  // one 50 ms frame

// Real channels the test writes into, and the names the model asked to watch.
class FakeTaps : public core::ISignalTaps {
public:
    void watchSignals(const std::string& callId) override { watched.push_back(callId); }
    core::CallSignals& feed() override { return signals; }

    core::CallSignals signals{kRate};
    std::vector<std::string> watched;
};

// The jobs a model posts, run when the test says so.
struct PostQueue {
    std::function<void(std::function<void()>)> poster() {
        return [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
    }
    std::size_t drain() {
        std::size_t ran = 0;
        while (!jobs.empty()) {
            auto job = std::move(jobs.front());
            jobs.pop_front();
            job();
            ++ran;
        }
        return ran;
    }
    std::deque<std::function<void()>> jobs;
};

// A sine of the amplitude (1 = full scale) over whole frames, continuing from `from` samples.
inline std::vector<std::int16_t> tone(double amplitude, std::size_t frames, std::size_t from = 0) {
    std::vector<std::int16_t> out(frames * kSlice);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(
            std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * 1000.0 * double(from + i) / kRate)));
    return out;
}

inline void write(core::SignalChannel& channel, const std::vector<std::int16_t>& samples) {
    channel.ring().write(samples.data(), samples.size());
}

}  // namespace kelvane::ui::testing
