#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/settings/config_model.h"

namespace kelvane::core {

// One sound device as the backend reports it.
struct AudioDeviceInfo {
    std::string driver;  // the sound system that offers it
    std::string name;    // as that sound system names it
    int inputChannels = 0;
    int outputChannels = 0;
    // The fuller names the desktop shows for the device, where the backend found them; else empty.
    std::string captureDescription;
    std::string playbackDescription;

    bool canCapture() const { return inputChannels != 0; }
    bool canPlay() const { return outputChannels != 0; }
    bool operator==(const AudioDeviceInfo&) const = default;
};

enum class DeviceRole : std::int32_t { capture = 0, playback = 1 };
// "capture", "playback"; "unknown" otherwise.
std::string_view toString(DeviceRole role);
std::optional<DeviceRole> parseDeviceRole(std::string_view text);

// How a wanted device was settled.
enum class DeviceUse : std::int32_t { systemDefault = 0, chosen = 1, missing = 2 };
// "system-default", "chosen", "missing"; "unknown" otherwise.
std::string_view toString(DeviceUse use);
std::optional<DeviceUse> parseDeviceUse(std::string_view text);

struct DeviceSelection {
    DeviceUse use = DeviceUse::systemDefault;
    AudioDevice device;                // the wanted device, whatever the outcome
    std::optional<std::size_t> index;  // in the list it was chosen from; only when chosen

    bool operator==(const DeviceSelection&) const = default;
};

// What applying the audio settings settled.
struct AudioApplyResult {
    DeviceSelection microphone;
    DeviceSelection speakers;
    DeviceSelection ringer;
    bool ringerOnItsOwn = false;  // the ringer plays on another device than the speakers

    bool operator==(const AudioApplyResult&) const = default;
};

// The first present device able to serve the role with the wanted name (and driver, when one is given).
DeviceSelection chooseDevice(const AudioDevice& wanted, std::span<const AudioDeviceInfo> present,
                             DeviceRole role);

// The devices without the raw and plumbing entries of a Linux sound system; every device when that
// would leave none.
std::vector<AudioDeviceInfo> devicesWorthOffering(std::span<const AudioDeviceInfo> present);

// `result` with the ringer chosen for playback and whether it has a device of its own.
AudioApplyResult planRinger(const AudioDevice& ringer, std::span<const AudioDeviceInfo> present,
                            AudioApplyResult result);

}  // namespace kelvane::core
