#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace kelvane::core {

// A ringtone shipped with the program: its name and its file among the shipped sounds.
struct BundledRingtone {
    std::string_view name;
    std::string_view file;
};

// The five shipped ringtones, the default first.
std::span<const BundledRingtone> bundledRingtones();

// The file of the shipped ringtone with exactly this name; empty when none has it.
std::string_view bundledRingtoneFile(std::string_view name);

// "classic".
std::string_view defaultRingtone();

// Why a ring file cannot be played; the settings view words each one itself.
enum class RingtoneFault : std::int32_t {
    none = 0,
    missing = 1,            // empty path, no such file, or its status cannot be read
    notAFile = 2,           // a directory or other non-regular file
    unreadable = 3,         // cannot be opened
    notWave = 4,            // not RIFF/WAVE with "fmt " before "data", or cut short
    unsupportedFormat = 5,  // neither 16-bit PCM nor 8-bit A-law or µ-law, or more than two channels
    silent = 6,             // the "data" chunk holds nothing
};

// Whether the SIP stack's WAVE player can ring with the file.
RingtoneFault inspectRingtoneFile(const std::filesystem::path& path);

}  // namespace kelvane::core
