#include <algorithm>

#include "bare_name.h"
#include "detector_callback.h"
#include "kelvane/capture/applications/applications.h"
#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/core/recording/recording_library.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/plugins/capture/capture_controller.h"

namespace kelvane::plugins::capture {
namespace {

using kelvane::capture::CaptureError;
using kelvane::capture::Side;
using namespace std::chrono_literals;

void logAt(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "capture", message);
}

// The phrase with its first "%1" replaced by the venue, as text: the phrase is never a format.
std::string meetingIn(const std::string& phrase, std::string_view venue) {
    std::string name = phrase;
    if (const auto at = name.find("%1"); at != std::string::npos) name.replace(at, 2, venue);
    return name;
}

// What the watcher saw of one side in one pass.
struct Turn {
    bool wentSilent = false;
    bool cameBack = false;
    std::int64_t silentMs = 0;
};

void sideTurned(const char* words, const Turn& turn) {
    if (turn.wentSilent) {
        logAt(core::LogLevel::warning, std::string(words) + " has carried nothing for " +
                                           std::to_string(turn.silentMs / 1000) +
                                           " seconds; what it should have carried is silence in the file");
    }
    if (turn.cameBack) logAt(core::LogLevel::info, std::string(words) + " is arriving again");
}

}  // namespace

CaptureError CaptureController::start(std::string name, std::string process) {
    return begin(std::move(name), std::move(process), false);
}

CaptureError CaptureController::begin(std::string name, std::string process, bool found) {
    std::unique_lock guard(lock_);
    if (!systemCapture_) return lastError_ = CaptureError::noBackend;
    if (!settings_.enabled || capturing_ || closing_ || (found && suppressed_)) return lastError_ = CaptureError::refused;

    core::Recording fresh;
    fresh.id = core::makeUuid();
    fresh.source = core::RecordingSource::external;
    fresh.started_at = std::chrono::system_clock::now();
    fresh.file_path = core::RecordingController::relativePath(fresh.id, fresh.started_at, "");
    fresh.sample_rate = 16000;
    fresh.channels = 2;
    // Nothing can be said into another application's call.
    fresh.consent = core::ConsentPosture::silent;
    fresh.remote_name = std::move(name);
    fresh.remote_number = std::move(process);
    filePath_ = recordingsDirectory_ / fresh.file_path;

    if (const CaptureError error = openTheDevices(); error != CaptureError::none) {
        releaseTheSession();
        return lastError_ = error;
    }
    if (session_->beginRecording() != core::EncoderStatus::ok) return lastError_ = CaptureError::refused;

    lastError_ = CaptureError::none;
    capturing_ = true;
    fresh.unfinished = true;
    recording_ = std::move(fresh);
    gone_ = Gone{};
    // The library shows the recording while it runs.
    if (store_) store_->save(recording_);
    if (!running_.exchange(true)) watcher_ = std::thread(&CaptureController::watch, this);
    guard.unlock();
    tell();
    return CaptureError::none;
}

core::Recording CaptureController::stopAndTell() {
    std::unique_lock guard(lock_);
    if (!capturing_ || !session_) return core::Recording{};
    capturing_ = false;
    const core::RecordingOutcome outcome = session_->endRecording();
    recording_.duration_ms = static_cast<std::int64_t>(outcome.durationMs);
    recording_.bytes = outcome.bytes;
    if (outcome.hasGaps()) recording_.has_gaps = true;
    recording_.unfinished = false;
    if (store_) {
        core::Recording stored;
        if (store_->recording(recording_.id, stored) == core::StoreStatus::ok)
            core::keepWhatAPersonChanged(stored, recording_);
        store_->save(recording_);
    }
    core::Recording finished = recording_;
    const auto written = written_;
    recording_ = core::Recording{};
    armIfWanted();
    guard.unlock();
    applyDetector();
    tell();
    if (written) written(finished);
    return finished;
}

bool CaptureController::notACall(const std::string& recordingId) {
    {
        // Its file is still being written: end it first, so that the row is not saved again once removed.
        std::unique_lock guard(lock_);
        const bool running = capturing_ && !recordingId.empty() && recording_.id == recordingId;
        guard.unlock();
        if (running) stopAndTell();
    }
    std::unique_lock guard(lock_);
    if (!store_) return false;
    core::Recording row;
    if (store_->recording(recordingId, row) != core::StoreStatus::ok) return false;
    if (row.source != core::RecordingSource::external || row.remote_number.empty()) return false;

    const std::string bare = bareName(row.remote_number);
    auto& policies = settings_.perApplication;
    const auto same = std::find_if(policies.begin(), policies.end(),
                                   [&](const ApplicationPolicy& policy) { return bareName(policy.process) == bare; });
    if (same != policies.end()) {
        same->answer = OnFinding::never;
    } else {
        policies.push_back({row.remote_number, OnFinding::never});
    }
    const std::vector<ApplicationPolicy> list = policies;
    const auto excluded = excluded_;
    // Deletes only once the store agreed, and only files that stay inside the recordings directory.
    core::RecordingLibrary(store_, recordingsDirectory_).remove(recordingId);
    armIfWanted();
    guard.unlock();
    applyDetector();
    tell();
    if (excluded) excluded(list);
    return true;
}

