/*
 * Reads and writes each settings group as compact JSON text using the group_json helpers. Each
 * reader parses the text and starts from the group's defaults. It returns those defaults unchanged
 * when the text is not the expected JSON shape, and otherwise overwrites only the members it
 * finds. Each asText writes every field, with enums as their text. The lists of disabled API areas
 * and silenced webhook events also accept an older layout of one boolean per name.
 */
#include "kelvane/core/settings/settings_groups.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "kelvane/core/settings/group_json.h"
#include "kelvane/core/catalogues/countries.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/services/webhook_placeholders.h"

namespace kelvane::core {

namespace {
using namespace group_json;

// Older documents kept one boolean per name (true when absent) instead of a list; a false one is listed.
template <std::size_t N>
std::vector<std::string> listedWhenFalse(
    const Json& object, const std::array<std::pair<std::string_view, std::string_view>, N>& keys) {
    std::vector<std::string> listed;
    // Names come out in table order: {"metrics":false,"history":false} gives
    // ["history","metrics"].
    for (const auto& [key, name] : keys) {
        bool on = true;
        readBool(object, key, on);
        if (!on) listed.emplace_back(name);
    }
    return listed;
}

// Here the stored key and the listed name are the same.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kApiAreas{{
    {"contacts", "contacts"},
    {"history", "history"},
    {"calls", "calls"},
    {"accounts", "accounts"},
    {"settings", "settings"},
    {"metrics", "metrics"},
}};

// Old keys map to event names, so {"onEnded":false} gives silenced ["call-ended"].
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kWebhookEvents{{
    {"onStarted", "call-started"},
    {"onEnded", "call-ended"},
    {"onStateChanged", "call-state-changed"},
}};

}  // namespace

ApiSettings apiFrom(std::string_view text) {
    ApiSettings settings;
    const Json value = parsed(text);
    if (!value.is_object()) return settings;
    readBool(value, "enabled", settings.enabled);
    // A port outside 1 to 65535 keeps the default rather than wrap to some other port.
    if (const Json* port = member(value, "port"))
        if (auto number = wholeNumber(*port))
            if (auto fitting = portFromNumber(*number)) settings.port = *fitting;
    // A "disabled" list from readStrings takes priority; the old booleans are consulted only when
    // it yields nothing.
    if (auto disabled = readStrings(value, "disabled"))
        settings.disabled = std::move(*disabled);
    else
        settings.disabled = listedWhenFalse(value, kApiAreas);
    return settings;
}

std::string asText(const ApiSettings& settings) {
    Json value = Json::object();
    value["enabled"] = settings.enabled;
    // Written as an unsigned number, so the port reads back through wholeNumber and
    // portFromNumber.
    value["port"] = static_cast<unsigned>(settings.port);
    value["disabled"] = settings.disabled;
    return compact(value);
}

AppearanceSettings appearanceFrom(std::string_view text) {
    AppearanceSettings settings;
    const Json value = parsed(text);
    if (!value.is_object()) return settings;
    readString(value, "language", settings.language);
    readEnum(value, "theme", parseTheme, settings.theme);
    readEnum(value, "callNotice", parseCallNotice, settings.callNotice);
    readEnum(value, "glyphs", parseGlyphs, settings.glyphs);
    readEnum(value, "glyphSize", parseGlyphSize, settings.glyphSize);
    readEnum(value, "visualisation", parseVisualisation, settings.visualisation);
    // readClamped bounds the ended-call display time to 0 to 10 seconds.
    readClamped(value, "endedCallSeconds", 0, 10, settings.endedCallSeconds);
    readEnum(value, "layout", parseLayout, settings.layout);
    readString(value, "barScreen", settings.barScreen);
    return settings;
}

std::string asText(const AppearanceSettings& settings) {
    Json value = Json::object();
    value["language"] = settings.language;
    value["theme"] = toString(settings.theme);
    value["callNotice"] = toString(settings.callNotice);
    value["glyphs"] = toString(settings.glyphs);
    value["glyphSize"] = toString(settings.glyphSize);
    value["visualisation"] = toString(settings.visualisation);
    value["endedCallSeconds"] = settings.endedCallSeconds;
    value["barScreen"] = settings.barScreen;
    value["layout"] = toString(settings.layout);
    return compact(value);
}

