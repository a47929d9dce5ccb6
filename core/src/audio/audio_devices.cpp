/*
 * Maps device roles and uses to their texts and chooses audio devices from those present.
 * chooseDevice resolves a saved device to the system default, to an index into the present list,
 * or to missing. devicesWorthOffering hides the raw and plumbing entries of the sound servers.
 * planRinger adds the ringer choice to a result whose speaker choice is already filled in.
 */
#include "kelvane/core/audio/audio_devices.h"

#include <array>

#include "model_text.h"

namespace kelvane::core {

namespace {
constexpr std::array<std::string_view, 2> kRoleTexts{"capture", "playback"};
constexpr std::array<std::string_view, 3> kUseTexts{"system-default", "chosen", "missing"};

// Raw and plumbing devices of ALSA, PulseAudio, PipeWire and JACK, which duplicate the ones a user knows.
constexpr std::array<std::string_view, 13> kPlumbingPrefixes{
    "hw:",         "plughw:",  "dmix:",   "dsnoop:",    "front:", "rear:", "side:",
    "center_lfe:", "surround", "iec958:", "usbstream:", "null",   "hdmi:",
};
constexpr std::array<std::string_view, 6> kPlumbingNames{"default", "pipewire", "pulse",
                                                         "jack",    "oss",      "sysdefault"};

// Prefixes match the start of a name, so "surround" and "null", which have no colon, also match
// longer names such as "surround51". The plain names must match exactly.
bool isPlumbing(std::string_view name) {
    for (auto prefix : kPlumbingPrefixes)
        if (name.starts_with(prefix)) return true;
    for (auto plumbing : kPlumbingNames)
        if (name == plumbing) return true;
    return false;
}

bool serves(const AudioDeviceInfo& device, DeviceRole role) {
    return role == DeviceRole::capture ? device.canCapture() : device.canPlay();
}
}  // namespace

std::string_view toString(DeviceRole role) {
    // Passes "unknown" as the fallback text, and that text is not in the table.
    return model_text::textOf(kRoleTexts, role, "unknown");
}

std::optional<DeviceRole> parseDeviceRole(std::string_view text) {
    return model_text::valueOf<DeviceRole>(kRoleTexts, text);
}

std::string_view toString(DeviceUse use) {
    return model_text::textOf(kUseTexts, use, "unknown");
}

std::optional<DeviceUse> parseDeviceUse(std::string_view text) {
    return model_text::valueOf<DeviceUse>(kUseTexts, text);
}

DeviceSelection chooseDevice(const AudioDevice& wanted, std::span<const AudioDeviceInfo> present,
                             DeviceRole role) {
    // A system-default device needs no present device and gets no index.
    if (wanted.systemDefault()) return {DeviceUse::systemDefault, wanted, std::nullopt};
    for (std::size_t i = 0; i < present.size(); ++i) {
        const auto& device = present[i];
        // The first present device that serves the role and has the same name wins. The driver
        // must also match, but only when one was saved.
        if (!serves(device, role) || device.name != wanted.name) continue;
        if (!wanted.driver.empty() && device.driver != wanted.driver) continue;
        return {DeviceUse::chosen, wanted, i};
    }
    return {DeviceUse::missing, wanted, std::nullopt};
}

std::vector<AudioDeviceInfo> devicesWorthOffering(std::span<const AudioDeviceInfo> present) {
    std::vector<AudioDeviceInfo> offered;
    for (const auto& device : present)
        if (!isPlumbing(device.name)) offered.push_back(device);
    // When every device looks like plumbing, the full list is offered instead, so the result is
    // empty only when nothing is present.
    if (offered.empty()) return {present.begin(), present.end()};
    return offered;
}

AudioApplyResult planRinger(const AudioDevice& ringer, std::span<const AudioDeviceInfo> present,
                            AudioApplyResult result) {
    result.ringer = chooseDevice(ringer, present, DeviceRole::playback);
    // The ringer counts as on its own only when it was found and has a different index from the
    // speakers. A speaker choice with no index, such as the system default, counts as different.
    result.ringerOnItsOwn =
        result.ringer.use == DeviceUse::chosen && result.ringer.index != result.speakers.index;
    return result;
}

}  // namespace kelvane::core
