/*
 * Checks the text forms of the setting enumerations and their parsers. toString gives fixed
 * lowercase hyphenated words, parsers take only exact spellings, and out-of-range values print a
 * fallback. Telemetry, menu entries and HTTP methods each fall back in their own way. Older
 * bracketed webhook placeholder names are renamed to current ones.
 */
#include <gtest/gtest.h>

#include "enum_round_trip.h"

#include <optional>
#include <string>
#include <string_view>

#include "kelvane/core/services/http_method.h"
#include "kelvane/core/services/telemetry_mode.h"
#include "kelvane/core/services/webhook_placeholders.h"
#include "kelvane/core/settings/setting_changes.h"
#include "kelvane/core/settings/settings_enums.h"

using namespace kelvane::core;
using kelvane::core::testing::expectRoundTrip;

TEST(SettingsEnums, EveryEnumerationRoundTripsAndRefusesOtherSpellings) {
    // CallNotice and RecordingPolicy pass their own words where the others pass "unknown"; an
    // out-of-range CallNotice does print "banner".
    expectRoundTrip<CallNotice>(3, parseCallNotice, "banner", "banner");
    expectRoundTrip<GlyphSize>(2, parseGlyphSize, "unknown", "normal");
    expectRoundTrip<Glyphs>(2, parseGlyphs, "unknown", "solid");
    expectRoundTrip<HotkeyAction>(5, parseHotkeyAction, "unknown", "answer");
    expectRoundTrip<Layout>(6, parseLayout, "unknown", "windows");
    expectRoundTrip<RecordingPolicy>(4, parseRecordingPolicy, "never", "never");
    expectRoundTrip<Theme>(3, parseTheme, "unknown", "default");
    expectRoundTrip<Visualisation>(8, parseVisualisation, "unknown", "off");
}

TEST(SettingsEnums, TextsAreTheFixedWords) {
    EXPECT_EQ(toString(HotkeyAction::hangUp), "hang-up");
    EXPECT_EQ(toString(HotkeyAction::holdResume), "hold-resume");
    EXPECT_EQ(toString(HotkeyAction::showWindow), "show-window");
    EXPECT_EQ(toString(Layout::workspaceAndPhone), "workspace-and-phone");
    EXPECT_EQ(toString(Layout::noWindow), "no-window");
    EXPECT_EQ(toString(RecordingPolicy::theseAccounts), "these-accounts");
    EXPECT_EQ(toString(Visualisation::uprights), "uprights");
    // Out of range, Layout prints "unknown" while CallNotice prints its default word. Parsing is
    // case-sensitive, so "Dark" is refused.
    EXPECT_EQ(toString(static_cast<Layout>(9)), "unknown");
    EXPECT_EQ(toString(static_cast<CallNotice>(7)), "banner");
    EXPECT_EQ(parseTheme("Dark"), std::nullopt);
}

// Parsing never fails: only "wanted" and "not-wanted" are recognised, and every other text, even
// "not-asked" itself and case variants, gives notAsked.
TEST(SettingsEnums, MenuEntryParsesEveryOtherTextAsNotAsked) {
    EXPECT_EQ(toString(MenuEntry::notAsked), "not-asked");
    EXPECT_EQ(toString(MenuEntry::wanted), "wanted");
    EXPECT_EQ(toString(MenuEntry::notWanted), "not-wanted");
    EXPECT_EQ(toString(static_cast<MenuEntry>(3)), "unknown");
    EXPECT_EQ(parseMenuEntry("wanted"), MenuEntry::wanted);
    EXPECT_EQ(parseMenuEntry("not-wanted"), MenuEntry::notWanted);
    for (std::string_view text : {"WANTED", "", "not-asked", "unknown"})
        EXPECT_EQ(parseMenuEntry(text), MenuEntry::notAsked) << text;
}

