#pragma once

#include <string_view>

namespace kelvane::core {

// Which program this is; the views live as long as the process. Any thread.
std::string_view productName();    // "kelvane"
std::string_view versionString();  // "1.1.7"
std::string_view platformName();   // "linux"
// Product "/" version "-" platform "-" package format, e.g. "kelvane/1.1.7-linux-source".
std::string_view userAgent();

}  // namespace kelvane::core
