/*
 * Plays recording notices and periodic beeps to a set of call legs through the call audio mix,
 * optionally into the recording of the same key. Each key has one Notice holding its player, its
 * retry or beep timer and its progress callback. playNotice attaches a fresh TonePlayer whose
 * finish is posted back to the loop with a generation number, so a finish from a replaced player
 * is ignored. When no leg is conversing, a notice retries every half second, and a beep re-arms
 * itself every period. stopAnnouncing cancels the timer, closes the player and forgets the key.
 */
#include "sounds/notices.h"

#include <algorithm>

#include "audio/call_audio.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/setting_rules.h"
#include "kelvane/sip/backend/loop_poster.h"
#include "sounds/wave_clip.h"

namespace kelvane::sip {
namespace {

// The wait between attempts while none of the listed calls is conversing.
constexpr std::chrono::milliseconds kRetry{500};

void log(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "sip", message);
}

std::string legs(std::size_t count) {
    return std::to_string(count) + " leg(s)";
}

}  // namespace

void Notices::announceTo(const std::string& key, const std::vector<std::string>& callIds,
                         const std::vector<std::string>& files, bool intoRecording,
                         std::function<void(core::NoticeProgress)> progress) {
    // Any earlier notice or beep under the same key is stopped first, and its progress callback is
    // dropped without being called.
    stopAnnouncing(key);
    Notice& notice = notices_[key];
    notice.progress = std::move(progress);
    notice.intoRecording = intoRecording;
    notice.calls = callIds;
    notice.files = files;
    switch (playNotice(key, callIds, files)) {
        case Played::playing: {
            log(core::LogLevel::info, "playing the recording notice to " + legs(callIds.size()) +
                                          (intoRecording ? ", and into the recording" : ""));
            Notice* playing = noticeFor(key);
            // "started" is reported only after the player has been added to the mix.
            if (playing != nullptr && playing->progress) playing->progress(core::NoticeProgress::started);
            break;
        }
        case Played::nowhere:
            log(core::LogLevel::info,
                "the recording notice has nowhere to play yet: waiting for the conversation to come back");
            waitForAPort(key);
            break;
        case Played::cannot:
            if (Notice* failed = noticeFor(key)) {
                // The callback is moved out and cleared before it runs, so the failure is reported
                // once; the notice stays keyed but silent until stopped.
                auto report = std::move(failed->progress);
                failed->progress = nullptr;
                if (report) report(core::NoticeProgress::failed);
            }
            break;
    }
}

void Notices::beepEvery(const std::string& key, const std::vector<std::string>& callIds, const std::string& beepFile,
                        std::chrono::seconds period, bool intoRecording) {
    // Zero would re-arm on every pass of the loop.
    period = std::max(period, std::chrono::seconds{1});
    // When the same file, period and recording choice are already beeping, only the legs are
    // updated, so the beep's timing is not restarted.
    if (Notice* known = noticeFor(key); known != nullptr && known->beeping && known->beepFile == beepFile &&
                                        known->beepPeriod == period && known->intoRecording == intoRecording) {
        known->calls = callIds;
        return;
    }
    stopAnnouncing(key);
    Notice& notice = notices_[key];
    notice.calls = callIds;
    notice.beepFile = beepFile;
    notice.beepPeriod = period;
    notice.beeping = true;
    notice.intoRecording = intoRecording;
    // A beep that fails to start is still re-armed below, so it is tried again each period.
    if (playNotice(key, callIds, {beepFile}) == Played::playing) {
        log(core::LogLevel::info, "beeping " + legs(callIds.size()) + " every " + std::to_string(period.count()) + "s" +
                                      (intoRecording ? ", and into the recording" : ""));
    } else {
        log(core::LogLevel::warning, "the recording tone would not play: " + (beepFile.empty() ? "no file" : beepFile));
    }
    if (Notice* beeping = noticeFor(key); beeping != nullptr && beeping->beeping)
        beeping->timer = context_.poster.postAfter(period, [this, key] { rearmBeep(key); });
}

void Notices::stopAnnouncing(const std::string& key) {
    Notice* notice = noticeFor(key);
    if (notice == nullptr) return;
    notice->beeping = false;
    notice->waiting = false;
    // Cancelling the pending timer keeps a retry or re-arm from firing for a key about to be
    // erased; those callbacks also check that the key still exists.
    if (notice->timer != 0) context_.poster.cancel(notice->timer);
    notice->timer = 0;
    notice->progress = nullptr;
    closeNotice(key);
    notices_.erase(key);
}

void Notices::stopAll() {
    std::vector<std::string> keys;
    // Keys are copied first because stopAnnouncing erases from the map being walked.
    for (const auto& [key, notice] : notices_) keys.push_back(key);
    for (const std::string& key : keys) stopAnnouncing(key);
}

void Notices::levelsChanged() {
    // The new gain reaches notices that are playing now; new players take it in playNotice.
    const float gain = core::volumeGain(context_.audio.volumes().notifications);
    for (auto& [key, notice] : notices_)
        if (notice.player) notice.player->setGain(gain);
}

