#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kelvane/core/audio/audio_devices.h"

namespace kelvane::sip {

// One node of a sound server (or of the kernel's card list) that can describe an ALSA device.
struct SoundServerNode {
    std::string card;  // the ALSA card id, as after "CARD="
    int device = 0;    // the ALSA device number, as after "DEV="
    core::DeviceRole role = core::DeviceRole::playback;
    std::string description;
};

// What the machine offers: the devices, which sound system listed them, and its defaults.
struct MachineSound {
    std::string server;  // the sound server's name when one answered, else empty
    std::vector<core::AudioDeviceInfo> devices;
    std::string defaultCapture;  // device names; empty when unknown
    std::string defaultPlayback;
};

// Where the machine's sound is read from; tests point these elsewhere.
struct SoundSources {
    std::filesystem::path procAsound = "/proc/asound";
    std::chrono::milliseconds serverTimeout{1500};
    bool askTheServer = true;
};

// The devices of the sound server when one answers, else the kernel's ALSA devices; empty when the
// machine has neither, which means the null device.
MachineSound readMachineSound(const SoundSources& sources = {});

// Describes ALSA devices from the nodes that know their cards, then fills still-empty descriptions of
// devices named in `defaultNames`.
std::vector<core::AudioDeviceInfo> describedWith(std::vector<core::AudioDeviceInfo> devices,
                                                 std::span<const SoundServerNode> nodes,
                                                 const std::map<std::string, std::string>& defaultNames);

// Position of the first device of that exact name that can serve the role.
std::optional<std::size_t> positionOfDefault(std::span<const core::AudioDeviceInfo> devices,
                                             const std::string& name, core::DeviceRole role);

// The kernel's PCM devices, from /proc/asound.
struct AlsaPcm {
    int cardIndex = 0;
    std::string cardId;    // e.g. "PCH"
    std::string cardName;  // e.g. "HDA Intel PCH"
    int device = 0;
    std::string pcmName;  // e.g. "ALC3246 Analog"
    bool playback = false;
    bool capture = false;
};
std::vector<AlsaPcm> readAlsaPcms(const std::filesystem::path& procAsound);
// "default" (when there is any card) and "hw:CARD=<id>,DEV=<n>" per PCM device.
std::vector<core::AudioDeviceInfo> alsaDevices(std::span<const AlsaPcm> pcms);
std::vector<SoundServerNode> alsaNodes(std::span<const AlsaPcm> pcms);

}  // namespace kelvane::sip
