/*
 * Turns single key presses into call and settings actions and prints audio levels about once a
 * second. pass is meant to run repeatedly: it takes at most one key, hands it to press, then lets
 * levelLine decide whether to print. Settings keys are tried first, so they work with no call; the
 * other keys act only on the current call, and, except q, only while it is active.
 */
#include "kelvane/cli/keys/console_keys.h"

#include "kelvane/cli/keys/recording_lines.h"
#include "kelvane/core/calls/dialling.h"

namespace kelvane::cli {
namespace {

constexpr std::string_view kKeyLine =
    "  keys: 0-9 * # dial, h hold/resume, m mute, r record, q hang up, S settings, D devices, M microphone, "
    "R ringer, L level, C codecs, X dtmf, E expiry";

}  // namespace

ConsoleKeys::ConsoleKeys(IKeyboard& keyboard, KeyTargets targets, std::ostream& out, Clock::time_point start)
    : keyboard_(keyboard), targets_(std::move(targets)), out_(out), nextLevels_(start) {}

void ConsoleKeys::pass(Clock::time_point now) {
    if (const auto key = keyboard_.poll()) press(*key);
    levelLine(now);
}

void ConsoleKeys::press(char key) {
    if (handleSettingsKey(key)) return;
    const auto call = targets_.calls.current();
    if (!call) return;
    if (call->state == core::CallState::active) {
        callKey(key, *call);
        return;
    }
    // q ends a call that is not answered yet as well: a caller ringing here is declined (603), a call
    // ringing out is cancelled.
    if (key != 'q' || call->state == core::CallState::ended) return;
    if (call->state == core::CallState::ringingIn)
        targets_.calls.reject(call->id);
    else
        targets_.calls.hangUp(call->id);
}

void ConsoleKeys::callKey(char key, const core::CallInfo& call) {
    auto& calls = targets_.calls;
    switch (key) {
        // Merges every conference candidate into one conference; with no candidates nothing
        // happens.
        case 'c': {
            std::vector<std::string> ids;
            for (const auto& candidate : calls.conferenceCandidates()) ids.push_back(candidate.id);
            if (!ids.empty()) calls.merge(ids);
            return;
        }
        case 'h':
            if (call.held)
                calls.activate(call.id);
            else
                calls.hold(call.id);
            return;
        case 'm': calls.setMuted(call.id, !call.muted); return;
        case 'q': calls.hangUp(call.id); return;
        // r toggles: a recording running for this call is stopped and reported, otherwise one
        // starts with the settings in effect.
        case 'r':
            if (targets_.recordings.recording(call.id))
                stopRecording(call.id, targets_.recordings, out_);
            else
                startRecording(call, targets_.settings.inEffect(), targets_.account, calls, targets_.recordings,
                               out_);
            return;
        case 's': calls.split(call.id); return;
        case 't':
            if (targets_.transferTo.empty())
                out_ << "  nothing to transfer to; pass --transfer-to\n" << std::flush;
            else
                calls.transferBlind(call.id, core::dialTarget(targets_.transferTo, targets_.account));
            return;
        default: break;
    }
    // Keys not handled above fall through to here; only DTMF digits go on, anything else is
    // dropped without a message.
    if (!core::isDtmfDigit(key)) return;
    calls.sendDtmf(call.id, key);
    // sendDtmf is called in every case; the printed line only reports the digit as not sent when
    // the call is held by either side or in a conference.
    if (call.held || call.heldByThem || call.inConference)
        out_ << "  " << key << " not sent: the call is on hold\n";
    else
        out_ << "  sent " << key << '\n';
    out_.flush();
}

void ConsoleKeys::levelLine(Clock::time_point now) {
    const auto call = targets_.calls.current();
    const bool talking = call && call->state == core::CallState::active;
    // Nothing prints unless the meter is on or a call is active, and never before nextLevels_,
    // which starts at the construction time.
    if (!(meter_ || talking) || now < nextLevels_) return;
    // The next deadline counts from now, not from the old deadline, so after a long gap one line
    // prints instead of a burst.
    nextLevels_ = now + std::chrono::seconds(1);
    if (keyboard_.interactive() && !keyLineShown_) {
        out_ << kKeyLine << '\n';
        keyLineShown_ = true;
    }
    if (const auto levels = targets_.audio.audioLevels())
        out_ << "  mic " << levels->microphone << "/255, speaker " << levels->speaker << "/255\n";
    out_.flush();
}

}  // namespace kelvane::cli
