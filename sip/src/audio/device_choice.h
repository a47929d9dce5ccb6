#pragma once

#include <optional>
#include <span>
#include <string>

#include "kelvane/core/audio/audio_devices.h"
#include "kelvane/core/settings/config_model.h"

namespace kelvane::sip {

// What the audio settings settle against the devices present, and where slot 0's card then
// opens: the chosen source and sink, or empty names for the server's defaults; and the ringer's
// sink when the ringer has a device of its own.
struct DeviceChoice {
    core::AudioApplyResult result;
    std::string source;
    std::string sink;
    std::optional<std::string> ringerSink;
};

// A selection whose index is not in the list is corrected to missing and takes the default.
DeviceChoice chooseDevices(const core::AudioSettings& settings, std::span<const core::AudioDeviceInfo> present);

// "microphone chosen, speakers system-default, ringer missing", with " on its own device" when so.
std::string describeChoice(const core::AudioApplyResult& result);

}  // namespace kelvane::sip
