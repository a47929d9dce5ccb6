#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

#include "kelvane/app/accounts/account_editing.h"
#include "kelvane/app/accounts/hotkey_binding.h"
#include "kelvane/app/capture/capture_wiring.h"
#include "kelvane/app/processing/processing_settings.h"
#include "kelvane/app/services/telemetry_wiring.h"
#include "kelvane/app/services/token_keepers.h"
#include "kelvane/app/sound/sound_view_model.h"
#include "kelvane/ui/integration/global_hotkeys.h"

namespace kelvane::ui {

class DemoCapture;
class MainServices;
class PluginAssembly;
class ProgramModels;
class SettingsWiring;

// The settings window's other concerns joined to the program: accounts edited with their passwords, the
// desktop's hotkeys, the two tokens, telemetry, the processing groups and the capture of conversations held
// in other applications. Made on the GUI thread once the settings sink and controller exist; it must
// outlive the view models' use of its hooks, and the engine thread must be stopped before it goes.
class DeskWiring {
public:
    struct Parts {
        PluginAssembly& assembly;
        SettingsWiring& settings;
        ProgramModels& models;
        MainServices& services;
        DemoCapture& demoCapture;
        QObject& context;  // lives on the GUI thread
        std::shared_ptr<std::atomic<bool>> stillRunning;
    };
    // What other wiring lends; any may be empty.
    struct Lent {
        std::function<void()> reloadRecordings;             // GUI thread
        std::function<void()> refreshPrompterAvailability;  // GUI thread
        std::function<void()> captureStarted;               // GUI thread
        std::function<void()> captureEnded;                 // GUI thread
        std::function<bool()> telephoneCallUp;              // the call listener's flag
        std::function<void(const RealtimeSettings&)> realtimeApplied;  // the prompter's ceilings; any thread
    };

    DeskWiring(Parts parts, Lent lent);
    ~DeskWiring();
    DeskWiring(const DeskWiring&) = delete;
    DeskWiring& operator=(const DeskWiring&) = delete;

    AccountEditing& accounts() { return *accounts_; }
    CaptureWiring& capture() { return *capture_; }
    ProcessingSettings& processing() { return *processing_; }
    // The captured conversation's sound (context name `captureSound`).
    SoundViewModel& captureSound() { return *captureSound_; }
    // GUI thread: finds the capture plugin's controller again and hands it the applied "capture" group; at the
    // end of the wiring and whenever the plugins change.
    void connectCapture();

private:
    Parts parts_;
    std::unique_ptr<AccountEditing> accounts_;
    std::unique_ptr<IGlobalHotkeys> hotkeys_;
    std::unique_ptr<HotkeyBinding> binding_;
    std::unique_ptr<TokenKeepers> tokens_;
    std::unique_ptr<TelemetryWiring> telemetry_;
    std::unique_ptr<ProcessingSettings> processing_;
    std::unique_ptr<CaptureWiring> capture_;
    std::unique_ptr<SoundViewModel> captureSound_;
    std::unique_ptr<QObject> watchOwner_;  // the session watch lives as its child, and goes with this
};

}  // namespace kelvane::ui
