#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kelvane/core/audio/audio_backend.h"
#include "kelvane/core/audio/codec_backend.h"
#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/calls/redial.h"
#include "kelvane/core/lines/engine.h"
#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/core/settings/settings_sink.h"

namespace kelvane::ui {

class IAutostart;
class IMenuEntry;

// What the sink reports after every audio change.
struct AudioReport {
    std::vector<core::AudioDeviceInfo> devices;  // the ones worth offering, in the backend's order
    core::AudioSettings audio;                   // in force
    core::AudioApplyResult outcome;              // of the last application

    bool operator==(const AudioReport&) const = default;
};

// What the sink reports after every call-settings change.
struct CodecReport {
    std::vector<core::CodecInfo> codecs;       // as the backend offers them
    std::vector<core::CodecChoice> applied;    // the plan just put into effect
    core::CallSettings calls;                  // as requested

    bool operator==(const CodecReport&) const = default;
};

// The graphical program's settings sink: sound devices, codecs, call settings and accounts go to the
// telephone; every other settings group to whoever claimed it. It holds nothing back (the controller
// decides what waits) and tells its listeners after each step. One thread at a time; no lock.
class ShellSettingsSink final : public core::ISettingsSink {
public:
    template <typename T>
    using Listener = std::function<void(T)>;
    using GroupHandler = std::function<void(const std::string&)>;

    // The backends, engine and controllers are borrowed and must outlive the sink.
    ShellSettingsSink(core::IAudioDeviceBackend& deviceBackend, core::ICodecBackend& codecBackend,
                      core::Engine& engine, core::CallController& callController,
                      core::RedialController& redialController, Listener<AudioReport> audioListener,
                      Listener<CodecReport> codecListener, Listener<core::AppearanceSettings> appearanceListener,
                      std::function<void(const core::AccountConfig&)> accountListener,
                      Listener<core::StartupSettings> startupListener, IAutostart* autostartEntry,
                      Listener<core::HotkeySettings> hotkeysListener);
    // Hands the device backend empty callbacks, so a late device event cannot reach a destroyed sink.
    ~ShellSettingsSink() override;
    ShellSettingsSink(const ShellSettingsSink&) = delete;
    ShellSettingsSink& operator=(const ShellSettingsSink&) = delete;

    void applyAudio(const core::AudioSettings& audio) override;
    void applyRingtone(const core::RingtoneChoice& ringtone) override;
    void applyVolumes(const core::Volumes& volumes) override;
    void applyCalls(const core::CallSettings& calls) override;
    void applyAccount(const core::AccountConfig& account) override;
    // Only the id is known here: the listener hears an account holding only the id.
    void forgetAccount(const std::string& accountId) override;
    void forgetRemovedAccount(const core::AccountConfig& account) override;
    void applyOwned(const std::string& group, const std::string& text) override;

    // A non-empty handler replaces any earlier claim on the name; an empty one withdraws the claim.
    void claimGroup(std::string name, GroupHandler handler);

    void setButtonsListener(Listener<core::ButtonSettings> listener) { buttonsListener_ = std::move(listener); }
    void setApiListener(Listener<core::ApiSettings> listener) { apiListener_ = std::move(listener); }
    void setUpdatesListener(Listener<core::UpdateSettings> listener) { updatesListener_ = std::move(listener); }
    void setRecordingListener(Listener<core::RecordingSettings> listener) {
        recordingListener_ = std::move(listener);
    }
    void setWebhooksListener(Listener<core::WebhookSettings> listener) { webhooksListener_ = std::move(listener); }
    // Null: no applications-menu entry on this desktop.
    void setMenuEntryWriter(IMenuEntry* writer) { menuEntryWriter_ = writer; }
    void setDiagnosticsListener(Listener<core::DiagnosticsSettings> listener) {
        diagnosticsListener_ = std::move(listener);
    }

    void applyButtons(const core::ButtonSettings& settings);
    void applyAppearance(const core::AppearanceSettings& settings);
    void applyStartup(const core::StartupSettings& settings);
    void applyHotkeys(const core::HotkeySettings& settings);
    void applyDiagnostics(const core::DiagnosticsSettings& settings);
    void applyWebhooks(const core::WebhookSettings& settings);
    void applyRecording(const core::RecordingSettings& settings);
    void applyApi(const core::ApiSettings& settings);
    void applyUpdates(const core::UpdateSettings& settings);

    // Applies only when the settings differ from the last applied ones, or after `forgetAudio`.
    void applyAudioIfChanged(const core::AudioSettings& audio);
    void forgetAudio() { audioApplied_ = false; }
    // The device list changed: re-applies when a role's standing or a followed default moved, else reports.
    void reconsiderDevices();

private:
    void reportAudio();

    std::map<std::string, GroupHandler> handlers_;
    core::IAudioDeviceBackend& deviceBackend_;
    core::ICodecBackend& codecBackend_;
    core::Engine& engine_;
    core::CallController& callController_;
    core::RedialController& redialController_;
    Listener<core::ButtonSettings> buttonsListener_;
    Listener<AudioReport> audioListener_;
    Listener<CodecReport> codecListener_;
    Listener<core::AppearanceSettings> appearanceListener_;
    Listener<core::StartupSettings> startupListener_;
    IAutostart* autostartEntry_;
    IMenuEntry* menuEntryWriter_ = nullptr;
    Listener<core::HotkeySettings> hotkeysListener_;
    Listener<core::DiagnosticsSettings> diagnosticsListener_;
    Listener<core::WebhookSettings> webhooksListener_;
    Listener<core::RecordingSettings> recordingListener_;
    Listener<core::ApiSettings> apiListener_;
    Listener<core::UpdateSettings> updatesListener_;
    std::function<void(const core::AccountConfig&)> accountListener_;
    std::vector<core::AudioDeviceInfo> devices_;
    core::AudioSettings wantedAudio_;
    core::AudioApplyResult outcome_;
    std::string defaultCapture_;
    std::string defaultPlayback_;
    core::AudioSettings appliedAudio_;
    bool audioApplied_ = false;
};

}  // namespace kelvane::ui
