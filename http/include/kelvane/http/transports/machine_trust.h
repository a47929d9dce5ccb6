#pragma once

#include <openssl/types.h>

#include <string>

namespace httplib {
class Client;
}

namespace kelvane::http {

// Turns the client's server certificate verification on and has every chain the server presents judged
// by this machine's certificate store against `host`; the library still checks the name itself. A
// refusal fails the request with the library's "SSLServerVerification". Does nothing to a plain-HTTP client.
void trustTheMachine(httplib::Client& client, const std::string& host);

// Makes the machine's judgement the context's certificate verify callback, for `host`. Returns a
// sentence for the caller's log. With peer verification on, a refused chain fails the handshake.
std::string trustTheMachine(SSL_CTX* context, const std::string& host);

// The PEM text of every certificate in the machine's default certificate file, read anew on each call;
// "SYSTEM" when it holds none.
std::string trustStoreForWebSockets();

}  // namespace kelvane::http