TEST(SettingsEnums, SettingAreaAndScheduleTexts) {
    // The twelve area words are listed in enum order, so index i holds the text for value i; 12
    // and -1 fall outside and print "unknown".
    const std::string_view areas[] = {"microphone",   "speakers",      "ringer",       "ringtone",
                                      "volumes",      "codecs",        "dial-account", "redial",
                                      "call-waiting", "account-order", "account",      "owned"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(toString(static_cast<SettingArea>(i)), areas[i]);
    EXPECT_EQ(toString(static_cast<SettingArea>(12)), "unknown");
    EXPECT_EQ(toString(static_cast<SettingArea>(-1)), "unknown");

    EXPECT_EQ(toString(ApplySchedule::now), "now");
    EXPECT_EQ(toString(ApplySchedule::nextCall), "next-call");
    EXPECT_EQ(toString(ApplySchedule::whenCallsEnd), "when-calls-end");
    EXPECT_EQ(toString(ApplySchedule::nextStart), "next-start");
    EXPECT_EQ(toString(static_cast<ApplySchedule>(4)), "unknown");
}

// Any unrecognised value or text, including case and whitespace variants, means off, so a bad
// setting never turns telemetry on.
TEST(SettingsEnums, TelemetryModeFailsClosed) {
    EXPECT_EQ(toString(TelemetryMode::basic), "basic");
    EXPECT_EQ(toString(TelemetryMode::extended), "extended");
    EXPECT_EQ(toString(TelemetryMode::off), "off");
    EXPECT_EQ(toString(static_cast<TelemetryMode>(5)), "off");
    EXPECT_EQ(toString(static_cast<TelemetryMode>(-1)), "off");
    EXPECT_EQ(parseTelemetryMode("basic"), TelemetryMode::basic);
    EXPECT_EQ(parseTelemetryMode("extended"), TelemetryMode::extended);
    for (std::string_view text : {"off", "", "full", "Extended", "BASIC", " basic", "extended "})
        EXPECT_EQ(parseTelemetryMode(text), TelemetryMode::off) << text;
}

// Only all-upper or all-lower spellings are taken. Mixed case, other methods and padded text are
// refused, and an out-of-range value prints "POST".
TEST(SettingsEnums, HttpMethodTakesUpperOrLowerCaseOnly) {
    EXPECT_EQ(toString(HttpMethod::get), "GET");
    EXPECT_EQ(toString(HttpMethod::post), "POST");
    EXPECT_EQ(toString(static_cast<HttpMethod>(7)), "POST");
    EXPECT_EQ(parseHttpMethod("GET"), HttpMethod::get);
    EXPECT_EQ(parseHttpMethod("get"), HttpMethod::get);
    EXPECT_EQ(parseHttpMethod("POST"), HttpMethod::post);
    EXPECT_EQ(parseHttpMethod("post"), HttpMethod::post);
    for (std::string_view text : {"Get", "Post", "PUT", "", " GET"})
        EXPECT_EQ(parseHttpMethod(text), std::nullopt) << text;
}

TEST(SettingsEnums, DrawingsThatFitInARowAndNeedASpectrum) {
    for (int i = 0; i < 8; ++i) {
        const auto drawing = static_cast<Visualisation>(i);
        // Only halo and uprights are too tall for a row, and only spectrum needs spectrum data.
        const bool tall = drawing == Visualisation::halo || drawing == Visualisation::uprights;
        EXPECT_EQ(fitsInARow(drawing), !tall) << toString(drawing);
        EXPECT_EQ(needsSpectrum(drawing), drawing == Visualisation::spectrum) << toString(drawing);
    }
}

// Each old bracketed name maps to its new one, for example [at] to [event_ts], [duration] to
// [duration_s], and camel case to snake case. Repeats are all renamed, the inner name in "[[at]]"
// too, and new names pass through unchanged.
TEST(WebhookPlaceholders, OlderBracketedNamesAreRenamed) {
    struct Case {
        std::string_view in, out;
    };
    const Case cases[] = {
        {"", ""},
        {"https://hook.example/x?at=[at]&d=[duration]",
         "https://hook.example/x?at=[event_ts]&d=[duration_s]"},
        {"[accountId]/[answeredBy]/[seanceId]", "[account_id]/[answered_by]/[seance_id]"},
        {"[at][at]", "[event_ts][event_ts]"},
        {"[[at]]", "[[event_ts]]"},
        // Unbracketed, unclosed or differently cased names are other text.
        {"at duration [at [AT] [ at]", "at duration [at [AT] [ at]"},
        {"[event_ts][duration_s][number]", "[event_ts][duration_s][number]"},
    };
    for (const Case& c : cases) EXPECT_EQ(renamedPlaceholders(c.in), c.out) << c.in;
}
