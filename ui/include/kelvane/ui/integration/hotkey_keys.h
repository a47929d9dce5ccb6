#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a hotkey's sequence (Qt's portable key-sequence text, "Ctrl+Alt+A") means to the desktop's key
// registration. The sequence is split at every "+", empty pieces kept and each trimmed; the last piece is the
// key, and an empty key piece stands for the plus key ("Ctrl++", "Ctrl+"). Names ignore letter case.
namespace kelvane::ui {

// Windows-style modifier flags: Alt 1, Ctrl 2, Shift 4, Meta 8.
std::uint32_t hotkeyModifiers(std::string_view sequence);
// The Windows virtual-key code of the key; 0 when there is none (a modifier, an unknown name, F25).
std::uint32_t hotkeyVirtualKey(std::string_view sequence);
// The key piece; empty for an empty sequence or a modifier.
std::string hotkeyKeyName(std::string_view sequence);

// The X keysym of the key: letters as their lower-case keysyms, F1 to F24, the named keys as the X keys of
// those names, another single character its Latin-1 code or 0x1000000 + its code point; 0 for an empty
// sequence, a modifier or an unknown name.
std::uint32_t hotkeyKeysym(std::string_view sequence);
// The X modifier mask: Shift 1, Ctrl 4 (Control), Alt 8 (Mod1), Meta 64 (Mod4).
std::uint16_t hotkeyXModifiers(std::string_view sequence);

}  // namespace kelvane::ui
