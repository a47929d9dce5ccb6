#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pulse/pulse_listing.h"

namespace kelvane::capture {

// One peak-detecting stream on each sink's monitor; each remembers the largest value since it was last
// asked. Lives on the thread of its loop.
class PeakMeters {
public:
    explicit PeakMeters(PulseLoop& loop) : loop_(loop) {}
    ~PeakMeters();
    PeakMeters(const PeakMeters&) = delete;
    PeakMeters& operator=(const PeakMeters&) = delete;

    // Meters for these sinks, kept where they already run, made where new, dropped where gone.
    void renew(const std::vector<PulseNode>& sinks);
    // The largest value of that sink's meter since the last take (0 before its first value).
    float take(const std::string& sink);
    // The same over every meter.
    float takeLargest();

private:
    struct Meter {
        Meter() = default;
        Meter(const Meter&) = delete;
        Meter& operator=(const Meter&) = delete;
        ~Meter();
        static void onRead(pa_stream* stream, size_t, void* data);
        pa_stream* stream = nullptr;
        std::string monitor;
        float largest = 0.0f;
    };
    PulseLoop& loop_;
    std::map<std::string, std::unique_ptr<Meter>> meters_;
};

}  // namespace kelvane::capture
