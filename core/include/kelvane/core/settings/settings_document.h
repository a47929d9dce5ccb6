#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/config_model.h"

// The JSON of the accounts and of the "audio" and "calls" groups of the settings document.
//
// Readers start from the defaults and take what is there and valid; a missing member never fails.
// A present member of the wrong JSON type (a hand-edited "port": "5060") is not guessed at: the
// reader answers nothing (or false) and the document counts as malformed. Where a value is read
// tolerantly on purpose (volumes, device and ringtone objects, codec elements) a wrong type keeps
// the default instead. Readers never throw.
namespace kelvane::core {

// The typed groups, in reading and writing order.
inline constexpr std::string_view kAudioGroup = "audio";
inline constexpr std::string_view kCallsGroup = "calls";

// `object` must be a JSON object. A "port" outside 0 to 65535 reads as 0, which `validate` reports
// as "invalid-port", rather than wrapping to another port.
std::optional<AccountConfig> accountFromDocument(const nlohmann::json& object, DtmfTransport defaultDtmf);
// All eighteen members.
nlohmann::json accountToDocument(const AccountConfig& account);

// `audio` is the value of "audio"; a value that is not an object leaves `settings` untouched.
// False (and `settings` untouched) when a member has the wrong type.
bool audioFromDocument(const nlohmann::json& audio, Settings& settings);
// `calls` is the value of "calls", likewise.
bool callsFromDocument(const nlohmann::json& calls, Settings& settings);
nlohmann::json audioToDocument(const Settings& settings);
nlohmann::json callsToDocument(const Settings& settings);

// A value that is not an object gives an empty device.
std::optional<AudioDevice> deviceFromDocument(const nlohmann::json& device);
nlohmann::json deviceToDocument(const AudioDevice& device);
// Keeps the choice's invariant: a shipped tone wins and then `file` is empty.
std::optional<RingtoneChoice> ringtoneFromDocument(const nlohmann::json& ringtone);
// A JSON integer clamped to 0 to 100; anything else (missing, a fraction, a text) gives `fallback`.
int volumeFrom(const nlohmann::json& volumes, std::string_view key, int fallback);

// The defaults with each typed group of an object `settings` read in.
std::optional<Settings> settingsFromDocument(const nlohmann::json& settings);
// An object holding exactly "audio" and "calls".
nlohmann::json settingsToDocument(const Settings& settings);

}  // namespace kelvane::core
