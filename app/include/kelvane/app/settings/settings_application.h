#pragma once

#include <functional>
#include <vector>

#include "kelvane/app/settings/shell_settings_sink.h"
#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/setting_changes.h"
#include "kelvane/core/settings/settings_controller.h"
#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::ui {

class IAutostart;

// Every stored settings group applied in one go: at start-up on the engine thread (autostart following the
// desktop session's own switch), and on the GUI thread after the telephone started again or a plugin was
// switched on. What drives the SIP stack (audio, calls, buttons) runs on the engine thread, and only while
// the telephone runs.
class SettingsApplication {
public:
    using Job = std::function<void()>;

    struct Parts {
        ShellSettingsSink& sink;
        std::function<core::SettingsController*()> controller;            // null until built
        std::function<const core::StoredConfiguration&()> hostConfiguration;  // the telephone host's
        std::function<bool()> telephoneRuns;
        std::function<void(Job)> toEngine;  // the engine host's post
        std::function<void(Job)> toGui;     // a queued hand-over to the GUI thread
        std::function<std::vector<core::CallInfo>()> calls;  // engine thread
        IAutostart* autostart = nullptr;                     // null: no autostart on this desktop
    };
    // GUI-thread targets; any may be empty.
    struct Targets {
        std::function<void(const core::RegionSettings&)> region;  // the about view model's country
        std::function<void(core::TelemetryMode)> telemetry;       // the telemetry view model's mode
        std::function<void()> installRoutes;                      // the local API's routes, again
        // The applied configuration and the held-back changes (publishSettings).
        std::function<void(core::StoredConfiguration, std::vector<core::SettingChange>)> published;
    };

    SettingsApplication(Parts parts, Targets targets);

    // GUI thread.
    void applyStoredSettings();
    // Engine thread, once, right after the settings controller is built.
    void applySettingsAtStart();
    // Hands the applied configuration and the held-back changes to `published`; any thread. The copy is
    // made on the engine thread while the telephone runs.
    void publishSettings();

private:
    // The controller's applied configuration, the host's while there is no controller.
    core::StoredConfiguration source() const;
    void applyGroups(const core::StoredConfiguration& config);
    void publishFrom(const core::StoredConfiguration& config, std::vector<core::SettingChange> pending);
    void followAutostart(const core::StartupSettings& startup);

    Parts parts_;
    Targets targets_;
};

}  // namespace kelvane::ui
