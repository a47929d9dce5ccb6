#pragma once

#include "kelvane/ui/shell/ui_registry.h"

// The telephone's interface module, linked by the program: the module Kelvane.Telephone.
namespace kelvane::plugins::kelvane {

// The telephone's pages, then the module's catalogue, owned by "kelvane". The same contributions on every call:
// a second run replaces what the first added.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace kelvane::plugins::kelvane
