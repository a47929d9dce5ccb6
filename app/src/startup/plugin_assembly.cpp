/*
 * Builds the plugin host, loader, engine host, telephone plugin and UI registry, and turns them
 * into a running set of plugins. The constructor prepares these parts and registers the built-in
 * contributions and interface modules. assemble then adds the built-in plugins, loads the plugins
 * on disk, adds the application plugin, starts the host and loads the interfaces in registry
 * order. actions() hands out callbacks bound to this object for opening plugins and interfaces
 * later. The destructor leaves the host first and then releases the parts in a fixed order.
 */
#include "kelvane/app/startup/plugin_assembly.h"

#include <string>
#include <vector>

#include "kelvane/app/startup/monolith_contributions.h"
#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin_directory.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/plugins/diagnostics/diagnostics_interface.h"
#include "kelvane/plugins/integration/integration_interface.h"
#include "kelvane/plugins/kelvane/telephone_interface.h"
#include "kelvane/plugins/kelvane/kelvane_manifest.h"
#include "kelvane/plugins/monolith/log_through_the_core.h"
#include "kelvane/plugins/monolith/settings_document.h"
#include "kelvane/ui/language/translations.h"

namespace kelvane::ui {

namespace {

void pluginAssemblyLog(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "container", message);
}

// The API token, fetched afresh for each request that shows one. An empty token matches nothing, so a
// missing or unreadable entry fails closed.
plugins::integration::ApiHost::TokenFunction apiToken(plugins::kelvane::EngineHost& engine) {
    // The engine host is captured by reference and has to outlive the returned function.
    return [&engine]() -> std::string {
        const auto& store = engine.credentialStore.store;
        std::string token;
        if (!store || store->fetch("integration:api", token) != secrets::SecretStatus::ok) return {};
        return token;
    };
}

}  // namespace

std::filesystem::path pluginDirectory() { return container::installedPluginsDirectory(); }

void addBuiltInPlugin(container::Host& host, container::Manifest manifest, container::IPlugin& plugin,
                      std::string_view refusal) {
    // A refused plugin is only logged; assembly goes on without it.
    if (const auto problem = host.add(std::move(manifest), &plugin); problem != container::AddProblem::none)
        pluginAssemblyLog(core::LogLevel::error, std::string(refusal) + ": " + std::string(container::toString(problem)));
}

plugins::storage::IStorageAccess* requireStorage(container::Host& host, std::FILE* errors) {
    // A missing storage service is written to errors and returned as null, leaving the decision to
    // the caller.
    auto* access = host.services().find<plugins::storage::IStorageAccess>("storage.access", {});
    if (access == nullptr)
        std::fputs("the storage plugin did not start; there is nowhere to keep anything\n", errors);
    return access;
}

PluginAssembly::PluginAssembly(Options options) : options_(std::move(options)) {
    host_ = std::make_unique<container::Host>(plugins::monolith::logThroughTheCore(), options_.settingsFile,
                                              [](const std::filesystem::path& file) {
                                                  // The host restricts the settings file to its owner
                                                  // through this function.
                                                  return core::restrictToOwner(file);
                                              },
                                              std::string(core::kOlderDocumentOwner));
    loader_ = std::make_unique<container::Loader>(plugins::monolith::logThroughTheCore(), options_.plugins);
    core::ConfigDocument document;
    // Without host settings, the engine starts from an empty configuration document.
    if (container::Settings* settings = host_->settings()) document = plugins::monolith::settingsDocument(*settings);
    engine_ = std::make_unique<plugins::kelvane::EngineHost>(options_.nullAudio, options_.level,
                                                             std::filesystem::path(), std::filesystem::path(),
                                                             languageCode(QString()), std::move(document));
    // The first report comes while the plugins start, before anyone listens: the start thread starts the
    // telephone then.
    telephone_ = std::make_unique<plugins::kelvane::KelvanePlugin>(engine_.get(), [this](bool on) {
        // The hook is tested on each report, so it can be set after construction.
        if (telephoneSwitched) telephoneSwitched(on);
    });
    registry_ = std::make_unique<shell::UiRegistry>(nullptr);
    registerMonolithSectionGroups(*registry_);
    registerMonolithSections(*registry_);
    registerMonolithApiResources(*registry_);
    registerMonolithOutboundEvents(*registry_);
    registerApplicationTranslations(*registry_);
    interfaces_ = std::make_unique<shell::UiPluginLoader>(plugins::monolith::logThroughTheCore());
    // The interface modules linked with their plugins; loadAll brings each in once its plugin has started.
    interfaces_->addBuiltIn("integration", plugins::integration::contributeInterface);
    interfaces_->addBuiltIn("diagnostics", plugins::diagnostics::contributeInterface);
    interfaces_->addBuiltIn("kelvane", plugins::kelvane::contributeInterface);
}

