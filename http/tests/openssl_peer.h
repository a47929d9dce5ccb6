#pragma once

#include <sys/types.h>

#include "tls_certificates.h"

namespace kelvane::http::testing {

// "openssl s_server -www" on 127.0.0.1 presenting the pair; it answers every GET with a status page.
// The process is ended with the object.
class OpenSslPeer {
public:
    explicit OpenSslPeer(const KeyPair& pair);
    ~OpenSslPeer();
    OpenSslPeer(const OpenSslPeer&) = delete;
    OpenSslPeer& operator=(const OpenSslPeer&) = delete;

    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace kelvane::http::testing
