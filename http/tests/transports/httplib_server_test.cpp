/*
 * Tests HttplibServer, which hands each HTTP request to a handler as an ApiRequest and writes back
 * the ApiResponse it returns. The tests talk to it over raw sockets: roundTrip connects, writes
 * the bytes as given and reads until the server closes, which ends because every built request
 * carries Connection: close. Serving wraps a server with a handler that records every ApiRequest
 * under a mutex before answering, so a test can check both what went in and what came out. The
 * tests cover binding, methods, header filtering, streamed and ranged bodies, handler exceptions,
 * body limits, a port held by another socket, and restarting.
 */
#include "kelvane/http/transports/httplib_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "log_lines.h"

namespace kelvane::http {
namespace {

using core::ApiRequest;
using core::ApiResponse;
using core::LogLevel;
using testing::LogLines;

// Returns the connected socket, or -1 when connect fails. The tests use it both to talk to the
// server and to show that an address or port does not answer.
int connectTo(const char* address, std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &to.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends the bytes as they stand and reads until the server closes.
std::string roundTrip(std::uint16_t port, const std::string& raw) {
    // A failed connection returns a marker that matches no status line, so the checks that follow
    // fail instead of reading a socket.
    const int fd = connectTo("127.0.0.1", port);
    if (fd < 0) return "(no connection)";
    ::send(fd, raw.data(), raw.size(), MSG_NOSIGNAL);
    std::string answer;
    char buffer[65536];
    ssize_t got;
    // recv returns 0 when the server closes and -1 on error; either ends the loop and keeps what
    // already arrived.
    while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
        answer.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return answer;
}

// Content-Length is added only for a non-empty body. For example, request("POST", "/x", "ab")
// gives the POST line, Host, Connection: close, Content-Length: 2, a blank line and then ab.
std::string request(const std::string& method, const std::string& target, const std::string& body = "",
                    const std::string& extra = "") {
    return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + extra +
           (body.empty() ? "" : "Content-Length: " + std::to_string(body.size()) + "\r\n") + "\r\n" + body;
}

// Everything before the first CR LF, for example HTTP/1.1 200 OK.
std::string statusLine(const std::string& answer) {
    return answer.substr(0, answer.find("\r\n"));
}

// What follows the blank line that ends the head, or empty if there is no such line.
std::string bodyOf(const std::string& answer) {
    const auto end = answer.find("\r\n\r\n");
    return end == std::string::npos ? "" : answer.substr(end + 4);
}

// The head is cut just after the CR LF of its last header, so each header line, the last one
// included, is matched whole between two CR LFs. Text in the body is never matched.
bool hasLine(const std::string& answer, const std::string& line) {
    return answer.substr(0, answer.find("\r\n\r\n") + 2).find("\r\n" + line + "\r\n") != std::string::npos;
}

// A server whose handler keeps what it was given and answers with what the test prepared.
struct Serving {
    // The handler records the request under the mutex and then answers with answer, or with a 200
    // and {"ok":true} when no answer was given. The server starts on port 0, so the system picks a
    // free port.
    explicit Serving(std::function<ApiResponse(const ApiRequest&)> answer = {})
        : server([this, answer](const ApiRequest& request) {
              {
                  std::lock_guard lock(mutex);
                  seen.push_back(request);
              }
              return answer ? answer(request)
                            : ApiResponse{200, "application/json", R"({"ok":true})", {}, {}, 0};
          }) {
        EXPECT_TRUE(server.start(0));
    }
    std::vector<ApiRequest> requests() {
        std::lock_guard lock(mutex);
        return seen;
    }
    std::string send(const std::string& raw) { return roundTrip(server.port(), raw); }

    std::mutex mutex;
    std::vector<ApiRequest> seen;
    // Declared last, so it is built after, and destroyed before, the mutex and list its handler
    // uses.
    HttplibServer server;
};

// start(0) must pick and log a free port. stop must end listening and reset the port to 0, and a
// second stop must do nothing.
TEST(LoopbackServer, ServesAFreePortUntilStopped) {
    LogLines log;
    HttplibServer server([](const ApiRequest&) { return ApiResponse{}; });
    EXPECT_FALSE(server.running());
    ASSERT_TRUE(server.start(0));
    const std::uint16_t port = server.port();
    EXPECT_NE(port, 0);
    EXPECT_TRUE(server.running());
    EXPECT_TRUE(log.has(LogLevel::info, "api", "listening on 127.0.0.1:" + std::to_string(port)));
    EXPECT_EQ(statusLine(roundTrip(port, request("GET", "/"))), "HTTP/1.1 200 OK");

    // Only the loopback address it was bound to answers.
    const int other = connectTo("127.0.0.2", port);
    EXPECT_EQ(other, -1);
    if (other >= 0) ::close(other);

    server.stop();
    EXPECT_FALSE(server.running());
    EXPECT_EQ(server.port(), 0);
    EXPECT_EQ(connectTo("127.0.0.1", port), -1);
    server.stop();  // nothing to stop
}

// The path arrives decoded (%20 becomes a space) while the query stays as it was sent. Header
// names are looked up in lowercase, and id stays empty here. The HEAD answer must carry the length
// of the default body, 11 bytes for {"ok":true}, but send no body.
TEST(LoopbackServer, HandsOverEachRequestAsReceived) {
    Serving s;
    EXPECT_EQ(statusLine(s.send(request("GET", "/calls/a%20b?x=%41%20&y=1%3F", "", "X-Thing: one\r\n"))),
              "HTTP/1.1 200 OK");
    s.send(request("POST", "/calls", R"({"to":"100"})"));
    s.send(request("PUT", "/contacts/7", "name=x"));
    s.send(request("DELETE", "/contacts/7"));
    const std::string head = s.send(request("HEAD", "/calls"));
    const auto seen = s.requests();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "/calls/a b");
    EXPECT_EQ(seen[0].query, "x=%41%20&y=1%3F");
    EXPECT_EQ(seen[0].header("x-thing"), "one");
    EXPECT_EQ(seen[0].header("host"), "127.0.0.1");
    EXPECT_EQ(seen[0].id, "");
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].body, R"({"to":"100"})");
    EXPECT_EQ(seen[1].query, "");
    EXPECT_EQ(seen[2].method, "PUT");
    EXPECT_EQ(seen[2].body, "name=x");
    EXPECT_EQ(seen[3].method, "DELETE");
    EXPECT_EQ(seen[4].method, "HEAD");
    EXPECT_EQ(statusLine(head), "HTTP/1.1 200 OK");
    EXPECT_TRUE(hasLine(head, "Content-Length: 11")) << head;
    EXPECT_EQ(bodyOf(head), "");
}

