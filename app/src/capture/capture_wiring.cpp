/*
 * Joins the capture service, looked up in the registry by name, to the settings view model and a
 * set of hooks. Every operation fetches the service again through service(), so a service that
 * appears or goes later is followed, and most operations end with publishCaptureState. That method
 * merges the service state with the demo, records what changed under a lock and queues the
 * interface update on the context object's thread. installHooks gives settings its callbacks, and
 * connectCapture gives the service its listeners. CaptureTaps hands out signal feeds from the demo
 * while it runs, from the service otherwise, and from silent_ when there is neither.
 */
#include "kelvane/app/capture/capture_wiring.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "kelvane/app/records/recording_arrivals.h"
#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/app/sound/sound_view_model.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {
namespace {

using plugins::capture::ICaptureControl;

constexpr const char* kServiceName = "capture.controller";

}  // namespace

CapturePosture capturePostureFor(platform::Away state) {
    CapturePosture posture;
    // The locked quiet limit of 60,000 is a tenth of the 600,000 used otherwise, and only leaving
    // asks for the capture to close at once.
    posture.endings.ceiling = 28'800'000;
    posture.endings.quietLimit = state == platform::Away::locked ? 60'000 : 600'000;
    posture.endings.stallLimit = 5'000;
    posture.closeNow = state == platform::Away::leaving;
    return posture;
}

ICaptureControl::Settings controlSettingsFor(const CaptureSettings& group, std::uint32_t ownProcessId) {
    ICaptureControl::Settings settings;
    settings.enabled = group.enabled;
    settings.onFinding = group.onFinding;
    settings.perApplication = group.perApplication;
    settings.preRollSeconds = static_cast<std::int32_t>(group.preRollSeconds);
    settings.remind = group.remind;
    settings.outputDevice = group.outputDevice;
    settings.inputDevice = group.inputDevice;
    settings.ownProcessId = ownProcessId;
    return settings;
}

CaptureTaps::CaptureTaps(Finder finder, DemoCaptureView demo) : finder_(std::move(finder)), demo_(std::move(demo)) {}

// The id is kept so feed() can hand it again to a service that starts later.
void CaptureTaps::watchSignals(const std::string& callId) {
    callId_ = callId;
    // Demo taps win only while the demo runs and actually supplies taps.
    if (demo_.running && demo_.running() && demo_.taps && demo_.taps() != nullptr) {
        demo_.taps()->watchSignals(callId);
        return;
    }
    if (ICaptureControl* service = finder_ ? finder_() : nullptr) service->drawings().watchSignals(callId);
}

core::CallSignals& CaptureTaps::feed() {
    if (demo_.running && demo_.running() && demo_.taps)
        if (core::ISignalTaps* demo = demo_.taps()) return demo->feed();
    ICaptureControl* service = finder_ ? finder_() : nullptr;
    // With no service, silent_ is returned, so callers always get a reference to read from.
    if (service == nullptr) return silent_;
    // A capture that started after the id was handed over still feeds that id.
    service->drawings().watchSignals(callId_);
    return service->drawings().feed();
}

CaptureWiring::CaptureWiring(container::ServiceRegistry& registry, SettingsViewModel& settings, QObject& context,
                             Hooks hooks, std::uint32_t ownProcessId)
    : registry_(registry),
      settings_(&settings),
      context_(&context),
      hooks_(std::move(hooks)),
      ownProcessId_(ownProcessId),
      taps_([this] { return service(); }, hooks_.demo) {}

ICaptureControl* CaptureWiring::service() const {
    return registry_.find<ICaptureControl>(kServiceName, {});
}

void CaptureWiring::setCaptureSound(SoundViewModel* sound) { sound_ = sound; }

