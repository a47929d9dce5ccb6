#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/recording/consent.h"
#include "kelvane/core/recording/retention.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/services/http_method.h"
#include "kelvane/core/services/telemetry_mode.h"
#include "kelvane/core/settings/phone_button.h"
#include "kelvane/core/settings/settings_enums.h"

// The settings groups the core knows, each kept in the configuration as compact JSON text under its
// group name ("api", "appearance", ...). Readers never fail: a missing key, a member of the wrong type
// or an unknown text keeps the default, ranged numbers are clamped, and an empty or broken text gives
// all defaults. Writers give compact JSON with every field, keys in byte order.
namespace kelvane::core {

// Group "api": the local API.
struct ApiSettings {
    bool enabled = false;
    std::uint16_t port = 8377;
    // The areas turned off, among "contacts", "history", "calls", "accounts", "settings", "metrics".
    std::vector<std::string> disabled;

    bool operator==(const ApiSettings&) const = default;
};

// Group "appearance".
struct AppearanceSettings {
    std::string language;  // empty: no choice made
    Theme theme = Theme::defaultTheme;
    CallNotice callNotice = CallNotice::banner;
    Glyphs glyphs = Glyphs::solid;
    GlyphSize glyphSize = GlyphSize::normal;
    Visualisation visualisation = Visualisation::uprights;
    std::int32_t endedCallSeconds = 3;  // 0 to 10: how long an ended call stays on show
    std::string barScreen;              // the screen the bar layout stands on
    Layout layout = Layout::workspaceAndPhone;

    bool operator==(const AppearanceSettings&) const = default;
};

// Group "buttons", in the order shown; only buttons with an id and a number are read.
struct ButtonSettings {
    std::vector<PhoneButton> buttons;

    bool operator==(const ButtonSettings&) const = default;
};

// Group "diagnostics".
struct DiagnosticsSettings {
    LogLevel level = LogLevel::info;
    bool systemLog = false;

    bool operator==(const DiagnosticsSettings&) const = default;
};

struct Hotkey {
    HotkeyAction action = HotkeyAction::answer;
    std::string sequence;  // empty: none bound
    bool global = false;   // works desktop-wide

    bool operator==(const Hotkey&) const = default;
};

// Group "hotkeys"; several hotkeys for one action may stand.
struct HotkeySettings {
    std::vector<Hotkey> hotkeys;

    bool operator==(const HotkeySettings&) const = default;
};

// Group "recording".
struct RecordingSettings {
    RecordingPolicy policy = RecordingPolicy::never;
    std::vector<std::string> accounts;  // the accounts recorded under theseAccounts
    // For accounts that name no posture of their own. Read from text it is never confirm: that reads
    // as the default, announce.
    ConsentPosture consent = ConsentPosture::announce;
    std::string announcement;                    // text of the spoken notice
    std::int32_t toneIntervalSeconds = 15;       // 5 to 120
    bool keepNotices = false;                    // the consent notice stays in the recording
    bool keepStems = true;                       // the per-party recordings stay beside the mixed one
    std::string library;                         // empty: the profile's recordings directory
    std::int32_t maxAgeDays = 0;                 // 0 to 3650, 0 no limit
    std::int32_t maxSizeMegabytes = 0;           // 0 to 4000000, 0 no limit
    std::int32_t dropStemsAfterDays = 0;         // 0 to 3650, 0 never
    std::int32_t freeSpaceFloorMegabytes = 500;  // 100 to 100000

    RetentionPolicy retention() const {
        return {maxAgeDays, maxSizeMegabytes, dropStemsAfterDays, freeSpaceFloorMegabytes};
    }
    bool operator==(const RecordingSettings&) const = default;
};

// Group "region".
struct RegionSettings {
    std::string country;   // a two-letter code of the shipped catalogue, or empty
    bool decided = false;  // the user has settled the country

    bool operator==(const RegionSettings&) const = default;
};

// Group "startup".
struct StartupSettings {
    bool closeToTray = true;
    bool autostart = false;
    bool startMinimised = false;
    MenuEntry menuEntry = MenuEntry::notAsked;
    bool callLinkDialsAtOnce = false;  // a call link dials without waiting for the Call button

    bool operator==(const StartupSettings&) const = default;
};

// Group "telemetry". Nothing is reported until the person chooses a mode.
struct TelemetrySettings {
    TelemetryMode mode = TelemetryMode::off;

    bool operator==(const TelemetrySettings&) const = default;
};

// Group "updates".
struct UpdateSettings {
    bool automatic = true;

    bool operator==(const UpdateSettings&) const = default;
};

// Group "webhooks". The token sent in `headerName` lives in the credential store, never here.
struct WebhookSettings {
    bool enabled = false;
    std::string url;  // where POST requests go
    HttpMethod method = HttpMethod::post;
    // Events not sent, among "call-started", "call-ended", "call-state-changed".
    std::vector<std::string> silenced;
    std::string urlTemplate;  // GET query template with placeholders in square brackets
    std::string headerName = "Authorization";

    // True unless the event's exact name is among `silenced`.
    bool wants(std::string_view event) const;

    bool operator==(const WebhookSettings&) const = default;
};

ApiSettings apiFrom(std::string_view text);
AppearanceSettings appearanceFrom(std::string_view text);
ButtonSettings buttonsFrom(std::string_view text);
DiagnosticsSettings diagnosticsFrom(std::string_view text);
HotkeySettings hotkeysFrom(std::string_view text);
RecordingSettings recordingFrom(std::string_view text);
RegionSettings regionFrom(std::string_view text);
StartupSettings startupFrom(std::string_view text);
TelemetrySettings telemetryFrom(std::string_view text);
UpdateSettings updatesFrom(std::string_view text);
WebhookSettings webhooksFrom(std::string_view text);

std::string asText(const ApiSettings& settings);
std::string asText(const AppearanceSettings& settings);
std::string asText(const ButtonSettings& settings);
std::string asText(const DiagnosticsSettings& settings);
std::string asText(const HotkeySettings& settings);
std::string asText(const RecordingSettings& settings);
std::string asText(const RegionSettings& settings);
std::string asText(const StartupSettings& settings);
std::string asText(const TelemetrySettings& settings);
std::string asText(const UpdateSettings& settings);
std::string asText(const WebhookSettings& settings);

}  // namespace kelvane::core
