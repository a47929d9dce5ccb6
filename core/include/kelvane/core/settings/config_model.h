#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/audio/ringtones.h"
#include "kelvane/core/settings/account_config.h"

namespace kelvane::core {

// A wanted sound device. An empty name stands for the system's default device.
struct AudioDevice {
    std::string driver;  // the sound system's name
    std::string name;

    bool systemDefault() const { return name.empty(); }
    bool operator==(const AudioDevice&) const = default;
};

// One codec in the order of preference, and whether it is switched on.
struct CodecChoice {
    std::string id;  // the stack's codec id, e.g. "opus/48000/2"
    bool enabled = true;

    bool operator==(const CodecChoice&) const = default;
};

// What rings: a shipped ringtone by name, or (with `bundled` empty) a sound file of the user's own.
struct RingtoneChoice {
    std::string bundled = std::string(defaultRingtone());
    std::string file;  // UTF-8 path

    bool operator==(const RingtoneChoice&) const = default;
};

// Percentages, 0 to 100.
struct Volumes {
    int microphone = 80;
    int speakers = 80;
    int ring = 50;
    int notifications = 50;

    bool operator==(const Volumes&) const = default;
};

struct AudioSettings {
    AudioDevice microphone;
    AudioDevice speakers;
    AudioDevice ringer;
    RingtoneChoice ringtone;
    Volumes volumes;

    bool operator==(const AudioSettings&) const = default;
};

// Whether a second incoming call may ring while a call is up; busy refuses it.
enum class CallWaiting : std::int32_t { allowed = 0, busy = 1 };

// "allowed", "busy"; "allowed" for a value outside the list.
std::string_view toString(CallWaiting waiting);
std::optional<CallWaiting> parseCallWaiting(std::string_view text);

struct CallSettings {
    std::vector<CodecChoice> codecs;
    CallWaiting callWaiting = CallWaiting::allowed;
    std::string dialAccount;         // id of the account that places calls; empty leaves the choice open
    int redialIntervalSeconds = 15;  // 5 to 120
    int redialGiveUpMinutes = 30;    // 1 to 120
    int historyDays = 0;             // 0 to 3650; 0 keeps the history without limit

    bool operator==(const CallSettings&) const = default;
};

// The audio and call settings the core understands itself.
struct Settings {
    AudioSettings audio;
    CallSettings calls;

    bool operator==(const Settings&) const = default;
};

// A settings group the core keeps as text: the section (component) whose document holds it, and its
// value as compact JSON.
struct OwnedSettings {
    std::string owner;
    std::string text;

    bool operator==(const OwnedSettings&) const = default;
};

// The whole configuration in memory. Whitespace in a group's text counts for equality; the store
// writes compact text, so a document read twice compares equal.
struct StoredConfiguration {
    int schemaVersion = 2;
    std::vector<AccountConfig> accounts;
    Settings settings;
    int nextAccountNumber = 1;
    std::map<std::string, OwnedSettings> owned;  // by group name

    // The text of a group by name; nothing when the configuration has no such group.
    std::optional<std::string> groupText(std::string_view group) const;

    bool operator==(const StoredConfiguration&) const = default;
};

}  // namespace kelvane::core
