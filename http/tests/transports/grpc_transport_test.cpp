/*
 * Drives Nghttp2GrpcTransport end to end against a scripted in-process HTTP/2 server (H2Peer), a
 * TLS server without HTTP/2, and nghttpd when it is installed. Each test opens a stream with a
 * RecordingSink. It then checks what the sink was told (open count, final code and sentence,
 * messages), what the peer saw of the request (headers, messages, frame sizes, how the stream
 * ended) and which warnings the log captured. H2Peer scripts run on the peer's own thread and
 * answer by queuing headers, data and trailers, which the peer sends between reads.
 */
#include "kelvane/http/transports/nghttp2_grpc_transport.h"
#include "transports/grpc_connection.h"
#include "transports/recording_sink.h"
#include "transports/h2_peer.h"
#include "log_lines.h"
#include "openssl_peer.h"
#include "server_process.h"
#include "tls_certificates.h"

#include "kelvane/http/transports/grpc_wire.h"

#include <gtest/gtest.h>
#include <nghttp2/nghttp2ver.h>

#include <filesystem>
#include <fstream>

namespace kelvane::http::testing {

namespace {

using GrpcTransportEvent = H2Peer::Event;
using core::IGrpcTransport;

// "source: message" of every line at warning level or above but the certificate judge's own.
std::vector<std::string> warningsIn(const LogLines& log) {
    std::vector<std::string> found;
    for (const auto& line : log.lines()) {
        // Lower levels are more severe here, so <= warning keeps warnings and worse; lines whose
        // source is http are left out.
        if (line.level <= core::LogLevel::warning && line.source != "http") {
            found.push_back(line.source + ": " + line.message);
        }
    }
    return found;
}

class GrpcTransportPeer : public ::testing::Test {
protected:
    // Shared certificates: localhost, elsewhere and selfSigned each decide how the TLS handshake
    // goes.
    const TestCertificates& pki = testCertificates();
    Nghttp2GrpcTransport transport;
    RecordingSink sink;

