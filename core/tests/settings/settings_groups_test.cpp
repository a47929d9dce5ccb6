/*
 * Checks the application-owned settings groups, each kept as JSON text. A reader per group turns
 * text into a record, and asText writes a record back. Readers never report failure: broken text,
 * a wrong shape or a wrong-typed member leaves defaults, numbers are truncated and clamped per
 * field, and enumeration texts must match exactly. Older shapes are translated on read, namely the
 * per-area API booleans, the per-event webhook booleans and the old placeholder names. Written
 * text is compact, with every key present in byte order.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/settings/settings_groups.h"

using namespace kelvane::core;

namespace {

using SettingsGroupsStrings = std::vector<std::string>;

// Texts that hold no usable object: every object group reads them as all defaults.
const std::string_view kNoObject[] = {
    "",
    "null",
    "[]",
    "[{\"enabled\":true}]",
    "42",
    "\"enabled\"",
    "true",
    "not json",
    "{\"enabled\":true",
    "{\"enabled\":true} {}",
    "{/* c */ \"enabled\":true}",
};

// Each broken text must read as a default-built record; the text is printed on failure.
template <typename Record, typename Reader>
void expectDefaultsFromEveryBrokenText(Reader reader) {
    for (std::string_view text : kNoObject) EXPECT_EQ(reader(text), Record{}) << text;
}

}  // namespace

TEST(SettingsGroups, BrokenOrWrongShapedTextsGiveDefaults) {
    expectDefaultsFromEveryBrokenText<ApiSettings>(apiFrom);
    expectDefaultsFromEveryBrokenText<AppearanceSettings>(appearanceFrom);
    expectDefaultsFromEveryBrokenText<DiagnosticsSettings>(diagnosticsFrom);
    expectDefaultsFromEveryBrokenText<RecordingSettings>(recordingFrom);
    expectDefaultsFromEveryBrokenText<RegionSettings>(regionFrom);
    expectDefaultsFromEveryBrokenText<StartupSettings>(startupFrom);
    expectDefaultsFromEveryBrokenText<TelemetrySettings>(telemetryFrom);
    expectDefaultsFromEveryBrokenText<UpdateSettings>(updatesFrom);
    expectDefaultsFromEveryBrokenText<WebhookSettings>(webhooksFrom);
    // Buttons and hotkeys are list groups, so objects as well as broken text give empty lists.
    for (std::string_view text : {"", "{}", "{\"id\":\"b1\",\"number\":\"1\"}", "null", "not json", "[1,2"}) {
        EXPECT_TRUE(buttonsFrom(text).buttons.empty()) << text;
        EXPECT_TRUE(hotkeysFrom(text).hotkeys.empty()) << text;
    }

    // The API defaults spelled out: disabled, port 8377 and an empty disabled list.
    const ApiSettings api = apiFrom("null");
    EXPECT_FALSE(api.enabled);
    EXPECT_EQ(api.port, 8377);
    EXPECT_TRUE(api.disabled.empty());
}

// Keys sort by byte value, so upper case comes before lower case: "glyphSize" precedes "glyphs"
// because 'S' is 0x53 and 's' is 0x73.
TEST(SettingsGroups, DefaultRecordsAreWrittenWithEveryKeyInByteOrder) {
    EXPECT_EQ(asText(ApiSettings{}), R"({"disabled":[],"enabled":false,"port":8377})");
    EXPECT_EQ(asText(AppearanceSettings{}),
              R"({"barScreen":"","callNotice":"banner","endedCallSeconds":3,"glyphSize":"normal",)"
              R"("glyphs":"solid","language":"","layout":"workspace-and-phone","theme":"default",)"
              R"("visualisation":"uprights"})");
    EXPECT_EQ(asText(ButtonSettings{}), "[]");
    EXPECT_EQ(asText(DiagnosticsSettings{}), R"({"level":"info","systemLog":false})");
    EXPECT_EQ(asText(HotkeySettings{}), "[]");
    EXPECT_EQ(asText(RecordingSettings{}),
              R"({"accounts":[],"announcement":"","consent":"announce","dropStemsAfterDays":0,)"
              R"("freeSpaceFloorMegabytes":500,"keepNotices":false,"keepStems":true,"library":"",)"
              R"("maxAgeDays":0,"maxSizeMegabytes":0,"policy":"never","toneIntervalSeconds":15})");
    EXPECT_EQ(asText(RegionSettings{}), R"({"country":"","decided":false})");
    EXPECT_EQ(asText(StartupSettings{}),
              R"({"autostart":false,"callLinkDialsAtOnce":false,"closeToTray":true,"menuEntry":"not-asked",)"
              R"("startMinimised":false})");
    EXPECT_EQ(asText(TelemetrySettings{}), R"({"mode":"off"})");
    EXPECT_EQ(asText(UpdateSettings{}), R"({"automatic":true})");
    EXPECT_EQ(asText(WebhookSettings{}),
              R"({"enabled":false,"headerName":"Authorization","method":"POST","silenced":[],"url":"",)"
              R"("urlTemplate":""})");
}

