#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "kelvane/core/audio/call_tones.h"
#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/settings/config_model.h"

namespace kelvane::cli {

// The file that rings for a ringtone choice: the shipped ringtone it names, found in `sounds`; the
// user's own file when it can ring; otherwise the shipped default, with a warning in the log.
std::filesystem::path ringFile(const core::RingtoneChoice& choice, const std::filesystem::path& sounds);

// A run's ring, as the graphical program's call view asks for one: while some call rings here, the
// ringtone in force loops on the ringer at the ring volume; once none does, it stops. Nothing but the
// ring: no sound is shipped for the ringback or the short call tones. Event loop's thread.
class RunRing {
public:
    using Start = std::function<void(const std::string& file, bool loop, core::ToneOutput output,
                                     core::ToneLevel level)>;
    using Stop = std::function<void()>;

    // `start` and `stop` play and end a tone (the SIP backend's); `sounds` holds the shipped ones.
    RunRing(Start start, Stop stop, std::filesystem::path sounds);

    // After every change of a call, with the ringtone choice in force.
    void follow(std::span<const core::CallInfo> calls, const core::RingtoneChoice& choice);
    bool ringing() const { return ringing_; }

private:
    Start start_;
    Stop stop_;
    std::filesystem::path sounds_;
    bool ringing_ = false;
};

}  // namespace kelvane::cli
