#include "kelvane/app/accounts/refiling.h"

#include "kelvane/core/lines/accounts.h"

namespace kelvane::ui {

// A move is wanted only when both names are non-empty and differ; e.g. equal names, or an empty
// old name, give none.
std::optional<plugins::kelvane::Refiling> refilingFor(const std::string& oldName,
                                                      const core::AccountConfig& submitted) {
    std::string newName = core::credentialName(submitted);
    if (oldName.empty() || newName.empty() || oldName == newName) return std::nullopt;
    return plugins::kelvane::Refiling{oldName, std::move(newName)};
}

}  // namespace kelvane::ui