    // A call with only an address and a fixed method path; tests add metadata or change the path
    // as needed.
    IGrpcTransport::Call callTo(const std::string& address) {
        IGrpcTransport::Call call;
        call.address = address;
        call.path = "/speech.Recognizer/Stream";
        return call;
    }
};

TEST(GrpcConnection, PortOfTheAddress) {
    const std::vector<std::pair<const char*, int>> cases{
        {"https://host:8443", 8443}, {"https://host", 443},         {"https://host:abc", 443},
        {"https://host:", 443},      {"https://[::1]", 443},         {"https://[::1]:9000", 9000},
        {"https://:77", 443},        {"https://h:1a", 443},
    };
    // The port falls back to 443 when it is missing, empty or not all digits, when a bracketed
    // IPv6 host has none, and when the host before it is empty.
    for (const auto& [base, port] : cases) EXPECT_EQ(grpc::portOf(base), port) << base;
}

TEST_F(GrpcTransportPeer, ReportsTheLinkedLibraryVersion) {
    EXPECT_EQ(transport.libraryVersion(), NGHTTP2_VERSION);
}

TEST_F(GrpcTransportPeer, ExchangesMessagesInOrderBothWays) {
    LogLines log;
    H2Peer peer(pki.localhost, [](H2Peer& p, GrpcTransportEvent event, const SeenRequest&) {
        // The whole answer waits for the request's END_STREAM, so every write below is made before
        // the server replies.
        if (event != GrpcTransportEvent::endStream) return;
        p.grpcHeaders();
        // 5000 bytes framed are 5005; cutting at 1000 puts the 5-byte prefix and 995 body bytes in
        // the first DATA frame, so the transport must join the message across frames.
        const std::string split = grpcwire::framed(std::string(5000, 's'));
        p.data(split.substr(0, 1000));  // one message over two DATA frames
        p.data(split.substr(1000));
        p.data(grpcwire::framed("one") + grpcwire::framed("") + grpcwire::framed("three"));  // three in one
        // Status 0 with no grpc-message, hence the empty sentence expected below.
        p.trailers(0);
    });
    auto call = callTo(peer.address());
    // Sent after the fixed headers and in this order, as the expected list below shows.
    call.metadata = {{"authorization", "Api-Key k"}, {"x-folder-id", "f1"}};
    auto stream = transport.open(call, sink);

    // Written before the server has answered anything.
    EXPECT_TRUE(stream->write("first"));
    EXPECT_TRUE(stream->write(std::string(40000, 'b')));  // more than one DATA frame
    // Waits on the peer's decoded messages, which shows that writes made before any answer were
    // queued and then sent.
    ASSERT_TRUE(peer.waitFor([](const SeenRequest& r) { return r.messages.size() == 2; }));
    EXPECT_TRUE(stream->alive());
    EXPECT_TRUE(stream->write("third"));
    ASSERT_TRUE(peer.waitFor([](const SeenRequest& r) { return r.messages.size() == 3; }));
    // The second writesDone must have no further effect; after it, any write returns false.
    stream->writesDone();
    stream->writesDone();
    EXPECT_FALSE(stream->write("late"));

    ASSERT_TRUE(sink.waitClosed());
    EXPECT_EQ(sink.code(), 0);
    EXPECT_EQ(sink.sentence(), "");
    EXPECT_EQ(sink.openedCount(), 1);
    EXPECT_EQ(sink.messages(), (std::vector<std::string>{std::string(5000, 's'), "one", "", "three"}));
    EXPECT_FALSE(stream->alive());

    const SeenRequest seen = peer.request();
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"first", std::string(40000, 'b'), "third"}));
    // 40005 framed bytes need more than one DATA frame at HTTP/2's default 16384-byte frame size;
    // with the other messages and the closing frame this gives at least five.
    EXPECT_GE(seen.dataFrames.size(), 5u);
    // writesDone ends the request with an empty DATA frame that carries END_STREAM.
    EXPECT_TRUE(seen.endedOnEmptyFrame);
    const Headers expected{
        {":method", "POST"},         {":scheme", "https"},      {":authority", "localhost"},
        {":path", "/speech.Recognizer/Stream"}, {"content-type", "application/grpc"}, {"te", "trailers"},
        {"grpc-accept-encoding", "identity"}, {"user-agent", "kelvane/grpc"}, {"authorization", "Api-Key k"},
        {"x-folder-id", "f1"},
    };
    EXPECT_EQ(seen.headers, expected);
    // A clean exchange logs no warnings at all.
    EXPECT_TRUE(warningsIn(log).empty());
}

TEST_F(GrpcTransportPeer, TrailersEndTheCallWhileTheCallerStillWrites) {
    H2Peer peer(pki.localhost, [](H2Peer& p, GrpcTransportEvent event, const SeenRequest&) {
        if (event == GrpcTransportEvent::request) p.grpcHeaders();
        // The first message triggers trailers while the request side is still open, so the call
        // ends mid-write.
        if (event == GrpcTransportEvent::message) p.trailers(16, "bad%20key 100%zz%2");
    });
    auto stream = transport.open(callTo("https://127.0.0.1:" + std::to_string(peer.port())), sink);
    ASSERT_TRUE(stream->write("audio"));
    ASSERT_TRUE(sink.waitClosed());
    EXPECT_EQ(sink.code(), 16);
    // %20 decodes to a space, while %zz and a trailing %2 are not valid escapes and are kept as
    // they are.
    EXPECT_EQ(sink.sentence(), "bad key 100%zz%2");
    EXPECT_FALSE(stream->write("more"));
    EXPECT_FALSE(stream->alive());
    // The request side is closed for the server as well.
    EXPECT_TRUE(peer.waitFor([](const SeenRequest& r) { return r.reset; }));
    EXPECT_FALSE(peer.request().endStream);
}

