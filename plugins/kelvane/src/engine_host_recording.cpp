/*
 * Arms and starts call recording, applies the retention policy and opens listening feeds on the
 * backend. runUpkeep, posted by start, finishes and recovers the library's recordings, sweeps it,
 * and arms a timer that sweeps again every six hours. Each sweep also stops recording when the
 * library reports no room, then arms the next timer, whose id stop cancels.
 */
#include <chrono>

#include "kelvane/plugins/kelvane/engine_host.h"

namespace kelvane::plugins::kelvane {

namespace {

// 21600000 ms is 6 hours.
constexpr std::chrono::milliseconds kSweepEvery{21600000};

}  // namespace

// Posted, so the flag is read and changed only on the loop thread, where callChanged also reads
// it.
void EngineHost::armRecording(bool on) {
    post([this, on] {
        if (on == recordingArmed_) return;
        recordingArmed_ = on;
        // Arming waits for the next call change; disarming ends what runs now.
        if (!on && recordingController) recordingController->stopAll();
    });
}

// Any status other than ok is logged and passed to the refusal listener with the call id.
void EngineHost::startRecording(const std::string& callId) {
    if (!recordingController) return;
    const core::EncoderStatus status = recordingController->start(callId, callController->calls());
    if (status == core::EncoderStatus::ok) return;
    const core::LogAttribute attributes[] = {{"call", callId}};
    core::Logger::instance().log(core::LogLevel::warning, "ui",
                                 "the recording would not start: " + std::string(core::toString(status)),
                                 attributes);
    if (refusalListener_) refusalListener_(callId, status);
}

void EngineHost::applyRetention(const core::RetentionPolicy& policy) {
    // An equal policy does nothing; a changed one is swept against at once.
    if (policy == library->policy()) return;
    library->setPolicy(policy);
    library->sweep(std::chrono::system_clock::now());
}

// Null without a backend; the feed belongs to the backend and stays open until stopListening.
core::RecordingFeed* EngineHost::listenTo(const std::string& callId, const std::vector<std::string>& lineCallIds) {
    if (!backend) return nullptr;
    core::RecordingFeed& feed = backend->openRecording(callId);
    feed.openListening();
    backend->recordCalls(callId, lineCallIds, false);
    return &feed;
}

void EngineHost::stopListening(const std::string& callId) {
    if (!backend) return;
    // The backend stops recording the calls before the feed is closed.
    backend->recordCalls(callId, {}, false);
    backend->closeRecording(callId);
}

void EngineHost::setRecordingAskListener(std::function<void(const std::string&)> listener) {
    if (!recordingController) return;
    // The wrapper checks the listener, so an empty function passed in is never called.
    recordingController->setAskListener([listener = std::move(listener)](const std::string& callId) {
        if (listener) listener(callId);
    });
}

void EngineHost::setRecordingWrittenListener(std::function<void(const core::Recording&)> listener) {
    if (recordingController) recordingController->setWrittenListener(std::move(listener));
}

void EngineHost::setRecordingRefusalListener(std::function<void(const std::string&, core::EncoderStatus)> listener) {
    refusalListener_ = std::move(listener);
}

void EngineHost::runUpkeep() {
    library->finish();
    library->recover();
    library->sweep(std::chrono::system_clock::now());
    armTheSweep();
}

void EngineHost::armTheSweep() {
    // The newest timer id is stored each time, so stop cancels whichever sweep is pending.
    sweepTimer_ = loop.scheduleAfter(kSweepEvery, [this] {
        library->sweep(std::chrono::system_clock::now());
        stopRecordingIfTheDiskIsFull();
        armTheSweep();
    });
}

void EngineHost::stopRecordingIfTheDiskIsFull() {
    // Acts only while something is recording and the library has no room left.
    if (!recordingController || !recordingController->recording() || library->hasRoom()) return;
    core::Logger::instance().log(core::LogLevel::warning, "recording",
                                 "stopping the recording: the disk is down to its last reserve and the phone "
                                 "will not fill it");
    recordingController->stopAll();
}

}  // namespace kelvane::plugins::kelvane
