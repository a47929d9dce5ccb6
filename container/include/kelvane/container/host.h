#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/container/event_bus.h"
#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"
#include "kelvane/container/plugin_registry.h"
#include "kelvane/container/service_registry.h"
#include "kelvane/container/settings.h"
#include "kelvane/container/severity.h"

namespace kelvane::container {

// Holds a program's plugins: orders them, starts them, turns single ones on and off while the program runs,
// and lets them leave at the end. It calls plugins but never makes or deletes one. Not synchronised: every
// call comes from one thread, on which the plugins' initialize, ready and leaving run.
class Host {
public:
    struct StartReport {
        std::uint64_t ready = 0;
        std::uint64_t disabled = 0;
        std::uint64_t blocked = 0;
        std::uint64_t failed = 0;
        std::uint64_t cycle = 0;

        bool clean() const { return blocked == 0 && failed == 0 && cycle == 0; }
    };

    struct LiveChange {
        std::vector<std::string> affected{};  // the ids turned on or off, in the order handled
        std::string refusal{};                // why nothing was done; empty otherwise
    };

    // A host without a settings document.
    explicit Host(LogFunction log);
    // A host with the settings document at `settingsFile`, loaded at once; an empty owner adopts nothing.
    Host(LogFunction log, std::filesystem::path settingsFile, ProtectFunction protect, std::string owner);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    // Lets the plugins leave first.
    ~Host();

    // A null instance stands for a plugin known only by its manifest; added after start, it waits.
    AddProblem add(Manifest manifest, IPlugin* instance);
    bool attach(std::string_view id, IPlugin* instance);
    // Only before start; false for an unknown id or a required plugin.
    bool disable(std::string_view id);

    // Initialises every ready plugin in dependency order, then makes each ready, and describes the outcome.
    StartReport start();
    // Turns one plugin on while running, and lets the running plugins that suggest it take it up.
    LiveChange activate(std::string_view id);
    // Turns a plugin off while running, with every running plugin that requires it, newest first.
    LiveChange deactivate(std::string_view id);
    // Lets every started plugin leave, the last started first; only the first call does anything.
    void leave();

    // "id 1.2.0 — state", with ": " and the reason when there is one; the start order first.
    std::vector<std::string> describe() const;

    PluginRegistry& registry() { return registry_; }
    const PluginRegistry& registry() const { return registry_; }
    EventBus& bus() { return bus_; }
    ServiceRegistry& services() { return services_; }
    // Null when the host has no settings document.
    Settings* settings() { return settings_.get(); }
    SettingsStatus settingsStatus() const { return settingsStatus_; }

private:
    std::unique_ptr<PluginContext> makeContext(const Entry& entry);
    // Index into started_ and contexts_, or -1.
    std::ptrdiff_t positionOf(std::string_view id) const;
    void stopAt(std::size_t position);
    void write(Severity severity, std::string_view source, std::string_view message) const;

    // Declared in this order so that they are destroyed in the reverse one.
    LogFunction log_;
    EventBus bus_;
    ServiceRegistry services_;
    PluginRegistry registry_;
    std::unique_ptr<Settings> settings_;
    SettingsStatus settingsStatus_ = SettingsStatus::notFound;
    std::vector<std::unique_ptr<PluginContext>> contexts_;
    std::vector<std::string> started_;
    std::uint64_t traceWatch_ = 0;
    bool hasStarted_ = false;
    bool hasLeft_ = false;
};

}  // namespace kelvane::container
