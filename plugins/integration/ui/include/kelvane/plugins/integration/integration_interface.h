#pragma once

#include "kelvane/ui/shell/ui_registry.h"

// The integration plugin's interface module, linked by the program: the module Kelvane.Integration.
namespace kelvane::plugins::integration {

// The integration settings section, then the module's catalogue, owned by "integration". The same
// contributions on every call.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace kelvane::plugins::integration
