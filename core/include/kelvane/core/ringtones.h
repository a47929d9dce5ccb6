#pragma once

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

}  // namespace kelvane::core
