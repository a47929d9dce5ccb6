/*
 * Tests HttplibHttpClient against RawServer and against a loopback TLS server. RawServer records
 * the raw request head and body it receives, counts connections, and replies with a prepared
 * answer, which it can also hold back. Each test builds an HttpRequest and sends it with a cancel
 * check. It then compares the response with what the server saw on the wire: request lines,
 * escaped headers, file and multipart bodies, unfollowed redirects, failure texts, cancellation
 * before and during sending, and certificate refusal. Upload bodies are written to temporary files
 * that are removed when each test ends.
 */
#include "kelvane/http/transports/httplib_http_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <random>

#include "kelvane/core/runtime/version.h"
#include "log_lines.h"
#include "loopback_server.h"
#include "raw_server.h"
#include "tls_certificates.h"

namespace kelvane::http {
namespace {

using core::HttpMethod;
using core::HttpPart;
using core::HttpRequest;
using core::HttpResponse;
using testing::RawServer;
using testing::reply;
using testing::testCertificates;

// An empty std::function used as the cancel check. Every test that passes it expects the send to
// run to its end.
const std::function<bool()> kNever;

// Gives size pseudo-random bytes from a seeded mt19937, so the same seed always gives the same
// bytes. The char cast keeps each draw's low eight bits, so NUL, CR and LF all appear in the data.
std::string httplibHttpClientBytesOf(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Writes content to a file in the system temp directory and removes it on destruction. The name
// joins the process id with a per-process counter, for example kelvane-http-4242-1 and then
// kelvane-http-4242-2, so files in one run, or in two test processes at once, never share a path.
struct TempFile {
    explicit TempFile(const std::string& content) {
        path = std::filesystem::temp_directory_path() /
               ("kelvane-http-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::ofstream(path, std::ios::binary) << content;
    }
    ~TempFile() { std::filesystem::remove(path); }
    std::filesystem::path path;
    static inline int count = 0;
};

// The path holds a space and the query an escaped slash. The expected line shows the space sent as
// %20 and the existing %2F kept as it is, not escaped again. Only GET must leave out the body and
// its Content-Type; the others send the seven-byte JSON as application/json.
TEST(HttpClient, SendsEachMethodWithItsBody) {
    struct Case {
        HttpMethod method;
        std::string line;
        bool carriesBody;
    } cases[] = {
        {HttpMethod::get, "GET /a%20b?q=1&r=%2F HTTP/1.1\r\n", false},
        {HttpMethod::post, "POST /a%20b?q=1&r=%2F HTTP/1.1\r\n", true},
        {HttpMethod::put, "PUT /a%20b?q=1&r=%2F HTTP/1.1\r\n", true},
        {HttpMethod::del, "DELETE /a%20b?q=1&r=%2F HTTP/1.1\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        RawServer server(reply(200, "OK", "done"));
        HttpRequest request;
        request.method = c.method;
        request.url = server.url("/a b?q=1&r=%2F");
        request.body = R"({"x":1})";
        const HttpResponse response = HttplibHttpClient().send(request, kNever);
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "done");
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.header("content-type"), "text/plain");
        const std::string head = server.head();
        // rfind from position 0 can only match at the start, so it returns 0 exactly when the head
        // begins with the line.
        EXPECT_EQ(head.rfind(c.line, 0), 0u) << head;
        if (c.carriesBody) {
            EXPECT_EQ(server.body(), R"({"x":1})");
            EXPECT_NE(head.find("\r\nContent-Length: 7\r\n"), std::string::npos) << head;
            EXPECT_NE(head.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << head;
        } else {
            EXPECT_EQ(server.body(), "");
            EXPECT_EQ(head.find("Content-Type"), std::string::npos) << head;
        }
    }
}

// The cast gives a method value that none of the known methods use. The send must fail with the
// text Unknown before any connection is opened.
TEST(HttpClient, AMethodItDoesNotKnowSendsNothing) {
    RawServer server(reply(200, "OK", ""));
    HttpRequest request;
    request.method = static_cast<HttpMethod>(7);
    request.url = server.url();
    const HttpResponse response = HttplibHttpClient().send(request, kNever);
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "Unknown");
    EXPECT_EQ(server.connections(), 0);
}

// The first block expects CR LF in the path to be percent-encoded and a space in a header name to
// become %20. CR LF in a header value must become two spaces, so no Injected line begins. Two
// headers that differ only in case must both go out, and the default User-Agent must be added. The
// second block expects the caller's user-agent, in any case, to replace the default.
TEST(HttpClient, HeadersGoOutSafeAndTheUserAgentCanBeReplaced) {
    {
        RawServer server(reply(204, "No Content", ""));
        HttpRequest request;
        request.method = HttpMethod::get;
        request.url = server.url("/x\r\nInjected: no");
        request.headers = {
            {"X Token", "a\r\nInjected: yes"}, {"Authorization", "Bearer k"}, {"X-Two", "1"}, {"x-two", "2"}};
        EXPECT_EQ(HttplibHttpClient().send(request, kNever).status, 204);
        const std::string head = server.head();
        EXPECT_EQ(head.rfind("GET /x%0D%0AInjected:%20no HTTP/1.1\r\n", 0), 0u) << head;
        EXPECT_NE(head.find("\r\nX%20Token: a  Injected: yes\r\n"), std::string::npos) << head;
        EXPECT_EQ(head.find("\r\nInjected"), std::string::npos) << head;
        EXPECT_NE(head.find("\r\nAuthorization: Bearer k\r\n"), std::string::npos) << head;
        EXPECT_NE(head.find("\r\nX-Two: 1\r\n"), std::string::npos) << head;
        EXPECT_NE(head.find("\r\nx-two: 2\r\n"), std::string::npos) << head;
        EXPECT_NE(head.find("\r\nUser-Agent: " + std::string(core::userAgent()) + "\r\n"), std::string::npos)
            << head;
    }
    {
        RawServer server(reply(204, "No Content", ""));
        HttpRequest request;
        request.method = HttpMethod::get;
        request.url = server.url();
        request.headers = {{"user-agent", "Mine/2"}};
        HttplibHttpClient().send(request, kNever);
        const std::string head = server.head();
        EXPECT_NE(head.find("\r\nuser-agent: Mine/2\r\n"), std::string::npos) << head;
        EXPECT_EQ(head.find(std::string(core::userAgent())), std::string::npos) << head;
    }
}

TEST(HttpClient, AFileIsTheBodyByteForByte) {
    const std::string content = httplibHttpClientBytesOf(200000, 1);  // more than three slices
    TempFile file(content);
    struct Case {
        std::filesystem::path path;
        std::string expected;
    } cases[] = {{file.path, content}, {"/nonexistent/kelvane-missing.wav", ""}};
    // Each case sends a GET with both a body and a file. It must go out as a POST with the file's
    // bytes and the given Content-Type. A missing file must go out as an empty POST with
    // Content-Length 0, not as a failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        RawServer server(reply(200, "OK", "stored"));
        HttpRequest request;
        request.method = HttpMethod::get;  // a file always goes as a POST
        request.url = server.url("/upload");
        request.file = c.path;
        request.body = "not this";
        request.contentType = "audio/wav";
        EXPECT_EQ(HttplibHttpClient().send(request, kNever).body, "stored");
        const std::string head = server.head();
        EXPECT_EQ(head.rfind("POST /upload HTTP/1.1\r\n", 0), 0u) << head;
        EXPECT_NE(head.find("\r\nContent-Length: " + std::to_string(c.expected.size()) + "\r\n"),
                  std::string::npos);
        EXPECT_NE(head.find("\r\nContent-Type: audio/wav\r\n"), std::string::npos);
        // Comparing with == inside EXPECT_TRUE prints only the body size on failure, not 200000
        // random bytes.
        EXPECT_TRUE(server.body() == c.expected) << server.body().size();
    }
}

// The file part comes first in the list but must be sent after the text parts. A part with a file
// path ignores its own text. An unreadable file still goes out as a part with an empty body.
// Quotes and CR LF in names and filenames must be percent-encoded, and CR LF in a content type
// must become two spaces, so no extra part header is made.
TEST(HttpClient, PartsGoAsOneMultipartPostTextsFirst) {
    const std::string audio = httplibHttpClientBytesOf(70000, 2);
    TempFile file(audio);
    RawServer server(reply(200, "OK", "{}"));
    HttpRequest request;
    request.method = HttpMethod::get;
    request.url = server.url("/v1/audio");
    request.parts = {
        HttpPart{"file", "call \"7\".mp3", "audio/mpeg", "ignored", file.path},
        HttpPart{"model", "", "", "whisper-1", {}},
        HttpPart{"na\"me\r\nX: y", "", "text/plain\r\nX-Evil: 1", "a\r\nb", {}},
        HttpPart{"gone", "gone.wav", "", "", "/nonexistent/kelvane-gone.wav"},
    };
    EXPECT_EQ(HttplibHttpClient().send(request, kNever).status, 200);

    const std::string head = server.head();
    ASSERT_EQ(head.rfind("POST /v1/audio HTTP/1.1\r\n", 0), 0u) << head;
    const std::string marker = "Content-Type: multipart/form-data; boundary=";
    const auto at = head.find(marker);
    ASSERT_NE(at, std::string::npos) << head;
    // The boundary is read from the header up to the CR LF that ends it. It must be 45 characters
    // long: the 29-character fixed prefix and then 16 alphanumeric characters.
    const std::string boundary = head.substr(at + marker.size(), head.find("\r\n", at) - at - marker.size());
    ASSERT_EQ(boundary.size(), 45u);
    EXPECT_EQ(boundary.rfind("--cpp-httplib-multipart-data-", 0), 0u);
    for (const char c : boundary.substr(29))
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << boundary;

    // Each part is two dashes and the boundary, its headers, a blank line, the content and CR LF.
    // The body ends with the boundary between two pairs of dashes, and its whole size must equal
    // Content-Length.
    const std::string expected =
        "--" + boundary + "\r\nContent-Disposition: form-data; name=\"model\"\r\n\r\nwhisper-1\r\n" +  //
        "--" + boundary + "\r\nContent-Disposition: form-data; name=\"na%22me%0D%0AX: y\"\r\n" +
        "Content-Type: text/plain  X-Evil: 1\r\n\r\na\r\nb\r\n" +  //
        "--" + boundary +
        "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"call %227%22.mp3\"\r\n"
        "Content-Type: audio/mpeg\r\n\r\n" +
        audio + "\r\n" +  //
        "--" + boundary +
        "\r\nContent-Disposition: form-data; name=\"gone\"; filename=\"gone.wav\"\r\n\r\n\r\n" + "--" +
        boundary + "--\r\n";
    EXPECT_TRUE(server.body() == expected);
    EXPECT_NE(head.find("\r\nContent-Length: " + std::to_string(expected.size()) + "\r\n"), std::string::npos)
        << head;
}

// Redirects, client errors and server errors all come back unchanged, with status, body and
// headers and an empty error. Headers are looked up by their lowercase name. The 302 must not be
// followed, so each server sees exactly one connection.
TEST(HttpClient, AnswersComeBackAsTheyCame) {
    struct Case {
        std::string raw;
        int status;
        std::string body;
        std::string header;
        std::string value;
    } cases[] = {
        {reply(302, "Found", "", "Location: http://127.0.0.1:1/elsewhere\r\n"), 302, "", "location",
         "http://127.0.0.1:1/elsewhere"},
        {reply(401, "Unauthorized", R"({"error":"bad key"})"), 401, R"({"error":"bad key"})", "", ""},
        {reply(429, "Too Many Requests", "slow down", "Retry-After: 3\r\n"), 429, "slow down", "retry-after",
         "3"},
        {reply(503, "Service Unavailable", "later"), 503, "later", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        RawServer server(c.raw);
        HttpRequest request;
        request.url = server.url();
        const HttpResponse response = HttplibHttpClient().send(request, kNever);
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.error, "");
        if (!c.header.empty()) {
            EXPECT_EQ(response.header(c.header), c.value);
        }
        EXPECT_EQ(server.connections(), 1);  // nothing followed
    }
}

// URLs with an ftp scheme, no host, an upper-case scheme or no scheme must get status 400 and a
// sentence naming the URL, with no connection made. After that, a port with no listener must give
// the error Connection, and a held server with a one-second timeout must give Read.
TEST(HttpClient, FailuresAreSentences) {
    RawServer listening(reply(200, "OK", ""));
    const std::string port = std::to_string(listening.port());
    for (const std::string& url : std::vector<std::string>{"ftp://127.0.0.1:" + port + "/x", "https://",
                                                           "HTTPS://127.0.0.1:" + port + "/", "127.0.0.1:" + port}) {
        HttpRequest request;
        request.url = url;
        const HttpResponse response = HttplibHttpClient().send(request, kNever);
        EXPECT_EQ(response.status, 400) << url;
        EXPECT_EQ(response.error, "not an address this phone can send to: " + url);
        EXPECT_TRUE(response.headers.empty() && response.body.empty()) << url;
    }
    EXPECT_EQ(listening.connections(), 0);

    int closed = 0;
    {
        RawServer gone(reply(200, "OK", ""));
        // The server is destroyed when the block ends, so its port number is known but nothing
        // listens on it.
        closed = gone.port();
    }
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(closed) + "/";
    EXPECT_EQ(HttplibHttpClient().send(request, kNever).error, "Connection");

    RawServer silent(reply(200, "OK", "late"), /*hold=*/true);
    request.url = silent.url();
    request.timeoutSeconds = 1;
    const HttpResponse late = HttplibHttpClient().send(request, kNever);
    EXPECT_EQ(late.status, 0);
    EXPECT_EQ(late.error, "Read");
}

// A cancel check that is true from the start must stop the send before it connects.
TEST(HttpClient, CancelledBeforeSendingConnectsNowhere) {
    RawServer server(reply(200, "OK", ""));
    HttpRequest request;
    request.url = server.url();
    const HttpResponse response = HttplibHttpClient().send(request, [] { return true; });
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "cancelled before it was sent");
    EXPECT_EQ(server.connections(), 0);
}

TEST(HttpClient, CancelledInFlightReturnsWhileTheAnswerIsHeld) {
    // 8 << 20 is 8388608 bytes, so the send blocks while the held server leaves the data unread.
    // The canceller thread sets stop once a connection exists, and send must then return the
    // in-flight error. Each case runs once with a body and once with a file.
    const std::string upload = httplibHttpClientBytesOf(8 << 20, 3);  // more than the socket buffers take
    TempFile file(upload);
    for (const bool withFile : {false, true}) {
        SCOPED_TRACE(withFile);
        RawServer server(reply(200, "OK", "too late"), /*hold=*/true);
        std::atomic<bool> stop{false};
        HttpResponse response;
        {
            auto client = std::make_unique<HttplibHttpClient>();
            HttpRequest request;
            request.url = server.url();
            if (withFile) request.file = file.path;
            std::thread canceller([&] {
                while (server.connections() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                stop = true;
            });
            response = client->send(request, [&] { return stop.load(); });
            canceller.join();
        }  // the client is gone while its worker may still run
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.error, "cancelled while it was in flight");
        // Releasing the held server and waiting for its one connection to end lets the next case
        // start with nothing open.
        server.release();
        server.waitForEnded(1);
        std::this_thread::sleep_for(
            std::chrono::milliseconds(50));  // lets the worker end under the sanitizer
    }
}

// Both key pairs serve /ok, and each is reached as localhost and as 127.0.0.1. The localhost pair
// must be accepted under both names. The self-signed pair must be refused both times, and each
// refusal logs the same code once, which gives the count of two.
TEST(HttpClient, TlsIsJudgedByTheMachine) {
    const auto& certificates = testCertificates();
    testing::LogLines log;
    for (const auto* pair : {&certificates.localhost, &certificates.selfSigned}) {
        testing::LoopbackServer server(*pair);
        server.routes().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("secure", "text/plain");
        });
        server.start();
        for (const std::string host : {"localhost", "127.0.0.1"}) {
            HttpRequest request;
            request.method = HttpMethod::get;
            request.url = "https://" + host + ":" + std::to_string(server.port()) + "/ok";
            const HttpResponse response = HttplibHttpClient().send(request, kNever);
            if (pair == &certificates.localhost) {
                EXPECT_EQ(response.body, "secure") << host << " " << response.error;
            } else {
                EXPECT_EQ(response.status, 0);
                EXPECT_EQ(response.error, "SSLServerVerification");
            }
        }
    }
    EXPECT_EQ(log.containing("the certificate was refused by this machine: error 0x00000012").size(), 2u);
}

}  // namespace
}  // namespace kelvane::http
