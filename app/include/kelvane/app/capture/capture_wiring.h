#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/capture/session/endings.h"
#include "kelvane/container/event_bus.h"
#include "kelvane/container/service_registry.h"
#include "kelvane/core/recording/recording.h"
#include "kelvane/core/recording/recording_taps.h"
#include "kelvane/plugins/capture/capture_control.h"
#include "kelvane/ui/desktop/session_watch.h"

namespace kelvane::ui {

class SettingsViewModel;
class SoundViewModel;

// How a capture is watched while the session is in a state: state 2 closes it now; the silence limit is a
// minute in state 0 and ten minutes otherwise; eight hours at most, five seconds for a side with no audio.
struct CapturePosture {
    bool closeNow = false;
    kelvane::capture::Endings endings;
};
CapturePosture capturePostureFor(platform::Away state);

// What the capture plugin is given of the capture page's group, with this program's process id.
plugins::capture::ICaptureControl::Settings controlSettingsFor(const CaptureSettings& group, std::uint32_t ownProcessId);

// The demonstration capture, as far as the capture wiring reads it; every member may be empty.
struct DemoCaptureView {
    std::function<bool()> running;
    std::function<std::string()> title;
    std::function<std::int64_t()> elapsedMs;
    std::function<core::ISignalTaps*()> taps;
};

// The capture drawing's signal feed: the demonstration's while it runs, else the capture plugin's (looked up
// at every use), else a silent feed. Read on the GUI thread.
class CaptureTaps final : public core::ISignalTaps {
public:
    using Finder = std::function<plugins::capture::ICaptureControl*()>;

    CaptureTaps(Finder finder, DemoCaptureView demo);
    void watchSignals(const std::string& callId) override;
    core::CallSignals& feed() override;

private:
    Finder finder_;
    DemoCaptureView demo_;
    std::string callId_;
    core::CallSignals silent_{16000};
};

// Connects the capture plugin's service "capture.controller" (never linked: looked up in the service
// registry at every use) to the settings window, the drawing of captured conversations, the recordings
// list, the pipeline and the live prompter. Without the plugin every hook answers false, zero or a silent
// feed. The interface's work is queued to the context object's thread (the GUI thread).
class CaptureWiring {
public:
    struct Hooks {
        std::function<void()> reloadRecordings;             // GUI thread
        std::function<void()> refreshPrompterAvailability;  // GUI thread
        std::function<void()> captureStarted;               // GUI thread: the prompter clears unless running
        std::function<void()> captureEnded;                 // GUI thread: the prompter stops and its session ends
        std::function<void(bool)> setCapturing;             // GUI thread: the update checks hold back
        std::function<void(const std::string&)> advance;    // the pipeline's step for a new recording
        std::function<void()> countCapture;                 // the telemetry counter
        std::function<bool()> telephoneCallUp;              // the call listener's flag
        container::EventBus* bus = nullptr;                 // "recording.finished"; may be null
        DemoCaptureView demo;
    };

    // The registry, the settings view model and the context are borrowed and outlive this object.
    CaptureWiring(container::ServiceRegistry& registry, SettingsViewModel& settings, QObject& context, Hooks hooks,
                  std::uint32_t ownProcessId);
    CaptureWiring(const CaptureWiring&) = delete;
    CaptureWiring& operator=(const CaptureWiring&) = delete;

    // The capture service now, or null.
    plugins::capture::ICaptureControl* service() const;
    // The feed for the capture drawing's sound view model.
    core::ISignalTaps& taps() { return taps_; }
    // The sound view model that draws captured conversations; may stay null.
    void setCaptureSound(SoundViewModel* sound);

    // Installs the settings view model's capture hooks (clock, drawing, levels, not a call, renamer, switch).
    void installHooks();

    // Any thread: the capture state to the interface; a change of the recording flag or the title is told
    // once, whichever thread sees it first.
    void publishCaptureState();
    // The plugin holds back while this telephone has a call up.
    void syncCaptureSuppression();
    // GUI thread: the group and this wiring's callbacks to the plugin, the group to the page, the state out.
    void connectCapture(const std::string& groupText);
    // The plugin's thread: a captured conversation was written.
    void captureWritten(const core::Recording& recording);
    // The "capture" group's handler; the thread that applies it.
    void applyCaptureGroup(const std::string& text);
    // The SIP stack starts or stops wanting the sound card.
    void soundDeviceWanted(bool wanted);
    // The session watcher's handler.
    void sessionAway(platform::Away state);

    // The GUI-thread hooks, answering at once.
    int captureClock() const;
    void captureDrawing(core::Visualisation drawing);
    std::pair<unsigned, unsigned> captureLevels() const;
    bool notACall(const QString& recordingId);
    bool renameCapture(const QString& title);
    bool switchCapture(bool start, const QString& what, const QString& process);

private:
    template <typename Work>
    void toGui(Work work);
    bool demoRunning() const;

    container::ServiceRegistry& registry_;
    QPointer<SettingsViewModel> settings_;
    QPointer<QObject> context_;
    Hooks hooks_;
    std::uint32_t ownProcessId_;
    CaptureTaps taps_;
    QPointer<SoundViewModel> sound_;

    std::mutex stateLock_;  // the two values publishCaptureState compares, from any thread
    bool recording_ = false;
    std::string lastTitle_;
};

}  // namespace kelvane::ui
