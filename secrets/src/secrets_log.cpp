#include "secrets_log.h"

#include <cstdio>

namespace kelvane::secrets {

// Stand-in until the core logger is here.
void logInfo(std::string_view message) {
    std::fprintf(stderr, "info secrets %.*s\n", int(message.size()), message.data());
}
void logWarning(std::string_view message) {
    std::fprintf(stderr, "warning secrets %.*s\n", int(message.size()), message.data());
}

}  // namespace kelvane::secrets