// What `curl -X POST` sends to act on a call: no body, and so no length either.
TEST(LoopbackServer, APostOrPutWithoutLengthHasAnEmptyBody) {
    Serving s;
    EXPECT_EQ(statusLine(s.send(request("POST", "/calls/1/answer"))), "HTTP/1.1 200 OK");
    EXPECT_EQ(statusLine(s.send(request("PUT", "/calls/1/hold"))), "HTTP/1.1 200 OK");
    const auto seen = s.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "");
    EXPECT_EQ(seen[1].method, "PUT");
    EXPECT_EQ(seen[1].body, "");
}

// Each of these methods must get a non-200 answer even with a body, and the handler must record
// nothing.
TEST(LoopbackServer, OtherMethodsNeverReachTheHandler) {
    Serving s;
    for (const std::string method : {"PATCH", "OPTIONS", "TRACE"}) {
        const std::string answer = s.send(request(method, "/calls", "{}"));
        EXPECT_NE(statusLine(answer), "HTTP/1.1 200 OK") << method;
    }
    EXPECT_TRUE(s.requests().empty());
}

// A header whose value holds a line break, or whose name holds CR LF, must be dropped whole. The
// handler's content-type header must give way to application/json. With a Range header the
// non-streamed body must still come whole, with 404.
TEST(LoopbackServer, WritesTheHandlersAnswer) {
    Serving s([](const ApiRequest&) {
        ApiResponse answer;
        answer.status = 404;
        answer.body = R"({"error":"no such endpoint"})";
        answer.headers = {{"X-Kept", "yes"},
                          {"X-Split", "a\nInjected: 1"},
                          {"X-Bad\r\nName", "v"},
                          {"content-type", "text/html"}};
        return answer;
    });
    for (const std::string range : {"", "Range: bytes=0-3\r\n"}) {
        const std::string answer = s.send(request("GET", "/nothing", "", range));
        EXPECT_EQ(statusLine(answer), "HTTP/1.1 404 Not Found") << range;
        EXPECT_TRUE(hasLine(answer, "Content-Type: application/json")) << answer;
        EXPECT_EQ(answer.find("text/html"), std::string::npos) << answer;
        EXPECT_TRUE(hasLine(answer, "X-Kept: yes")) << answer;
        EXPECT_EQ(answer.find("Injected"), std::string::npos) << answer;
        EXPECT_EQ(answer.find("X-Split"), std::string::npos) << answer;
        EXPECT_EQ(answer.find("X-Bad"), std::string::npos) << answer;
        EXPECT_EQ(bodyOf(answer), R"({"error":"no such endpoint"})") << range;
    }
}

