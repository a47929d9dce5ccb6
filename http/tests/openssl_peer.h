#pragma once

#include "server_process.h"
#include "tls_certificates.h"

namespace kelvane::http::testing {

// "openssl s_server -www" on 127.0.0.1 presenting the pair; it answers every GET with a status page.
// The process is ended with the object.
class OpenSslPeer {
public:
    explicit OpenSslPeer(const KeyPair& pair);

    int port() const { return port_; }

private:
    int port_ = 0;
    ServerProcess process_;
};

}  // namespace kelvane::http::testing
