/*
 * Tests the httplib-based webhook transport against local servers. Each case builds a
 * WebhookRequest, sends it through deliver, and checks four things on the WebhookResult: the
 * delivered flag, the status, the error text and the worthRetrying verdict. RawServer answers with
 * one fixed raw response and records the connection count, the request head and the body. That
 * lets a test check both what the transport reports and exactly what reached the wire. The TLS
 * case uses LoopbackServer with the test certificate pairs and an atomic counter in its route.
 */
#include "kelvane/http/transports/httplib_webhook_transport.h"

#include <gtest/gtest.h>

#include <atomic>

#include "kelvane/core/runtime/version.h"
#include "log_lines.h"
#include "loopback_server.h"
#include "raw_server.h"
#include "tls_certificates.h"

namespace kelvane::http {
namespace {

using core::HttpMethod;
using core::WebhookRequest;
using core::WebhookResult;
using testing::RawServer;
using testing::reply;

// Builds a new transport for every send, with a five-second timeout.
WebhookResult deliver(const WebhookRequest& request) {
    return HttplibTransport(std::chrono::seconds(5)).send(request);
}

// None of these addresses is sent: uppercase HTTP, ftp, a missing scheme, a scheme with no host
// and an empty string all give status 400 and no retry. A connection count of zero on the server
// at the end proves no socket was ever opened.
TEST(WebhookTransport, RefusesAddressesItCannotSendToWithoutSending) {
    RawServer server(reply(200, "OK", ""));
    const std::string port = std::to_string(server.port());
    for (const std::string& url : std::vector<std::string>{"ftp://127.0.0.1:" + port + "/hook", "127.0.0.1:" + port + "/hook",
                                  "HTTP://127.0.0.1:" + port + "/hook", "http://", ""}) {
        WebhookRequest request;
        request.url = url;
        const WebhookResult result = deliver(request);
        EXPECT_FALSE(result.delivered) << url;
        EXPECT_EQ(result.status, 400) << url;
        EXPECT_EQ(result.error, "not a URL this phone can send to: " + url);
        EXPECT_FALSE(result.worthRetrying()) << url;
    }
    WebhookRequest request;
    // The error repeats the address with CR and LF each turned into a space, so the text stays on
    // one line.
    request.url = "file:///etc/passwd\r\nInjected: yes";
    EXPECT_EQ(deliver(request).error, "not a URL this phone can send to: file:///etc/passwd  Injected: yes");
    EXPECT_EQ(server.connections(), 0);
}

// Every reply carries a Location header. A 302 that counts as not delivered, with exactly one
// connection, shows the redirect was not followed. Of the failures, only 429 and 500 are worth
// retrying; 302 and 404 are not.
TEST(WebhookTransport, OnlyTwoHundredsAreDeliveredAndRedirectsAreNotFollowed) {
    struct Case {
        int status;
        std::string reason;
        bool delivered;
        bool retry;
    } cases[] = {{200, "OK", true, false},         {204, "No Content", true, false},
                 {302, "Found", false, false},     {404, "Not Found", false, false},
                 {429, "Too Many", false, true},   {500, "Server Error", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // A 204 reply must have no body, so the body is empty only for that case.
        RawServer server(reply(c.status, c.reason, c.status == 204 ? "" : "ignored",
                               "Location: http://127.0.0.1:1/elsewhere\r\n"));
        WebhookRequest request;
        request.url = server.url("/hook");
        const WebhookResult result = deliver(request);
        EXPECT_EQ(result.delivered, c.delivered);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.error, c.delivered ? "" : "the endpoint answered " + std::to_string(c.status));
        EXPECT_EQ(result.worthRetrying(), c.retry);
        EXPECT_EQ(server.connections(), 1);
    }
}

// The same request goes out once as POST and once as GET. For GET the body and content type are
// both dropped, and no Content-Length line is sent.
TEST(WebhookTransport, PostCarriesTheBodyAndGetNeitherBodyNorType) {
    for (const auto method : {HttpMethod::post, HttpMethod::get}) {
        RawServer server(reply(200, "OK", ""));
        WebhookRequest request;
        request.method = method;
        request.url = server.url("/hook?call=42&who=ann");
        request.body = R"({"call":42})";
        request.contentType = "application/json; charset=utf-8";
        ASSERT_TRUE(deliver(request).delivered);
        const std::string head = server.head();
        if (method == HttpMethod::post) {
            // rfind from position 0 checks that the head starts with this request line, with the
            // query string kept as given.
            EXPECT_EQ(head.rfind("POST /hook?call=42&who=ann HTTP/1.1\r\n", 0), 0u) << head;
            EXPECT_NE(head.find("\r\nContent-Type: application/json; charset=utf-8\r\n"), std::string::npos);
            EXPECT_EQ(server.body(), R"({"call":42})");
        } else {
            EXPECT_EQ(head.rfind("GET /hook?call=42&who=ann HTTP/1.1\r\n", 0), 0u) << head;
            EXPECT_EQ(head.find("Content-Type"), std::string::npos) << head;
            EXPECT_EQ(head.find("Content-Length"), std::string::npos) << head;
            EXPECT_EQ(server.body(), "");
        }
    }
}

// The path, the header name, the header value and the content type each carry CR LF. The checks
// below show that no line starting with Injected reaches the server.
TEST(WebhookTransport, HeadersArriveSafeAndNothingIsLogged) {
    testing::LogLines log;
    RawServer server(reply(204, "No Content", ""));
    WebhookRequest request;
    request.url = server.url("/hook\r\nInjected: path");
    request.headers = {{"X Secret:", "s3cr3t\r\nInjected: value"}};
    request.contentType = "text/plain\r\nInjected: type";
    EXPECT_TRUE(deliver(request).delivered);
    const std::string head = server.head();
    // In the path, CR LF becomes %0D%0A and the space becomes %20.
    EXPECT_EQ(head.rfind("POST /hook%0D%0AInjected:%20path HTTP/1.1\r\n", 0), 0u) << head;
    // The header name is percent-encoded (space to %20, colon to %3A). Its value keeps the text,
    // with two spaces where CR and LF were.
    EXPECT_NE(head.find("\r\nX%20Secret%3A: s3cr3t  Injected: value\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\nContent-Type: text/plain  Injected: type\r\n"), std::string::npos) << head;
    EXPECT_EQ(head.find("\r\nInjected"), std::string::npos) << head;
    // The transport adds its own User-Agent line, taken from core::userAgent().
    EXPECT_NE(head.find("\r\nUser-Agent: " + std::string(core::userAgent()) + "\r\n"), std::string::npos)
        << head;
    // LogLines captures log output for the scope of the test; sending the secret header must log
    // nothing at all.
    EXPECT_TRUE(log.lines().empty());
}

TEST(WebhookTransport, NoAnswerIsStatusZeroAndWorthRetrying) {
    // Opening a RawServer and letting it go out of scope leaves a port number that nothing listens
    // on.
    int closed = 0;
    {
        RawServer gone(reply(200, "OK", ""));
        closed = gone.port();
    }
    WebhookRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(closed) + "/hook";
    const WebhookResult result = deliver(request);
    EXPECT_FALSE(result.delivered);
    EXPECT_EQ(result.status, 0);
    // Status 0 marks a request that got no HTTP answer at all, and such a failure counts as worth
    // retrying.
    EXPECT_EQ(result.error, "Connection");
    EXPECT_TRUE(result.worthRetrying());
}

// Only the pair issued for localhost is accepted. A certificate for another name, or a self-signed
// one, fails verification before any request is made, so the route's counter stays at zero.
TEST(WebhookTransport, TlsEndpointsAreJudgedByTheMachineAndTheirName) {
    const auto& certificates = testing::testCertificates();
    struct Case {
        const testing::KeyPair* pair;
        bool delivered;
    } cases[] = {{&certificates.localhost, true}, {&certificates.elsewhere, false}, {&certificates.selfSigned, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pair->certificate.filename().string());
        testing::LoopbackServer server(*c.pair);
        // Atomic because the route runs on the server's thread while the test reads the count.
        std::atomic<int> received{0};
        server.routes().Post("/hook", [&](const httplib::Request&, httplib::Response& res) {
            ++received;
            res.status = 200;
        });
        server.start();
        WebhookRequest request;
        request.url = "https://localhost:" + std::to_string(server.port()) + "/hook";
        const WebhookResult result = deliver(request);
        EXPECT_EQ(result.delivered, c.delivered);
        EXPECT_EQ(result.status, c.delivered ? 200 : 0);
        EXPECT_EQ(result.error, c.delivered ? "" : "SSLServerVerification");
        EXPECT_EQ(received.load(), c.delivered ? 1 : 0);
    }
}

}  // namespace
}  // namespace kelvane::http
