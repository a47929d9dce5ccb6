#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/container/build_key.h"
#include "kelvane/container/severity.h"

namespace kelvane::shell {

class UiRegistry;

// The record an interface module hands out from `kelvane_plugin_ui_entry`: a constant object inside the
// module, read only while the module is open. The layout crosses the library boundary; keep the order.
struct UiPluginEntry {
    std::uint32_t contractVersion;
    const char* buildKey;    // the module's build key, with its qt field; may be null
    const char* pluginName;  // the plugin the module belongs to; may be null
    void (*contribute)(UiRegistry&);  // may be null
};

// The contract this program speaks.
inline constexpr std::uint32_t kUiContractVersion = 1;
// extern "C" const UiPluginEntry* kelvane_plugin_ui_entry(void)
inline constexpr char kUiEntryPointName[] = "kelvane_plugin_ui_entry";

// The plugin's library file name with "_ui" before its extension: "kelvane_plugin_capture_ui.so".
std::string uiLibraryFileName(std::string_view pluginName);

// This build's key for interface modules: the container's, with the Qt it is built against.
container::BuildKey thisInterfaceBuild();

// Brings the interface modules of plugins into the registry and takes them out again. Built-ins are the
// contribute functions of modules linked to the program; the others are libraries in their plugin's own
// directory, opened only where no one else can change them, and examined before they contribute
// anything. A refused library is closed at once; an accepted one stays open until the process ends.
// GUI thread only.
class UiPluginLoader {
public:
    using Contribute = std::function<void(UiRegistry&)>;

    static constexpr int kBroughtIn = 0;          // also: already in, or no interface library at all
    static constexpr int kWouldNotOpen = 3;
    static constexpr int kNotAnInterface = 4;     // no entry point, no record, or silent the second time
    static constexpr int kAnotherContract = 5;
    static constexpr int kBuiltElsewhere = 6;
    static constexpr int kAnotherPlugins = 7;
    static constexpr int kContributesNothing = 8;

    struct Outcome {
        int code = kBroughtIn;
        std::string reason;  // empty when brought in
    };
    struct Failure {
        int code = kBroughtIn;
        std::string plugin;
        std::filesystem::path library;  // the path that was tried
        std::string reason;
    };
    struct Report {
        std::vector<std::string> broughtIn;  // names with an interface now in the registry
        std::vector<Failure> failures;
    };

    explicit UiPluginLoader(container::LogFunction log);
    // Forgets every active interface in the registry last given, newest first. Closes no library.
    ~UiPluginLoader();
    UiPluginLoader(const UiPluginLoader&) = delete;
    UiPluginLoader& operator=(const UiPluginLoader&) = delete;

    // A later built-in of a name already registered is never used.
    void addBuiltIn(std::string name, Contribute contribute);

    // Brings one plugin's interface into the registry: a built-in of that name, else
    // <directory>/<name>/uiLibraryFileName(name). A plugin without that file has no interface: code 0,
    // nothing logged, and the file is looked for again next time.
    Outcome load(const std::filesystem::path& directory, const std::string& name, UiRegistry& registry);
    // `load` for each name in order; each failure is logged as a warning under "plugins".
    Report loadAll(const std::filesystem::path& directory, const std::vector<std::string>& names,
                   UiRegistry& registry);
    // Takes an active interface out (the registry forgets the plugin's name as owner); its library stays
    // open, so a later `load` contributes again without opening it.
    void withdraw(const std::string& name, UiRegistry& registry);

private:
    struct Loaded {
        std::string name;
        void* library = nullptr;  // none for a built-in
        bool active = false;
    };
    struct BuiltIn {
        std::string name;
        Contribute contribute;
    };

    Loaded* loaded(const std::string& name);
    const BuiltIn* builtIn(const std::string& name) const;
    Outcome again(Loaded& interface, UiRegistry& registry);
    Outcome open(const std::filesystem::path& directory, const std::string& name, UiRegistry& registry);

    container::LogFunction log_;
    std::vector<Loaded> loaded_;
    std::vector<BuiltIn> builtIns_;
    UiRegistry* registry_ = nullptr;
};

}  // namespace kelvane::shell
