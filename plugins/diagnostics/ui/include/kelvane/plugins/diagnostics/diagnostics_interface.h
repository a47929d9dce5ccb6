#pragma once

#include "kelvane/ui/shell/ui_registry.h"

// The diagnostics plugin's interface module, linked by the program: the module Kelvane.Diagnostics.
namespace kelvane::plugins::diagnostics {

// The diagnostics settings section, the "metrics" resource of the local API and the diagnostics window, then the
// module's catalogue, all owned by "diagnostics". The same contributions on every call.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace kelvane::plugins::diagnostics
