#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/settings/settings_groups.h"

// The rules of the hotkeys: their defaults, what makes a key combination usable, which clash and which are
// in effect. Combinations are read and written as Qt's portable key-sequence text ("Ctrl+Alt+A").
namespace kelvane::ui {

// What is wrong with a combination.
enum class SequenceProblem : int {
    none = 0,         // usable, or empty (no hotkey)
    notOneCombination = 1,  // not exactly one combination with a known key
    noModifier = 2,   // none of Ctrl, Alt and Meta (Shift alone does not count)
};

// Ctrl+Alt+ A, E, H, M and S for answer, hang-up, hold-resume, mute and show-window; only show-window global.
std::vector<core::Hotkey> defaultHotkeys();

SequenceProblem sequenceProblem(std::string_view text);

// The portable text of exactly one combination with a known key (modifiers in Qt's order and case); empty
// for an empty text or anything else. Modifiers are not required.
std::string portableSequence(std::string_view text);

// The hotkeys, in order, whose non-empty sequence equals another's byte for byte.
std::vector<core::Hotkey> clashingHotkeys(const std::vector<core::Hotkey>& hotkeys);

// One hotkey per action, answer to show-window: the first stored one of the action, its sequence in normal
// form or cleared (and then not global) when unusable; the default for an action not stored. An empty list
// gives the defaults.
std::vector<core::Hotkey> hotkeysInEffect(const std::vector<core::Hotkey>& stored);

}  // namespace kelvane::ui
