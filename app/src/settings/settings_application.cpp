/*
 * Reads the stored configuration and pushes each group's parsed settings into the sink and the
 * targets. The source is the settings controller's in-effect configuration when a controller
 * exists, otherwise the host configuration. While the telephone runs, any work that touches the
 * controller is sent to the engine thread through toEngine. View-model updates go to the GUI
 * thread through toGui, and either hop runs inline when its hook is unset. applySettingsAtStart
 * applies every group once from the host configuration, and applyStoredSettings re-applies after a
 * change. followAutostart can request a new configuration with autostart switched off.
 */
#include "kelvane/app/settings/settings_application.h"

#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/ui/integration/autostart.h"

namespace kelvane::ui {

namespace {

// Forwards to groupText, so every group lookup in this file goes through one name.
std::string textOf(const core::StoredConfiguration& config, std::string_view group) {
    return groupText(config, group);
}

}  // namespace

SettingsApplication::SettingsApplication(Parts parts, Targets targets)
    : parts_(std::move(parts)), targets_(std::move(targets)) {}

// Tries the controller first, then the hostConfiguration hook, then falls back to a
// default-constructed configuration when neither hook is set.
core::StoredConfiguration SettingsApplication::source() const {
    core::SettingsController* controller = parts_.controller ? parts_.controller() : nullptr;
    if (controller != nullptr) return controller->inEffect();
    return parts_.hostConfiguration ? parts_.hostConfiguration() : core::StoredConfiguration{};
}

// Audio, calls and buttons are absent here because applyStoredSettings applies them on the engine
// thread before calling this. Region and telemetry reach their targets only when those targets are
// set.
void SettingsApplication::applyGroups(const core::StoredConfiguration& config) {
    auto& sink = parts_.sink;
    sink.applyAppearance(core::appearanceFrom(textOf(config, "appearance")));
    sink.applyHotkeys(core::hotkeysFrom(textOf(config, "hotkeys")));
    sink.applyDiagnostics(core::diagnosticsFrom(textOf(config, "diagnostics")));
    sink.applyWebhooks(core::webhooksFrom(textOf(config, "webhooks")));
    sink.applyApi(core::apiFrom(textOf(config, "api")));
    sink.applyUpdates(core::updatesFrom(textOf(config, "updates")));
    if (targets_.region) targets_.region(core::regionFrom(textOf(config, "region")));
    if (targets_.telemetry) targets_.telemetry(core::telemetryFrom(textOf(config, "telemetry")).mode);
    sink.applyRecording(core::recordingFrom(textOf(config, "recording")));
}

// Does nothing without a published target. The configuration and pending changes are captured by
// value, so the call can run later on the GUI thread after the caller's objects are gone; mutable
// lets them be moved out.
void SettingsApplication::publishFrom(const core::StoredConfiguration& config,
                                      std::vector<core::SettingChange> pending) {
    if (!targets_.published) return;
    auto hand = [this, config, pending = std::move(pending)]() mutable {
        targets_.published(std::move(config), std::move(pending));
    };
    if (parts_.toGui)
        parts_.toGui(std::move(hand));
    else
        hand();
}

// The pending list is read together with source() inside the same closure, so both come from the
// same thread and the same moment.
void SettingsApplication::publishSettings() {
    auto copy = [this] {
        core::SettingsController* controller = parts_.controller ? parts_.controller() : nullptr;
        publishFrom(source(), controller != nullptr ? controller->pending() : std::vector<core::SettingChange>{});
    };
    // The controller belongs to the engine thread while it runs.
    if (parts_.telephoneRuns && parts_.telephoneRuns() && parts_.toEngine)
        parts_.toEngine(copy);
    else
        copy();
}

void SettingsApplication::applyStoredSettings() {
    // The engine-thread path is used only when all three hold: the running hook exists, it reports
    // running, and toEngine is set.
    const bool runs = parts_.telephoneRuns && parts_.telephoneRuns() && parts_.toEngine;
    auto groupsThenRoutes = [this](const core::StoredConfiguration& config, std::vector<core::SettingChange> pending) {
        applyGroups(config);
        if (targets_.installRoutes) targets_.installRoutes();
        publishFrom(config, std::move(pending));
    };
    if (!runs) {
        // Stopped: nothing runs on the engine thread, so the controller may be read here.
        core::SettingsController* controller = parts_.controller ? parts_.controller() : nullptr;
        groupsThenRoutes(source(), controller != nullptr ? controller->pending() : std::vector<core::SettingChange>{});
        return;
    }
    // The configuration is read on the engine thread, which owns the controller; the new stack gets the
    // audio (even unchanged, after forgetAudio), the call settings and the buttons there.
    parts_.toEngine([this, groupsThenRoutes] {
        // Everything is read here on the engine thread, before the hop to the GUI thread.
        const core::StoredConfiguration config = source();
        core::SettingsController* controller = parts_.controller ? parts_.controller() : nullptr;
        auto pending = controller != nullptr ? controller->pending() : std::vector<core::SettingChange>{};
        parts_.sink.applyAudioIfChanged(config.settings.audio);
        parts_.sink.applyCalls(config.settings.calls);
        parts_.sink.applyButtons(core::buttonsFrom(textOf(config, "buttons")));
        // Captures copies because config and pending are locals of the engine-thread closure,
        // which ends before the GUI closure runs.
        auto onGui = [groupsThenRoutes, config, pending = std::move(pending)]() mutable {
            groupsThenRoutes(config, std::move(pending));
        };
        if (parts_.toGui)
            parts_.toGui(std::move(onGui));
        else
            onGui();
    });
}

// Uses the host configuration only and ignores the controller, so it applies what was stored
// before any change request.
void SettingsApplication::applySettingsAtStart() {
    const core::StoredConfiguration config =
        parts_.hostConfiguration ? parts_.hostConfiguration() : core::StoredConfiguration{};
    auto& sink = parts_.sink;
    sink.applyAudio(config.settings.audio);
    sink.applyCalls(config.settings.calls);
    sink.applyButtons(core::buttonsFrom(textOf(config, "buttons")));
    sink.applyAppearance(core::appearanceFrom(textOf(config, "appearance")));
    sink.applyHotkeys(core::hotkeysFrom(textOf(config, "hotkeys")));
    sink.applyDiagnostics(core::diagnosticsFrom(textOf(config, "diagnostics")));
    sink.applyWebhooks(core::webhooksFrom(textOf(config, "webhooks")));
    sink.applyRecording(core::recordingFrom(textOf(config, "recording")));
    sink.applyApi(core::apiFrom(textOf(config, "api")));
    sink.applyUpdates(core::updatesFrom(textOf(config, "updates")));
    // Both change view models.
    const auto region = core::regionFrom(textOf(config, "region"));
    const auto telemetry = core::telemetryFrom(textOf(config, "telemetry")).mode;
    // Region and telemetry reach their targets only through toGui; when toGui is unset they are
    // not applied at all.
    if (parts_.toGui) {
        parts_.toGui([this, region, telemetry] {
            if (targets_.region) targets_.region(region);
            if (targets_.telemetry) targets_.telemetry(telemetry);
        });
    }
    followAutostart(core::startupFrom(textOf(config, "startup")));
}

// The configuration is rewritten only when startup wants autostart, the system entry is present
// but not allowed, and a controller exists. For example, autostart=true, present=true and
// allowed=false with a controller requests autostart off and skips applyStartup. Every other case
// applies startup as given.
void SettingsApplication::followAutostart(const core::StartupSettings& startup) {
    const AutostartState entry = parts_.autostart != nullptr ? parts_.autostart->state() : AutostartState{};
    core::SettingsController* controller = parts_.controller ? parts_.controller() : nullptr;
    if (!(startup.autostart && entry.present && !entry.allowed) || controller == nullptr) {
        parts_.sink.applyStartup(startup);
        return;
    }
    core::Logger::instance().log(core::LogLevel::info, "ui",
                                 "the session's own settings have switched autostart off; following that");
    // Starts from the wanted configuration, so other groups already requested carry over and only
    // the startup group changes.
    core::StoredConfiguration copy = controller->wanted();
    core::StartupSettings off = core::startupFrom(textOf(copy, "startup"));
    off.autostart = false;
    storeGroup(copy, "startup", core::asText(off), core::defaultConfigLayout().application);
    // The current calls are passed along, or an empty list when no calls hook is set.
    controller->request(std::move(copy), parts_.calls ? parts_.calls() : std::vector<core::CallInfo>{});
}

}  // namespace kelvane::ui
