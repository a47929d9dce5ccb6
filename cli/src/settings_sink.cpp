/*
 * CliSettingsSink applies settings changes to the engine, the call controller and the audio
 * backend, and reports each outcome as an indented line on its output stream. The last audio
 * settings it was given are kept in applied_. applyAudio, applyRingtone and applyVolumes each
 * update applied_, so deviceLost can apply the whole set again when a device stops working. An
 * account change is validated first, then goes to the controller's policy table and to the
 * engine's registration. A switched-off account stops registering but stays in the engine, while a
 * forgotten one is stopped, removed and loses its policy.
 */
#include "kelvane/cli/settings_sink.h"

#include <iostream>

#include "kelvane/cli/common/printable.h"
#include "kelvane/cli/settings_texts.h"
#include "kelvane/core/lines/accounts.h"

namespace kelvane::cli {

CliSettingsSink::CliSettingsSink(core::Engine& engine, core::CallController& calls,
                                 core::IAudioDeviceBackend& audio, std::ostream& out)
    : engine_(engine), calls_(calls), audio_(audio), out_(out) {}

// Delegates to the stream constructor, with standard output as the report stream.
CliSettingsSink::CliSettingsSink(core::Engine& engine, core::CallController& calls,
                                 core::IAudioDeviceBackend& audio)
    : CliSettingsSink(engine, calls, audio, std::cout) {}

void CliSettingsSink::line(const std::string& text) {
    // Flushing after every line makes each report appear at once, even when other output is
    // written between them.
    out_ << text << '\n' << std::flush;
}

void CliSettingsSink::applyAudio(const core::AudioSettings& audio) {
    // The requested settings are stored, not the devices the backend ended up using, so a later
    // deviceLost asks again for the same devices.
    applied_ = audio;
    const core::AudioApplyResult result = audio_.applyAudio(audio);
    calls_.audioDeviceChanged();
    // Volumes are set only after the device switch and the controller's notification, from the
    // same settings that chose the devices.
    audio_.applyVolumes(audio.volumes);
    line("  microphone " + selectionText(result.microphone));
    line("  speakers   " + selectionText(result.speakers));
    // The suffix tells whether the ringer plays on a device of its own or shares the speakers.
    line("  ringer     " + selectionText(result.ringer) +
         (result.ringerOnItsOwn ? " [own device]" : " [with the speakers]"));
}

void CliSettingsSink::applyRingtone(const core::RingtoneChoice& ringtone) {
    applied_.ringtone = ringtone;
    // A bundled name wins over a file, and when both are empty the empty bundled name is printed;
    // for example, bundled "" with file "a.wav" shows the file.
    const bool byName = !ringtone.bundled.empty() || ringtone.file.empty();
    line("  ringtone   " + printable(byName ? ringtone.bundled : ringtone.file));
}

void CliSettingsSink::applyVolumes(const core::Volumes& volumes) {
    applied_.volumes = volumes;
    // Recording the volumes in applied_ means a later device loss restores these levels rather
    // than older ones.
    audio_.applyVolumes(volumes);
    line("  volumes    microphone " + std::to_string(volumes.microphone) + "%, speakers " +
         std::to_string(volumes.speakers) + "%, ring " + std::to_string(volumes.ring) + "%, other " +
         std::to_string(volumes.notifications) + "%");
}

// The codec order, call waiting and redial timing stay as the run started with them.
void CliSettingsSink::applyCalls(const core::CallSettings& calls) {
    // An empty dialAccount is reported as the first account.
    line("  dials on " + (calls.dialAccount.empty() ? std::string("(the first account)") : calls.dialAccount));
}

void CliSettingsSink::applyAccount(const core::AccountConfig& account) {
    // A rejected account changes neither the call controller nor the engine.
    if (const auto problem = core::validate(account); problem != core::ConfigProblem::none) {
        line("  account rejected: " + std::string(core::toString(problem)));
        return;
    }
    // The policy is set before the enabled check, so a switched-off account still gets its new
    // call policy.
    calls_.setAccountPolicy(account.id, core::callPolicyFor(account));
    if (!account.enabled) {
        // Kept in the engine, so switching it on again needs only a new registration.
        engine_.stopRegistration(account.id);
        line("  account " + account.id + " switched off");
        return;
    }
    // The engine can still refuse an account that passed validation, and that refusal is reported
    // the same way.
    if (const auto problem = engine_.addAccount(account); problem != core::ConfigProblem::none) {
        line("  account rejected: " + std::string(core::toString(problem)));
        return;
    }
    // Registration starts only after the engine has accepted the account.
    engine_.startRegistration(account.id);
    line("  account " + account.id + " re-registering, dtmf " + std::string(core::toString(account.dtmfTransport)));
}

void CliSettingsSink::forgetAccount(const std::string& accountId) {
    // Registration is stopped before the account is removed, and the controller's policy is
    // dropped last.
    engine_.stopRegistration(accountId);
    engine_.removeAccount(accountId);
    calls_.forgetAccountPolicy(accountId);
    line("  account " + accountId + " forgotten");
}

void CliSettingsSink::applyOwned(const std::string& group, const std::string& text) {
    // Only reports the change: empty text reads as cleared, anything else as changed.
    line("  " + group + " settings " + (text.empty() ? "cleared" : "changed"));
}

void CliSettingsSink::deviceLost(core::DeviceRole role) {
    line("the " + std::string(core::toString(role)) + " device stopped working");
    // A copy is taken so that applyAudio's argument does not alias the applied_ member it
    // overwrites.
    const core::AudioSettings again = applied_;
    applyAudio(again);
}

}  // namespace kelvane::cli
