#pragma once

#include <string>
#include <string_view>

#include "kelvane/core/services/http_records.h"

namespace kelvane::http {

// Yandex Cloud's short-lived identity (IAM) tokens begin with this, as its documentation shows them; any
// other secret is taken for an API key.
inline constexpr std::string_view kYandexIdentityTokenPrefix = "t1.";

// The headers of every request to a Yandex service, in order: "Authorization" ("Bearer " for an identity
// token, else "Api-Key ") when there is a secret, "x-folder-id" when a folder is given, and always
// "x-data-logging-enabled" "false" so the service keeps nothing of what is sent.
core::HeaderPairs yandexHeaders(const std::string& secret, const std::string& folder);

}  // namespace kelvane::http
