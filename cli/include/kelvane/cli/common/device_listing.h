#pragma once

#include <ostream>
#include <span>

#include "kelvane/core/audio/audio_devices.h"

namespace kelvane::cli {

// The devices worth offering, one a line with their channels, after a count of those and of the ones
// hidden as plumbing or as the sound server; then a flush.
void describeDevices(std::span<const core::AudioDeviceInfo> devices, std::ostream& out);

}  // namespace kelvane::cli
