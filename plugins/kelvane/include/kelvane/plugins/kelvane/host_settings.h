#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kelvane/core/settings/config_store.h"

namespace kelvane::plugins::kelvane {

// The language of the shipped content: the one the settings chose, else KELVANE_LANG's when it is
// set, else the interface's; its first two characters in lower case.
std::string contentLanguageOf(std::string_view chosen, const std::optional<std::string>& environment,
                              std::string_view interfaceLanguage);

// Settings the store could not read (anything but ok or not-found) are kept where no later save can
// overwrite them: the settings file is moved aside, a section document's file copied aside (it stays
// for the container). Logs one warning naming the status and the kept copy, or an error when the
// copy could not be made; nothing is deleted.
void keepUnreadableSettings(core::ConfigStoreStatus status, const core::ConfigStore& store,
                            const std::filesystem::path& documentFile);

}  // namespace kelvane::plugins::kelvane
