#include "kelvane/plugins/capture/capture_controller.h"

#include <algorithm>

#include "detector_callback.h"
#include "kelvane/capture/session/echo_cancelling_encoder.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::plugins::capture {
namespace {

using kelvane::capture::CaptureError;
using kelvane::capture::ISystemCapture;

constexpr std::uint32_t kRate = 16000;
constexpr std::uint32_t kFrame = 320;  // 20 ms
constexpr std::int32_t kKbpsPerChannel = 32;

}  // namespace

CaptureController::CaptureController(ISystemCapture* systemCapture, MakeEncoder makeEncoder,
                                     std::filesystem::path recordingsDirectory, core::IRecordingStore* store,
                                     std::unique_ptr<kelvane::capture::IConversationDetector> detector)
    : detector_(detector ? std::move(detector) : kelvane::capture::makeConversationDetector()),
      systemCapture_(systemCapture),
      makeEncoder_(std::move(makeEncoder)),
      recordingsDirectory_(std::move(recordingsDirectory)),
      store_(store) {
    drawings_.setChanged([this] {
        std::lock_guard guard(lock_);
        if (session_) session_->drawInto(drawings_.watching() ? &drawings_.feed() : nullptr);
    });
}

CaptureController::~CaptureController() {
    {
        std::lock_guard guard(lock_);
        closing_ = true;
    }
    // The detector goes quiet first, so that no conversation it finds starts a recording from here on.
    {
        std::lock_guard detectorGuard(detectorLock_);
        if (detectorStarted_) {
            detector_->stop();
            detectorStarted_ = false;
        }
    }
    {
        std::lock_guard guard(watcherLock_);
        running_ = false;
    }
    wake_.notify_all();
    if (watcher_.joinable()) watcher_.join();
    // Saved before the devices go.
    stopAndTell();
    drawings_.setChanged(nullptr);
    {
        std::lock_guard guard(lock_);
        written_ = nullptr;
        excluded_ = nullptr;
        found_ = nullptr;
        lost_ = nullptr;
        meetingPhrase_ = nullptr;
        listener_ = nullptr;
        if (session_) releaseTheSession();
    }
    detector_.reset();
}

void CaptureController::setSettings(const Settings& settings) {
    std::unique_lock guard(lock_);
    settings_ = settings;
    if (capturing_ && !settings_.enabled) {
        guard.unlock();
        stopAndTell();
        guard.lock();
    }
    armIfWanted();
    guard.unlock();
    applyDetector();
    tell();
}

ICaptureControl::Settings CaptureController::settings() const {
    std::lock_guard guard(lock_);
    return settings_;
}

core::RecordingFeed* CaptureController::listenTo() {
    std::lock_guard guard(lock_);
    return session_ ? session_->listenTo() : nullptr;
}

void CaptureController::setListener(std::function<void()> listener) {
    std::lock_guard guard(lock_);
    listener_ = std::move(listener);
}

void CaptureController::watchWith(const kelvane::capture::Endings& endings) {
    std::lock_guard guard(lock_);
    endings_ = endings;
}

void CaptureController::setExcluded(std::function<void(std::vector<ApplicationPolicy>)> excluded) {
    std::lock_guard guard(lock_);
    excluded_ = std::move(excluded);
}

void CaptureController::setFound(std::function<void(std::string, std::string)> found) {
    std::lock_guard guard(lock_);
    found_ = std::move(found);
}

void CaptureController::setLost(std::function<void()> lost) {
    std::lock_guard guard(lock_);
    lost_ = std::move(lost);
}

void CaptureController::setMeetingPhrase(std::function<std::string()> meetingPhrase) {
    std::lock_guard guard(lock_);
    meetingPhrase_ = std::move(meetingPhrase);
}

void CaptureController::setWritten(std::function<void(const core::Recording&)> written) {
    std::lock_guard guard(lock_);
    written_ = std::move(written);
}

void CaptureController::stop() {
    stopAndTell();
}

ICaptureControl::State CaptureController::state() const {
    // Outside the lock: it may ask the sound server.
    const bool detecting = detector_ && detector_->available();
    std::lock_guard guard(lock_);
    State state;
    state.available = systemCapture_ != nullptr;
    state.detecting = detecting;
    state.enabled = settings_.enabled;
    state.recording = capturing_;
    state.lastError = lastError_;
    state.heldBack = !capturing_ && (suppressed_ || (yielding_ && !farSideHeldOff_));
    if (capturing_) {
        state.name = recording_.remote_name;
        state.recordingId = recording_.id;
    }
    state.elapsedMs = session_ ? session_->elapsed().count() : 0;
    return state;
}

ICaptureControl::Levels CaptureController::takeLevels() {
    std::lock_guard guard(lock_);
    if (!session_) return {};
    const auto peaks = session_->peaksSinceLastAsked();
    return {peaks.near, peaks.far};
}

void CaptureController::suppress(bool onACall) {
    {
        std::lock_guard guard(lock_);
        if (suppressed_ == onACall) return;
        suppressed_ = onACall;
        armIfWanted();
    }
    applyDetector();
    tell();
}