bool CaptureController::rename(std::string name) {
    std::unique_lock guard(lock_);
    if (!capturing_ || name.empty()) return false;
    if (store_) {
        // A title or pin a person set meanwhile is not written over.
        core::Recording stored;
        if (store_->recording(recording_.id, stored) == core::StoreStatus::ok)
            core::keepWhatAPersonChanged(stored, recording_);
    }
    recording_.remote_name = name;
    if (store_) store_->save(recording_);
    const std::string id = recording_.id;
    guard.unlock();
    const core::LogAttribute attributes[] = {{"name", name}, {"recording", id}};
    core::Logger::instance().log(core::LogLevel::info, "capture", "the conversation being recorded was renamed",
                                 attributes);
    tell();
    return true;
}

void CaptureController::onFound(const kelvane::capture::Conversation& conversation) {
    const DetectorCallback mark(this);
    if (suppressed()) {
        sayWhy("a conversation begins, and this phone is on a call, so it is left alone");
        return;
    }
    std::function<std::string()> askPhrase;
    {
        std::lock_guard guard(lock_);
        askPhrase = meetingPhrase_;
    }
    const std::string phrase = askPhrase ? askPhrase() : std::string();
    std::string name = kelvane::capture::nameFor(conversation.process, conversation.label);
    const std::string_view venue = kelvane::capture::venueOf(conversation.process);
    if (!venue.empty() && !phrase.empty()) name = meetingIn(phrase, venue);
    sayWhy("a conversation begins");
    if (name.empty()) name = "Another application";

    OnFinding answer = OnFinding::ask;
    std::function<void(std::string, std::string)> found;
    {
        std::lock_guard guard(lock_);
        answer = policyFor(settings_.onFinding, settings_.perApplication, conversation.process);
        found = found_;
    }
    logAt(core::LogLevel::info,
          "a conversation in " + conversation.process + ", and the answer for it is " + std::string(asText(answer)));
    if (answer == OnFinding::record) {
        begin(name, conversation.process, true);
    } else if (answer == OnFinding::ask && found) {
        found(name, conversation.process);
    }
}

void CaptureController::onEnded() {
    const DetectorCallback mark(this);
    sayWhy("a conversation ends");
    std::function<void()> lost;
    {
        std::lock_guard guard(lock_);
        lost = lost_;
    }
    if (lost) lost();
    stopAndTell();
}

void CaptureController::watch() {
    for (;;) {
        {
            std::unique_lock sleep(watcherLock_);
            wake_.wait_for(sleep, 1s, [this] { return !running_.load(); });
        }
        if (!running_) return;

        Turn near;
        Turn far;
        auto ending = kelvane::capture::Ending::goOn;
        std::int64_t quietMs = 0;
        std::string name;
        std::string process;
        {
            std::lock_guard guard(lock_);
            if (!capturing_ || !session_) continue;
            const auto now = std::chrono::steady_clock::now();
            const auto look = [&](Side side, bool& gone, Turn& turn) {
                const std::int64_t since = session_->sinceDelivery(side, now).count();
                if (endings_.stallLimit > 0 && since >= endings_.stallLimit) {
                    if (!gone) {
                        gone = true;
                        turn.wentSilent = true;
                        turn.silentMs = since;
                    }
                } else if (gone) {
                    gone = false;
                    turn.cameBack = true;
                }
            };
            look(Side::near, gone_.near, near);
            look(Side::far, gone_.far, far);
            const auto quiet = session_->quietFor(now);
            quietMs = quiet.count();
            ending = kelvane::capture::endingFor(endings_, session_->elapsed(), quiet);
            name = recording_.remote_name;
            process = recording_.remote_number;
        }
        sideTurned("the microphone", near);
        sideTurned("what this machine is playing", far);
        if (ending == kelvane::capture::Ending::reachedCeiling) {
            logAt(core::LogLevel::info, "this capture has run to the ceiling; closing it and opening another");
            stopAndTell();
            start(name, process);
        } else if (ending == kelvane::capture::Ending::tooQuiet) {
            logAt(core::LogLevel::info, "neither side of this capture has carried anything for " +
                                            std::to_string(quietMs / 1000) +
                                            " seconds; closing it \u2014 see CaptureSession::quietFor");
            stopAndTell();
        }
    }
}

}  // namespace kelvane::plugins::capture
