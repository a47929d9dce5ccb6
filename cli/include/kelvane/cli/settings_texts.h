#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "kelvane/core/audio/audio_devices.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/setting_changes.h"

namespace kelvane::cli {

// "(system default)", or "name [driver]"; device names and drivers are shown `printable`.
std::string deviceText(const core::AudioDevice& device);
// How a device was settled: "(system default)", "name [driver]" or "(system default; waiting for name)".
std::string selectionText(const core::DeviceSelection& selection);
// The enabled encodings in order ("opus, PCMU (1 off)"), "nothing" when none is enabled, and
// "(the stack's own order)" for no list at all.
std::string codecListText(std::span<const core::CodecChoice> codecs);

// One line per change: "  area: schedule" and the ids of the calls holding it back; then a flush.
void describeChanges(std::span<const core::SettingChange> changes, std::ostream& out);
// The same on standard output.
void describeChanges(std::span<const core::SettingChange> changes);

}  // namespace kelvane::cli
