#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kelvane/core/settings/config_model.h"

// The settings as one JSON document for GET and PUT "/settings": audio, codecs, calls, appearance,
// updates, startup, hotkeys, diagnostics, webhooks and api. No secret is in it: passwords and tokens live in
// the credential store, and a password inside a webhook address is written masked.
namespace kelvane::ui {

// The mask that stands for the password of a webhook address's user-info.
inline constexpr std::string_view kMaskedPassword = "********";

// The address with the password of its user-info ("scheme://user:pw@host") masked; else unchanged.
std::string maskedAddress(std::string_view address);

// Compact, keys in byte order, UTF-8.
std::string apiSettingsToJson(const core::StoredConfiguration& config);

// The body's sections "appearance", "updates", "startup", "diagnostics", "webhooks" and "api" laid over a
// copy of `base`, through the same readers and limits as the settings window; every other key is ignored.
// On failure nothing, with `reason` saying why: a body that is no JSON object, a value of the wrong type
// ("the value of "port" is not a number"), a port outside 1 to 65535, or a URL template naming an unknown
// placeholder. A masked address sent back as written keeps the stored one.
std::optional<core::StoredConfiguration> apiSettingsFromJson(std::string_view body,
                                                             const core::StoredConfiguration& base,
                                                             std::string& reason);

}  // namespace kelvane::ui