// Each list entry's object is sorted the same way.
TEST(SettingsGroups, ListEntriesAreWrittenWithTheirKeysInByteOrder) {
    EXPECT_EQ(asText(ButtonSettings{{{"b1", "Anna", "201", "account-1", false}}}),
              R"([{"account":"account-1","id":"b1","number":"201","title":"Anna","watched":false}])");
    EXPECT_EQ(asText(HotkeySettings{{{HotkeyAction::holdResume, "Ctrl+Alt+H", true}}}),
              R"([{"action":"hold-resume","global":true,"sequence":"Ctrl+Alt+H"}])");
}

// Non-ASCII text is written as raw UTF-8 bytes rather than escapes, and it reads back equal.
TEST(SettingsGroups, TextBeyondAsciiIsWrittenAsUtf8AndBrokenBytesDoNotThrow) {
    AppearanceSettings appearance;
    appearance.language =
        "fran\xc3\xa7"
        "ais";
    appearance.barScreen = "\xe2\x80\x9cLeft\xe2\x80\x9d";
    const std::string text = asText(appearance);
    EXPECT_NE(text.find("\"language\":\"fran\xc3\xa7"
                        "ais\""),
              std::string::npos)
        << text;
    EXPECT_EQ(appearanceFrom(text), appearance);

    // A lone 0xff byte is not valid UTF-8. Writing replaces it with U+FFFD, the bytes EF BF BD,
    // instead of throwing.
    appearance.language = "bad\xff";
    EXPECT_NO_THROW(EXPECT_EQ(appearanceFrom(asText(appearance)).language, "bad\xef\xbf\xbd"));
}

TEST(SettingsGroups, EveryRecordReadsBackFromItsText) {
    // The unknown name "something-new" in the disabled list survives the round trip.
    ApiSettings api{true, 9000, {"history", "metrics", "something-new"}};
    EXPECT_EQ(apiFrom(asText(api)), api);

    AppearanceSettings appearance{
        "de", Theme::dark, CallNotice::silent, Glyphs::outline, GlyphSize::large, Visualisation::aurora,
        10,   "HDMI-1",    Layout::bar};
    EXPECT_EQ(appearanceFrom(asText(appearance)), appearance);

    ButtonSettings buttons{{{"b1", "Anna", "201", "account-1", true}, {"b2", "", "*72", "", false}}};
    EXPECT_EQ(buttonsFrom(asText(buttons)), buttons);

    // Each log level from 0 to 4 round-trips, with systemLog alternating between true and false.
    for (int level = 0; level <= 4; ++level) {
        DiagnosticsSettings diagnostics{static_cast<LogLevel>(level), level % 2 == 0};
        EXPECT_EQ(diagnosticsFrom(asText(diagnostics)), diagnostics);
    }

    // Duplicate actions and an empty sequence survive the round trip.
    HotkeySettings hotkeys{{{HotkeyAction::answer, "Ctrl+Alt+A", false},
                            {HotkeyAction::showWindow, "Ctrl+Alt+S", true},
                            {HotkeyAction::showWindow, "", false}}};
    EXPECT_EQ(hotkeysFrom(asText(hotkeys)), hotkeys);

    RecordingSettings recording{RecordingPolicy::theseAccounts,
                                {"account-1", "account-3"},
                                ConsentPosture::tone,
                                "This call is recorded.",
                                120,
                                true,
                                false,
                                "/home/me/Calls",
                                3650,
                                4000000,
                                1,
                                100000};
    EXPECT_EQ(recordingFrom(asText(recording)), recording);

    RegionSettings region{"DE", true};
    EXPECT_EQ(regionFrom(asText(region)), region);

    StartupSettings startup{false, true, true, MenuEntry::notWanted, true};
    EXPECT_EQ(startupFrom(asText(startup)), startup);

    for (auto mode : {TelemetryMode::basic, TelemetryMode::extended, TelemetryMode::off}) {
        TelemetrySettings telemetry{mode};
        EXPECT_EQ(telemetryFrom(asText(telemetry)), telemetry);
    }

    UpdateSettings updates{false};
    EXPECT_EQ(updatesFrom(asText(updates)), updates);

    WebhookSettings webhooks{true,
                             "https://hooks.example/in",
                             HttpMethod::get,
                             {"call-state-changed"},
                             "https://hooks.example/get?n=[number]&t=[event_ts]",
                             "X-Token"};
    EXPECT_EQ(webhooksFrom(asText(webhooks)), webhooks);
}