TEST(LoopbackServer, StreamsABodyInSlicesAndServesRanges) {
    std::string audio(100000, '\0');
    // Byte i is i * 7 cut to a char, so a slice read from a wrong offset would differ from the
    // source.
    for (std::size_t i = 0; i < audio.size(); ++i) audio[i] = static_cast<char>(i * 7);
    Serving s([&audio](const ApiRequest&) {
        ApiResponse answer;
        answer.contentType = "audio/mpeg";
        answer.streamSize = audio.size();
        // Each call gives at most 4096 bytes starting at offset. The server must therefore call it
        // many times: 25 calls for the whole 100000 bytes, and 5 for the 20000-byte range
        // 1000-20999, which is answered with 206.
        answer.stream = [&audio](std::uint64_t offset, std::uint64_t length, std::string& out) {
            out = audio.substr(offset, std::min<std::uint64_t>(length, 4096));
            return !out.empty();
        };
        return answer;
    });
    const std::string whole = s.send(request("GET", "/ui/recordings/1/audio"));
    EXPECT_EQ(statusLine(whole), "HTTP/1.1 200 OK");
    EXPECT_TRUE(hasLine(whole, "Content-Type: audio/mpeg"));
    EXPECT_TRUE(hasLine(whole, "Content-Length: 100000"));
    EXPECT_TRUE(bodyOf(whole) == audio);

    const std::string part =
        s.send(request("GET", "/ui/recordings/1/audio", "", "Range: bytes=1000-20999\r\n"));
    EXPECT_EQ(statusLine(part), "HTTP/1.1 206 Partial Content");
    EXPECT_TRUE(hasLine(part, "Content-Range: bytes 1000-20999/100000")) << part.substr(0, 300);
    EXPECT_TRUE(hasLine(part, "Content-Length: 20000"));
    EXPECT_TRUE(bodyOf(part) == audio.substr(1000, 20000));
}

