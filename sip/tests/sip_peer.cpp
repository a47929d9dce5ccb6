/*
 * Resolves a SIPp scenario file under KELVANE_SOURCE_DIR, or under the working directory if that
 * is unset.
 */
#include "sip_peer.h"

#include <cstdlib>

namespace kelvane::sip::testing {

std::filesystem::path sippScenario(const std::string& name) {
    const char* root = std::getenv("KELVANE_SOURCE_DIR");
    return std::filesystem::path(root == nullptr ? "." : root) / "sip/tests/sipp" / name;
}

}  // namespace kelvane::sip::testing
