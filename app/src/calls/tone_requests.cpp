/*
 * Turns tone requests into work posted through post_, which starts or stops a sound. All posted
 * closures share the sequence_ counter, and a toneWanted closure acts only if no later toneWanted
 * has been made by the time it runs. The redial and key-press sounds are one-shot plays that
 * neither read nor bump the counter. Each callback is checked when the posted work runs, so a
 * missing one does nothing.
 */
#include "kelvane/app/calls/tone_requests.h"

#include <utility>

#include "kelvane/ui/sounds/sound_files.h"

namespace kelvane::ui {

namespace {

// The ring goes to the ringer at the ring volume; every other sound to the speakers at the call volume.
core::ToneOutput outputFor(CallViewModel::Tone tone) {
    return tone == CallViewModel::Tone::Ringtone ? core::ToneOutput::ringer : core::ToneOutput::speakers;
}

core::ToneLevel levelFor(CallViewModel::Tone tone) {
    return tone == CallViewModel::Tone::Ringtone ? core::ToneLevel::ring : core::ToneLevel::notifications;
}

}  // namespace

ToneRequests::ToneRequests(Post post, StartTone startTone, StopTone stopTone, Ringtone ringtone)
    : post_(std::move(post)),
      startTone_(std::move(startTone)),
      stopTone_(std::move(stopTone)),
      ringtone_(std::move(ringtone)) {}

void ToneRequests::toneWanted(CallViewModel::Tone tone) {
    const std::string file = toneSoundFile(tone, ringtone_ ? ringtone_() : core::RingtoneChoice{});
    // The counter is bumped before post_ is checked, so even a request that posts nothing cancels
    // earlier queued ones. Example: toneWanted(A) posts number 1 and toneWanted(B) posts 2; when 1
    // runs the counter reads 2, so A never starts.
    const std::uint64_t number = ++*sequence_;
    if (!post_) return;
    // An empty file means the tone has no sound, and the current one is stopped instead.
    if (file.empty()) {
        post_([stop = stopTone_, sequence = sequence_, number] {
            if (sequence->load() == number && stop) stop();
        });
        return;
    }
    post_([start = startTone_, sequence = sequence_, number, file, looping = toneRepeats(tone),
           output = outputFor(tone), level = levelFor(tone)] {
        if (sequence->load() == number && start) start(file, looping, output, level);
    });
}

void ToneRequests::redialGotThrough() {
    // Played once without looping and outside the sequence, so a pending toneWanted is not
    // cancelled by it.
    const std::string file = toneSoundFile(CallViewModel::Tone::AutoAnswered, core::RingtoneChoice{});
    if (file.empty() || !post_) return;
    post_([start = startTone_, file] {
        if (start) start(file, false, core::ToneOutput::ringer, core::ToneLevel::notifications);
    });
}

void ToneRequests::dtmfPressed(const QString& key) {
    // The first character in Latin-1; an empty text has none, so plays nothing.
    const std::string file = key.isEmpty() ? std::string() : dtmfSoundFile(QChar::fromLatin1(key.toLatin1().at(0)));
    if (file.empty() || !post_) return;
    post_([start = startTone_, file] {
        if (start) start(file, false, core::ToneOutput::speakers, core::ToneLevel::notifications);
    });
}

}  // namespace kelvane::ui