// Every member is of the wrong type and each one falls back on its own, so every record equals its
// default.
TEST(SettingsGroups, MembersOfTheWrongTypeKeepTheirDefaults) {
    EXPECT_EQ(apiFrom(R"({"enabled":"yes","port":"8080","disabled":null})"), ApiSettings{});
    EXPECT_EQ(appearanceFrom(R"({"language":7,"theme":2,"endedCallSeconds":"9","barScreen":null})"),
              AppearanceSettings{});
    EXPECT_EQ(recordingFrom(R"({"policy":["always"],"consent":2,"keepStems":0,"maxAgeDays":true,)"
                            R"("accounts":"account-1"})"),
              RecordingSettings{});
    EXPECT_EQ(diagnosticsFrom(R"({"level":3,"systemLog":"true"})"), DiagnosticsSettings{});
    EXPECT_EQ(startupFrom(R"({"closeToTray":null,"menuEntry":1})"), StartupSettings{});
    EXPECT_EQ(telemetryFrom(R"({"mode":0})"), TelemetrySettings{});
    EXPECT_EQ(updatesFrom(R"({"automatic":"false"})"), UpdateSettings{});
    EXPECT_EQ(webhooksFrom(R"({"url":{},"method":1,"headerName":false,"urlTemplate":[]})"),
              WebhookSettings{});
}

// Only integers from 1 to 65535 are taken, with fractions cut off. 0, negatives, anything larger
// and huge floats keep the default 8377, whereas the account reader turns a refused port into 0.
TEST(SettingsGroups, ApiPortIsTakenOnlyWhenItIsAPort) {
    struct Case {
        std::string_view text;
        std::uint16_t port;
    };
    const Case cases[] = {
        {R"({"port":8080})", 8080},
        {R"({"port":65535})", 65535},
        {R"({"port":1})", 1},
        {R"({"port":8080.9})", 8080},
        {R"({"port":0})", 8377},
        {R"({"port":-1})", 8377},
        {R"({"port":65536})", 8377},
        {R"({"port":73616})", 8377},  // 8080 if cut to 16 bits
        {R"({"port":74000})", 8377},
        {R"({"port":1e30})", 8377},
        {R"({"port":18446744073709551615})", 8377},
    };
    for (const Case& c : cases) EXPECT_EQ(apiFrom(c.text).port, c.port) << c.text;
}

