/*
 * Checks the HTTP client's certificate check against a real openssl TLS server. For each case a
 * fresh peer is started with one key pair and one GET is sent to the host name in the case. The
 * client must either get a 200 with the peer's page, or get no status, the SSLServerVerification
 * error and a warning that carries the case's error code.
 */
#include <gtest/gtest.h>

#include "kelvane/http/transports/httplib_http_client.h"
#include "log_lines.h"
#include "openssl_peer.h"
#include "tls_certificates.h"

namespace kelvane::http {
namespace {

using core::HttpMethod;
using core::HttpRequest;
using core::LogLevel;
using testing::KeyPair;
using testing::OpenSslPeer;
using testing::testCertificates;

// Against openssl's own TLS server, certificates made by the openssl tool.
TEST(HttpClientPeer, TalksTlsOnlyToWhatTheMachineTrusts) {
    const auto& certificates = testCertificates();
    // Each case pairs a key pair with the host used in the URL. An empty refusal means the
    // handshake must succeed; otherwise the hex code must end the warning logged under the http
    // source.
    struct Case {
        const KeyPair* pair;
        std::string host;
        std::string refusal;  // the machine's error code, empty when accepted
    } cases[] = {
        {&certificates.localhost, "localhost", ""},
        {&certificates.localhost, "127.0.0.1", ""},
        {&certificates.elsewhere, "localhost", "0000003e"},
        {&certificates.selfSigned, "localhost", "00000012"},
        {&certificates.foreign, "127.0.0.1", "00000014"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pair->certificate.filename().string() + " as " + c.host);
        testing::LogLines log;
        OpenSslPeer peer(*c.pair);
        HttpRequest request;
        request.method = HttpMethod::get;
        request.url = "https://" + c.host + ":" + std::to_string(peer.port()) + "/";
        // The empty cancel check means the send is never cancelled.
        const auto response = HttplibHttpClient().send(request, {});
        if (c.refusal.empty()) {
            EXPECT_EQ(response.status, 200) << response.error;
            // The page must contain s_server, so a 200 is known to come from the peer itself.
            EXPECT_NE(response.body.find("s_server"), std::string::npos);
        } else {
            EXPECT_EQ(response.status, 0);
            EXPECT_EQ(response.error, "SSLServerVerification");
            EXPECT_TRUE(log.has(LogLevel::warning, "http",
                                "the certificate was refused by this machine: error 0x" + c.refusal));
        }
    }
}

}  // namespace
}  // namespace kelvane::http
