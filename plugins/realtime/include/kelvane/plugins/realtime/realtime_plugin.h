#pragma once

#include <string>

#include "kelvane/container/plugin.h"

namespace kelvane::plugins::realtime {

// The live prompter plugin: it only declares the "realtime" collection to the storage service, so that every
// installation's schema holds it. Sessions are made by the main program, not by the plugin.
class RealtimePlugin final : public container::IPlugin {
public:
    bool initialize(container::PluginContext& context, std::string& why) override;
};

}  // namespace kelvane::plugins::realtime