PluginAssembly::~PluginAssembly() {
    leave();
    // The engine host goes before the plugin libraries close: work a plugin queued on it holds code of the
    // plugin's library, and when the telephone never started that work is still queued, to be dropped with
    // the host's loop. The plugins have left, so none of them reaches the host any more.
    engine_.reset();
    // The libraries go while the host still knows them, the interfaces before their registry.
    loader_.reset();
    interfaces_.reset();
    registry_.reset();
    host_.reset();
}

void PluginAssembly::leave() { host_->leave(); }

void PluginAssembly::assemble(const std::string& contentLanguage,
                              plugins::storage::StorageHost::StatusFunction status) {
    storage_ = std::make_unique<plugins::storage::StoragePlugin>(std::filesystem::path(), contentLanguage,
                                                                 std::move(status));
    // The four built-ins are added before the loader reads the plugin directory, and the
    // application plugin after it.
    addBuiltInPlugin(*host_, plugins::storage::storageManifest(), *storage_, "the storage plugin was refused");
    integration_ = std::make_unique<plugins::integration::IntegrationPlugin>(apiToken(*engine_));
    addBuiltInPlugin(*host_, plugins::integration::integrationManifest(), *integration_,
                     "the integration plugin was refused");
    diagnostics_ = std::make_unique<plugins::diagnostics::DiagnosticsPlugin>();
    addBuiltInPlugin(*host_, plugins::diagnostics::diagnosticsManifest(), *diagnostics_,
                     "the diagnostics plugin was refused");
    addBuiltInPlugin(*host_, plugins::kelvane::kelvaneManifest(), *telephone_, "the telephone plugin was refused");

    const container::Settings* settings = host_->settings();
    // Without settings, no plugin is disabled.
    report_ = loader_->load(*host_, settings != nullptr ? settings->disabledPlugins() : std::vector<std::string>{});

    application_ = std::make_unique<plugins::monolith::MonolithPlugin>();
    addBuiltInPlugin(*host_, plugins::monolith::monolithManifest(), *application_, "the built-in plugin was refused");

    // A start that is not clean only warns.
    if (!host_->start().clean()) pluginAssemblyLog(core::LogLevel::warning, "not every plugin started");

    const auto order = host_->registry().order();
    interfaces_->loadAll(options_.plugins, std::vector<std::string>(order.begin(), order.end()), *registry_);
}

PluginActions PluginAssembly::actions() {
    PluginActions actions;
    actions.open = [this](const std::string& name) -> std::string {
        // An invalid id returns kNoSuchPlugin without reaching the loader.
        if (!container::isValidPluginId(name)) return kNoSuchPlugin;
        return loader_->open(name, *host_);
    };
    actions.loadInterface = [this](const std::string& name) -> std::string {
        if (!container::isValidPluginId(name)) return kNoSuchPlugin;
        return interfaces_->load(options_.plugins, name, *registry_).reason;
    };
    actions.withdrawInterface = [this](const std::string& name) {
        interfaces_->withdraw(name, *registry_);
        // Services are re-armed after an interface is withdrawn; either hook may be unset.
        if (armServices) armServices();
    };
    actions.pluginOn = [this](const std::string& name) {
        pluginAssemblyLog(core::LogLevel::info, name + " is on: applying what is stored");
        // Stored settings are applied before services are re-armed.
        if (reapplySettings) reapplySettings();
        if (armServices) armServices();
    };
    return actions;
}

}  // namespace kelvane::ui