// Each area set to false joins the disabled list, and true is ignored. The list comes out in a
// fixed area order, not document order: metrics is written first in the second text but comes
// last.
TEST(SettingsGroups, ApiReadsTheOlderPerAreaBooleans) {
    EXPECT_EQ(apiFrom(R"({"contacts":false,"metrics":false})").disabled, (SettingsGroupsStrings{"contacts", "metrics"}));
    EXPECT_EQ(apiFrom(R"({"metrics":false,"calls":false,"history":true,"accounts":false,"settings":false})")
                  .disabled,
              (SettingsGroupsStrings{"calls", "accounts", "settings", "metrics"}));
    // A disabled array, even an empty one, overrides the older booleans. A disabled member that is
    // not an array is ignored, and the booleans are used instead.
    EXPECT_TRUE(apiFrom(R"({"contacts":false,"metrics":false,"disabled":[]})").disabled.empty());
    EXPECT_EQ(apiFrom(R"({"contacts":false,"disabled":"calls"})").disabled, (SettingsGroupsStrings{"contacts"}));
    // Non-string entries are dropped, while duplicates and unknown names are kept as written.
    EXPECT_EQ(apiFrom(R"({"disabled":["calls",3,null,"calls","Unknown"]})").disabled,
              (SettingsGroupsStrings{"calls", "calls", "Unknown"}));
}

TEST(SettingsGroups, RangedNumbersAreClampedNeverWrapped) {
    struct Case {
        std::string_view key;
        std::string_view number;
        std::int32_t read;
    };
    // endedCallSeconds runs from 0 to 10. 4.8 is cut to 4, and 4294967299 clamps to 10 where
    // cutting it to 32 bits would give 3.
    const Case appearance[] = {
        {"endedCallSeconds", "25", 10}, {"endedCallSeconds", "-1", 0},          {"endedCallSeconds", "7", 7},
        {"endedCallSeconds", "4.8", 4}, {"endedCallSeconds", "4294967299", 10},
    };
    for (const Case& c : appearance) {
        const std::string text = "{\"" + std::string(c.key) + "\":" + std::string(c.number) + "}";
        EXPECT_EQ(appearanceFrom(text).endedCallSeconds, c.read) << text;
    }

    // Ranges seen here: tone interval 5 to 120 seconds, free-space floor 100 to 100000 megabytes,
    // size 0 to 4000000 megabytes, age 0 to 3650 days, and stem dropping at least 0.
    const Case recording[] = {
        {"toneIntervalSeconds", "2", 5},
        {"toneIntervalSeconds", "500", 120},
        {"freeSpaceFloorMegabytes", "50", 100},
        {"freeSpaceFloorMegabytes", "200000", 100000},
        {"maxSizeMegabytes", "5000000", 4000000},
        {"maxSizeMegabytes", "-20", 0},
        {"maxAgeDays", "3651", 3650},
        {"maxAgeDays", "4294967296", 3650},  // 2^32: 0 if it were cut to 32 bits
        {"maxAgeDays", "-4294967296", 0},
        {"maxAgeDays", "1e300", 3650},
        {"dropStemsAfterDays", "-1e300", 0},
        {"dropStemsAfterDays", "30", 30},
    };
    for (const Case& c : recording) {
        const std::string text = "{\"" + std::string(c.key) + "\":" + std::string(c.number) + "}";
        const RecordingSettings read = recordingFrom(text);
        // Picks the field that matches the case's key; any key not named falls to
        // dropStemsAfterDays.
        const std::int32_t got = c.key == "toneIntervalSeconds"       ? read.toneIntervalSeconds
                                 : c.key == "freeSpaceFloorMegabytes" ? read.freeSpaceFloorMegabytes
                                 : c.key == "maxSizeMegabytes"        ? read.maxSizeMegabytes
                                 : c.key == "maxAgeDays"              ? read.maxAgeDays
                                                                      : read.dropStemsAfterDays;
        EXPECT_EQ(got, c.read) << text;
    }
}

