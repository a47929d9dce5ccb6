/*
 * Picks the file the phone rings with, and starts or stops that ring as the set of calls changes.
 * ringFile resolves a choice to a bundled tone, the user's own file, or the shipped default.
 * RunRing::follow keeps a flag saying whether it is ringing, and it calls its start or stop
 * callback only when that flag flips.
 */
#include "kelvane/cli/run/ring.h"

#include "kelvane/core/audio/ringtones.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"

namespace kelvane::cli {

std::filesystem::path ringFile(const core::RingtoneChoice& choice, const std::filesystem::path& sounds) {
    const std::filesystem::path shippedDefault =
        sounds / std::string(core::bundledRingtoneFile(core::defaultRingtone()));
    // A bundled name takes precedence over a file. A choice with neither also goes through the
    // bundled lookup, and any name the lookup does not know gives the shipped default.
    if (!choice.bundled.empty() || choice.file.empty()) {
        const std::string_view named = core::bundledRingtoneFile(choice.bundled);
        return named.empty() ? shippedDefault : sounds / std::string(named);
    }
    const std::filesystem::path own = core::fromUtf8(choice.file);
    // The user's own file is used only when inspection finds no fault with it; otherwise a warning
    // is logged and the default plays.
    if (core::inspectRingtoneFile(own) == core::RingtoneFault::none) return own;
    core::Logger::instance().log(
        core::LogLevel::warning, "cli",
        "the chosen ring cannot be played, so the phone rings with its own: " + choice.file);
    return shippedDefault;
}

RunRing::RunRing(Start start, Stop stop, std::filesystem::path sounds)
    : start_(std::move(start)), stop_(std::move(stop)), sounds_(std::move(sounds)) {}

void RunRing::follow(std::span<const core::CallInfo> calls, const core::RingtoneChoice& choice) {
    const bool wanted = core::continuousTone(calls) == core::CallTone::ringing;
    // Only a change acts, so repeated updates while it is already ringing do not restart the tone.
    if (wanted == ringing_) return;
    ringing_ = wanted;
    if (!wanted) {
        stop_();
        return;
    }
    // The true asks for the tone to loop until the stop callback is called.
    start_(core::readablePath(ringFile(choice, sounds_)), true, core::toneOutput(core::CallTone::ringing),
           core::toneLevel(core::CallTone::ringing));
}

}  // namespace kelvane::cli
