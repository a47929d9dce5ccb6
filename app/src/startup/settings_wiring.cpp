/*
 * Connects the settings window to the telephone engine and the settings machinery. The constructor
 * builds SettingsViewModel with probes and requesters that post work to the engine thread, and
 * fills the view from the stored configuration. buildSink then creates the shell sink, its
 * listener targets and a SettingsController, hands the controller to the engine thread and posts
 * the start-time application of settings. Engine-side results come back through toGui, which
 * queues onto the GUI context, and the destructor clears the engine callbacks it installed.
 */
#include "kelvane/app/startup/settings_wiring.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QMetaObject>
#include <QQmlEngine>
#include <QUrl>

#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/app/settings/settings_listeners.h"
#include "kelvane/app/plugins/plugins_view_model.h"
#include "kelvane/app/startup/main_services.h"
#include "kelvane/app/startup/plugin_assembly.h"
#include "kelvane/app/startup/program_models.h"
#include "kelvane/app/startup/startup_state.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/core/settings/configuration_edits.h"
#include "kelvane/plugins/recording/consent_policy.h"
#include "kelvane/ui/desktop/desktop_colours.h"
#include "kelvane/ui/integration/autostart.h"
#include "kelvane/ui/integration/link_handler.h"
#include "kelvane/ui/integration/menu_entry.h"
#include "kelvane/ui/language/translations.h"
#include "kelvane/ui/sounds/sound_files.h"

