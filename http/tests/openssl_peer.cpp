#include "openssl_peer.h"

#include <string>

namespace kelvane::http::testing {

OpenSslPeer::OpenSslPeer(const KeyPair& pair)
    : port_(freePort()),
      process_({"openssl", "s_server", "-quiet", "-www", "-accept", "127.0.0.1:" + std::to_string(port_), "-cert",
                pair.certificate.string(), "-key", pair.key.string()}) {
    process_.waitListening(port_);
}

}  // namespace kelvane::http::testing
