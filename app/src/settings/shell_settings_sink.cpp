/*
 * Applies settings to the running program. Audio goes to the device backend and the call
 * controller, call settings go to the codec backend and the redial and call controllers, and
 * accounts go to the engine. Other groups arrive as text and are routed through a name-to-handler
 * table, which the constructor fills with parsers for nine groups. Each applied group is then
 * passed to its listener, and unset listeners are skipped. Audio keeps the wanted settings
 * (updated by ringtone and volume calls), the settings of the last full apply, that apply's
 * outcome and the system defaults seen then; reconsiderDevices compares against these when the
 * device list changes.
 */
#include "kelvane/app/settings/shell_settings_sink.h"

#include <utility>

#include "kelvane/core/audio/audio_devices.h"
#include "kelvane/core/audio/codecs.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/recording/consent.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/services/webhook_dispatcher.h"
#include "kelvane/ui/integration/autostart.h"
#include "kelvane/ui/integration/menu_entry.h"

namespace kelvane::ui {

namespace {

void shellSettingsSinkLog(core::LogLevel level, const std::string& message) { core::Logger::instance().log(level, "ui", message); }

const char* onOff(bool on) { return on ? "on" : "off"; }

// Calls the listener only when one is set, so an unset listener just drops the value.
template <typename T>
void tell(const std::function<void(T)>& listener, const T& value) {
    if (listener) listener(value);
}

}  // namespace

ShellSettingsSink::ShellSettingsSink(core::IAudioDeviceBackend& deviceBackend, core::ICodecBackend& codecBackend,
                                     core::Engine& engine, core::CallController& callController,
                                     core::RedialController& redialController,
                                     Listener<AudioReport> audioListener, Listener<CodecReport> codecListener,
                                     Listener<core::AppearanceSettings> appearanceListener,
                                     std::function<void(const core::AccountConfig&)> accountListener,
                                     Listener<core::StartupSettings> startupListener, IAutostart* autostartEntry,
                                     Listener<core::HotkeySettings> hotkeysListener)
    : deviceBackend_(deviceBackend),
      codecBackend_(codecBackend),
      engine_(engine),
      callController_(callController),
      redialController_(redialController),
      audioListener_(std::move(audioListener)),
      codecListener_(std::move(codecListener)),
      appearanceListener_(std::move(appearanceListener)),
      startupListener_(std::move(startupListener)),
      autostartEntry_(autostartEntry),
      hotkeysListener_(std::move(hotkeysListener)),
      accountListener_(std::move(accountListener)) {
    // Losing a device reruns the full apply with the wanted settings. Both backend callbacks
    // capture this, which is why the destructor clears them.
    deviceBackend_.setDeviceLostCallback([this](core::DeviceRole) { applyAudio(wantedAudio_); });
    deviceBackend_.setDevicesChangedCallback([this] { reconsiderDevices(); });
    // Each group parses its text and applies it. A later claimGroup with the same name replaces
    // the handler, and an empty handler removes it.
    claimGroup("buttons", [this](const std::string& text) { applyButtons(core::buttonsFrom(text)); });
    claimGroup("appearance", [this](const std::string& text) { applyAppearance(core::appearanceFrom(text)); });
    claimGroup("startup", [this](const std::string& text) { applyStartup(core::startupFrom(text)); });
    claimGroup("hotkeys", [this](const std::string& text) { applyHotkeys(core::hotkeysFrom(text)); });
    claimGroup("diagnostics", [this](const std::string& text) { applyDiagnostics(core::diagnosticsFrom(text)); });
    claimGroup("webhooks", [this](const std::string& text) { applyWebhooks(core::webhooksFrom(text)); });
    claimGroup("recording", [this](const std::string& text) { applyRecording(core::recordingFrom(text)); });
    claimGroup("api", [this](const std::string& text) { applyApi(core::apiFrom(text)); });
    claimGroup("updates", [this](const std::string& text) { applyUpdates(core::updatesFrom(text)); });
}

// Clears the callbacks that capture this, so the backend cannot call into a destroyed sink.
ShellSettingsSink::~ShellSettingsSink() {
    deviceBackend_.setDeviceLostCallback({});
    deviceBackend_.setDevicesChangedCallback({});
}

void ShellSettingsSink::applyAudio(const core::AudioSettings& audio) {
    // A copy first: a device-lost callback hands in our own member.
    const core::AudioSettings settings = audio;
    // Wanted and applied both become this full set. audioApplied_ gives applyAudioIfChanged a
    // baseline and lets reconsiderDevices compare defaults.
    wantedAudio_ = settings;
    appliedAudio_ = settings;
    audioApplied_ = true;
    outcome_ = deviceBackend_.applyAudio(settings);
    // The system defaults are recorded at apply time so reconsiderDevices can tell whether they
    // have since moved.
    defaultCapture_ = deviceBackend_.systemDefaultDevice(core::DeviceRole::capture);
    defaultPlayback_ = deviceBackend_.systemDefaultDevice(core::DeviceRole::playback);
    callController_.audioDeviceChanged();
    deviceBackend_.applyVolumes(settings.volumes);
    // The device list is fetched here only when it is still empty; afterwards reconsiderDevices
    // refreshes it.
    if (devices_.empty()) devices_ = deviceBackend_.devices();
    reportAudio();
}

// Ringtone and volume changes update only the wanted settings, with no full device apply, and
// leave appliedAudio_ as it was.
void ShellSettingsSink::applyRingtone(const core::RingtoneChoice& ringtone) {
    wantedAudio_.ringtone = ringtone;
    reportAudio();
}

void ShellSettingsSink::applyVolumes(const core::Volumes& volumes) {
    wantedAudio_.volumes = volumes;
    deviceBackend_.applyVolumes(volumes);
    reportAudio();
}

// The listener sees only the devices worth offering. The log compares that count with the full
// list, for example offering 3 of 5 sound devices.
void ShellSettingsSink::reportAudio() {
    if (!audioListener_) return;
    AudioReport report{core::devicesWorthOffering(devices_), wantedAudio_, outcome_};
    shellSettingsSinkLog(core::LogLevel::debug, "offering " + std::to_string(report.devices.size()) + " of " +
                                   std::to_string(devices_.size()) + " sound devices");
    audioListener_(std::move(report));
}

// Re-plans the device choice against the fresh list. It reapplies fully only when a default in use
// has moved or the plan differs; otherwise it just re-reports, so the offered list stays current.
void ShellSettingsSink::reconsiderDevices() {
    devices_ = deviceBackend_.devices();
    core::AudioApplyResult fresh;
    fresh.microphone = core::chooseDevice(wantedAudio_.microphone, devices_, core::DeviceRole::capture);
    fresh.speakers = core::chooseDevice(wantedAudio_.speakers, devices_, core::DeviceRole::playback);
    fresh = core::planRinger(wantedAudio_.ringer, devices_, fresh);

    // A default has moved when a role that currently follows the system default now sees a
    // different default device than at the last apply. This is checked only after a first apply,
    // because applyAudio is the only place the stored defaults are set. Capture is checked first,
    // and playback only if capture shows no move.
    bool defaultMoved = false;
    if (audioApplied_) {
        using core::DeviceUse;
        if (outcome_.microphone.use == DeviceUse::systemDefault &&
            deviceBackend_.systemDefaultDevice(core::DeviceRole::capture) != defaultCapture_)
            defaultMoved = true;
        else if ((outcome_.speakers.use == DeviceUse::systemDefault ||
                  outcome_.ringer.use == DeviceUse::systemDefault) &&
                 deviceBackend_.systemDefaultDevice(core::DeviceRole::playback) != defaultPlayback_)
            defaultMoved = true;
    }
    // The standing plan has moved when any role would use a different kind of device, or when the
    // ringer would change between having its own device and sharing one.
    const bool standingMoved = fresh.microphone.use != outcome_.microphone.use ||
                               fresh.speakers.use != outcome_.speakers.use ||
                               fresh.ringer.use != outcome_.ringer.use ||
                               fresh.ringerOnItsOwn != outcome_.ringerOnItsOwn;
    if (defaultMoved || standingMoved)
        applyAudio(wantedAudio_);
    else
        reportAudio();
}

// Skips the apply only when an earlier full apply used equal settings. The first call always
// applies.
void ShellSettingsSink::applyAudioIfChanged(const core::AudioSettings& audio) {
    if (audioApplied_ && audio == appliedAudio_) return;
    applyAudio(audio);
}

void ShellSettingsSink::applyCalls(const core::CallSettings& calls) {
    const std::vector<core::CodecInfo> available = codecBackend_.codecs();
    const std::vector<core::CodecChoice> plan = core::planCodecs(calls.codecs, available);
    codecBackend_.applyCodecs(plan);
    core::RedialPolicy policy;
    // Seconds and minutes are widened to 64 bits before scaling, so 30 s becomes 30000 ms and 5
    // min becomes 300000 ms without int overflow.
    policy.interval = std::chrono::milliseconds(static_cast<std::int64_t>(calls.redialIntervalSeconds) * 1000);
    policy.giveUpAfter = std::chrono::milliseconds(static_cast<std::int64_t>(calls.redialGiveUpMinutes) * 60000);
    redialController_.setPolicy(policy);
    callController_.setCallWaiting(calls.callWaiting);
    // The report carries the codecs the backend offered and the plan chosen from them, alongside
    // the requested settings.
    if (codecListener_) codecListener_(CodecReport{available, plan, calls});
}

// Validation comes before any change, so a refused account leaves the call policy and registration
// as they were. A disabled account still has its call policy set, but it is only stopped and is
// not added to the engine here.
void ShellSettingsSink::applyAccount(const core::AccountConfig& account) {
    static const std::string refused = "the settings hold an account the engine will not take: ";
    if (const auto problem = core::validate(account); problem != core::ConfigProblem::none) {
        shellSettingsSinkLog(core::LogLevel::warning, refused + std::string(core::toString(problem)));
        return;
    }
    callController_.setAccountPolicy(account.id, core::callPolicyFor(account));
    if (!account.enabled) {
        engine_.stopRegistration(account.id);
        return;
    }
    if (const auto problem = engine_.addAccount(account); problem != core::ConfigProblem::none) {
        shellSettingsSinkLog(core::LogLevel::warning, refused + std::string(core::toString(problem)));
        return;
    }
    engine_.startRegistration(account.id);
}

// Builds an account that holds only the id, so the removal path is shared; the listener therefore
// receives an account with just its id set.
void ShellSettingsSink::forgetAccount(const std::string& accountId) {
    core::AccountConfig account;
    account.id = accountId;
    forgetRemovedAccount(account);
}

// Registration is stopped before the account is removed; then its call policy is dropped and the
// listener is told.
void ShellSettingsSink::forgetRemovedAccount(const core::AccountConfig& account) {
    engine_.stopRegistration(account.id);
    engine_.removeAccount(account.id);
    callController_.forgetAccountPolicy(account.id);
    if (accountListener_) accountListener_(account);
}

// A group that no handler has claimed is logged and left untouched.
void ShellSettingsSink::applyOwned(const std::string& group, const std::string& text) {
    const auto found = handlers_.find(group);
    if (found == handlers_.end()) {
        shellSettingsSinkLog(core::LogLevel::debug, "no plugin has claimed the settings group '" + group + "'; it is kept as it is");
        return;
    }
    shellSettingsSinkLog(core::LogLevel::debug, "settings group '" + group + "' to whoever claimed it");
    // A copy: the handler may withdraw its own claim.
    const GroupHandler handler = found->second;
    handler(text);
}

// A non-empty handler replaces any earlier one of the same name; an empty handler withdraws the
// claim.
void ShellSettingsSink::claimGroup(std::string name, GroupHandler handler) {
    if (handler)
        handlers_[std::move(name)] = std::move(handler);
    else
        handlers_.erase(name);
}

void ShellSettingsSink::applyButtons(const core::ButtonSettings& settings) { tell(buttonsListener_, settings); }

void ShellSettingsSink::applyAppearance(const core::AppearanceSettings& settings) {
    shellSettingsSinkLog(core::LogLevel::debug, "appearance: language " + (settings.language.empty() ? "(system)" : settings.language) +
                                   ", theme " + std::string(core::toString(settings.theme)));
    tell(appearanceListener_, settings);
}

void ShellSettingsSink::applyStartup(const core::StartupSettings& settings) {
    shellSettingsSinkLog(core::LogLevel::debug, std::string("startup: close to tray ") + onOff(settings.closeToTray) + ", autostart " +
                                   onOff(settings.autostart) + ", start minimised " + onOff(settings.startMinimised));
    // Autostart is rewritten on every apply, either enabled with the start-minimised flag or
    // disabled. A failure is only logged and does not stop the rest.
    if (autostartEntry_) {
        const bool written =
            settings.autostart ? autostartEntry_->enable(settings.startMinimised) : autostartEntry_->disable();
        if (!written)
            shellSettingsSinkLog(core::LogLevel::warning, "the session's autostart entry could not be written; see the message above");
    }
    // notAsked leaves the menu entry untouched, wanted installs it, and any other value removes
    // it.
    if (menuEntryWriter_ && settings.menuEntry != core::MenuEntry::notAsked) {
        const bool written = settings.menuEntry == core::MenuEntry::wanted ? menuEntryWriter_->install()
                                                                           : menuEntryWriter_->remove();
        if (!written)
            shellSettingsSinkLog(core::LogLevel::warning, "the applications menu entry could not be written; see the message above");
    }
    tell(startupListener_, settings);
}

void ShellSettingsSink::applyHotkeys(const core::HotkeySettings& settings) {
    shellSettingsSinkLog(core::LogLevel::debug, "hotkeys: " + std::to_string(settings.hotkeys.size()) + " bound");
    tell(hotkeysListener_, settings);
}

void ShellSettingsSink::applyDiagnostics(const core::DiagnosticsSettings& settings) {
    auto& logger = core::Logger::instance();
    // A level chosen by the environment overrides the stored one, yet the confirmation line below
    // is logged at the stored level.
    logger.setLevel(core::logLevelFromEnvironment().value_or(settings.level));
    // The log sink is rebuilt on each apply from the default log file and the system-log flag.
    logger.setSink(core::makeSink(core::defaultLogFile(), settings.systemLog));
    logger.log(settings.level, "ui", "logging at " + std::string(core::toString(settings.level)));
    tell(diagnosticsListener_, settings);
}

void ShellSettingsSink::applyWebhooks(const core::WebhookSettings& settings) {
    // Only scheme, host, port and path: a user-info or a query may carry a secret.
    shellSettingsSinkLog(core::LogLevel::info, settings.enabled ? "webhooks to " + core::addressForLog(settings.url) : "webhooks off");
    tell(webhooksListener_, settings);
}

void ShellSettingsSink::applyRecording(const core::RecordingSettings& settings) {
    shellSettingsSinkLog(core::LogLevel::info, "recording " + std::string(core::toString(settings.policy)) + ", consent " +
                                  std::string(core::toString(settings.consent)));
    tell(recordingListener_, settings);
}

void ShellSettingsSink::applyApi(const core::ApiSettings& settings) { tell(apiListener_, settings); }

void ShellSettingsSink::applyUpdates(const core::UpdateSettings& settings) { tell(updatesListener_, settings); }

}  // namespace kelvane::ui
