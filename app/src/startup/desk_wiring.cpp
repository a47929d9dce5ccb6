/*
 * Builds the desktop-side services around the settings view in its constructor, in a fixed order.
 * It covers account editing, global hotkeys, token keepers, telemetry, the processing settings
 * groups and conversation capture. Most callbacks move work onto the engine thread with
 * telephone.post. The settings sink hands the pipeline, transcription, realtime and capture groups
 * to their owners. The destructor clears the two callbacks that reach back into this object from
 * outside.
 */
#include "kelvane/app/startup/desk_wiring.h"

#include <unistd.h>

#include "kelvane/app/demo/demo_capture.h"
#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/app/startup/main_services.h"
#include "kelvane/app/startup/plugin_assembly.h"
#include "kelvane/app/startup/program_models.h"
#include "kelvane/app/startup/settings_wiring.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/ui/desktop/session_watch.h"

namespace kelvane::ui {

DeskWiring::DeskWiring(Parts parts, Lent lent) : parts_(parts) {
    auto& telephone = parts_.assembly.engine();
    SettingsWiring& settings = parts_.settings;
    SettingsViewModel& view = settings.view();
    ProgramModels& models = parts_.models;
    MainServices& services = parts_.services;
    ShellSettingsSink* sink = settings.sink();
    const core::StoredConfiguration& stored = telephone.storedConfiguration;

    // Accounts: edits become whole configurations for the controller, passwords go to the keyring.
    AccountEditing::Wiring editing;
    editing.post = [&telephone](std::function<void()> work) { telephone.post(std::move(work)); };
    editing.wanted = [&settings]() -> const core::StoredConfiguration* {
        auto* controller = settings.controller();
        // No controller means no wanted configuration.
        return controller ? &controller->wanted() : nullptr;
    };
    editing.request = [&settings, &telephone](core::StoredConfiguration copy) {
        auto* controller = settings.controller();
        // Without a controller an edit yields no changes.
        if (controller == nullptr) return std::vector<core::SettingChange>{};
        const auto calls = telephone.callController->calls();
        // The edit is judged against the calls going on now.
        return controller->request(std::move(copy), calls);
    };
    editing.publishSettings = [&settings] { settings.publishSettings(); };
    editing.applyAccount = [sink](const core::AccountConfig& account) {
        if (sink) sink->applyAccount(account);
    };
    accounts_ = std::make_unique<AccountEditing>(telephone, std::move(editing), models.accounts, view);
    accounts_->connect();

    // Hotkeys of the whole desktop; only an X11 session gives them.
    hotkeys_ = makeGlobalHotkeys([this](core::HotkeyAction action) {
        // binding_ is created after hotkeys_, so a press that comes earlier is dropped.
        if (binding_) binding_->pressed(action);
    });
    binding_ = std::make_unique<HotkeyBinding>(view, *hotkeys_);
    binding_->connect();

    tokens_ = std::make_unique<TokenKeepers>(telephone.credentialStore.store.get(), view);
    tokens_->install([&telephone](std::function<void()> work) { telephone.post(std::move(work)); },
                     [&services] { services.notifier().sendTestEvent(); });

    telemetry_ = std::make_unique<TelemetryWiring>(
        services.telemetryParts(), [alive = parts_.stillRunning] { return alive->load(); }, core::stateDirectory());
    SettingsRequests& requests = settings.requests();
    telemetry_->attach(models.telemetry, stored.groupText("telemetry"),
                       [&requests, &telephone](std::string group, std::string text, std::string owner) {
                           // Group requests from telemetry run on the engine thread, with their
                           // strings moved in.
                           telephone.post([&requests, group = std::move(group), text = std::move(text),
                                           owner = std::move(owner)] { requests.requestGroup(group, text, owner); });
                       });

    // The processing groups: claimed before the stored ones are read, so later changes reach the services.
    ProcessingSettings::Wiring processing;
    processing.setPipelineSettings = [&services](core::PipelineEngine::Settings wanted) {
        if (auto* pipeline = services.pipeline()) pipeline->setSettings(wanted);
    };
    processing.pipelineSpend = [&services] {
        auto* pipeline = services.pipeline();
        // With no pipeline, the spend is an empty Spend.
        return pipeline ? pipeline->spend() : core::PipelineEngine::Spend{};
    };
    processing.setTranscriptionSettings = [&services](core::TranscriptionService::Settings wanted) {
        if (auto* transcription = services.transcription()) transcription->setSettings(std::move(wanted));
    };
    processing.refreshPrompterAvailability = lent.refreshPrompterAvailability;
    processing.realtimeApplied = lent.realtimeApplied;
    processing_ = std::make_unique<ProcessingSettings>(std::move(processing), view);
    if (sink) {
        sink->claimGroup("pipeline", [this](const std::string& text) { processing_->applyPipelineGroup(text); });
        sink->claimGroup("transcription",
                         [this](const std::string& text) { processing_->applyTranscriptionGroup(text); });
        sink->claimGroup("realtime", [this](const std::string& text) { processing_->applyRealtimeGroup(text); });
    }
    // The stored groups are applied after the claims, with realtime passed second.
    processing_->applyAtStart(stored.groupText("pipeline"), stored.groupText("realtime"),
                              stored.groupText("transcription"));

    // Conversations captured from other applications, through the capture plugin when it is there.
    DemoCapture& demo = parts_.demoCapture;
    CaptureWiring::Hooks hooks;
    hooks.reloadRecordings = lent.reloadRecordings;
    hooks.refreshPrompterAvailability = lent.refreshPrompterAvailability;
    hooks.captureStarted = lent.captureStarted;
    hooks.captureEnded = lent.captureEnded;
    hooks.setCapturing = [&models](bool on) { models.updates.setCapturing(on); };
    hooks.advance = [&services](const std::string& id) {
        if (auto* pipeline = services.pipeline()) pipeline->advance(id);
    };
    hooks.countCapture = [&services] { services.telemetryStore().countCapture(); };
    hooks.telephoneCallUp = lent.telephoneCallUp;
    hooks.bus = &parts_.assembly.host().bus();
    hooks.demo = DemoCaptureView{[&demo] { return demo.isCapturing(); }, [&demo] { return demo.what().toStdString(); },
                                 [&demo] { return demo.capturedMs(); },
                                 [&demo]() -> core::ISignalTaps* { return demo.isCapturing() ? &demo : nullptr; }};
    capture_ = std::make_unique<CaptureWiring>(parts_.assembly.host().services(), view, parts_.context,
                                               std::move(hooks), static_cast<std::uint32_t>(::getpid()));
    // Sound jobs from the capture's view model are queued onto the context object's thread.
    captureSound_ = std::make_unique<SoundViewModel>(&capture_->taps(), [this](std::function<void()> job) {
        QMetaObject::invokeMethod(&parts_.context, std::move(job), Qt::QueuedConnection);
    });
    capture_->setCaptureSound(captureSound_.get());
    // The sound model is set before the hooks are installed.
    capture_->installHooks();
    view.setCaptureRequester(requests.requester<CaptureSettings>("capture"));
    if (sink) sink->claimGroup("capture", [this](const std::string& text) { capture_->applyCaptureGroup(text); });
    if (telephone.backend)
        telephone.backend->setSoundDeviceWantedCallback([this](bool wanted) { capture_->soundDeviceWanted(wanted); });
    QObject::connect(&demo, &DemoCapture::changed, &parts_.context, [this] { capture_->publishCaptureState(); });
    watchOwner_ = std::make_unique<QObject>();
    // watchOwner_ owns the session watch, so resetting it ends the session-away callbacks into
    // capture_.
    platform::SessionWatch::watch(*watchOwner_, [this](platform::Away state) { capture_->sessionAway(state); });
}

void DeskWiring::connectCapture() {
    const auto* controller = parts_.settings.controller();
    // Prefers the settings in effect, and falls back to the stored configuration when there is no
    // controller.
    capture_->connectCapture(groupText(
        controller ? controller->inEffect() : parts_.assembly.engine().storedConfiguration, "capture"));
}

DeskWiring::~DeskWiring() {
    // The watch is dropped first, before the members its callback uses are destroyed.
    watchOwner_.reset();
    auto& telephone = parts_.assembly.engine();
    if (telephone.backend) telephone.backend->setSoundDeviceWantedCallback({});
}

}  // namespace kelvane::ui
