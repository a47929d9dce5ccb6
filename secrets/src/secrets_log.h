#pragma once

#include <string_view>

namespace kelvane::secrets {

// Lines of the source "secrets".
void logInfo(std::string_view message);
void logWarning(std::string_view message);

}  // namespace kelvane::secrets
