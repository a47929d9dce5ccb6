// The recording questions of the call view model: what the card shows of a recording, the question
// whether to record, the record key and a recording that could not start.

#include <algorithm>
#include <utility>

#include "calls/call_values.h"
#include "kelvane/ui/calls/call_view_model.h"

namespace kelvane::ui {

using calls::isActive;
using calls::text;
using calls::utf8;

namespace {

// A recording covers a call only while it is running and lists the call's id. A stopped recording
// that still lists the call does not count.
bool covers(const core::RecordingController::State& recording, const std::string& callId) {
    return recording.recording &&
           std::find(recording.calls.begin(), recording.calls.end(), callId) != recording.calls.end();
}

// Only what the card shows takes part: running, paused, keeping, the id and the calls.
bool sameAsShown(const core::RecordingController::State& a, const core::RecordingController::State& b) {
    return a.recording == b.recording && a.paused == b.paused && a.keeping == b.keeping && a.id == b.id &&
           a.calls == b.calls;
}

}  // namespace

// True when any known recording covers the call. This keeps recorded calls out of the question
// list.
bool CallViewModel::isRecorded(const std::string& callId) const {
    return std::any_of(recordings_.begin(), recordings_.end(),
                       [&callId](const core::RecordingController::State& r) { return covers(r, callId); });
}

// Among the recordings that cover the current call, the first conference recording is returned at
// once, otherwise the earliest in list order. Gives null with no current call or no match.
const core::RecordingController::State* CallViewModel::recordingOfCurrent() const {
    const auto* call = current();
    if (call == nullptr) return nullptr;
    const core::RecordingController::State* first = nullptr;
    for (const auto& recording : recordings_) {
        if (!covers(recording, call->id)) continue;
        // A conference recording wins over the call's own.
        if (recording.conference) return &recording;
        if (first == nullptr) first = &recording;
    }
    return first;
}

// std::erase removes every copy of the id and returns how many went, so true means that a question
// was pending.
bool CallViewModel::forgetQuestion(const std::string& callId) {
    return std::erase(askList_, callId) > 0;
}

bool CallViewModel::recording() const {
    return recordingOfCurrent() != nullptr;
}

bool CallViewModel::recordingPaused() const {
    const auto* recording = recordingOfCurrent();
    return recording != nullptr && recording->paused;
}

bool CallViewModel::recordingKeeping() const {
    const auto* recording = recordingOfCurrent();
    return recording != nullptr && recording->keeping;
}

bool CallViewModel::askingToRecord() const {
    const auto* call = current();
    return call != nullptr && std::find(askList_.begin(), askList_.end(), call->id) != askList_.end();
}

// The record key needs a start hook and an active current call. Pausing is not checked here.
bool CallViewModel::canRecord() const {
    const auto* call = current();
    return startHook_ && call != nullptr && isActive(*call);
}

bool CallViewModel::canStartRecording() const {
    const auto* call = current();
    // A held call passes only when a recording already covers it.
    return call != nullptr && (!call->held || recording());
}

void CallViewModel::recordingAsked(const QString& callId) {
    const std::string id = utf8(callId);
    // An empty id, a question already pending for that call, and a call already recorded are all
    // ignored, so each call has at most one question at a time.
    if (id.empty() || std::find(askList_.begin(), askList_.end(), id) != askList_.end() || isRecorded(id)) return;
    askList_.push_back(id);
    Q_EMIT recordingChanged();
}

void CallViewModel::answerRecording(bool yes) {
    const auto* call = current();
    if (call == nullptr) return;
    const std::string id = call->id;
    // Nothing happens unless a question for the current call was pending. The change is signalled
    // before the start hook runs.
    if (!forgetQuestion(id)) return;
    Q_EMIT recordingChanged();
    if (yes && startHook_) startHook_(text(id));
}

void CallViewModel::setRecordingRules(std::vector<core::RecordingController::State> recordings) {
    // The two-range std::equal also compares lengths, so a list that is the same in the shown
    // fields is ignored with no signal.
    if (std::equal(recordings.begin(), recordings.end(), recordings_.begin(), recordings_.end(), sameAsShown))
        return;
    recordings_ = std::move(recordings);
    // Questions for calls that the new list already records are dropped, since there is nothing
    // left to ask.
    std::erase_if(askList_, [this](const std::string& id) { return isRecorded(id); });
    Q_EMIT recordingChanged();
    announce();
}

void CallViewModel::toggleRecording() {
    const auto* call = current();
    if (call == nullptr) return;
    const QString id = text(call->id);
    // With a covering recording, the key flips its pause state through the pause hook. Otherwise
    // it starts a recording through the start hook. A missing hook makes that branch do nothing.
    if (const auto* recording = recordingOfCurrent()) {
        if (pauseHook_) pauseHook_(id, !recording->paused);
    } else if (startHook_) {
        startHook_(id);
    }
}

void CallViewModel::noteRecordingRefused(const QString& callId, core::EncoderStatus status) {
    const auto* call = current();
    // A refusal for a call other than the current one is dropped without a signal.
    if (call == nullptr || call->id != utf8(callId)) return;
    // Only noRoom is told apart, and every other encoder status becomes Unknown.
    Q_EMIT recordingRefused(status == core::EncoderStatus::noRoom ? Refusal::NoRoom : Refusal::Unknown);
}

void CallViewModel::setRecordingActions(StartHook start, PauseHook pause) {
    startHook_ = std::move(start);
    pauseHook_ = std::move(pause);
    // Signals so that canRecord, which depends on the start hook, is read again.
    Q_EMIT recordingChanged();
}

}  // namespace kelvane::ui
