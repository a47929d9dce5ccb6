/*
 * Converts the client-visible settings between the stored configuration and JSON.
 * apiSettingsToJson parses each stored group with the core parsers, adds audio, codecs and call
 * settings, and writes one document with passwords masked in webhook addresses.
 * apiSettingsFromJson reads only appearance, updates, startup, diagnostics, webhooks and api. Each
 * section is read key by key through a Section over the stored value, and a group is rewritten
 * only when its value changed. The first wrongly typed value stops all further reading and becomes
 * the reason. Other sections and unknown keys in a body are ignored.
 */
#include "kelvane/app/api/api_settings.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "kelvane/app/settings/settings_requests.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/services/http_method.h"
#include "kelvane/core/services/webhook_placeholders.h"
#include "kelvane/core/settings/group_json.h"
#include "kelvane/core/settings/settings_enums.h"
#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::ui {

namespace {

using Json = core::group_json::Json;

constexpr char kNotAnObject[] = "the body is not a JSON object";
constexpr char kUnknownPlaceholder[] = "the URL template names something this phone does not know";

std::string apiSettingsText(std::string_view view) { return std::string(view); }

// Example: wrongType("port", "a number") gives: the value of "port" is not a number.
std::string wrongType(std::string_view key, std::string_view wanted) {
    return "the value of \"" + std::string(key) + "\" is not " + std::string(wanted);
}

// Returns null when the key is absent.
const Json* member(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// One section of the body, read key by key. The first value of the wrong type is kept as the reason and
// every later read does nothing.
class Section {
public:
    // Holds references only: the object and the reason must outlive the Section. laySection passes
    // the same reason string to every section, so one failure stops them all.
    Section(const Json& object, std::string& reason) : object_(object), reason_(reason) {}

    bool failed() const { return !reason_.empty(); }

    void flag(std::string_view key, bool& field) {
        const Json* found = take(key);
        if (!found) return;
        // fail records the reason, and the field keeps its old value.
        if (!found->is_boolean()) return fail(key, "true or false");
        field = found->get<bool>();
    }

    // A present apiSettingsText; nothing when missing.
    std::optional<std::string> textAt(std::string_view key) {
        const Json* found = take(key);
        if (!found) return std::nullopt;
        if (!found->is_string()) {
            fail(key, "a text");
            return std::nullopt;
        }
        return found->get<std::string>();
    }

    void textInto(std::string_view key, std::string& field) {
        if (auto value = textAt(key)) field = std::move(*value);
    }

    // A apiSettingsText that names nothing known keeps the old value.
    template <typename E, typename Parse>
    void choice(std::string_view key, Parse parse, E& field) {
        // A value of the wrong type sets the reason through textAt, while a string the parser
        // rejects does not.
        if (auto value = textAt(key))
            if (auto parsed = parse(*value)) field = *parsed;
    }

    std::optional<std::vector<std::string>> texts(std::string_view key) {
        const Json* found = take(key);
        if (!found) return std::nullopt;
        // An empty array passes this check and yields an empty list, which clears the field it is
        // assigned to.
        const bool allTexts = found->is_array() && std::all_of(found->begin(), found->end(),
                                                               [](const Json& item) { return item.is_string(); });
        if (!allTexts) {
            fail(key, "a list of texts");
            return std::nullopt;
        }
        std::vector<std::string> out;
        for (const auto& item : *found) out.push_back(item.get<std::string>());
        return out;
    }

    // True adds nothing and takes the name out of the list; false puts it at the end once.
    void switchedName(std::string_view key, std::string_view name, std::vector<std::string>& offList) {
        bool on = true;
        const Json* found = take(key);
        if (!found) return;
        // Example: with the list {"call-ended"}, onEnded true gives {}, and then onStarted false
        // gives {"call-started"}.
        if (!found->is_boolean()) return fail(key, "true or false");
        on = found->get<bool>();
        auto it = std::find(offList.begin(), offList.end(), name);
        if (on && it != offList.end()) offList.erase(it);
        if (!on && it == offList.end()) offList.emplace_back(name);
    }

    // Once a reason is set, every key reads as missing, so all later reads leave their fields
    // untouched.
    const Json* take(std::string_view key) const { return failed() ? nullptr : member(object_, key); }

private:
    void fail(std::string_view key, std::string_view wanted) { reason_ = wrongType(key, wanted); }

    const Json& object_;
    std::string& reason_;
};

void readAppearance(Section& s, core::AppearanceSettings& a) {
    s.textInto("language", a.language);
    s.choice("theme", core::parseTheme, a.theme);
    s.choice("callNotice", core::parseCallNotice, a.callNotice);
    s.choice("glyphs", core::parseGlyphs, a.glyphs);
    s.choice("visualisation", core::parseVisualisation, a.visualisation);
    s.choice("glyphSize", core::parseGlyphSize, a.glyphSize);
    s.choice("layout", core::parseLayout, a.layout);
    // Only a whole number counts; 2.5 or "5" leave the old value.
    if (const Json* seconds = s.take("endedCallSeconds"); seconds && seconds->is_number_integer()) {
        // The value is clamped to 0..10, so 30 becomes 10 and -4 becomes 0.
        const auto whole = core::group_json::wholeNumber(*seconds).value_or(0);
        a.endedCallSeconds = static_cast<std::int32_t>(std::clamp<std::int64_t>(whole, 0, 10));
    }
}

void readStartup(Section& s, core::StartupSettings& st) {
    s.flag("closeToTray", st.closeToTray);
    s.flag("autostart", st.autostart);
    s.flag("startMinimised", st.startMinimised);
    s.flag("callLinkDialsAtOnce", st.callLinkDialsAtOnce);
}

void readDiagnostics(Section& s, core::DiagnosticsSettings& d) {
    s.choice("level", core::parseLogLevel, d.level);
    s.flag("systemLog", d.systemLog);
}

// A masked address sent back as the writer wrote it keeps the stored address, password included.
void readAddress(Section& s, std::string_view key, std::string& field) {
    auto sent = s.textAt(key);
    if (!sent) return;
    if (*sent == maskedAddress(field)) return;
    field = std::move(*sent);
}

void readWebhooks(Section& s, core::WebhookSettings& w) {
    s.flag("enabled", w.enabled);
    readAddress(s, "url", w.url);
    s.choice("method", core::parseHttpMethod, w.method);
    // The whole list is replaced first and the switches are applied on top of it, so when a body
    // sends both, the switches win.
    if (auto silenced = s.texts("silenced")) w.silenced = std::move(*silenced);
    s.switchedName("onStarted", "call-started", w.silenced);
    s.switchedName("onEnded", "call-ended", w.silenced);
    s.switchedName("onStateChanged", "call-state-changed", w.silenced);
    readAddress(s, "urlTemplate", w.urlTemplate);
    s.textInto("headerName", w.headerName);
}

void readApi(Section& s, core::ApiSettings& a, std::string& reason) {
    s.flag("enabled", a.enabled);
    // Port errors write the reason directly rather than through Section. Because the reason is
    // shared, this still stops every later read.
    if (const Json* port = s.take("port")) {
        // 0 is refused too: the group's reader reads it as the default port, so it would come back as another.
        if (!port->is_number_integer()) {
            reason = wrongType("port", "a number");
            return;
        }
        const auto number = core::group_json::wholeNumber(*port).value_or(0);
        // Example: 70000 and -1 are refused, and 8080 is stored.
        if (number < 1 || number > 65535) {
            reason = wrongType("port", "a port from 1 to 65535");
            return;
        }
        a.port = static_cast<std::uint16_t>(number);
    }
    if (auto disabled = s.texts("disabled")) a.disabled = std::move(*disabled);
    // Each area is switched by a key of its own name, which also serves as the entry in the
    // disabled list.
    for (const char* area : {"contacts", "history", "calls", "accounts", "settings", "metrics"})
        s.switchedName(area, area, a.disabled);
}

// Reads one section of the body over the stored value and writes it back when it changed.
template <typename T, typename From, typename Read>
bool laySection(const Json& body, std::string_view name, core::StoredConfiguration& copy, From from, Read read,
                std::string& reason, const std::function<bool(const T&)>& check = {}) {
    // A group that is not stored is parsed from empty text.
    const T stored = from(copy.groupText(name).value_or(std::string()));
    const Json* section = member(body, name);
    // A missing section, or one that is not an object, is skipped without error.
    if (!section || !section->is_object()) return true;
    T value = stored;
    Section s(*section, reason);
    read(s, value);
    if (!reason.empty()) return false;
    // A check that fails must set the reason itself, as knownPlaceholders does, because laySection
    // only returns false.
    if (check && !check(value)) return false;
    // An unchanged value leaves the copy alone, so sending a group back as it was does not store
    // it anew.
    if (value != stored) {
        copy.owned[std::string(name)] = {ownerOfGroup(std::string(name)), core::asText(value)};
    }
    return true;
}

Json audioDocument(const core::AudioSettings& audio) {
    const auto& tone = audio.ringtone;
    // The ringtone shows the bundled name, or the file path when no bundled tone is set but a file
    // is.
    return Json{{"microphone", audio.microphone.name},
                {"speakers", audio.speakers.name},
                {"ringer", audio.ringer.name},
                {"ringtone", tone.bundled.empty() && !tone.file.empty() ? tone.file : tone.bundled},
                {"volumes",
                 {{"microphone", audio.volumes.microphone},
                  {"speakers", audio.volumes.speakers},
                  {"ring", audio.volumes.ring},
                  {"notifications", audio.volumes.notifications}}}};
}

}  // namespace

std::string maskedAddress(std::string_view address) {
    const auto scheme = address.find("://");
    if (scheme == std::string_view::npos) return std::string(address);
    const auto start = scheme + 3;
    const auto end = std::min(address.size(), address.find_first_of("/?#", start));
    // Searches back from the end of the authority, so the last '@' before the path is the one
    // used.
    const auto at = address.rfind('@', end == 0 ? 0 : end - 1);
    if (at == std::string_view::npos || at < start) return std::string(address);
    const auto colon = address.find(':', start);
    // A colon found after the '@' belongs to the host's port, not to a password.
    if (colon == std::string_view::npos || colon > at || colon + 1 == at) return std::string(address);
    return std::string(address.substr(0, colon + 1)) + std::string(kMaskedPassword) +
           std::string(address.substr(at));
}

std::string apiSettingsToJson(const core::StoredConfiguration& config) {
    // A group that is not stored yields empty text for its parser.
    auto group = [&config](std::string_view name) { return config.groupText(name).value_or(std::string()); };
    const auto appearance = core::appearanceFrom(group("appearance"));
    const auto updates = core::updatesFrom(group("updates"));
    const auto startup = core::startupFrom(group("startup"));
    const auto hotkeys = core::hotkeysFrom(group("hotkeys"));
    const auto diagnostics = core::diagnosticsFrom(group("diagnostics"));
    const auto webhooks = core::webhooksFrom(group("webhooks"));
    const auto api = core::apiFrom(group("api"));
    const auto& calls = config.settings.calls;

    Json codecs = Json::array();
    for (const auto& codec : calls.codecs) codecs.push_back(Json{{"id", codec.id}, {"enabled", codec.enabled}});
    Json keys = Json::array();
    for (const auto& key : hotkeys.hotkeys)
        keys.push_back(Json{{"action", apiSettingsText(core::toString(key.action))}, {"sequence", key.sequence},
                            {"global", key.global}});

    // Key names match what apiSettingsFromJson reads. The masked webhook addresses are recognised
    // there when a client sends them back unchanged.
    Json document{
        {"audio", audioDocument(config.settings.audio)},
        {"codecs", std::move(codecs)},
        {"calls",
         {{"dialAccount", calls.dialAccount},
          {"callWaiting", apiSettingsText(core::toString(calls.callWaiting))},
          {"redialIntervalSeconds", calls.redialIntervalSeconds},
          {"redialGiveUpMinutes", calls.redialGiveUpMinutes}}},
        {"appearance",
         {{"language", appearance.language},
          {"theme", apiSettingsText(core::toString(appearance.theme))},
          {"callNotice", apiSettingsText(core::toString(appearance.callNotice))},
          {"glyphs", apiSettingsText(core::toString(appearance.glyphs))},
          {"glyphSize", apiSettingsText(core::toString(appearance.glyphSize))},
          {"visualisation", apiSettingsText(core::toString(appearance.visualisation))},
          {"layout", apiSettingsText(core::toString(appearance.layout))},
          {"endedCallSeconds", appearance.endedCallSeconds}}},
        {"updates", {{"automatic", updates.automatic}}},
        {"startup",
         {{"closeToTray", startup.closeToTray},
          {"autostart", startup.autostart},
          {"startMinimised", startup.startMinimised},
          {"callLinkDialsAtOnce", startup.callLinkDialsAtOnce}}},
        {"hotkeys", std::move(keys)},
        {"diagnostics", {{"level", apiSettingsText(core::toString(diagnostics.level))}, {"systemLog", diagnostics.systemLog}}},
        {"webhooks",
         {{"enabled", webhooks.enabled},
          {"url", maskedAddress(webhooks.url)},
          {"method", apiSettingsText(core::toString(webhooks.method))},
          {"silenced", webhooks.silenced},
          {"urlTemplate", maskedAddress(webhooks.urlTemplate)},
          {"headerName", webhooks.headerName}}},
        {"api", {{"enabled", api.enabled}, {"port", api.port}, {"disabled", api.disabled}}},
    };
    return core::group_json::compact(document);
}

std::optional<core::StoredConfiguration> apiSettingsFromJson(std::string_view body,
                                                             const core::StoredConfiguration& base,
                                                             std::string& reason) {
    // Parses without exceptions: invalid JSON comes back as a discarded value instead of throwing.
    const Json parsed = Json::parse(body.begin(), body.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        reason = kNotAnObject;
        return std::nullopt;
    }
    // Every edit goes to this copy. On failure the copy is dropped, so base is never touched.
    core::StoredConfiguration copy = base;
    std::string problem;
    const std::function<bool(const core::WebhookSettings&)> knownPlaceholders =
        [&problem](const core::WebhookSettings& webhooks) {
            if (core::unknownPlaceholders(webhooks.urlTemplate).empty()) return true;
            problem = kUnknownPlaceholder;
            return false;
        };
    // The && chain stops at the first failing section, so later sections are not read at all.
    const bool read =
        laySection<core::AppearanceSettings>(parsed, "appearance", copy, core::appearanceFrom, readAppearance,
                                             problem) &&
        laySection<core::UpdateSettings>(
            parsed, "updates", copy, core::updatesFrom,
            [](Section& s, core::UpdateSettings& u) { s.flag("automatic", u.automatic); }, problem) &&
        laySection<core::StartupSettings>(parsed, "startup", copy, core::startupFrom, readStartup, problem) &&
        laySection<core::DiagnosticsSettings>(parsed, "diagnostics", copy, core::diagnosticsFrom, readDiagnostics,
                                              problem) &&
        laySection<core::WebhookSettings>(parsed, "webhooks", copy, core::webhooksFrom, readWebhooks, problem,
                                          knownPlaceholders) &&
        laySection<core::ApiSettings>(
            parsed, "api", copy, core::apiFrom,
            [&problem](Section& s, core::ApiSettings& a) { readApi(s, a, problem); }, problem);
    if (!read) {
        reason = problem;
        return std::nullopt;
    }
    return copy;
}

}  // namespace kelvane::ui
