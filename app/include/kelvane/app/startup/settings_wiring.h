#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/app/settings/settings_application.h"
#include "kelvane/app/settings/settings_requests.h"
#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/app/settings/shell_settings_sink.h"
#include "kelvane/core/recording/consent.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/settings_controller.h"
#include "kelvane/plugins/storage/storage_access.h"
#include "kelvane/ui/desktop/phone_shape.h"

class QQmlEngine;

namespace kelvane::ui {

class DesktopColours;
class IAutostart;
class ILinkHandler;
class IMenuEntry;
class PluginAssembly;
class PluginsViewModel;
class ProgramModels;
class MainServices;
class StartupState;

// The settings window joined to the telephone: the requests it makes (carried to the settings controller
// on the engine thread), the sink that applies what the controller lets through and the listeners that
// carry each applied group on, and the three moments every stored group is applied at once. Made on the
// GUI thread in two steps, the view model first and the sink with the controller later in the start-up
// order; it must outlive everything it hands hooks to, and the telephone's engine thread must be stopped
// before it goes.
class SettingsWiring {
public:
    struct Parts {
        PluginAssembly& assembly;
        plugins::storage::IStorageAccess& storage;
        ProgramModels& models;
        PluginsViewModel& plugins;
        MainServices& services;
        QQmlEngine& engine;
        QObject& context;  // lives on the GUI thread; takes the queued hand-overs
        StartupState& startup;
        DesktopColours& colours;
        RelaunchCommand& relaunch;
        core::Layout runningLayout;
        // A language this run speaks whatever the settings hold (pictures taken in another language); empty for
        // the settings' own.
        QString pinnedLanguage = {};
    };
    // What other wiring lends; any may be empty.
    struct Lent {
        // The account-side view models and the engine get the applied configuration (GUI thread).
        std::function<void(const core::StoredConfiguration&)> spreadAccounts;
        // A removed account's password goes (engine thread).
        std::function<void(const core::AccountConfig&)> forgetRemovedPassword;
        // The browser pages are told the interface language (GUI thread).
        std::function<void()> pageLanguage;
        // The local API's routes are put on again (GUI thread).
        std::function<void()> installRoutes;
        // The recording group's default consent posture, for the live prompter (engine thread).
        std::function<void(core::ConsentPosture)> consentApplied;
        // The interface language in effect, for the live prompter (GUI thread).
        std::function<void(const QString&)> languageApplied;
    };

    // Row 50: the requests and the settings view model with its hooks and connections.
    explicit SettingsWiring(Parts parts);
    ~SettingsWiring();
    SettingsWiring(const SettingsWiring&) = delete;
    SettingsWiring& operator=(const SettingsWiring&) = delete;

    SettingsViewModel& view() { return *view_; }
    SettingsRequests& requests() { return *requests_; }

    // Row 53: the sink with its listeners, then the controller; posts the application of the stored groups
    // to the engine thread.
    void buildSink(Lent lent);

    // Null until the sink is built.
    ShellSettingsSink* sink() { return sink_.get(); }
    // Engine thread; null until built.
    core::SettingsController* controller() const { return controller_.load(); }

    // GUI thread: every stored group applied again (after a restart of the telephone, a plugin switched on).
    void applyStoredSettings();
    // The applied configuration and the held-back changes handed to the view models; any thread.
    void publishSettings();
    // The configuration applied last, as the GUI thread was told (the telephone's stored one before that).
    const core::StoredConfiguration& applied() const { return applied_; }
    // The ringtone of the audio settings last applied (GUI thread).
    core::RingtoneChoice ringtone() const { return ringtone_; }

private:
    void toGui(std::function<void()> work);
    void post(std::function<void()> work);
    void appearanceApplied(const core::AppearanceSettings& appearance);
    void recordingApplied(const core::RecordingSettings& recording);
    void published(core::StoredConfiguration config, std::vector<core::SettingChange> pending);
    std::vector<core::CallInfo> calls() const;

    Parts parts_;
    Lent lent_;
    std::unique_ptr<SettingsRequests> requests_;
    std::unique_ptr<SettingsViewModel> view_;
    std::unique_ptr<IAutostart> autostart_;
    std::unique_ptr<IMenuEntry> menuEntry_;
    std::unique_ptr<ILinkHandler> linkHandler_;
    std::unique_ptr<ShellSettingsSink> sink_;
    std::unique_ptr<core::SettingsController> owned_;
    std::atomic<core::SettingsController*> controller_{nullptr};
    std::unique_ptr<SettingsApplication> application_;
    core::RingtoneChoice ringtone_;
    core::StoredConfiguration applied_;
};

}  // namespace kelvane::ui