// Non-array text gives no buttons. Entries lacking an id or a number are dropped, so every loaded
// button passes isUsable.
ButtonSettings buttonsFrom(std::string_view text) {
    ButtonSettings settings;
    const Json value = parsed(text);
    if (!value.is_array()) return settings;
    for (const Json& element : value) {
        if (!element.is_object()) continue;
        PhoneButton button;
        readString(element, "id", button.id);
        readString(element, "title", button.title);
        readString(element, "number", button.number);
        readString(element, "account", button.account);
        readBool(element, "watched", button.watched);
        if (!button.id.empty() && !button.number.empty()) settings.buttons.push_back(std::move(button));
    }
    return settings;
}

std::string asText(const ButtonSettings& settings) {
    Json value = Json::array();
    for (const PhoneButton& button : settings.buttons)
        value.push_back(Json{{"id", button.id},
                             {"title", button.title},
                             {"number", button.number},
                             {"account", button.account},
                             {"watched", button.watched}});
    return compact(value);
}

// An unparseable level keeps the default level.
DiagnosticsSettings diagnosticsFrom(std::string_view text) {
    DiagnosticsSettings settings;
    const Json value = parsed(text);
    if (!value.is_object()) return settings;
    readEnum(value, "level", parseLogLevel, settings.level);
    readBool(value, "systemLog", settings.systemLog);
    return settings;
}

std::string asText(const DiagnosticsSettings& settings) {
    return compact(Json{{"level", toString(settings.level)}, {"systemLog", settings.systemLog}});
}

HotkeySettings hotkeysFrom(std::string_view text) {
    HotkeySettings settings;
    const Json value = parsed(text);
    if (!value.is_array()) return settings;
    for (const Json& element : value) {
        if (!element.is_object()) continue;
        std::string action;
        readString(element, "action", action);
        // An entry whose action text does not parse is dropped entirely, while an empty sequence
        // is kept.
        auto parsedAction = parseHotkeyAction(action);
        if (!parsedAction) continue;
        Hotkey hotkey;
        hotkey.action = *parsedAction;
        readString(element, "sequence", hotkey.sequence);
        readBool(element, "global", hotkey.global);
        settings.hotkeys.push_back(std::move(hotkey));
    }
    return settings;
}

std::string asText(const HotkeySettings& settings) {
    Json value = Json::array();
    for (const Hotkey& hotkey : settings.hotkeys)
        value.push_back(Json{
            {"action", toString(hotkey.action)}, {"sequence", hotkey.sequence}, {"global", hotkey.global}});
    return compact(value);
}

RecordingSettings recordingFrom(std::string_view text) {
    RecordingSettings settings;
    const Json value = parsed(text);
    if (!value.is_object()) return settings;
    readEnum(value, "policy", parseRecordingPolicy, settings.policy);
    // The account list is kept whatever the policy, but recordingPolicyFor reads it only under
    // theseAccounts.
    if (auto accounts = readStrings(value, "accounts")) settings.accounts = std::move(*accounts);
    // A group-wide "confirm" (like any unknown text) keeps the spoken notice: taking it as silent would
    // record without telling the far end.
    ConsentPosture consent = settings.consent;
    readEnum(value, "consent", parseConsentPosture, consent);
    // For example, "consent":"confirm" and a missing member both leave the default posture.
    if (consent != ConsentPosture::confirm) settings.consent = consent;
    readString(value, "announcement", settings.announcement);
    // readClamped bounds the tone interval to 5 to 120 seconds.
    readClamped(value, "toneIntervalSeconds", 5, 120, settings.toneIntervalSeconds);
    readBool(value, "keepStems", settings.keepStems);
    readBool(value, "keepNotices", settings.keepNotices);
    readString(value, "library", settings.library);
    readClamped(value, "maxAgeDays", 0, 3650, settings.maxAgeDays);
    readClamped(value, "maxSizeMegabytes", 0, 4000000, settings.maxSizeMegabytes);
    readClamped(value, "dropStemsAfterDays", 0, 3650, settings.dropStemsAfterDays);
    // The free-space floor cannot drop below 100 megabytes.
    readClamped(value, "freeSpaceFloorMegabytes", 100, 100000, settings.freeSpaceFloorMegabytes);
    return settings;
}

