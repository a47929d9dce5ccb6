#pragma once

#include <string>

#include "kelvane/container/build_key.h"
#include "kelvane/container/plugin.h"

// A plugin that does nothing, for the libraries that only show how the loader refuses them.
namespace kelvane::testplugins {

class SimplePlugin : public container::IPlugin {
public:
    bool initialize(container::PluginContext&, std::string&) override { return true; }
};

inline container::IPlugin* createSimple() {
    return new SimplePlugin;
}

inline void destroySimple(container::IPlugin* plugin) {
    delete plugin;
}

}  // namespace kelvane::testplugins

#define TEST_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
