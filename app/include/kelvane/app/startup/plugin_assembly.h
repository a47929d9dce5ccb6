#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kelvane/container/host.h"
#include "kelvane/container/loader.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/plugins/diagnostics/diagnostics_plugin.h"
#include "kelvane/plugins/integration/integration_plugin.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/plugins/kelvane/kelvane_plugin.h"
#include "kelvane/plugins/monolith/monolith_plugin.h"
#include "kelvane/plugins/storage/storage_access.h"
#include "kelvane/plugins/storage/storage_plugin.h"
#include "kelvane/ui/shell/ui_plugin_loader.h"
#include "kelvane/ui/shell/ui_registry.h"

// The plugins the graphical program assembles itself: the container with its settings document, the
// telephone's engine host, the built-in plugins it links, the libraries of the installation's plugins
// directory, and the interface modules of the plugins that started.
namespace kelvane::ui {

// The installation's plugins directory, and nothing else: never the working directory, the environment,
// the profile or an argument.
std::filesystem::path pluginDirectory();

// Adds a plugin the program links; a refusal is logged at error with the source "container" as the
// refusal text, ": " and the problem. Start-up goes on either way.
void addBuiltInPlugin(container::Host& host, container::Manifest manifest, container::IPlugin& plugin,
                      std::string_view refusal);

// "storage.access" of the host, any version; null when nothing offers it, after printing why to `errors`.
plugins::storage::IStorageAccess* requireStorage(container::Host& host, std::FILE* errors);

// What the plugins list may do while the program runs (GUI thread). A name passes isValidPluginId before
// any path is made from it; otherwise open and loadInterface answer a refusal and open nothing.
struct PluginActions {
    std::function<std::string(const std::string& name)> open;           // the loader's error, empty when open
    std::function<std::string(const std::string& name)> loadInterface;  // the module loader's answer
    std::function<void(const std::string& name)> withdrawInterface;
    std::function<void(const std::string& name)> pluginOn;
};

inline constexpr char kNoSuchPlugin[] = "there is no plugin by that name";

// Owns the container, the engine host, the interface registry and every built-in plugin, and lets them go
// in order: the plugins leave, the engine host goes (and with it the work they queued on it), then the
// libraries close.
class PluginAssembly {
public:
    struct Options {
        std::filesystem::path plugins;  // where plugin libraries and interface modules are looked for
        std::filesystem::path settingsFile;
        bool nullAudio = false;
        std::optional<core::LogLevel> level;
    };

    // The loader, the host with its settings document, the configuration document, the engine host, the
    // telephone plugin object, the interface registry and its module loader, which knows the interface modules
    // of integration and diagnostics as built-ins, in that order.
    explicit PluginAssembly(Options options);
    ~PluginAssembly();
    PluginAssembly(const PluginAssembly&) = delete;
    PluginAssembly& operator=(const PluginAssembly&) = delete;

    // Adds storage, integration, diagnostics and the telephone, loads the enabled plugin libraries, adds
    // the application plugin, starts them all and brings in the interfaces of the started ones.
    // `contentLanguage` goes to the storage plugin; `status` hears the database's status on the storage
    // thread.
    void assemble(const std::string& contentLanguage, plugins::storage::StorageHost::StatusFunction status);

    PluginActions actions();

    // Filled later in start-up; each runs when set.
    std::function<void(bool on)> telephoneSwitched;  // the telephone plugin came on or went
    std::function<void()> reapplySettings;
    std::function<void()> armServices;

    container::Host& host() { return *host_; }
    plugins::kelvane::EngineHost& engine() { return *engine_; }
    shell::UiRegistry& registry() { return *registry_; }
    shell::UiPluginLoader& interfaces() { return *interfaces_; }
    plugins::integration::IntegrationPlugin& integration() { return *integration_; }
    const container::Loader::Report& report() const { return report_; }

    // Lets every plugin leave; the first call only.
    void leave();

private:
    Options options_;
    std::unique_ptr<container::Host> host_;
    std::unique_ptr<container::Loader> loader_;
    std::unique_ptr<plugins::kelvane::EngineHost> engine_;
    std::unique_ptr<plugins::kelvane::KelvanePlugin> telephone_;
    std::unique_ptr<shell::UiRegistry> registry_;
    std::unique_ptr<shell::UiPluginLoader> interfaces_;
    std::unique_ptr<plugins::storage::StoragePlugin> storage_;
    std::unique_ptr<plugins::integration::IntegrationPlugin> integration_;
    std::unique_ptr<plugins::diagnostics::DiagnosticsPlugin> diagnostics_;
    std::unique_ptr<plugins::monolith::MonolithPlugin> application_;
    container::Loader::Report report_;
};

}  // namespace kelvane::ui