// Each enumeration field is judged alone: exact texts are taken and other spellings keep that
// field's default. language is kept as written, and the unknown "extra" key is ignored.
TEST(SettingsGroups, AppearanceTakesOnlyExactTexts) {
    const AppearanceSettings read = appearanceFrom(
        R"({"theme":"Dark","layout":"bar","callNotice":"raise","glyphs":"Outline","glyphSize":"huge",)"
        R"("visualisation":"wave","language":"pt_BR","extra":1})");
    EXPECT_EQ(read.theme, Theme::defaultTheme);
    EXPECT_EQ(read.layout, Layout::bar);
    EXPECT_EQ(read.callNotice, CallNotice::raise);
    EXPECT_EQ(read.glyphs, Glyphs::solid);
    EXPECT_EQ(read.glyphSize, GlyphSize::normal);
    EXPECT_EQ(read.visualisation, Visualisation::wave);
    EXPECT_EQ(read.language, "pt_BR");
}

// Entries need a string id and a non-empty number; the others, including the non-object 7 and the
// numeric id, are dropped. A repeated id is kept, the title defaults to empty and watched defaults
// to true.
TEST(SettingsGroups, ButtonsNeedAnIdAndANumber) {
    const ButtonSettings read = buttonsFrom(R"([{"id":"b1","number":"201"},{"id":"b2"},7,)"
                                            R"({"id":"b3","number":""},{"id":4,"number":"202"},)"
                                            R"({"id":"b1","number":"203","title":"Desk","watched":false}])");
    ASSERT_EQ(read.buttons.size(), 2u);
    EXPECT_EQ(read.buttons[0], (PhoneButton{"b1", "", "201", "", true}));
    EXPECT_EQ(read.buttons[1], (PhoneButton{"b1", "Desk", "203", "", false}));
}

// An unknown or missing action, or an entry that is not an object, drops the hotkey. global
// defaults to false, and the same action may appear twice.
TEST(SettingsGroups, HotkeysWithoutAKnownActionAreDropped) {
    const HotkeySettings read = hotkeysFrom(
        R"([{"action":"mute","sequence":"Ctrl+M"},{"action":"dance","sequence":"Ctrl+D"},{"sequence":"F1"},)"
        R"("answer",{"action":"mute","sequence":"F9","global":true}])");
    EXPECT_EQ(read.hotkeys,
              (std::vector<Hotkey>{{HotkeyAction::mute, "Ctrl+M", false}, {HotkeyAction::mute, "F9", true}}));
}

TEST(SettingsGroups, RecordingConsentIsNeverConfirm) {
    struct Case {
        std::string_view consent;
        ConsentPosture read;
    };
    // Confirm keeps the default notice rather than recording without telling the far end.
    const Case cases[] = {
        {"announce", ConsentPosture::announce}, {"tone", ConsentPosture::tone},
        {"silent", ConsentPosture::silent},     {"confirm", ConsentPosture::announce},
        {"Tone", ConsentPosture::announce},     {"", ConsentPosture::announce},
    };
    for (const Case& c : cases) {
        const std::string text = "{\"consent\":\"" + std::string(c.consent) + "\"}";
        EXPECT_EQ(recordingFrom(text).consent, c.read) << text;
    }
}

TEST(SettingsGroups, RecordingListsAndPolicy) {
    const RecordingSettings read =
        recordingFrom(R"({"policy":"these-accounts","accounts":["account-1",2,"account-2",null]})");
    EXPECT_EQ(read.policy, RecordingPolicy::theseAccounts);
    EXPECT_EQ(read.accounts, (SettingsGroupsStrings{"account-1", "account-2"}));
    EXPECT_EQ(recordingFrom(R"({"policy":"Always"})").policy, RecordingPolicy::never);

    const RecordingSettings limits =
        recordingFrom(R"({"maxAgeDays":30,"maxSizeMegabytes":2000,"dropStemsAfterDays":7})");
    // The retention policy takes the age, size and stem limits read here, together with the
    // default 500-megabyte free-space floor.
    EXPECT_EQ(limits.retention(), (RetentionPolicy{30, 2000, 7, 500}));
}

TEST(SettingsGroups, RegionKeepsOnlyCatalogueCountries) {
    // The country must be in the catalogue and in upper case; an unknown one is cleared while
    // decided is kept.
    EXPECT_EQ(regionFrom(R"({"country":"DE","decided":true})"), (RegionSettings{"DE", true}));
    EXPECT_EQ(regionFrom(R"({"country":"ZZ","decided":true})"), (RegionSettings{"", true}));
    EXPECT_EQ(regionFrom(R"({"country":"de"})"), (RegionSettings{"", false}));
}

