#include "openssl_peer.h"

#include <string>

namespace kelvane::http::testing {

OpenSslPeer::OpenSslPeer(const KeyPair& pair) : port_(sip::testing::freePort()) {
    process_ = std::make_unique<sip::testing::Peer>(std::vector<std::string>{
        "openssl", "s_server", "-quiet", "-www", "-accept", "127.0.0.1:" + std::to_string(port_), "-cert",
        pair.certificate.string(), "-key", pair.key.string()});
    sip::testing::waitForListener("-ltn", port_);
}

}  // namespace kelvane::http::testing