// Each row: the peer's certificate, what it answers once the request has come, the outcome.
TEST_F(GrpcTransportPeer, FailuresAPeerCanProduce) {
    // answer is null for the certificate rows, because their handshake fails before any request
    // arrives; handshake sentences carry details after the compared prefix.
    struct Row {
        const char* what;
        const KeyPair* keys;
        std::function<void(H2Peer&)> answer;
        int code;
        std::string sentence;  // a prefix
    };
    const std::string handshake = "the TLS handshake with this recogniser failed: ";
    const std::vector<Row> rows{
        {"another name", &pki.elsewhere, nullptr, 14, handshake},
        {"self-signed", &pki.selfSigned, nullptr, 14, handshake},
        {"HTTP 404",
         &pki.localhost,
         [](H2Peer& p) { p.headers({{":status", "404"}, {"content-type", "application/grpc"}}, true); },
         2,
         "this recogniser answered HTTP 404"},
        {"no status",
         &pki.localhost,
         [](H2Peer& p) {
             p.grpcHeaders();
             p.data("", true);
         },
         2,
         "this recogniser closed the stream without saying why"},
        {"compressed",
         &pki.localhost,
         [](H2Peer& p) {
             p.grpcHeaders();
             // A complete message, then a prefix with flag 1 and length 1; the row expects the
             // sink to get no message at all, not even "fine".
             p.data(grpcwire::framed("fine") + std::string("\1\0\0\0\1z", 6));
         },
         2,
         "the recogniser sent a compressed message and this build asked for none"},
        {"larger than 4 MiB",
         &pki.localhost,
         [](H2Peer& p) {
             p.grpcHeaders();
             // Flag 0 and a big-endian length of 0x00400001, that is 4194305, one byte over the
             // limit; only a short start of the body follows, so the length alone must end the
             // call.
             p.data(std::string("\0\0\x40\0\1", 5) + "only the start");
         },
         8,
         "the recogniser sent a message larger than 4194304 bytes"},
        {"server status",
         &pki.localhost,
         [](H2Peer& p) {
             p.grpcHeaders();
             p.trailers(7, "denied");
         },
         7,
         "denied"},
        {"headers alone",
         &pki.localhost,
         [](H2Peer& p) { p.headers({{":status", "200"}}, true); },
         2,
         "this recogniser closed the stream without saying why"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        LogLines log;
        RecordingSink rowSink;
        // Captures row by reference; the peer is destroyed at the end of each iteration, before
        // row changes.
        H2Peer peer(*row.keys, [&](H2Peer& p, GrpcTransportEvent event, const SeenRequest&) {
            if (event == GrpcTransportEvent::request && row.answer) row.answer(p);
        });
        auto stream = transport.open(callTo(peer.address()), rowSink);
        ASSERT_TRUE(rowSink.waitClosed());
        EXPECT_EQ(rowSink.code(), row.code);
        EXPECT_EQ(rowSink.sentence().substr(0, row.sentence.size()), row.sentence) << rowSink.sentence();
        EXPECT_TRUE(rowSink.messages().empty());
        EXPECT_FALSE(stream->write("after the end"));
        const auto warnings = warningsIn(log);
        // Each failure logs exactly one warning; rfind with position 0 tests that it begins with
        // realtime, grpc and the row's sentence.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].rfind("realtime: grpc: " + row.sentence, 0), 0u) << warnings[0];
    }
}

TEST_F(GrpcTransportPeer, AddressesThatCannotBeTried) {
    // Each row fails before a connection is kept: an empty host, a wrong scheme, or a port found
    // free a moment earlier. None may call opened.
    const std::vector<std::tuple<std::string, int, std::string>> rows{
        {"", 14, "this recogniser has no address"},
        {"https://", 14, "this recogniser has no address"},
        {"http://localhost:50051", 12, "a gRPC recogniser needs an https:// address"},
        {"https://127.0.0.1:" + std::to_string(freePort()), 14, "nothing answered at that address"},
    };
    for (const auto& [address, code, sentence] : rows) {
        RecordingSink rowSink;
        auto stream = transport.open(callTo(address), rowSink);
        ASSERT_TRUE(rowSink.waitClosed()) << address;
        EXPECT_EQ(rowSink.code(), code) << address;
        EXPECT_EQ(rowSink.sentence(), sentence) << address;
        EXPECT_EQ(rowSink.openedCount(), 0);
        EXPECT_FALSE(stream->alive());
    }
}

// Servers refuse a call (a key they do not know, a method they lack) with headers that end the stream.
TEST_F(GrpcTransportPeer, AnAnswerOfTrailersOnlyIsNoAcceptance) {
    H2Peer peer(pki.localhost, [](H2Peer& p, GrpcTransportEvent event, const SeenRequest&) {
        if (event != GrpcTransportEvent::request) return;
        // A trailers-only answer: one HEADERS frame with END_STREAM carrying status 200, the gRPC
        // content type and grpc-status, so the call ends without being accepted.
        p.headers({{":status", "200"}, {"content-type", "application/grpc"}, {"grpc-status", "16"},
                   {"grpc-message", "unknown%20key"}},
                  true);
    });
    auto stream = transport.open(callTo(peer.address()), sink);
    ASSERT_TRUE(sink.waitClosed());
    EXPECT_EQ(sink.code(), 16);
    EXPECT_EQ(sink.sentence(), "unknown key");
    // opened is never called, because the frame that answered the call also ended it.
    EXPECT_EQ(sink.openedCount(), 0);
}

TEST_F(GrpcTransportPeer, DestroyingTheStreamReportsNothing) {
    H2Peer peer(pki.localhost, [](H2Peer& p, GrpcTransportEvent event, const SeenRequest&) {
        if (event == GrpcTransportEvent::request) p.grpcHeaders();
    });
    {
        RecordingSink early;
        auto stream = transport.open(callTo(peer.address()), early);
        stream.reset();
        EXPECT_EQ(early.closedCount(), 0);
    }
    auto stream = transport.open(callTo(peer.address()), sink);
    ASSERT_TRUE(sink.waitOpened());
    EXPECT_TRUE(stream->alive());
    EXPECT_TRUE(stream->write("x"));
    // Destroyed after opening and after a write was sent; again the sink hears nothing more.
    stream.reset();
    EXPECT_EQ(sink.closedCount(), 0);
}

TEST_F(GrpcTransportPeer, AServerWithoutHttp2IsRefused) {
    OpenSslPeer server(pki.localhost);
    // OpenSslPeer is a TLS server without HTTP/2; the refusal is expected as code 14 with a fixed
    // sentence.
    auto stream = transport.open(callTo("https://localhost:" + std::to_string(server.port())), sink);
    ASSERT_TRUE(sink.waitClosed());
    EXPECT_EQ(sink.code(), 14);
    EXPECT_EQ(sink.sentence(), "this address does not speak HTTP/2, which gRPC requires");
}

TEST_F(GrpcTransportPeer, AWebServersPageIsNotGrpc) {
    if (std::system("command -v nghttpd >/dev/null 2>&1") != 0) GTEST_SKIP() << "nghttpd is not installed";
    // mkdtemp replaces the trailing XXXXXX in place, so pattern becomes the new directory's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-htdocs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path htdocs = pattern;
    // Its first byte would read as a compression flag if the page were cut into messages.
    std::ofstream(htdocs / "index.html") << "<!doctype html><title>not here</title>\n";
    // The port is chosen before the server starts; waitListening below waits until nghttpd is
    // accepting on it.
    const int port = freePort();
    {
        // nghttpd serves htdocs on that loopback port with the localhost key and certificate, so
        // the transport's certificate check passes.
        ServerProcess server({"nghttpd", "-a", "127.0.0.1", "-d", htdocs.string(), std::to_string(port),
                              pki.localhost.key.string(), pki.localhost.certificate.string()});
        ASSERT_TRUE(server.waitListening(port));
        auto call = callTo("https://localhost:" + std::to_string(port));
        call.path = "/index.html";
        auto stream = transport.open(call, sink);
        stream->write("hello");  // a web server answers once the request is whole
        stream->writesDone();
        ASSERT_TRUE(sink.waitClosed());
    }
    // The scope above has ended, so the server was stopped and reaped before its directory is
    // removed.
    std::filesystem::remove_all(htdocs);
    // Code 2, with a sentence naming the text/html content type that the server sent.
    EXPECT_EQ(sink.code(), 2);
    EXPECT_EQ(sink.sentence().rfind("this address answered text/html", 0), 0u) << sink.sentence();
    EXPECT_NE(sink.sentence().find(" rather than gRPC"), std::string::npos);
}

}  // namespace

}  // namespace kelvane::http::testing
