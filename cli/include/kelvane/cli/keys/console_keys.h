#pragma once

#include <chrono>
#include <ostream>
#include <string>

#include "kelvane/cli/keys/keyboard.h"
#include "kelvane/core/audio/audio_backend.h"
#include "kelvane/core/audio/codec_backend.h"
#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/settings_controller.h"

namespace kelvane::cli {

// What the keys act on; all of it belongs to the run and outlives the keys.
struct KeyTargets {
    core::SettingsController& settings;
    core::IAudioDeviceBackend& audio;
    core::ICodecBackend& codecs;
    core::CallController& calls;
    core::RecordingController& recordings;
    const core::AccountConfig& account;  // the run's own account
    std::string transferTo;              // empty: t has nowhere to transfer to
};

// A run's single-key control and its level line. Lower-case keys and DTMF digits act on the current
// call while it is active, and q also ends it while it rings; upper-case keys show and change the settings, which last until the run ends
// and are never written to the settings document. Runs on the run's loop thread, between its turns.
class ConsoleKeys {
public:
    using Clock = std::chrono::steady_clock;

    // The first level line is due at `start`, the moment the loop starts.
    ConsoleKeys(IKeyboard& keyboard, KeyTargets targets, std::ostream& out, Clock::time_point start);

    // One pass of the loop: a waiting key carried out, then the level line when it is due.
    void pass(Clock::time_point now);

    // One key as if it had been pressed.
    void press(char key);
    // S, D, M, R, L, C, X and E, with or without a call; false for any other key.
    bool handleSettingsKey(char key);

    bool metering() const { return meter_; }

private:
    void callKey(char key, const core::CallInfo& call);
    void levelLine(Clock::time_point now);

    // The settings keys.
    void showSettings();
    void nextDevice(bool microphone);
    void switchMeter();
    void nextCodec();
    void switchDtmf();
    void switchExpiry();
    // Hands the edited copy to the settings controller and shows what it did.
    void request(core::StoredConfiguration copy);

    IKeyboard& keyboard_;
    KeyTargets targets_;
    std::ostream& out_;
    bool meter_ = false;
    bool keyLineShown_ = false;
    Clock::time_point nextLevels_;
};

}  // namespace kelvane::cli
