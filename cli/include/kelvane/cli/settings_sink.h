#pragma once

#include <iosfwd>
#include <string>

#include "kelvane/core/audio/audio_backend.h"
#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/lines/engine.h"
#include "kelvane/core/settings/settings_sink.h"

namespace kelvane::cli {

// A run's settings sink: devices and volumes go to the sound-device side of the SIP backend, accounts
// to the registration engine and the call controller, and every change applied is reported as an
// indented line. Nothing is written to the settings document. Runs on the event loop's thread.
class CliSettingsSink final : public core::ISettingsSink {
public:
    // All three must outlive the sink; `out` too.
    CliSettingsSink(core::Engine& engine, core::CallController& calls, core::IAudioDeviceBackend& audio,
                    std::ostream& out);
    // Reports on standard output.
    CliSettingsSink(core::Engine& engine, core::CallController& calls, core::IAudioDeviceBackend& audio);

    void applyAudio(const core::AudioSettings& audio) override;
    void applyRingtone(const core::RingtoneChoice& ringtone) override;
    void applyVolumes(const core::Volumes& volumes) override;
    void applyCalls(const core::CallSettings& calls) override;
    void applyAccount(const core::AccountConfig& account) override;
    void forgetAccount(const std::string& accountId) override;
    void applyOwned(const std::string& group, const std::string& text) override;

    // For the SIP backend's device-lost callback: says which side stopped and chooses the devices again.
    void deviceLost(core::DeviceRole role);

    // The last audio settings applied, with the ringtone and volumes applied since; the defaults until
    // the first change, while the backend keeps what it chose at start-up.
    const core::AudioSettings& appliedAudio() const { return applied_; }

private:
    void line(const std::string& text);

    core::Engine& engine_;
    core::CallController& calls_;
    core::IAudioDeviceBackend& audio_;
    std::ostream& out_;
    core::AudioSettings applied_;
};

}  // namespace kelvane::cli
