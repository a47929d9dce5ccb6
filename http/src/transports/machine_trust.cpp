/*
 * Makes TLS certificate checks rest on the machine's own trust store and on the host being
 * connected to, rather than on whatever a context was loaded with. trustTheMachine stores a copy
 * of the host in an ex-data slot of the SSL_CTX and installs verifyWithTheMachine as the context's
 * verify callback. At handshake time the callback reads that host back through the SSL object and
 * hands the peer's leaf and untrusted chain to askTheMachine. That function verifies them against
 * a store built once from OpenSSL's default paths, with the host or IP literal as the required
 * name. trustStoreForWebSockets instead returns the default bundle file re-encoded as PEM text.
 */
#include "kelvane/http/transports/machine_trust.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::http {
namespace {

using core::Logger;
using core::LogLevel;

constexpr std::string_view kMachineTrustSource = "http";

void debug(std::string_view message) {
    Logger::instance().log(LogLevel::debug, kMachineTrustSource, message);
}

// The machine's trusted certificates: OpenSSL's default file and directory (Debian's ca-certificates),
// which honour SSL_CERT_FILE and SSL_CERT_DIR. Loading the bundle is costly, so it happens once.
X509_STORE* machineStore() {
    // Built on first use and kept for the life of the process; a null result is kept too, so a
    // failed load is never retried and every later check refuses.
    static X509_STORE* const store = [] {
        X509_STORE* made = X509_STORE_new();
        if (made != nullptr && X509_STORE_set_default_paths(made) != 1) {
            X509_STORE_free(made);
            made = nullptr;
        }
        return made;
    }();
    return store;
}

int hostSlot() {
    // One ex-data index shared by every context and allocated once; its free callback deletes the
    // std::string copy that trustTheMachine stores when the SSL_CTX is freed.
    static const int slot = SSL_CTX_get_ex_new_index(
        0, nullptr, nullptr, nullptr, [](void*, void* stored, CRYPTO_EX_DATA*, int, long, void*) {
            delete static_cast<std::string*>(stored);
        });
    return slot;
}

// True for an IPv4 or IPv6 address literal; an IPv6 one may come in brackets, which are dropped.
bool addressLiteral(std::string& host) {
    // For example "[::1]" becomes "::1" and is then accepted by the AF_INET6 parse; the caller's
    // string is changed, which is why a copy is passed in.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    // sizeof(in6_addr) is 16 bytes, room enough for the result of either address family.
    unsigned char buffer[sizeof(in6_addr)];
    return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

bool askTheMachine(X509* leaf, STACK_OF(X509) * chain, const std::string& host) {
    if (leaf == nullptr) {
        debug("the far end sent no certificate at all");
        return false;
    }
    X509_STORE* store = machineStore();
    if (store == nullptr) {
        debug("this machine would not open a store to verify in");
        return false;
    }
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> context(X509_STORE_CTX_new(),
                                                                            X509_STORE_CTX_free);
    // The chain the peer sent is offered as untrusted intermediates, and the purpose check
    // requires a certificate fit for a TLS server.
    if (!context || X509_STORE_CTX_init(context.get(), store, leaf, chain) != 1 ||
        X509_STORE_CTX_set_purpose(context.get(), X509_PURPOSE_SSL_SERVER) != 1) {
        debug("the certificate chain could not be built");
        return false;
    }
    // An empty name could match nothing, so it is never asked without one.
    std::string name = host;
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(context.get());
    // An IP literal is matched against the certificate's IP entries and anything else against its
    // DNS names; a set call that fails also counts as not named.
    const bool named =
        !name.empty() && (addressLiteral(name) ? X509_VERIFY_PARAM_set1_ip_asc(param, name.c_str())
                                               : X509_VERIFY_PARAM_set1_host(param, name.c_str(), 0)) == 1;
    if (!named) {
        debug("this machine would not judge the certificate chain");
        return false;
    }
    // A negative verdict means the check could not run at all; 0 means the chain was judged and
    // refused.
    const int verdict = X509_verify_cert(context.get());
    if (verdict < 0) {
        debug("this machine would not judge the certificate chain");
        return false;
    }
    if (verdict == 0) {
        char code[16];
        // The verify error code is logged as eight hex digits, so a code of 10 appears as error
        // 0x0000000a.
        std::snprintf(code, sizeof code, "%08x",
                      static_cast<unsigned>(X509_STORE_CTX_get_error(context.get())));
        Logger::instance().log(LogLevel::warning, kMachineTrustSource,
                               std::string("the certificate was refused by this machine: error 0x") + code);
        return false;
    }
    return true;
}

// OpenSSL's certificate verify callback: replaces the library's own chain test for the context.
int verifyWithTheMachine(X509_STORE_CTX* context, void*) {
    // The SSL object being handshaken is found through OpenSSL's ex-data index on the store
    // context; from it come the SSL_CTX and then the host that trustTheMachine stored there.
    auto* connection =
        static_cast<SSL*>(X509_STORE_CTX_get_ex_data(context, SSL_get_ex_data_X509_STORE_CTX_idx()));
    SSL_CTX* tls = connection != nullptr ? SSL_get_SSL_CTX(connection) : nullptr;
    const auto* host =
        tls != nullptr ? static_cast<const std::string*>(SSL_CTX_get_ex_data(tls, hostSlot())) : nullptr;
    // An absent or empty name refuses the chain rather than let it pass for any host.
    if (host == nullptr || host->empty()) {
        debug("this handshake carried no name to hold a certificate to, so it is refused");
        X509_STORE_CTX_set_error(context, X509_V_ERR_UNSPECIFIED);
        return 0;
    }
    if (askTheMachine(X509_STORE_CTX_get0_cert(context), X509_STORE_CTX_get0_untrusted(context), *host)) {
        // Returning 1 with X509_V_OK lets the handshake continue; returning 0 with an error set
        // aborts it.
        X509_STORE_CTX_set_error(context, X509_V_OK);
        return 1;
    }
    X509_STORE_CTX_set_error(context, X509_V_ERR_CERT_UNTRUSTED);
    return 0;
}

}  // namespace

std::string trustTheMachine(SSL_CTX* context, const std::string& host) {
    if (context == nullptr) return "there is no TLS context to tell about this machine's certificates";
    // Once stored the copy belongs to the context and is freed by hostSlot's callback; if storing
    // fails it is deleted here.
    auto* copy = new std::string(host);
    const bool stored = hostSlot() >= 0 && SSL_CTX_set_ex_data(context, hostSlot(), copy) == 1;
    if (!stored) delete copy;
    // Installed either way: without a stored name it refuses every chain, whatever else the context trusts.
    SSL_CTX_set_cert_verify_callback(context, verifyWithTheMachine, nullptr);
    // The httplib overload compares against this exact success text, so the two strings must stay
    // identical.
    return stored ? "asking this machine about every certificate"
                  : "this machine could not be asked about certificates, so every one will be refused";
}

void trustTheMachine(httplib::Client& client, const std::string& host) {
    // Without a location of its own the library reads the whole default bundle into every context, which
    // the judgement never looks at; a directory is only looked into on demand.
    const char* directory = std::getenv(X509_get_default_cert_dir_env());
    // SSL_CERT_DIR, when set, takes the place of OpenSSL's built-in directory.
    client.set_ca_cert_path("", directory != nullptr ? directory : X509_get_default_cert_dir());
    client.enable_server_certificate_verification(true);
    SSL_CTX* context = client.ssl_context();
    // When the client has no TLS context, nothing is installed.
    if (context == nullptr) return;
    const std::string said = trustTheMachine(context, host);
    // Only the two failure messages are logged, at debug level.
    if (said != "asking this machine about every certificate") debug(said);
}

std::string trustStoreForWebSockets() {
    // SSL_CERT_FILE, when set, takes the place of OpenSSL's built-in bundle file; each certificate
    // read is written back out as PEM, so anything else in the file is left out.
    const char* fromEnvironment = std::getenv(X509_get_default_cert_file_env());
    const char* file = fromEnvironment != nullptr ? fromEnvironment : X509_get_default_cert_file();
    std::string pem;
    if (BIO* in = BIO_new_file(file, "r")) {
        while (X509* certificate = PEM_read_bio_X509(in, nullptr, nullptr, nullptr)) {
            if (BIO* out = BIO_new(BIO_s_mem())) {
                if (PEM_write_bio_X509(out, certificate) == 1) {
                    char* data = nullptr;
                    const long length = BIO_get_mem_data(out, &data);
                    if (length > 0) pem.append(data, static_cast<std::size_t>(length));
                }
                BIO_free(out);
            }
            X509_free(certificate);
        }
        BIO_free(in);
    }
    // The read loop ends when PEM_read_bio_X509 fails at end of file, which leaves an error on the
    // thread's queue; it is cleared so that later OpenSSL calls do not see it.
    ERR_clear_error();
    if (pem.empty()) {
        Logger::instance().log(LogLevel::warning, "websocket",
                               "this machine's certificate stores held nothing to trust");
        // With nothing read, the caller gets the text "SYSTEM" in place of PEM.
        return "SYSTEM";
    }
    return pem;
}

}  // namespace kelvane::http
