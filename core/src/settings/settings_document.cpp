/*
 * Converts accounts, audio settings and call settings between JSON documents and the model types.
 * Each reader starts from default values and overwrites only the members present, using
 * MemberReader. When the reader reports a wrongly typed member, the reader returns nullopt or
 * false. Unknown enum text falls back to a default, and out-of-range numbers are clamped or
 * replaced. The writers emit every field, with enums written as their text and durations as whole
 * seconds.
 */
#include "kelvane/core/settings/settings_document.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "json_members.h"
#include "kelvane/core/audio/ringtones.h"
#include "kelvane/core/lines/accounts.h"

namespace kelvane::core {

using json_members::MemberReader;
using nlohmann::json;

// defaultDtmf is both the starting value and the fallback for unparseable DTMF text. The whole
// account is rejected only after all members have been read, when wellTyped reports a bad type.
std::optional<AccountConfig> accountFromDocument(const json& object, DtmfTransport defaultDtmf) {
    AccountConfig account;
    account.dtmfTransport = defaultDtmf;
    MemberReader read(object);
    read.text("id", account.id);
    read.text("uuid", account.uuid);
    read.text("displayName", account.displayName);
    read.text("username", account.username);
    read.text("authUser", account.authUser);
    read.text("domain", account.domain);
    read.text("registrar", account.registrar);
    read.text("outboundProxy", account.outboundProxy);
    // A port number that portFromNumber rejects is stored as 0.
    if (const auto port = read.number("port")) account.port = portFromNumber(*port, true).value_or(0);
    if (const auto text = read.text("transport"))
        account.transport = parseTransport(*text).value_or(SipTransport::udp);
    read.flag("verifyCertificate", account.verifyCertificate);
    if (const auto text = read.text("mediaEncryption"))
        account.mediaEncryption = parseMediaEncryption(*text).value_or(MediaEncryption::offered);
    if (const auto expiry = read.number("expirySeconds"))
        account.expirySeconds = std::chrono::seconds(*expiry);
    read.flag("enabled", account.enabled);
    read.text("consent", account.consent);
    if (const auto text = read.text("dtmfTransport"))
        account.dtmfTransport = parseDtmfTransport(*text).value_or(defaultDtmf);
    read.flag("autoAnswer", account.autoAnswer);
    if (const auto delay = read.number("autoAnswerAfterSeconds"))
        account.autoAnswerAfterSeconds = std::chrono::seconds(*delay < 0 || *delay > 20 ? 0 : *delay);
    if (!read.wellTyped()) return std::nullopt;
    return account;
}

// The port and both durations are written as 64-bit integers.
json accountToDocument(const AccountConfig& account) {
    return json{
        {"id", account.id},
        {"uuid", account.uuid},
        {"displayName", account.displayName},
        {"username", account.username},
        {"authUser", account.authUser},
        {"domain", account.domain},
        {"registrar", account.registrar},
        {"outboundProxy", account.outboundProxy},
        {"port", static_cast<std::int64_t>(account.port)},
        {"transport", toString(account.transport)},
        {"verifyCertificate", account.verifyCertificate},
        {"mediaEncryption", toString(account.mediaEncryption)},
        {"expirySeconds", static_cast<std::int64_t>(account.expirySeconds.count())},
        {"enabled", account.enabled},
        {"consent", account.consent},
        {"dtmfTransport", toString(account.dtmfTransport)},
        {"autoAnswer", account.autoAnswer},
        {"autoAnswerAfterSeconds", static_cast<std::int64_t>(account.autoAnswerAfterSeconds.count())},
    };
}

// A non-object value, such as null, yields a default device rather than a failure; only an object
// with wrongly typed members fails.
std::optional<AudioDevice> deviceFromDocument(const json& device) {
    AudioDevice read;
    if (!device.is_object()) return read;
    MemberReader members(device);
    members.text("driver", read.driver);
    members.text("name", read.name);
    if (!members.wellTyped()) return std::nullopt;
    return read;
}

json deviceToDocument(const AudioDevice& device) {
    return json{{"driver", device.driver}, {"name", device.name}};
}

// A non-empty bundled name decides the result even when a file is also given. A bundled name that
// bundledRingtoneFile does not recognise keeps the shipped default. A custom file is used only
// when bundled is empty, and it clears the default bundled choice.
std::optional<RingtoneChoice> ringtoneFromDocument(const json& ringtone) {
    RingtoneChoice choice;  // the shipped default
    if (!ringtone.is_object()) return choice;
    MemberReader members(ringtone);
    std::string bundled;
    std::string file;
    members.text("bundled", bundled);
    members.text("file", file);
    if (!members.wellTyped()) return std::nullopt;
    if (!bundled.empty()) {
        if (!bundledRingtoneFile(bundled).empty()) choice.bundled = std::move(bundled);
        return choice;
    }
    if (!file.empty()) {
        choice.bundled.clear();
        choice.file = std::move(file);
    }
    return choice;
}

// Never fails. A missing, non-integer or otherwise unreadable level gives the fallback, and a
// readable one is clamped: 150 gives 100 and -3 gives 0.
int volumeFrom(const json& volumes, std::string_view key, int fallback) {
    if (!volumes.is_object()) return fallback;
    const auto found = volumes.find(key);
    if (found == volumes.end() || !found->is_number_integer()) return fallback;
    const auto level = json_members::wholeNumber(*found);
    return level ? static_cast<int>(std::clamp<std::int64_t>(*level, 0, 100)) : fallback;
}

// Reading goes into a local copy, so settings.audio is untouched when this returns false. A
// non-object value counts as success and also leaves it untouched. Absent members take
// AudioSettings defaults, not the previous values.
bool audioFromDocument(const json& audio, Settings& settings) {
    if (!audio.is_object()) return true;
    AudioSettings read;
    MemberReader members(audio);
    const auto device = [&](std::string_view key, AudioDevice& into) {
        const json* value = members.member(key);
        // An absent device member counts as success.
        if (value == nullptr) return true;
        const auto found = deviceFromDocument(*value);
        if (found) into = *found;
        return found.has_value();
    };
    if (!device("microphone", read.microphone) || !device("speakers", read.speakers) ||
        !device("ringer", read.ringer))
        return false;
    if (const json* ringtone = members.member("ringtone")) {
        const auto choice = ringtoneFromDocument(*ringtone);
        if (!choice) return false;
        read.ringtone = *choice;
    }
    if (const json* volumes = members.member("volumes")) {
        // Inside a volumes object, each missing key takes the Volumes default.
        const Volumes defaults;
        read.volumes.microphone = volumeFrom(*volumes, "microphone", defaults.microphone);
        read.volumes.speakers = volumeFrom(*volumes, "speakers", defaults.speakers);
        read.volumes.ring = volumeFrom(*volumes, "ring", defaults.ring);
        read.volumes.notifications = volumeFrom(*volumes, "notifications", defaults.notifications);
    }
    settings.audio = std::move(read);
    return true;
}

json audioToDocument(const Settings& settings) {
    const AudioSettings& audio = settings.audio;
    return json{
        {"microphone", deviceToDocument(audio.microphone)},
        {"speakers", deviceToDocument(audio.speakers)},
        {"ringer", deviceToDocument(audio.ringer)},
        {"ringtone", json{{"bundled", audio.ringtone.bundled}, {"file", audio.ringtone.file}}},
        {"volumes", json{{"microphone", audio.volumes.microphone},
                         {"speakers", audio.volumes.speakers},
                         {"ring", audio.volumes.ring},
                         {"notifications", audio.volumes.notifications}}},
    };
}

// Non-object codec entries are skipped and entries with an empty id dropped, while a wrongly typed
// member inside a codec rejects the whole group. The limits are historyDays 0 to 3650, redial
// interval 5 to 120 seconds (2 gives 5), and give-up time 1 to 120 minutes.
bool callsFromDocument(const json& calls, Settings& settings) {
    if (!calls.is_object()) return true;
    CallSettings read;
    MemberReader members(calls);
    if (const json* codecs = members.member("codecs"); codecs != nullptr && codecs->is_array()) {
        for (const json& element : *codecs) {
            if (!element.is_object()) continue;
            MemberReader codec(element);
            CodecChoice choice;
            codec.text("id", choice.id);
            codec.flag("enabled", choice.enabled);
            if (!codec.wellTyped()) return false;
            if (!choice.id.empty()) read.codecs.push_back(std::move(choice));
        }
    }
    members.text("dialAccount", read.dialAccount);
    if (const auto text = members.text("callWaiting"))
        read.callWaiting = parseCallWaiting(*text).value_or(CallWaiting::allowed);
    if (const auto days = members.number("historyDays"))
        read.historyDays = int(std::clamp<std::int64_t>(*days, 0, 3650));
    if (const auto seconds = members.number("redialIntervalSeconds"))
        read.redialIntervalSeconds = int(std::clamp<std::int64_t>(*seconds, 5, 120));
    if (const auto minutes = members.number("redialGiveUpMinutes"))
        read.redialGiveUpMinutes = int(std::clamp<std::int64_t>(*minutes, 1, 120));
    if (!members.wellTyped()) return false;
    settings.calls = std::move(read);
    return true;
}

// Codecs are written in list order, which is their preference order as read.
json callsToDocument(const Settings& settings) {
    const CallSettings& calls = settings.calls;
    json codecs = json::array();
    for (const CodecChoice& codec : calls.codecs)
        codecs.push_back(json{{"enabled", codec.enabled}, {"id", codec.id}});
    return json{
        {"codecs", std::move(codecs)},
        {"callWaiting", toString(calls.callWaiting)},
        {"dialAccount", calls.dialAccount},
        {"historyDays", calls.historyDays},
        {"redialGiveUpMinutes", calls.redialGiveUpMinutes},
        {"redialIntervalSeconds", calls.redialIntervalSeconds},
    };
}

// A non-object value gives all defaults. A failure in either group rejects the whole document,
// while a missing group keeps its defaults.
std::optional<Settings> settingsFromDocument(const json& settings) {
    Settings read;
    if (!settings.is_object()) return read;
    MemberReader members(settings);
    if (const json* audio = members.member(kAudioGroup); audio != nullptr && !audioFromDocument(*audio, read))
        return std::nullopt;
    if (const json* calls = members.member(kCallsGroup); calls != nullptr && !callsFromDocument(*calls, read))
        return std::nullopt;
    return read;
}

json settingsToDocument(const Settings& settings) {
    return json{{std::string(kAudioGroup), audioToDocument(settings)},
                {std::string(kCallsGroup), callsToDocument(settings)}};
}

}  // namespace kelvane::core