// Level names must be exact and lower case; any other name gives info.
TEST(SettingsGroups, DiagnosticsLevelTakesOnlyKnownNames) {
    EXPECT_EQ(diagnosticsFrom(R"({"level":"trace","systemLog":true})"),
              (DiagnosticsSettings{LogLevel::trace, true}));
    EXPECT_EQ(diagnosticsFrom(R"({"level":"Debug"})").level, LogLevel::info);
    EXPECT_EQ(diagnosticsFrom(R"({"level":"verbose"})").level, LogLevel::info);
}

TEST(SettingsGroups, StartupMenuEntry) {
    EXPECT_EQ(startupFrom(R"({"menuEntry":"wanted"})").menuEntry, MenuEntry::wanted);
    EXPECT_EQ(startupFrom(R"({"menuEntry":"not-wanted"})").menuEntry, MenuEntry::notWanted);
    // The menu entry follows parseMenuEntry, so "Wanted" gives notAsked; members that are left out
    // keep their defaults.
    EXPECT_EQ(startupFrom(R"({"menuEntry":"Wanted"})").menuEntry, MenuEntry::notAsked);
    const StartupSettings read = startupFrom(R"({"closeToTray":false,"startMinimised":true})");
    EXPECT_FALSE(read.closeToTray);
    EXPECT_TRUE(read.startMinimised);
    EXPECT_FALSE(read.autostart);
}

TEST(SettingsGroups, TelemetryModeFallsBackToOff) {
    // An unknown text, a case variant or a missing mode all give off.
    EXPECT_EQ(telemetryFrom(R"({"mode":"full"})").mode, TelemetryMode::off);
    EXPECT_EQ(telemetryFrom(R"({"mode":"Extended"})").mode, TelemetryMode::off);
    EXPECT_EQ(telemetryFrom(R"({})").mode, TelemetryMode::off);
    EXPECT_EQ(telemetryFrom(R"({"mode":"off"})").mode, TelemetryMode::off);
    EXPECT_EQ(telemetryFrom(R"({"mode":"basic"})").mode, TelemetryMode::basic);
    EXPECT_EQ(telemetryFrom(R"({"mode":"extended"})").mode, TelemetryMode::extended);
}

TEST(SettingsGroups, WebhooksReadTheOlderEventBooleansAndRenamePlaceholders) {
    // Each event boolean set to false silences its event, and true is ignored. The names come out
    // in a fixed order, not document order.
    EXPECT_EQ(webhooksFrom(R"({"onEnded":false})").silenced, (SettingsGroupsStrings{"call-ended"}));
    EXPECT_EQ(webhooksFrom(R"({"onStateChanged":false,"onStarted":false,"onEnded":true})").silenced,
              (SettingsGroupsStrings{"call-started", "call-state-changed"}));
    // A silenced array overrides the booleans, and its non-string entries are dropped.
    EXPECT_EQ(webhooksFrom(R"({"onEnded":false,"silenced":["call-started",1]})").silenced,
              (SettingsGroupsStrings{"call-started"}));

    // The method follows parseHttpMethod and falls back to POST for anything that parser refuses.
    EXPECT_EQ(webhooksFrom(R"({"method":"PUT"})").method, HttpMethod::post);
    EXPECT_EQ(webhooksFrom(R"({"method":"get"})").method, HttpMethod::get);
    EXPECT_EQ(webhooksFrom(R"({"method":"Get"})").method, HttpMethod::post);

    // Old placeholder names in the URL template are renamed while reading.
    const WebhookSettings read = webhooksFrom(
        R"({"urlTemplate":"https://h.example/?a=[accountId]&t=[at]","headerName":"X-Key","url":"https://h.example/"})");
    EXPECT_EQ(read.urlTemplate, "https://h.example/?a=[account_id]&t=[event_ts]");
    EXPECT_EQ(read.headerName, "X-Key");
    EXPECT_EQ(read.url, "https://h.example/");
}
