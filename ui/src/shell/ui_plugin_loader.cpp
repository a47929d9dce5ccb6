/*
 * Loads the interface half of plugins and lets each one contribute to a UiRegistry. A name is
 * first matched against interfaces already loaded, then against built-ins added with addBuiltIn,
 * and only then looked for as a shared library in the plugin's own subdirectory. A library is kept
 * only if its entry point answers with a record whose contract version, build key and plugin name
 * match and which has a contribute function. Otherwise it is closed and a coded reason is
 * returned. withdraw and the destructor drop a plugin's contributions by owner name but keep its
 * entry, so a later load contributes again without reopening the library.
 */
#include "kelvane/ui/shell/ui_plugin_loader.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <system_error>

#include "kelvane/container/dynamic.h"
#include "kelvane/ui/shell/ui_registry.h"

namespace kelvane::shell {

namespace fs = std::filesystem;

namespace {

using EntryPoint = const UiPluginEntry* (*)();

// Returns the record the plugin's entry point answers with, or nullptr when the symbol is missing
// or the call returns nothing; the record lives in the library's memory.
const UiPluginEntry* askEntry(void* library) {
    void* symbol = container::dynamic::symbol(library, kUiEntryPointName);
    if (!symbol) return nullptr;
    return reinterpret_cast<EntryPoint>(symbol)();
}

// The plugin name is also the owner string its contributions are registered under and later
// forgotten by.
QString owner(const std::string& name) {
    return QString::fromStdString(name);
}

}  // namespace

// Inserts "_ui" before the first dot after the last slash, or appends it when there is no dot:
// "libcalls.so" becomes "libcalls_ui.so" and "calls" becomes "calls_ui".
std::string uiLibraryFileName(std::string_view pluginName) {
    std::string file = container::libraryFileName(pluginName);
    const auto slash = file.rfind('/');
    const auto dot = file.find('.', slash == std::string::npos ? 0 : slash + 1);
    file.insert(dot == std::string::npos ? file.size() : dot, "_ui");
    return file;
}

container::BuildKey thisInterfaceBuild() {
    return container::parseBuildKey(container::kInterfaceBuildKeyText);
}

UiPluginLoader::UiPluginLoader(container::LogFunction log) : log_(std::move(log)) {}

UiPluginLoader::~UiPluginLoader() {
    // Only entries still active are withdrawn, newest first, from the registry passed to the
    // latest load.
    if (!registry_) return;
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it)
        if (it->active) registry_->forget(owner(it->name));
}

void UiPluginLoader::addBuiltIn(std::string name, Contribute contribute) {
    builtIns_.push_back({std::move(name), std::move(contribute)});
}

UiPluginLoader::Outcome UiPluginLoader::load(const fs::path& directory, const std::string& name,
                                             UiRegistry& registry) {
    // Each load overwrites the registry the destructor will clean.
    registry_ = &registry;
    if (Loaded* known = loaded(name)) return again(*known, registry);
    if (const BuiltIn* builtIn = this->builtIn(name)) {
        if (builtIn->contribute) builtIn->contribute(registry);
        // A null library marks a built-in entry, which again relies on to call the built-in's
        // contribute function once more.
        loaded_.push_back({name, nullptr, true});
        return {};
    }
    return open(directory, name, registry);
}

UiPluginLoader::Outcome UiPluginLoader::again(Loaded& interface, UiRegistry& registry) {
    if (interface.active) return {};
    if (!interface.library) {
        const BuiltIn* builtIn = this->builtIn(interface.name);
        if (builtIn && builtIn->contribute) builtIn->contribute(registry);
        interface.active = true;
        return {};
    }
    const UiPluginEntry* entry = askEntry(interface.library);
    // On this refusal the library stays open and the entry stays inactive.
    if (!entry || !entry->contribute)
        return {kNotAnInterface, "its interface would not answer a second time"};
    entry->contribute(registry);
    interface.active = true;
    return {};
}