template <typename Work>
void CaptureWiring::toGui(Work work) {
    QObject* context = context_.data();
    // With no context the work is dropped rather than run on the calling thread.
    if (context == nullptr) return;
    // Queued, so the work runs later on the context's event loop even when called from that
    // thread.
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

bool CaptureWiring::demoRunning() const { return hooks_.demo.running && hooks_.demo.running(); }

void CaptureWiring::installHooks() {
    SettingsViewModel* settings = settings_.data();
    if (settings == nullptr) return;
    settings->setCaptureClock([this] { return captureClock(); });
    settings->setCaptureDrawingRequester([this](core::Visualisation drawing) { captureDrawing(drawing); });
    settings->setCaptureLevels([this] { return captureLevels(); });
    settings->setNotACallHook([this](const QString& id) { return notACall(id); });
    settings->setCaptureRenamer([this](const QString& title) { return renameCapture(title); });
    settings->setCaptureSwitch(
        [this](bool start, const QString& what, const QString& process) { return switchCapture(start, what, process); });
}

void CaptureWiring::publishCaptureState() {
    ICaptureControl::State state;
    if (ICaptureControl* found = service()) state = found->state();
    // While the demo runs, its title and clock replace the service's and it always reads as
    // available and recording.
    if (demoRunning()) {
        state.available = true;
        state.recording = true;
        state.name = hooks_.demo.title ? hooks_.demo.title() : std::string();
        state.elapsedMs = hooks_.demo.elapsedMs ? hooks_.demo.elapsedMs() : 0;
    }
    // Compared, stored and queued under one lock, so each change is told once and in the order it was seen.
    std::lock_guard lock(stateLock_);
    const bool recordingChanged = state.recording != recording_;
    recording_ = state.recording;
    const bool titleChanged = state.name != lastTitle_;
    lastTitle_ = state.name;
    // The closure holds its own copies of the hooks, the settings pointer and the state, so it
    // shows the state as it was when queued.
    toGui([settings = settings_, hooks = hooks_, state, recordingChanged, titleChanged] {
        if (settings != nullptr)
            settings->showCaptureState(state.available, state.detecting, state.recording,
                                       QString::fromStdString(state.name), state.heldBack);
        if (hooks.setCapturing) hooks.setCapturing(state.recording);
        if (hooks.refreshPrompterAvailability) hooks.refreshPrompterAvailability();
        // The start and end hooks fire only when recording flips, not on every publish.
        if (recordingChanged) {
            if (state.recording) {
                if (hooks.captureStarted) hooks.captureStarted();
            } else if (hooks.captureEnded) {
                hooks.captureEnded();
            }
        }
        // Example: a rename while recording changes only the title, which still reloads the
        // recording list.
        if ((recordingChanged || titleChanged) && hooks.reloadRecordings) hooks.reloadRecordings();
    });
}

void CaptureWiring::syncCaptureSuppression() {
    ICaptureControl* found = service();
    if (found == nullptr) return;
    const bool callUp = hooks_.telephoneCallUp && hooks_.telephoneCallUp();
    // Capture is held back while a telephone call is up, and it acts and publishes only when that
    // changes.
    if (found->suppressed() == callUp) return;
    found->suppress(callUp);
    publishCaptureState();
}

void CaptureWiring::connectCapture(const std::string& groupText) {
    const CaptureSettings group = captureFrom(groupText);
    if (ICaptureControl* found = service()) {
        // The settings reach the service before its listeners are set, and the state is published
        // and suppression synced only after all of them.
        found->setSettings(controlSettingsFor(group, ownProcessId_));
        found->setListener([this] { publishCaptureState(); });
        found->setWritten([this](const core::Recording& recording) { captureWritten(recording); });
        // The phrase is translated each time the service asks, so it follows the current language.
        found->setMeetingPhrase([] { return QCoreApplication::translate("capture", "Meeting in %1").toStdString(); });
        found->setFound([this](std::string what, std::string process) {
            toGui([settings = settings_, what = QString::fromStdString(what), process = QString::fromStdString(process)] {
                if (settings != nullptr) Q_EMIT settings->captureFound(what, process);
            });
        });
        found->setLost([this] {
            toGui([settings = settings_] {
                if (settings != nullptr) Q_EMIT settings->captureLost();
            });
        });
        found->setExcluded([this](std::vector<plugins::capture::ApplicationPolicy> answers) {
            toGui([settings = settings_, answers = std::move(answers)]() mutable {
                if (settings != nullptr) settings->showCaptureExceptions(std::move(answers));
            });
        });
    }
    if (settings_ != nullptr) settings_->showCapture(group);
    publishCaptureState();
    syncCaptureSuppression();
}

void CaptureWiring::captureWritten(const core::Recording& recording) {
    if (hooks_.countCapture) hooks_.countCapture();
    // The arrival is announced before the recording list is reloaded.
    RecordingArrivals(hooks_.advance, hooks_.bus).arrived(recording.id);
    toGui([reload = hooks_.reloadRecordings] {
        if (reload) reload();
    });
}

void CaptureWiring::applyCaptureGroup(const std::string& text) {
    const CaptureSettings group = captureFrom(text);
    // Unlike connectCapture, this queues showCapture instead of calling it directly and installs
    // no listeners.
    if (ICaptureControl* found = service()) found->setSettings(controlSettingsFor(group, ownProcessId_));
    publishCaptureState();
    toGui([settings = settings_, group] {
        if (settings != nullptr) settings->showCapture(group);
    });
}

void CaptureWiring::soundDeviceWanted(bool wanted) {
    if (ICaptureControl* found = service()) found->yieldTheSoundCard(wanted);
    publishCaptureState();
}

void CaptureWiring::sessionAway(platform::Away state) {
    ICaptureControl* found = service();
    if (found == nullptr) return;
    const CapturePosture posture = capturePostureFor(state);
    found->watchWith(posture.endings);
    // The new endings apply in every away state, but only leaving stops the capture.
    if (!posture.closeNow) return;
    core::Logger::instance().log(core::LogLevel::info, "capture",
                                 "this session is going away; closing any capture while it can still be closed "
                                 "honestly");
    found->stop();
    publishCaptureState();
}

int CaptureWiring::captureClock() const {
    // Whole seconds by truncation: 2,999 ms gives 2.
    if (demoRunning()) return static_cast<int>((hooks_.demo.elapsedMs ? hooks_.demo.elapsedMs() : 0) / 1000);
    if (ICaptureControl* found = service()) return static_cast<int>(found->state().elapsedMs / 1000);
    return 0;
}

void CaptureWiring::captureDrawing(core::Visualisation drawing) {
    if (sound_ == nullptr) return;
    sound_->setDrawing(drawing);
    // A default drawing clears the source, and any other marks it as coming from capture.
    sound_->setSource(drawing == core::Visualisation{} ? QString() : QStringLiteral("capture"));
}

std::pair<unsigned, unsigned> CaptureWiring::captureLevels() const {
    ICaptureControl* found = service();
    // Without a service both peaks read zero.
    if (found == nullptr) return {0, 0};
    const ICaptureControl::Levels levels = found->takeLevels();
    return {levels.nearPeak, levels.farPeak};
}

bool CaptureWiring::notACall(const QString& recordingId) {
    ICaptureControl* found = service();
    if (found == nullptr) return false;
    const bool done = found->notACall(recordingId.toStdString());
    // The state is published whether or not the service agreed, but the list reloads only when it
    // did.
    publishCaptureState();
    if (done) toGui([reload = hooks_.reloadRecordings] {
            if (reload) reload();
        });
    return done;
}

bool CaptureWiring::renameCapture(const QString& title) {
    ICaptureControl* found = service();
    if (found == nullptr) return false;
    const bool done = found->rename(title.toStdString());
    publishCaptureState();
    return done;
}

bool CaptureWiring::switchCapture(bool start, const QString& what, const QString& process) {
    ICaptureControl* found = service();
    if (found == nullptr) return false;
    // Stopping is always reported as done; starting is done only when the service returns
    // CaptureError::none for the trimmed inputs.
    bool done = true;
    if (start)
        done = found->start(what.trimmed().toStdString(), process.trimmed().toStdString()) ==
               kelvane::capture::CaptureError::none;
    else
        found->stop();
    publishCaptureState();
    return done;
}

}  // namespace kelvane::ui