TEST(LoopbackServer, RangesPastTheEndAreCutOrRefused) {
    std::uint64_t size = 10;
    Serving s([&size](const ApiRequest&) {
        ApiResponse answer;
        answer.contentType = "audio/mpeg";
        answer.headers = {{"X-Kept", "yes"}};
        answer.streamSize = size;
        answer.stream = [](std::uint64_t offset, std::uint64_t length, std::string& out) {
            const std::string all = "0123456789";
            out = offset < all.size() ? all.substr(offset, length) : "";
            return !out.empty();
        };
        return answer;
    });
    struct Case {
        std::string range;
        std::string status;
        std::string contentRange;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"bytes=8-30", "HTTP/1.1 206 Partial Content", "Content-Range: bytes 8-9/10", "89"},
        {"bytes=7-", "HTTP/1.1 206 Partial Content", "Content-Range: bytes 7-9/10", "789"},
        {"bytes=-3", "HTTP/1.1 206 Partial Content", "Content-Range: bytes 7-9/10", "789"},
        {"bytes=-30", "HTTP/1.1 206 Partial Content", "Content-Range: bytes 0-9/10", "0123456789"},
        {"bytes=20-30,1-2", "HTTP/1.1 206 Partial Content", "Content-Range: bytes 1-2/10", "12"},
        {"bytes=20-30", "HTTP/1.1 416 Range Not Satisfiable", "Content-Range: bytes */10", ""},
        {"bytes=10-", "HTTP/1.1 416 Range Not Satisfiable", "Content-Range: bytes */10", ""},
        {"bytes=-0", "HTTP/1.1 416 Range Not Satisfiable", "Content-Range: bytes */10", ""},
    };
    for (const Case& c : cases) {
        const std::string answer = s.send(request("GET", "/a", "", "Range: " + c.range + "\r\n"));
        EXPECT_EQ(statusLine(answer), c.status) << c.range;
        EXPECT_TRUE(hasLine(answer, c.contentRange)) << answer;
        EXPECT_TRUE(hasLine(answer, "Content-Length: " + std::to_string(c.body.size()))) << answer;
        EXPECT_TRUE(hasLine(answer, "X-Kept: yes")) << answer;
        EXPECT_EQ(bodyOf(answer), c.body) << c.range;
    }
    // An empty body has no byte to give.
    size = 0;
    // The handler reads size by reference, so this answer has a streamSize of 0 and any range must
    // be refused.
    const std::string empty = s.send(request("GET", "/a", "", "Range: bytes=0-1\r\n"));
    EXPECT_EQ(statusLine(empty), "HTTP/1.1 416 Range Not Satisfiable");
    EXPECT_TRUE(hasLine(empty, "Content-Range: bytes */0")) << empty;
}

// The exception's text must reach the api log exactly once. The client gets only a fixed 500 JSON
// body, and neither the request body nor the Authorization value may appear in any log line. The
// server keeps serving; the next answer is again 500 because the handler always throws.
TEST(LoopbackServer, AThrowingHandlerGivesAPlain500) {
    LogLines log;
    Serving s(
        [](const ApiRequest&) -> ApiResponse { throw std::runtime_error("database at /home/me is locked"); });
    const std::string answer =
        s.send(request("POST", "/calls", "secret-body", "Authorization: Bearer hidden\r\n"));
    EXPECT_EQ(statusLine(answer), "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(bodyOf(answer), R"({"error":"the phone could not answer this request"})");
    EXPECT_TRUE(hasLine(answer, "Content-Type: application/json"));
    EXPECT_EQ(answer.find("locked"), std::string::npos) << answer;
    EXPECT_EQ(answer.find("EXCEPTION_WHAT"), std::string::npos) << answer;
    EXPECT_EQ(log.containing("database at /home/me is locked").size(), 1u);
    EXPECT_EQ(log.containing("database at /home/me is locked")[0].source, "api");
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find("secret-body"), std::string::npos);
        EXPECT_EQ(line.message.find("hidden"), std::string::npos);
    }
    EXPECT_EQ(statusLine(s.send(request("GET", "/"))),
              "HTTP/1.1 500 Internal Server Error");  // still serving
}

