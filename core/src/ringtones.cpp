/*
 * Holds the fixed list of bundled ringtones, pairing each name with its sound file, and answers
 * lookups by name. The first entry in the list serves as the default.
 */
#include "kelvane/core/ringtones.h"

#include <array>

namespace kelvane::core {

namespace {
constexpr std::array<BundledRingtone, 5> kRingtones{{
    {"classic", "ring-classic.wav"},
    {"bell", "ring-bell.wav"},
    {"soft", "ring-soft.wav"},
    {"digital", "ring-digital.wav"},
    {"insistent", "ring-insistent.wav"},
}};
}  // namespace

std::span<const BundledRingtone> bundledRingtones() {
    return kRingtones;
}

// Searches for an exact, case-sensitive match on the name; an unknown name yields an empty view.
std::string_view bundledRingtoneFile(std::string_view name) {
    for (const auto& ringtone : kRingtones)
        if (ringtone.name == name) return ringtone.file;
    return {};
}

std::string_view defaultRingtone() {
    return kRingtones.front().name;
}

}  // namespace kelvane::core
