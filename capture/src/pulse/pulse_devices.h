#pragma once

#include <string>
#include <vector>

#include "kelvane/capture/capture/system_capture.h"
#include "pulse/peak_meters.h"
#include "pulse/pulse_listing.h"

namespace kelvane::capture {

// What a stream's application is called: its declared binary, else the image of its declared process.
std::string holderName(const PulseStream& stream);

// The devices of one side: sinks for the far side, microphones (sources that are not monitors) for the
// near side, in the server's order.
struct SideDevices {
    std::vector<Device> devices;
    std::vector<std::string> sources;  // what to record for each: a sink's monitor, or the microphone
};

// `withUse` runs the in-use test (one more list); `meters` (far side) gives the peaks and is renewed.
bool listSideDevices(PulseLoop& loop, Side side, bool withUse, PeakMeters* meters, SideDevices& out);

}  // namespace kelvane::capture
