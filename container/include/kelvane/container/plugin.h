#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "kelvane/container/event_bus.h"
#include "kelvane/container/manifest.h"
#include "kelvane/container/service_registry.h"
#include "kelvane/container/settings.h"
#include "kelvane/container/version.h"

namespace kelvane::container {

// What the host gives one running plugin. Made and owned by the host; the same object serves every call
// the plugin receives until it leaves. The typed operations are compiled into each plugin.
class PluginContext {
public:
    PluginContext(Manifest manifest, EventBus& bus, ServiceRegistry& services, Settings* settings)
        : manifest(std::move(manifest)), bus(bus), settings(settings), services_(services) {}
    PluginContext(const PluginContext&) = delete;
    PluginContext& operator=(const PluginContext&) = delete;

    // Offers a service under this plugin's id; false for a null pointer or a name already taken.
    template <typename T>
    bool offer(std::string name, Version version, T* service) {
        return services_.offer(std::move(name), version, manifest.id, service);
    }

    // Null when nothing of that name, type and version range is offered.
    template <typename T>
    T* find(std::string_view name, const VersionRange& range) const {
        return services_.find<T>(name, range);
    }

    template <BusEvent T>
    void publish(const T& event) {
        bus.publish(event, manifest.id);
    }

    ServiceRegistry& services() const { return services_; }

    const Manifest manifest;
    EventBus& bus;
    Settings* const settings;  // not owned; null when the host has no settings document

private:
    ServiceRegistry& services_;
};

// Implemented by every plugin. The defaults live here because each plugin library carries its own table of
// virtual functions.
class IPlugin {
public:
    virtual ~IPlugin() = default;

    // Finds the services the plugin needs and offers its own; false (with a sentence in `error`, or none)
    // when the plugin cannot work.
    virtual bool initialize(PluginContext& context, std::string& error) = 0;

    // Called once every plugin of the start order has initialised, and again whenever a plugin this one
    // suggests is turned on while the program runs.
    virtual bool ready(PluginContext& /*context*/, std::string& /*error*/) { return true; }

    // Called before the plugin's own services are withdrawn: it takes back what it put into other plugins'
    // services and stops its own work.
    virtual void leaving() {}
};

// The only interface version this container loads.
inline constexpr std::uint32_t kPluginInterfaceVersion = 1;

// The symbol every plugin library exports with C linkage: `const PluginEntry* kelvane_plugin_entry()`.
inline constexpr char kPluginEntrySymbol[] = "kelvane_plugin_entry";

// The record a plugin library hands out from its entry point; C layout, constant, valid while the library is
// loaded.
struct PluginEntry {
    std::uint32_t interfaceVersion;
    const char* buildKey;       // the library's build key text; null reads as empty
    const char* (*manifest)();  // the plugin's manifest as JSON text, kept by the library
    IPlugin* (*create)();       // the plugin's one instance, or null when it would not make one
    void (*destroy)(IPlugin*);  // destroys an instance made by `create` of the same library
};

using PluginEntryFunction = const PluginEntry* (*)();

}  // namespace kelvane::container
