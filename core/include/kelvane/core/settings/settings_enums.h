#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The small enumerations of the settings groups. Each parser takes exactly the texts of `toString`,
// case-sensitive, and gives nothing for anything else (parseMenuEntry excepted).
namespace kelvane::core {

// What the phone does when a call comes in.
enum class CallNotice : std::int32_t { banner = 0, raise = 1, silent = 2 };

enum class GlyphSize : std::int32_t { normal = 0, large = 1 };

enum class Glyphs : std::int32_t { solid = 0, outline = 1 };

enum class HotkeyAction : std::int32_t { answer = 0, hangUp = 1, holdResume = 2, mute = 3, showWindow = 4 };

enum class Layout : std::int32_t {
    windows = 0,
    compact = 1,
    workspace = 2,
    workspaceAndPhone = 3,
    bar = 4,
    noWindow = 5,
};

// Whether the user wants an applications-menu entry.
enum class MenuEntry : std::int32_t { notAsked = 0, wanted = 1, notWanted = 2 };

enum class RecordingPolicy : std::int32_t { never = 0, ask = 1, always = 2, theseAccounts = 3 };

enum class Theme : std::int32_t { defaultTheme = 0, light = 1, dark = 2 };

// How the call signal is drawn.
enum class Visualisation : std::int32_t {
    off = 0,
    levels = 1,
    histogram = 2,
    wave = 3,
    spectrum = 4,
    aurora = 5,
    halo = 6,
    uprights = 7,
};

std::string_view toString(CallNotice notice);       // "banner" outside the list
std::string_view toString(GlyphSize size);          // "unknown" outside the list
std::string_view toString(Glyphs glyphs);           // "unknown" outside the list
std::string_view toString(HotkeyAction action);     // "hang-up", ...; "unknown" outside the list
std::string_view toString(Layout layout);           // "workspace-and-phone", ...; "unknown" outside
std::string_view toString(MenuEntry entry);         // "not-asked", ...; "unknown" outside the list
std::string_view toString(RecordingPolicy policy);  // "these-accounts", ...; "never" outside the list
std::string_view toString(Theme theme);             // "default", ...; "unknown" outside the list
std::string_view toString(Visualisation drawing);   // "unknown" outside the list

std::optional<CallNotice> parseCallNotice(std::string_view text);
std::optional<GlyphSize> parseGlyphSize(std::string_view text);
std::optional<Glyphs> parseGlyphs(std::string_view text);
std::optional<HotkeyAction> parseHotkeyAction(std::string_view text);
std::optional<Layout> parseLayout(std::string_view text);
std::optional<RecordingPolicy> parseRecordingPolicy(std::string_view text);
std::optional<Theme> parseTheme(std::string_view text);
std::optional<Visualisation> parseVisualisation(std::string_view text);
// wanted for "wanted", notWanted for "not-wanted", notAsked for every other text.
MenuEntry parseMenuEntry(std::string_view text);

// Whether the drawing fits in one row beside other controls (not halo, not uprights).
bool fitsInARow(Visualisation drawing);
// Whether the drawing needs the spectrum worked out (spectrum only).
bool needsSpectrum(Visualisation drawing);

}  // namespace kelvane::core
