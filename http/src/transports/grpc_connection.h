#pragma once

// The socket and TLS steps of a gRPC stream's connection, on its I/O thread.

#include <openssl/ssl.h>

#include <functional>
#include <string>
#include <string_view>

namespace kelvane::http::grpc {

// A gRPC status code and sentence, for a step that failed.
struct Failure {
    int code = 0;
    std::string sentence;
};

// The port written in an address's scheme and authority, else 443. A colon inside a bracketed IPv6
// literal is not a port separator; a port that is not all digits counts as none.
int portOf(std::string_view base);

// Connects a blocking stream socket to the first of the host's addresses that answers. `publish` is told
// each socket before its connect so that it can be shut down from another thread; it answers false when
// the stream is already being destroyed, which abandons the attempt.
// Returns the socket, or -1 with the failure filled.
int connectTo(const std::string& host, int port, const std::function<bool(int)>& publish, Failure& failure);

struct Tls {
    SSL_CTX* context = nullptr;
    SSL* connection = nullptr;
};

// TLS 1.2 or later over the socket, peer verified against the machine's trust and the host name, "h2"
// offered and required. On failure `failure` is filled; whatever was made is in the result either way
// and is the caller's to free.
Tls startTls(int socket, const std::string& host, Failure& failure);

}  // namespace kelvane::http::grpc
