#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/audio/audio_devices.h"
#include "kelvane/core/settings/config_model.h"

namespace kelvane::core {

// The sound device's current signal levels on the conference bridge, 0 to 255 each.
struct AudioLevels {
    std::uint32_t microphone = 0;  // what the microphone delivers
    std::uint32_t speaker = 0;     // what goes to the speaker

    bool operator==(const AudioLevels&) const = default;
};

// The machine's sound devices as the SIP stack sees them.
class IAudioDeviceBackend {
public:
    virtual ~IAudioDeviceBackend() = default;
    virtual std::vector<AudioDeviceInfo> devices() = 0;
    virtual AudioApplyResult applyAudio(const AudioSettings& settings) = 0;
    virtual void applyVolumes(const Volumes& volumes) = 0;
    // Called when a chosen device disappears.
    virtual void setDeviceLostCallback(std::function<void(DeviceRole)> callback) = 0;
    // Called when the set of devices changes.
    virtual void setDevicesChangedCallback(std::function<void()> callback) = 0;
    virtual std::string systemDefaultDevice(DeviceRole role) const = 0;
    virtual void startMetering() = 0;
    virtual void stopMetering() = 0;
    // Empty while the stack is not running, on the null sound device, or when the levels cannot be read.
    virtual std::optional<AudioLevels> audioLevels() const = 0;
};

}  // namespace kelvane::core
