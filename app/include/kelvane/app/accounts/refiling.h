#pragma once

#include <optional>
#include <string>

#include "kelvane/core/settings/account_config.h"
#include "kelvane/plugins/kelvane/engine_host.h"

namespace kelvane::ui {

// Where a stored SIP password has to move when an account's address changed: from the stored
// account's credential name to the submitted one's, when both are known and they differ.
std::optional<plugins::kelvane::Refiling> refilingFor(const std::string& oldName,
                                                      const core::AccountConfig& submitted);

}  // namespace kelvane::ui