bool CaptureController::suppressed() const {
    std::lock_guard guard(lock_);
    return suppressed_;
}

void CaptureController::yieldTheSoundCard(bool yield) {
    using Yields = ISystemCapture::Yields;
    Yields answer = Yields::nothing;
    bool yieldedBefore = false;
    bool yieldedNow = false;
    {
        std::lock_guard guard(lock_);
        if (yielding_ == yield) return;
        yielding_ = yield;
        answer = systemCapture_ ? systemCapture_->mustYieldTheSoundCard() : Yields::nothing;
        farSideHeldOff_ = answer == Yields::whatTheMachinePlays;
        yieldedBefore = devicesYielded_;
        devicesYielded_ = yield && answer == Yields::theSoundCard;
        yieldedNow = devicesYielded_;
    }
    if (answer == Yields::whatTheMachinePlays) systemCapture_->holdOffWhatTheMachinePlays(yield);
    if (yieldedBefore != yieldedNow) {
        {
            std::lock_guard guard(lock_);
            armIfWanted();
        }
        applyDetector();
    }
    tell();
}

void CaptureController::sayWhy(std::string_view reason) const {
    if (!detector_) return;
    const std::string trail = detector_->trail();
    if (trail.empty()) return;
    core::Logger::instance().log(core::LogLevel::debug, "capture",
                                 std::string(reason) + ", and this is what was seen:\n" + trail);
}

void CaptureController::armIfWanted() {
    if (!systemCapture_) return;
    bool wanted = true;
    if (settings_.onFinding == OnFinding::never) {
        wanted = std::any_of(settings_.perApplication.begin(), settings_.perApplication.end(),
                             [](const ApplicationPolicy& policy) { return policy.answer != OnFinding::never; });
    }
    if (closing_ || !settings_.enabled || suppressed_ || devicesYielded_ || (!wanted && settings_.preRollSeconds <= 0)) {
        watchForConversations_ = wanted && settings_.enabled && !closing_;
        if (session_ && !capturing_) releaseTheSession();
        return;
    }
    watchForConversations_ = wanted;
    lastError_ = openTheDevices();
    if (lastError_ != CaptureError::none) releaseTheSession();
}

CaptureError CaptureController::openTheDevices() {
    if (!session_) session_ = std::make_unique<kelvane::capture::CaptureSession>(*systemCapture_, encoderFactory());
    if (session_->armed()) return CaptureError::none;
    session_->drawInto(drawings_.watching() ? &drawings_.feed() : nullptr);
    const kelvane::capture::CaptureRequest request{settings_.outputDevice, settings_.inputDevice, kRate, kFrame};
    const std::int64_t hold = std::max<std::int64_t>(0, settings_.preRollSeconds) * 1000;
    return session_->arm(request, std::chrono::milliseconds(hold));
}

void CaptureController::releaseTheSession() {
    if (!session_) return;
    session_->disarm();
    session_.reset();
}

kelvane::capture::CaptureSession::EncoderFactory CaptureController::encoderFactory() {
    // Only the main file is written. It is made inside beginRecording, on the thread that starts the
    // recording with the lock held, so filePath_ is the new recording's.
    return [this](const std::string& stem) -> std::unique_ptr<core::IAudioEncoder> {
        if (!stem.empty()) return nullptr;
        const MakeEncoder make = encoderFactoryMaker();
        if (!make) return nullptr;
        auto inner = make(filePath_, core::EncoderSettings{kRate, 2, kKbpsPerChannel});
        if (!inner) return nullptr;
        return std::make_unique<kelvane::capture::EchoCancellingEncoder>(
            std::move(inner), kelvane::capture::makeEchoCanceller(kRate, kFrame));
    };
}

void CaptureController::applyDetector() {
    std::unique_lock detectorGuard(detectorLock_, std::defer_lock);
    if (DetectorCallback::isRunningFor(this)) {
        // Whoever holds detectorLock may be stopping the detector, which waits for this very thread. This
        // thread changed nothing that decides whether the detector runs, so that holder's apply stands.
        if (!detectorGuard.try_lock()) return;
    } else {
        detectorGuard.lock();
    }
    kelvane::capture::DetectorSettings detectorSettings;
    bool watch = false;
    {
        std::lock_guard guard(lock_);
        detectorSettings.alreadyTalking = capturing_;
        detectorSettings.neverReport = neverReport(settings_.onFinding, settings_.perApplication);
        detectorSettings.ownProcessId = settings_.ownProcessId;
        watch = watchForConversations_;
    }
    if (watch) {
        // A running detector keeps the settings it was started with.
        if (!detectorStarted_ && detector_->available()) {
            detectorStarted_ = true;
            detector_->start(
                detectorSettings, [this](const kelvane::capture::Conversation& conversation) { onFound(conversation); },
                [this] { onEnded(); });
        }
    } else if (detectorStarted_) {
        detector_->stop();
        detectorStarted_ = false;
    }
}

void CaptureController::tell() const {
    std::function<void()> listener;
    {
        std::lock_guard guard(lock_);
        listener = listener_;
    }
    if (listener) listener();
}

}  // namespace kelvane::plugins::capture
