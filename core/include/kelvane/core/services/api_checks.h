#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kelvane/core/services/api_records.h"

namespace kelvane::core {

// Whether the request's Host (and Origin, when it has one) names this machine: "127.0.0.1", "localhost"
// or "[::1]", any port.
bool fromThisMachine(const ApiRequest& request);

// No value when the path does not fit the pattern; else the text of its "{id}" segment (the last one when
// there are several), or "" when the pattern has none.
std::optional<std::string> matchPath(std::string_view pattern, std::string_view path);

// Whether `offered` is the non-empty `expected`, in a time that depends on the lengths only.
bool sameSecret(std::string_view expected, std::string_view offered);

// The status with the body {"error":message} as application/json.
ApiResponse apiError(int status, std::string_view message);

// Whether an Accept header's value asks for text/plain (byte for byte).
bool wantsPlainText(std::string_view accept);

}  // namespace kelvane::core