// A body of exactly kLargestBody bytes must be accepted, and one byte more must get 413. A chunked
// body of 17 chunks of 0x10000 = 65536 bytes, 1114112 bytes in all, must be refused. So must a
// gzip body that is small on the wire but inflates to twice the limit. Only the first request
// reaches the handler.
TEST(LoopbackServer, BodiesOverOneMebibyteNeverReachTheHandler) {
    Serving s;
    const std::string largest(HttplibServer::kLargestBody, 'a');
    EXPECT_EQ(statusLine(s.send(request("POST", "/big", largest))), "HTTP/1.1 200 OK");
    EXPECT_EQ(statusLine(s.send(request("POST", "/big", largest + "a"))), "HTTP/1.1 413 Payload Too Large");

    // The same limit for a body sent in chunks.
    std::string chunked =
        "POST /big HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int i = 0; i < 17; ++i) chunked += "10000\r\n" + std::string(65536, 'b') + "\r\n";
    chunked += "0\r\n\r\n";
    EXPECT_EQ(statusLine(s.send(chunked)), "HTTP/1.1 413 Payload Too Large");

    // And for one that only grows when the library inflates it.
    const std::string inflated(2 * HttplibServer::kLargestBody, 'c');
    // compressBound plus 32 bytes leaves room for the gzip header and trailer. windowBits 16 + 15
    // makes zlib write a gzip wrapper instead of a plain zlib stream.
    std::string gzipped(compressBound(inflated.size()) + 32, '\0');
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(inflated.data()));
    z.avail_in = static_cast<uInt>(inflated.size());
    z.next_out = reinterpret_cast<Bytef*>(gzipped.data());
    z.avail_out = static_cast<uInt>(gzipped.size());
    // The output buffer is large enough, so one call with Z_FINISH compresses all the input, and
    // total_out is the number of bytes written.
    deflate(&z, Z_FINISH);
    gzipped.resize(z.total_out);
    deflateEnd(&z);
    EXPECT_EQ(statusLine(s.send(request("PUT", "/big", gzipped, "Content-Encoding: gzip\r\n"))),
              "HTTP/1.1 413 Payload Too Large");

    const auto seen = s.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].body.size(), HttplibServer::kLargestBody);
}

// Holds a port the way another program might.
int holdPort(std::uint16_t port, bool reusePort) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    if (reusePort) ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 4) != 0) std::abort();
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return fd;
}

// The port the socket is bound to, in host byte order.
std::uint16_t portOf(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// Whether or not the other socket set SO_REUSEPORT, start on its port must fail. The server must
// then stay stopped with port 0 and log a warning that names the port.
TEST(LoopbackServer, APortHeldElsewhereIsRefused) {
    for (const bool reusePort : {false, true}) {
        SCOPED_TRACE(reusePort);
        LogLines log;
        const int held = holdPort(0, reusePort);
        const std::uint16_t port = portOf(held);
        HttplibServer server([](const ApiRequest&) { return ApiResponse{}; });
        EXPECT_FALSE(server.start(port));
        EXPECT_FALSE(server.running());
        EXPECT_EQ(server.port(), 0);
        EXPECT_TRUE(log.has(LogLevel::warning, "api",
                            "port " + std::to_string(port) + " is taken; the local API is not running"));
        ::close(held);
    }
}

// After stop, start must bind the saved port again at once. All three requests reach the same
// handler and its one list.
TEST(LoopbackServer, StartsAgainOnTheSamePort) {
    Serving s;
    const std::uint16_t port = s.server.port();
    EXPECT_EQ(statusLine(s.send(request("GET", "/one"))), "HTTP/1.1 200 OK");
    // A second start stops the first listener before binding again.
    ASSERT_TRUE(s.server.start(port));
    EXPECT_EQ(statusLine(s.send(request("GET", "/two"))), "HTTP/1.1 200 OK");
    s.server.stop();
    ASSERT_TRUE(s.server.start(port));
    EXPECT_EQ(s.server.port(), port);
    EXPECT_EQ(statusLine(s.send(request("GET", "/three"))), "HTTP/1.1 200 OK");
    EXPECT_EQ(s.requests().size(), 3u);
}

}  // namespace
}  // namespace kelvane::http