UiPluginLoader::Outcome UiPluginLoader::open(const fs::path& directory, const std::string& name,
                                             UiRegistry& registry) {
    const fs::path file = directory / name / uiLibraryFileName(name);
    std::error_code error;
    // A missing file, or one whose existence cannot be checked, means the plugin has no interface:
    // success is returned and nothing is recorded.
    if (!fs::exists(file, error) || error) return {};

    void* library = container::dynamic::open(directory, file);
    if (!library) return {kWouldNotOpen, container::dynamic::whyItWouldNotOpen()};

    // The record lies inside the library: every reason is made while it is still open.
    Outcome refusal;
    const UiPluginEntry* entry = nullptr;
    // The checks run in this order and keep the first failure: symbol, answer, contract version,
    // build key, the record's own plugin name, then a contribute function.
    if (!container::dynamic::symbol(library, kUiEntryPointName)) {
        refusal = {kNotAnInterface, std::string("it has no ") + kUiEntryPointName +
                                        ", so it is not this plugin's interface"};
    } else if (entry = askEntry(library); !entry) {
        refusal = {kNotAnInterface, "its entry point answered with nothing"};
    } else if (entry->contractVersion != kUiContractVersion) {
        refusal = {kAnotherContract, "it was built against version " + std::to_string(entry->contractVersion) +
                                         " of the interface contract and this phone is version " +
                                         std::to_string(kUiContractVersion)};
    } else if (auto why = container::mismatch(thisInterfaceBuild(),
                                              container::parseBuildKey(entry->buildKey ? entry->buildKey : ""));
               !why.empty()) {
        // A null build key is parsed as empty text; mismatch gives an empty string when the keys
        // agree.
        refusal = {kBuiltElsewhere, std::move(why)};
    } else if (!entry->pluginName || name != entry->pluginName) {
        refusal = {kAnotherPlugins, "it is another plugin's interface, standing under this one's name"};
    } else if (!entry->contribute) {
        refusal = {kContributesNothing, "it contributes nothing"};
    }
    if (refusal.code != kBroughtIn) {
        container::dynamic::close(library);
        return refusal;
    }
    // Contribute runs before the entry is recorded.
    entry->contribute(registry);
    loaded_.push_back({name, library, true});
    return {};
}

UiPluginLoader::Report UiPluginLoader::loadAll(const fs::path& directory, const std::vector<std::string>& names,
                                               UiRegistry& registry) {
    Report report;
    for (const auto& name : names) {
        Outcome outcome = load(directory, name, registry);
        // A name counts as brought in only if it ended up in loaded_, so a plugin without an
        // interface file appears in neither list.
        if (outcome.code != kBroughtIn)
            report.failures.push_back(
                {outcome.code, name, directory / name / uiLibraryFileName(name), std::move(outcome.reason)});
        else if (loaded(name))
            report.broughtIn.push_back(name);
    }
    // Failures are logged only when a log function was given, and only after the whole list has
    // been tried.
    if (log_)
        for (const auto& failure : report.failures)
            log_(container::Severity::warning, "plugins",
                 failure.plugin + " has an interface that will not load: " + failure.reason);
    return report;
}

void UiPluginLoader::withdraw(const std::string& name, UiRegistry& registry) {
    Loaded* interface = loaded(name);
    // Unknown and already withdrawn names are ignored; the entry and any open library remain, so a
    // later load brings the plugin back through again.
    if (!interface || !interface->active) return;
    registry.forget(owner(name));
    interface->active = false;
}

UiPluginLoader::Loaded* UiPluginLoader::loaded(const std::string& name) {
    const auto found = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& l) { return l.name == name; });
    // Linear search; the pointer is valid only until loaded_ next grows.
    return found == loaded_.end() ? nullptr : &*found;
}

const UiPluginLoader::BuiltIn* UiPluginLoader::builtIn(const std::string& name) const {
    const auto found =
        std::find_if(builtIns_.begin(), builtIns_.end(), [&](const auto& b) { return b.name == name; });
    return found == builtIns_.end() ? nullptr : &*found;
}

}  // namespace kelvane::shell
