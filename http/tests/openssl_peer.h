#pragma once

#include <cstdint>
#include <memory>

#include "sip_peer.h"
#include "tls_certificates.h"

namespace kelvane::http::testing {

// "openssl s_server -www" on 127.0.0.1 presenting the pair; it answers every GET with a status page.
// The process is ended with the object.
class OpenSslPeer {
public:
    explicit OpenSslPeer(const KeyPair& pair);

    std::uint16_t port() const { return port_; }

private:
    std::uint16_t port_ = 0;
    std::unique_ptr<sip::testing::Peer> process_;
};

}  // namespace kelvane::http::testing