std::string asText(const RecordingSettings& settings) {
    Json value = Json::object();
    value["policy"] = toString(settings.policy);
    value["accounts"] = settings.accounts;
    value["consent"] = toString(settings.consent);
    value["announcement"] = settings.announcement;
    value["toneIntervalSeconds"] = settings.toneIntervalSeconds;
    value["keepNotices"] = settings.keepNotices;
    value["keepStems"] = settings.keepStems;
    value["library"] = settings.library;
    value["maxAgeDays"] = settings.maxAgeDays;
    value["maxSizeMegabytes"] = settings.maxSizeMegabytes;
    value["dropStemsAfterDays"] = settings.dropStemsAfterDays;
    value["freeSpaceFloorMegabytes"] = settings.freeSpaceFloorMegabytes;
    return compact(value);
}

RegionSettings regionFrom(std::string_view text) {
    RegionSettings settings;
    const Json value = parsed(text);
    if (!value.is_object()) return settings;
    readString(value, "country", settings.country);
    // An unrecognised country is cleared, but decided is still read, so a stored true can go with
    // an empty country.
    if (!isCountry(settings.country)) settings.country.clear();
    readBool(value, "decided", settings.decided);
    return settings;
}

std::string asText(const RegionSettings& settings) {
    return compact(Json{{"country", settings.country}, {"decided", settings.decided}});
}

StartupSettings startupFrom(std::string_view text) {
    StartupSettings settings;
    const Json value = parsed(text);
    if (!value.is_object()) return settings;
    readBool(value, "closeToTray", settings.closeToTray);
    readBool(value, "autostart", settings.autostart);
    readBool(value, "startMinimised", settings.startMinimised);
    std::string menuEntry;
    readString(value, "menuEntry", menuEntry);
    // A missing member leaves menuEntry empty, which parses to notAsked.
    settings.menuEntry = parseMenuEntry(menuEntry);
    readBool(value, "callLinkDialsAtOnce", settings.callLinkDialsAtOnce);
    return settings;
}

std::string asText(const StartupSettings& settings) {
    Json value = Json::object();
    value["closeToTray"] = settings.closeToTray;
    value["autostart"] = settings.autostart;
    value["startMinimised"] = settings.startMinimised;
    value["menuEntry"] = toString(settings.menuEntry);
    value["callLinkDialsAtOnce"] = settings.callLinkDialsAtOnce;
    return compact(value);
}

TelemetrySettings telemetryFrom(std::string_view text) {
    TelemetrySettings settings;
    const Json value = parsed(text);
    if (!value.is_object()) return settings;
    // Seeding with the default's own text means a missing member parses back to the default mode.
    std::string mode(toString(settings.mode));
    readString(value, "mode", mode);
    settings.mode = parseTelemetryMode(mode);
    return settings;
}

std::string asText(const TelemetrySettings& settings) {
    return compact(Json{{"mode", toString(settings.mode)}});
}

UpdateSettings updatesFrom(std::string_view text) {
    UpdateSettings settings;
    const Json value = parsed(text);
    if (!value.is_object()) return settings;
    readBool(value, "automatic", settings.automatic);
    return settings;
}

std::string asText(const UpdateSettings& settings) {
    return compact(Json{{"automatic", settings.automatic}});
}

// An event is wanted unless it is listed in silenced; an empty list wants every event.
bool WebhookSettings::wants(std::string_view event) const {
    return std::find(silenced.begin(), silenced.end(), event) == silenced.end();
}

WebhookSettings webhooksFrom(std::string_view text) {
    WebhookSettings settings;
    const Json value = parsed(text);
    if (!value.is_object()) return settings;
    readBool(value, "enabled", settings.enabled);
    readString(value, "url", settings.url);
    readEnum(value, "method", parseHttpMethod, settings.method);
    if (auto silenced = readStrings(value, "silenced"))
        settings.silenced = std::move(*silenced);
    else
        settings.silenced = listedWhenFalse(value, kWebhookEvents);
    readString(value, "urlTemplate", settings.urlTemplate);
    // The template goes through renamedPlaceholders on every load, including when it is empty or
    // was absent.
    settings.urlTemplate = renamedPlaceholders(settings.urlTemplate);
    readString(value, "headerName", settings.headerName);
    return settings;
}

// Writes silenced as a list, so the old per-event booleans are not written back.
std::string asText(const WebhookSettings& settings) {
    Json value = Json::object();
    value["enabled"] = settings.enabled;
    value["url"] = settings.url;
    value["method"] = toString(settings.method);
    value["silenced"] = settings.silenced;
    value["urlTemplate"] = settings.urlTemplate;
    value["headerName"] = settings.headerName;
    return compact(value);
}

}  // namespace kelvane::core
