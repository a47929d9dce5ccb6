/*
 * Tests how trustTheMachine and trustStoreForWebSockets judge the certificates of a loopback TLS
 * server built from the test key pairs. fetch starts a server presenting one pair, points an
 * httplib client at it by the given host, hands the client to trustTheMachine and reports whether
 * a GET was answered. A raw OpenSSL client runs handshakes over a context that trustTheMachine
 * prepared. Refusals are checked through lines logged while a LogLines is alive. The WebSocket
 * test points SSL_CERT_FILE at an empty file for one call and then puts the saved value back.
 */
#include "kelvane/http/transports/machine_trust.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "log_lines.h"
#include "loopback_server.h"
#include "tls_certificates.h"

namespace kelvane::http {
namespace {

using core::LogLevel;
using testing::KeyPair;
using testing::LogLines;
using testing::LoopbackServer;
using testing::testCertificates;

// What a client of the machine's trust sees of a server presenting the pair.
struct Outcome {
    // True only when the GET produced a response.
    bool answered = false;
    // Stays Unknown until it is overwritten by the result's own error.
    httplib::Error error = httplib::Error::Unknown;
};

// The server lives only for this call. The host goes into the URL verbatim, so the name check sees
// either a name or an IPv4 literal.
Outcome fetch(const KeyPair& pair, const std::string& host) {
    LoopbackServer server(pair);
    server.routes().Get(
        "/", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    const int port = server.start();
    httplib::Client client("https://" + host + ":" + std::to_string(port));
    trustTheMachine(client, host);
    const auto result = client.Get("/");
    // A result converts to true only when a response came back. Its error explains any failure.
    return {static_cast<bool>(result), result.error()};
}

TEST(MachineTrust, AcceptsWhatTheMachineTrustsByNameAndAddress) {
    const auto& certificates = testCertificates();
    LogLines log;
    // One pair must pass when it is reached both by its name and by the loopback address.
    for (const std::string host : {"localhost", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        const Outcome got = fetch(certificates.localhost, host);
        EXPECT_TRUE(got.answered) << httplib::to_string(got.error);
    }
    // This LogLines was made before the loop, so it covers both fetches and must hold no refusal.
    EXPECT_TRUE(log.containing("refused").empty());
}

TEST(MachineTrust, RefusesWithTheMachinesErrorCode) {
    const auto& certificates = testCertificates();
    struct Case {
        const KeyPair* pair;
        const char* code;
    } cases[] = {
        {&certificates.elsewhere, "0000003e"},   // another name
        {&certificates.selfSigned, "00000012"},  // self-signed
        {&certificates.foreign, "00000014"},     // an authority this machine does not know
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh LogLines for each case, so the warning found belongs to this refusal alone.
        LogLines log;
        const Outcome got = fetch(*c.pair, "localhost");
        EXPECT_FALSE(got.answered);
        EXPECT_EQ(got.error, httplib::Error::SSLServerVerification);
        EXPECT_TRUE(log.has(LogLevel::warning, "http",
                            std::string("the certificate was refused by this machine: error 0x") + c.code));
    }
}

// A raw TLS client over a context told about the machine, as the gRPC transport uses one.
bool handshake(SSL_CTX* context, int port, const std::string& serverName) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed connect is reported as false, the same as a refused handshake.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    SSL* connection = SSL_new(context);
    SSL_set_fd(connection, fd);
    // The SNI is always what the caller passes. The test always passes "localhost", so each case
    // differs only in the host that the context was told.
    SSL_set_tlsext_host_name(connection, serverName.c_str());
    // SSL_connect returns 1 only on a completed handshake.
    const bool ok = SSL_connect(connection) == 1;
    // SSL_set_fd does not hand the descriptor over, so the socket is closed separately after the
    // SSL object is freed.
    SSL_free(connection);
    ::close(fd);
    return ok;
}

TEST(MachineTrust, JudgesTheHandshakesOfAContext) {
    const auto& certificates = testCertificates();
    LogLines log;
    struct Case {
        const KeyPair* pair;
        std::string host;
        bool accepted;
    } cases[] = {
        {&certificates.localhost, "localhost", true},   {&certificates.localhost, "127.0.0.1", true},
        {&certificates.localhost, "[::1]", false},      {&certificates.localhost, "elsewhere.example", false},
        {&certificates.selfSigned, "localhost", false}, {&certificates.localhost, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        LoopbackServer server(*c.pair);
        const int port = server.start();
        SSL_CTX* context = SSL_CTX_new(TLS_client_method());
        // SSL_VERIFY_PEER with no callback makes the handshake fail whenever verification fails.
        SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
        EXPECT_EQ(trustTheMachine(context, c.host), "asking this machine about every certificate");
        // The verdict depends on the pair and on the host given to trustTheMachine, not on the
        // SNI.
        EXPECT_EQ(handshake(context, port, "localhost"), c.accepted);
        SSL_CTX_free(context);
    }
    EXPECT_TRUE(log.has(LogLevel::debug, "http",
                        "this handshake carried no name to hold a certificate to, so it is refused"));
    // A null context is answered with an explanation rather than used.
    EXPECT_EQ(trustTheMachine(nullptr, "localhost"),
              "there is no TLS context to tell about this machine's certificates");
}

// Reads the file's bytes unchanged. A file that cannot be opened yields an empty string.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MachineTrust, GivesWebSocketsThePemOfTheDefaultFile) {
    const auto& certificates = testCertificates();
    // With the environment as the tests set it, the store handed over is the authority file's PEM,
    // byte for byte.
    EXPECT_EQ(trustStoreForWebSockets(), readAll(certificates.authority));

    LogLines log;
    // Saved so that the variable can be restored once the empty store has been tried.
    const std::string kept = std::getenv("SSL_CERT_FILE");
    const auto empty = certificates.authority.parent_path() / "empty.pem";
    std::ofstream(empty).close();
    ::setenv("SSL_CERT_FILE", empty.c_str(), 1);
    // A store file with nothing in it makes the function fall back to "SYSTEM" and log a warning.
    EXPECT_EQ(trustStoreForWebSockets(), "SYSTEM");
    ::setenv("SSL_CERT_FILE", kept.c_str(), 1);
    EXPECT_TRUE(
        log.has(LogLevel::warning, "websocket", "this machine's certificate stores held nothing to trust"));
}

}  // namespace
}  // namespace kelvane::http