Notices::Played Notices::playNotice(const std::string& key, const std::vector<std::string>& callIds,
                                    const std::vector<std::string>& files) {
    // Any player from an earlier pass under this key is closed first, so each key holds at most
    // one sound in the mix.
    closeNotice(key);
    Notice& notice = notices_[key];
    if (!context_.running()) return Played::cannot;
    std::vector<std::string> usable;
    // Empty names are skipped and the rest are tried in order until one opens; for example, a
    // missing first file and a readable second file play the second.
    std::copy_if(files.begin(), files.end(), std::back_inserter(usable), [](const auto& f) { return !f.empty(); });
    if (usable.empty()) return Played::cannot;

    CallAudio& audio = context_.audio;
    SoundRoute route;
    // Only legs in conversation get the sound; if none qualifies the result is nowhere, which the
    // callers turn into a retry.
    for (const std::string& id : callIds)
        if (audio.conversing(id)) route.calls.push_back(id);
    if (route.calls.empty()) return Played::nowhere;
    // With the null device, no local output is requested.
    route.speakers = !context_.nullDevice();
    if (notice.intoRecording) route.recording = key;

    WaveClip clip;
    for (const std::string& file : usable) {
        clip = readWaveClip(core::fromUtf8(file));
        if (clip.samples) break;
        log(core::LogLevel::warning, "the recording notice " + file + " would not open: " + clip.error);
    }
    if (!clip.samples) return Played::cannot;

    // Each play gets a new generation, so a finish posted by an older player fails the check in
    // noticeFinished.
    const std::uint64_t generation = ++generation_;
    LoopPoster& poster = context_.poster;
    auto player = std::make_shared<TonePlayer>(clip.samples, false, [this, &poster, key, generation] {
        poster.post([this, key, generation] { noticeFinished(key, generation); });
    });
    player->setGain(core::volumeGain(audio.volumes().notifications));
    // Local playback is requested only while this notice plays, and closeNotice releases it when
    // `local` is set, which keeps requests and releases paired.
    if (route.speakers) audio.wants().want(true);
    notice.local = route.speakers;
    notice.slot = audio.addSound(player, std::move(route));
    notice.player = std::move(player);
    notice.generation = generation;
    return Played::playing;
}

void Notices::closeNotice(const std::string& key) {
    Notice* notice = noticeFor(key);
    if (notice == nullptr || !notice->player) return;
    context_.audio.removeSound(notice->slot);
    notice->player.reset();
    notice->slot = -1;
    if (notice->local) context_.audio.wants().want(false);
    notice->local = false;
}

Notices::Notice* Notices::noticeFor(const std::string& key) {
    const auto found = notices_.find(key);
    return found == notices_.end() ? nullptr : &found->second;
}

void Notices::noticeFinished(const std::string& key, std::uint64_t generation) {
    Notice* notice = noticeFor(key);
    // Ignores a finish when the key is gone, its player is already closed, or a newer play has
    // replaced it.
    if (notice == nullptr || !notice->player || notice->generation != generation) return;
    auto report = std::move(notice->progress);
    notice->progress = nullptr;
    closeNotice(key);
    if (report) report(core::NoticeProgress::finished);
}

void Notices::waitForAPort(const std::string& key) {
    Notice* notice = noticeFor(key);
    if (notice == nullptr) return;
    notice->waiting = true;
    // The timer id is stored so that stopAnnouncing can cancel the retry.
    notice->timer = context_.poster.postAfter(kRetry, [this, key] { tryTheNoticeAgain(key); });
}

void Notices::tryTheNoticeAgain(const std::string& key) {
    Notice* notice = noticeFor(key);
    // A cleared waiting flag means the notice was stopped or has already played, so a late retry
    // does nothing.
    if (notice == nullptr || !notice->waiting) return;
    notice->timer = 0;
    const std::vector<std::string> calls = notice->calls;
    const std::vector<std::string> files = notice->files;
    switch (playNotice(key, calls, files)) {
        case Played::playing: {
            Notice* playing = noticeFor(key);
            playing->waiting = false;
            log(core::LogLevel::info,
                "the conversation is back: playing the recording notice to " + legs(calls.size()));
            if (playing->progress) playing->progress(core::NoticeProgress::started);
            break;
        }
        case Played::nowhere:
            waitForAPort(key);
            break;
        case Played::cannot: {
            Notice* failed = noticeFor(key);
            // A notice that cannot play stops waiting and reports failed once.
            failed->waiting = false;
            auto report = std::move(failed->progress);
            failed->progress = nullptr;
            if (report) report(core::NoticeProgress::failed);
            break;
        }
    }
}

void Notices::rearmBeep(const std::string& key) {
    Notice* notice = noticeFor(key);
    if (notice == nullptr || !notice->beeping) return;
    notice->timer = 0;
    const std::vector<std::string> calls = notice->calls;
    // A beep that fails to play is not reported; the next period simply tries again.
    playNotice(key, calls, {notice->beepFile});
    if (Notice* still = noticeFor(key); still != nullptr && still->beeping)
        still->timer = context_.poster.postAfter(still->beepPeriod, [this, key] { rearmBeep(key); });
}

}  // namespace kelvane::sip
