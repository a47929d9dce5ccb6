/*
 * Handles the upper-case console keys that show or change settings. Each change copies the wanted
 * configuration, alters one thing and passes it to request, which hands it with the current calls
 * to the settings target and prints the changes that come back. Devices and codecs step to the
 * next entry of a list, wrapping to its first, while DTMF transport and registration expiry flip
 * between two values.
 */
#include <algorithm>

#include "kelvane/cli/common/device_listing.h"
#include "kelvane/cli/keys/console_keys.h"
#include "kelvane/cli/settings_texts.h"
#include "kelvane/core/audio/codecs.h"
#include "kelvane/core/settings/configuration_edits.h"
#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::cli {

// Returns true for each settings key so press goes no further; any other key returns false and is
// handled as a call key.
bool ConsoleKeys::handleSettingsKey(char key) {
    switch (key) {
        case 'S': showSettings(); return true;
        case 'D': describeDevices(targets_.audio.devices(), out_); return true;
        case 'M': nextDevice(true); return true;
        case 'R': nextDevice(false); return true;
        case 'L': switchMeter(); return true;
        case 'C': nextCodec(); return true;
        case 'X': switchDtmf(); return true;
        case 'E': switchExpiry(); return true;
        default: return false;
    }
}

void ConsoleKeys::request(core::StoredConfiguration copy) {
    const auto changes = targets_.settings.request(std::move(copy), targets_.calls.calls());
    describeChanges(changes, out_);
    out_.flush();
}

// Shows the configuration in effect, then whatever the settings target still holds as pending.
void ConsoleKeys::showSettings() {
    const auto& config = targets_.settings.inEffect();
    const auto& audio = config.settings.audio;
    out_ << "settings:\n"
         << "  microphone " << deviceText(audio.microphone) << '\n'
         << "  speakers   " << deviceText(audio.speakers) << '\n'
         << "  ringer     " << deviceText(audio.ringer) << '\n';
    const std::string dials = core::dialingAccount(config);
    out_ << "  dials on   " << (dials.empty() ? std::string("(nothing enabled)") : dials) << '\n'
         << "  codecs     " << codecListText(config.settings.calls.codecs) << '\n';
    const auto appearance = core::appearanceFrom(config.groupText("appearance").value_or(std::string()));
    out_ << "  language   " << (appearance.language.empty() ? std::string("(system)") : appearance.language) << '\n'
         << "  theme      " << core::toString(appearance.theme) << '\n';
    for (const auto& account : config.accounts)
        out_ << "  account    " << account.id << ' ' << account.sipUri() << " expiry "
             << account.expirySeconds.count() << "s\n";
    const auto& waiting = targets_.settings.pending();
    if (waiting.empty()) {
        out_ << "  nothing waiting\n";
    } else {
        out_ << "  waiting:\n";
        describeChanges(waiting, out_);
    }
    out_.flush();
}

void ConsoleKeys::nextDevice(bool microphone) {
    // A value-initialized AudioDevice heads the list, so each round of the cycle passes through it
    // once.
    std::vector<core::AudioDevice> choices{core::AudioDevice{}};
    const auto present = targets_.audio.devices();
    for (const auto& device : core::devicesWorthOffering(present))
        if (microphone ? device.canCapture() : device.canPlay()) choices.push_back({device.driver, device.name});

    core::StoredConfiguration copy = targets_.settings.wanted();
    // M edits the microphone and R the ringer; the speakers are never changed here.
    auto& chosen = microphone ? copy.settings.audio.microphone : copy.settings.audio.ringer;
    const auto at = std::find_if(choices.begin(), choices.end(), [&](const core::AudioDevice& device) {
        return device.driver == chosen.driver && device.name == chosen.name;
    });
    // Example: choices [{}, A, B]; chosen A gives B, chosen B wraps to {}, and a chosen device no
    // longer present also gives {}.
    chosen = at == choices.end() || std::next(at) == choices.end() ? choices.front() : *std::next(at);
    out_ << (microphone ? "microphone -> " : "ringer -> ") << deviceText(chosen) << '\n' << std::flush;
    request(std::move(copy));
}

void ConsoleKeys::switchMeter() {
    meter_ = !meter_;
    if (meter_)
        targets_.audio.startMetering();
    else
        targets_.audio.stopMetering();
    out_ << "level meter " << (meter_ ? "on" : "off") << '\n' << std::flush;
}

void ConsoleKeys::nextCodec() {
    const auto offered = targets_.codecs.codecs();
    if (offered.empty()) {
        out_ << "no codecs\n" << std::flush;
        return;
    }
    core::StoredConfiguration copy = targets_.settings.wanted();
    auto& codecs = copy.settings.calls.codecs;
    // The current head is the first codec of the stored list as planned against what is offered,
    // or the first offered codec when that plan is empty.
    const auto planned = core::planCodecs(codecs, offered);
    const std::string head = planned.empty() ? offered.front().id : planned.front().id;
    const auto at = std::find_if(offered.begin(), offered.end(),
                                 [&](const core::CodecInfo& codec) { return codec.id == head; });
    // Example: offered [a, b, c] with head c wraps to a; a head not found among offered also gives
    // a.
    const auto& next = at == offered.end() || std::next(at) == offered.end() ? offered.front() : *std::next(at);
    // The new list names only that codec, enabled, and planCodecs builds the full list from it and
    // the offered codecs.
    const std::vector<core::CodecChoice> first{{next.id, true}};
    codecs = core::planCodecs(first, offered);
    out_ << "codecs -> " << codecListText(codecs) << '\n' << std::flush;
    request(std::move(copy));
}

void ConsoleKeys::switchDtmf() {
    core::StoredConfiguration copy = targets_.settings.wanted();
    const std::string dials = core::dialingAccount(copy);
    const auto account = std::find_if(copy.accounts.begin(), copy.accounts.end(),
                                      [&](const core::AccountConfig& a) { return a.id == dials; });
    // With no dialing account, or one missing from the wanted copy, nothing is requested.
    if (dials.empty() || account == copy.accounts.end()) {
        out_ << "no account to change\n" << std::flush;
        return;
    }
    core::AccountConfig changed = *account;
    // rfc2833 turns into sipInfo; sipInfo or any other transport turns into rfc2833.
    changed.dtmfTransport = changed.dtmfTransport == core::DtmfTransport::rfc2833 ? core::DtmfTransport::sipInfo
                                                                                   : core::DtmfTransport::rfc2833;
    core::upsert(copy, changed);
    request(std::move(copy));
}

void ConsoleKeys::switchExpiry() {
    core::StoredConfiguration copy = targets_.settings.wanted();
    const auto stored = std::find_if(copy.accounts.begin(), copy.accounts.end(),
                                     [&](const core::AccountConfig& a) { return a.id == targets_.account.id; });
    // A run account not yet stored is taken from targets_.account, and upsert receives it with the
    // new expiry.
    core::AccountConfig changed = stored == copy.accounts.end() ? targets_.account : *stored;
    using std::chrono::seconds;
    // 300 s becomes 600 s and every other value becomes 300 s, e.g. 3600 s goes to 300 s.
    changed.expirySeconds = changed.expirySeconds == seconds(300) ? seconds(600) : seconds(300);
    core::upsert(copy, changed);
    request(std::move(copy));
}

}  // namespace kelvane::cli