namespace kelvane::ui {

namespace {

// Path text goes through path.string(), so it depends on the platform's narrow encoding.
QString settingsWiringUtf8(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

SettingsWiring::SettingsWiring(Parts parts)
    : parts_(parts) {
    auto& telephone = parts_.assembly.engine();
    // Both functions are read lazily. controller() has nothing to give until buildSink stores one.
    requests_ = std::make_unique<SettingsRequests>([this] { return controller(); }, [this] { return calls(); });

    // The sound test runs on the engine thread, where the stack is up whenever a job runs at all.
    SettingsViewModel::AudioProbe probe;
    // An empty file name plays nothing.
    probe.playTone = [&telephone](core::ToneOutput output, const std::string& file, core::ToneLevel level) {
        if (!file.empty()) telephone.startTone(file, false, output, level);
    };
    probe.stopTone = [&telephone] { telephone.stopTone(); };
    probe.switchMeter = [&telephone](bool on) {
        // Without a backend, metering requests are ignored and readLevel reports 0.
        if (!telephone.backend) return;
        if (on)
            telephone.backend->startMetering();
        else
            telephone.backend->stopMetering();
    };
    // Runs on the engine thread. The peak is queued to the view and also returned; when no levels
    // are available, the result is 0.
    probe.readLevel = [this, &telephone]() -> int {
        if (!telephone.backend) return 0;
        const auto levels = telephone.backend->audioLevels();
        const int peak = levels ? static_cast<int>(levels->microphone) : 0;
        toGui([this, peak] { view_->takeLevel(peak); });
        return peak;
    };

    // The lambdas below hold this reference, which stays valid because requests_ lives as long as
    // the wiring.
    SettingsRequests& requests = *requests_;
    view_ = std::make_unique<SettingsViewModel>(
        [&telephone](std::function<void()> job) { telephone.post(std::move(job)); },
        [this] {
            // Withdrawing pending changes does nothing before buildSink has created a controller.
            if (auto* controller = this->controller()) controller->withdrawPending();
        },
        [&requests](core::AudioSettings audio) { requests.requestAudio(audio); },
        [this] {
            // The device rescan is skipped until buildSink has made the sink.
            if (sink_) sink_->reconsiderDevices();
        },
        std::move(probe), [&requests](std::vector<core::CodecChoice> codecs) { requests.requestCodecs(std::move(codecs)); },
        requests.requester<core::AppearanceSettings>("appearance"), requests.requester<core::StartupSettings>("startup"),
        requests.requester<core::HotkeySettings>("hotkeys"));
    requests.installOn(*view_);
    // Installed on the engine thread, which may already be calling the stack's callbacks.
    telephone.post([this, &telephone] {
        // The ended callback hops back to the GUI thread before it touches the view.
        telephone.setToneEndedCallback([this] { toGui([this] { view_->toneEnded(); }); });
    });

    SettingsViewModel& view = *view_;
    parts_.models.about.setOnCountryChosen(requests.requester<core::RegionSettings>("region"));
    // The button list is converted on the GUI thread, when the job is built, and the request is
    // made on the engine thread. Edits made before a controller exists are dropped.
    QObject::connect(&parts_.models.buttons, &ButtonsViewModel::buttonsEdited, &parts_.context,
                     [this, &telephone](const QVariantList& list) {
                         if (controller() == nullptr) return;
                         telephone.post([this, buttons = buttonsFromList(list)] {
                             requests_->requestGroup("buttons", core::asText(buttons), ownerOfGroup("buttons"));
                         });
                     });

    DesktopColours& colours = parts_.colours;
    view.setDesktopScheme([&colours] { return colours.colourScheme(); });
    // The scheme is given again as a fresh getter on each desktop colour change, so the view
    // re-reads it.
    QObject::connect(&colours, &DesktopColours::changed, &view,
                     [&view, &colours] { view.setDesktopScheme([&colours] { return colours.colourScheme(); }); });
    QObject::connect(&view, &SettingsViewModel::logOpenRequested, &view,
                     [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
    // A layout restart relaunches with the normal command, while an update restart replaces the
    // program with the new image and no arguments. Both only write parts_.relaunch for use later.
    QObject::connect(&view, &SettingsViewModel::layoutRestartWanted, &view,
                     [&relaunch = parts_.relaunch] { relaunch = relaunchCommand(); });
    QObject::connect(&parts_.models.updates, &UpdateViewModel::restartWanted, &view,
                     [&relaunch = parts_.relaunch](const QString& image) {
                         relaunch.program = image;
                         relaunch.arguments.clear();
                     });

    // What the window shows before the first change.
    const core::StoredConfiguration& stored = telephone.storedConfiguration;
    // ringtone_ and applied_ start from the stored configuration and are later overwritten by
    // audio reports and by published.
    ringtone_ = stored.settings.audio.ringtone;
    applied_ = stored;
    view.setLanguages(availableLanguages(parts_.assembly.registry()));
    view.setPaths(settingsWiringUtf8(core::defaultLogFile()), settingsWiringUtf8(telephone.configStore.filePath()),
                  settingsWiringUtf8(parts_.storage.file()));
    view.setRunningLayout(parts_.runningLayout);
    // A configuration with no accounts is treated as the first run.
    view.setFirstRun(stored.accounts.empty());
    // Each settings group is parsed from its own stored text, so a group missing or unreadable
    // there falls to whatever the from-function yields for it.
    view.showAppearance(core::appearanceFrom(groupText(stored, "appearance")));
    view.showStartup(core::startupFrom(groupText(stored, "startup")));
    view.showHotkeys(core::hotkeysFrom(groupText(stored, "hotkeys")));
    view.showDiagnostics(core::diagnosticsFrom(groupText(stored, "diagnostics")));
    view.showWebhooks(core::webhooksFrom(groupText(stored, "webhooks")));
    view.showRecording(core::recordingFrom(groupText(stored, "recording")));
    view.showTranscription(transcriptionFrom(groupText(stored, "transcription")));
    view.showApi(core::apiFrom(groupText(stored, "api")));
    view.showCalls(stored.settings.calls.redialIntervalSeconds, stored.settings.calls.redialGiveUpMinutes,
                   stored.settings.calls.historyDays, stored.settings.calls.callWaiting);
    parts_.models.buttons.setButtons(core::buttonsFrom(groupText(stored, "buttons")).buttons);

    // The country: the stored choice, else one from the system's locale; every change reaches the services.
    About& about = parts_.models.about;
    const core::RegionSettings region = core::regionFrom(groupText(stored, "region"));
    about.setCountry(region);
    // When the stored region is not marked as decided, the country is taken from the system locale
    // instead.
    if (!region.decided) about.detectCountry();
    // Sends the current country to telemetry, and to the update service when that exists. It is
    // connected for later changes and called once now, so the services start with the initial
    // value.
    const auto tellCountry = [&about, &services = parts_.services] {
        const std::string country = about.country().toStdString();
        services.telemetry().setCountry(country);
        if (auto* updates = services.updates()) updates->setCountry(country);
    };
    QObject::connect(&about, &About::countryChanged, &about, tellCountry);
    tellCountry();
}

// The lamp listener is only ever set by buildSink, so it is cleared only when a sink was built.
SettingsWiring::~SettingsWiring() {
    // The engine thread is stopped by now; nothing can call back.
    parts_.assembly.engine().setToneEndedCallback({});
    if (sink_) parts_.assembly.engine().setLampListener({});
}

// Always queued: even a call made on the GUI thread runs later, after the current event finishes.
void SettingsWiring::toGui(std::function<void()> work) {
    QMetaObject::invokeMethod(&parts_.context, std::move(work), Qt::QueuedConnection);
}

void SettingsWiring::post(std::function<void()> work) { parts_.assembly.engine().post(std::move(work)); }

std::vector<core::CallInfo> SettingsWiring::calls() const {
    return parts_.assembly.engine().callController->calls();
}

// Called once after construction. The lent callbacks are stored because the sink, listener and
// application callbacks read lent_ long after this returns.
void SettingsWiring::buildSink(Lent lent) {
    lent_ = std::move(lent);
    auto& telephone = parts_.assembly.engine();
    SettingsViewModel& view = *view_;
    ProgramModels& models = parts_.models;

    autostart_ = makeAutostart();
    // The backend serves as two of the sink's interfaces. The sink's reports are queued to the GUI
    // before they touch the view or ringtone_.
    sink_ = std::make_unique<ShellSettingsSink>(
        *telephone.backend, *telephone.backend, *telephone.engine, *telephone.callController,
        *telephone.redialController,
        [this](AudioReport report) {
            toGui([this, report = std::move(report)] {
                ringtone_ = report.audio.ringtone;
                view_->showAudio(report.devices, report.audio, report.outcome);
            });
        },
        [this](CodecReport report) {
            toGui([this, report = std::move(report)] {
                view_->showCodecs(report.codecs, report.applied);
                view_->showCalls(report.calls.redialIntervalSeconds, report.calls.redialGiveUpMinutes,
                                 report.calls.historyDays, report.calls.callWaiting);
            });
        },
        [this](core::AppearanceSettings appearance) {
            toGui([this, appearance = std::move(appearance)] { appearanceApplied(appearance); });
        },
        [this](const core::AccountConfig& removed) {
            // Forgetting a removed account's password is called at once on the sink's thread, not
            // queued to the GUI.
            if (lent_.forgetRemovedPassword) lent_.forgetRemovedPassword(removed);
        },
        [this](core::StartupSettings startup) {
            toGui([this, startup = std::move(startup)] { view_->showStartup(startup); });
        },
        autostart_.get(),
        [this](core::HotkeySettings hotkeys) {
            toGui([this, hotkeys = std::move(hotkeys)] { view_->showHotkeys(hotkeys); });
        });

    telephone.post([this, &telephone, &models] {
        // Each lamp change is relayed to the buttons model on the GUI thread, keyed by the lamp's
        // id.
        telephone.setLampListener([this, &models](const std::string& key, core::LampState lamp) {
            toGui([&models, id = QString::fromStdString(key), lamp] { models.buttons.setLamp(id, lamp); });
        });
    });

    SettingsListenerTargets targets;
    targets.toGui = [this](std::function<void()> work) { toGui(std::move(work)); };
    targets.toEngine = [this](std::function<void()> work) { post(std::move(work)); };
    // Prefers the controller's configuration in effect and falls back to the stored one before a
    // controller exists.
    targets.dialAccount = [this, &telephone] {
        const auto* controller = this->controller();
        return core::dialingAccount(controller ? controller->inEffect() : telephone.storedConfiguration);
    };
    targets.setButtons = [&telephone](const core::ButtonSettings& buttons, const std::string& account) {
        telephone.setButtons(buttons.buttons, account);
    };
    targets.showButtons = [&models](const core::ButtonSettings& buttons) { models.buttons.setButtons(buttons.buttons); };
    targets.applyApi = [&assembly = parts_.assembly](const core::ApiSettings& api) {
        assembly.integration().applyApi(api);
    };
    targets.showApi = [&view](const core::ApiSettings& api) { view.showApi(api); };
    targets.showUpdates = [&view](const core::UpdateSettings& updates) { view.showUpdates(updates); };
    targets.autoCheck = [&models](bool automatic) { models.updates.setAutoCheck(automatic); };
    targets.recordingApplied = [this](const core::RecordingSettings& recording) { recordingApplied(recording); };
    targets.showRecording = [&view](const core::RecordingSettings& recording) { view.showRecording(recording); };
    targets.notifierSettings = [&services = parts_.services](const core::WebhookSettings& webhooks) {
        services.notifier().setSettings(webhooks);
    };
    targets.applyWebhooks = [&assembly = parts_.assembly](const core::WebhookSettings& webhooks) {
        assembly.integration().applyWebhooks(webhooks);
    };
    targets.showWebhooks = [&view](const core::WebhookSettings& webhooks) { view.showWebhooks(webhooks); };
    targets.stackLogLevel = [&telephone](core::LogLevel level) { telephone.setStackLogLevel(level); };
    targets.showDiagnostics = [&view](const core::DiagnosticsSettings& diagnostics) {
        view.showDiagnostics(diagnostics);
    };
    installSettingsListeners(*sink_, std::move(targets));

    menuEntry_ = makeMenuEntry();
    sink_->setMenuEntryWriter(menuEntry_.get());
    // Menu-entry creation may return null; the view is told whether one exists.
    view.setFromAnImage(menuEntry_ != nullptr);
    linkHandler_ = makeLinkHandler();
    view.setLinkHandler(linkHandler_.get());

    // A failed save is only logged; the change stays in effect in memory until the program ends.
    // On each change, the pending list and the configuration in effect are captured on the calling
    // thread, then shown on the GUI.
    owned_ = std::make_unique<core::SettingsController>(
        *sink_, telephone.storedConfiguration,
        [&telephone](const core::StoredConfiguration& config) {
            if (telephone.configStore.save(config) != core::ConfigStoreStatus::ok)
                core::Logger::instance().log(core::LogLevel::warning, "ui",
                                             "the settings could not be saved; they last until the program ends");
        },
        [this] {
            const auto* controller = this->controller();
            if (controller == nullptr) return;
            toGui([this, pending = controller->pending(), config = controller->inEffect()]() mutable {
                view_->showPending(pending);
                published(std::move(config), std::move(pending));
            });
        });

    SettingsApplication::Parts applying{
        *sink_,
        [this] { return controller(); },
        [&telephone]() -> const core::StoredConfiguration& { return telephone.storedConfiguration; },
        [&telephone] { return telephone.engineThread.joinable(); },
        [this](std::function<void()> work) { post(std::move(work)); },
        [this](std::function<void()> work) { toGui(std::move(work)); },
        [this] { return calls(); },
        autostart_.get()};
    SettingsApplication::Targets applied;
    applied.region = [&models](const core::RegionSettings& region) { models.about.setCountry(region); };
    applied.telemetry = [&models](core::TelemetryMode mode) { models.telemetry.applyMode(static_cast<int>(mode)); };
    applied.installRoutes = lent_.installRoutes;
    applied.published = [this](core::StoredConfiguration config, std::vector<core::SettingChange> pending) {
        published(std::move(config), std::move(pending));
    };
    application_ = std::make_unique<SettingsApplication>(std::move(applying), std::move(applied));

    // From here on the controller belongs to the engine thread.
    controller_.store(owned_.get());
    // The start-time settings are applied on the engine thread, after the controller is published.
    post([this] { application_->applySettingsAtStart(); });
}

// Both calls do nothing before buildSink has created the application.
void SettingsWiring::applyStoredSettings() {
    if (application_) application_->applyStoredSettings();
}

void SettingsWiring::publishSettings() {
    if (application_) application_->publishSettings();
}

// Runs on the GUI thread; it shows the pending changes on accounts, keeps the configuration as
// applied_ and spreads its accounts.
void SettingsWiring::published(core::StoredConfiguration config, std::vector<core::SettingChange> pending) {
    parts_.models.accounts.showPending(pending);
    applied_ = std::move(config);
    if (lent_.spreadAccounts) lent_.spreadAccounts(applied_);
}

void SettingsWiring::appearanceApplied(const core::AppearanceSettings& appearance) {
    ProgramModels& models = parts_.models;
    view_->showAppearance(appearance);
    models.sound.setDrawing(appearance.visualisation);
    models.calls.setEndedShownMs(appearance.endedCallSeconds * 1000);

    // A pinned language overrides the stored one. For example, if pinnedLanguage is empty and
    // appearance.language is "de", "de" is asked for. The language actually installed comes back
    // as inEffect, and everything below uses that, not the request.
    const QString wanted =
        parts_.pinnedLanguage.isEmpty() ? QString::fromStdString(appearance.language) : parts_.pinnedLanguage;
    const QString inEffect = installTranslators(QCoreApplication::instance(), parts_.assembly.registry(), wanted);
    parts_.engine.setUiLanguage(inEffect);
    parts_.engine.retranslate();
    parts_.assembly.registry().bumpRevision();

    // Storage, templates and prompter get the short language code, while the engine, about page
    // and generation service get the full inEffect name.
    const std::string code = languageCode(inEffect);
    parts_.storage.setContentLanguage(code);
    models.templates.setUiLanguage(QString::fromStdString(code));
    models.prompter.setUiLanguage(QString::fromStdString(code));
    if (auto* generation = parts_.services.generation()) generation->setInterfaceLanguage(inEffect.toStdString());
    models.taxonomy.retranslated();
    models.templates.retranslated();
    models.automations.retranslated();
    parts_.plugins.retranslated();

    if (lent_.languageApplied) lent_.languageApplied(inEffect);
    if (lent_.pageLanguage) lent_.pageLanguage();
    models.about.speak(inEffect);
    models.telemetry.retranslate();
    parts_.services.telemetry().setLanguage(code);
    // When no translation is in effect, contacts sort and format with the "en" locale.
    models.contacts.setLocale(QLocale(inEffect.isEmpty() ? QStringLiteral("en") : inEffect));
}

// Consent is applied at once on the calling thread, and the sound file names are resolved there
// too. Retention and the consent policy are then applied on the engine thread; the policy is
// skipped when no "recording.consent" service is registered.
void SettingsWiring::recordingApplied(const core::RecordingSettings& recording) {
    if (lent_.consentApplied) lent_.consentApplied(recording.consent);
    std::string notice = announcementFile(recording.announcement);
    std::string tone = recordingToneFile();
    std::string shipped = recordingNoticeFile();
    auto& telephone = parts_.assembly.engine();
    container::Host& host = parts_.assembly.host();
    post([&telephone, &host, recording, notice = std::move(notice), tone = std::move(tone),
          shipped = std::move(shipped)] {
        telephone.applyRetention(recording.retention());
        if (auto* policy = host.services().find<plugins::recording::IConsentPolicy>("recording.consent",
                                                                                     container::VersionRange{}))
            policy->apply(recording, notice, tone, shipped);
    });
}

}  // namespace kelvane::ui
