/*
 * Maps each settings enum to and from its text through the model_text helpers and one text table
 * per enum. When textOf falls back, most enums yield "unknown", but CallNotice yields "banner" and
 * RecordingPolicy "never", texts their own parsers accept. Each parser returns nullopt for
 * unmatched text, except parseMenuEntry, which always yields a value. Two predicates classify
 * visualisations.
 */
#include "kelvane/core/settings/settings_enums.h"

#include <array>

#include "model_text.h"

namespace kelvane::core {

namespace {
using model_text::textOf;
using model_text::valueOf;

constexpr std::array<std::string_view, 3> kCallNotices{"banner", "raise", "silent"};
constexpr std::array<std::string_view, 2> kGlyphSizes{"normal", "large"};
constexpr std::array<std::string_view, 2> kGlyphs{"solid", "outline"};
constexpr std::array<std::string_view, 5> kHotkeyActions{"answer", "hang-up", "hold-resume", "mute",
                                                         "show-window"};
constexpr std::array<std::string_view, 6> kLayouts{"windows", "compact",  "workspace", "workspace-and-phone",
                                                   "bar",     "no-window"};
constexpr std::array<std::string_view, 3> kMenuEntries{"not-asked", "wanted", "not-wanted"};
constexpr std::array<std::string_view, 4> kRecordingPolicies{"never", "ask", "always", "these-accounts"};
constexpr std::array<std::string_view, 3> kThemes{"default", "light", "dark"};
constexpr std::array<std::string_view, 8> kVisualisations{"off",      "levels", "histogram", "wave",
                                                          "spectrum", "aurora", "halo",      "uprights"};
}  // namespace

std::string_view toString(CallNotice notice) {
    // The fallback "banner" is itself a table entry, so a written fallback parses back to a real
    // notice.
    return textOf(kCallNotices, notice, "banner");
}
std::string_view toString(GlyphSize size) {
    return textOf(kGlyphSizes, size, "unknown");
}
std::string_view toString(Glyphs glyphs) {
    return textOf(kGlyphs, glyphs, "unknown");
}
std::string_view toString(HotkeyAction action) {
    return textOf(kHotkeyActions, action, "unknown");
}
std::string_view toString(Layout layout) {
    return textOf(kLayouts, layout, "unknown");
}
std::string_view toString(MenuEntry entry) {
    return textOf(kMenuEntries, entry, "unknown");
}
std::string_view toString(RecordingPolicy policy) {
    // The fallback "never" parses back, so a stored policy never turns into unreadable text.
    return textOf(kRecordingPolicies, policy, "never");
}
std::string_view toString(Theme theme) {
    return textOf(kThemes, theme, "unknown");
}
std::string_view toString(Visualisation drawing) {
    return textOf(kVisualisations, drawing, "unknown");
}

std::optional<CallNotice> parseCallNotice(std::string_view text) {
    return valueOf<CallNotice>(kCallNotices, text);
}
std::optional<GlyphSize> parseGlyphSize(std::string_view text) {
    return valueOf<GlyphSize>(kGlyphSizes, text);
}
std::optional<Glyphs> parseGlyphs(std::string_view text) {
    return valueOf<Glyphs>(kGlyphs, text);
}
std::optional<HotkeyAction> parseHotkeyAction(std::string_view text) {
    return valueOf<HotkeyAction>(kHotkeyActions, text);
}
std::optional<Layout> parseLayout(std::string_view text) {
    return valueOf<Layout>(kLayouts, text);
}
std::optional<RecordingPolicy> parseRecordingPolicy(std::string_view text) {
    return valueOf<RecordingPolicy>(kRecordingPolicies, text);
}
std::optional<Theme> parseTheme(std::string_view text) {
    return valueOf<Theme>(kThemes, text);
}
std::optional<Visualisation> parseVisualisation(std::string_view text) {
    return valueOf<Visualisation>(kVisualisations, text);
}

// Never fails: empty, unknown and "not-asked" text all give notAsked, so a settings group missing
// this member reads as not asked.
MenuEntry parseMenuEntry(std::string_view text) {
    if (text == "wanted") return MenuEntry::wanted;
    if (text == "not-wanted") return MenuEntry::notWanted;
    return MenuEntry::notAsked;
}

// Only halo and uprights need more than a single row.
bool fitsInARow(Visualisation drawing) {
    return drawing != Visualisation::halo && drawing != Visualisation::uprights;
}

bool needsSpectrum(Visualisation drawing) {
    return drawing == Visualisation::spectrum;
}

}  // namespace kelvane::core
