/*
 * Tests SipTrace, a bounded log of SIP messages that numbers each message it receives and evicts
 * the oldest when either the message count or the total bytes of text would go over its limits,
 * counting each eviction in dropped(). Two helpers build a message from text alone and read back
 * the kept sequence numbers, so each test checks by number which messages survived. Other tests
 * cover concurrent writers against a reader, masking of credentials in kept text, and the free
 * helper headerInMessage, which finds a header's value whatever its case.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/lines/sip_trace.h"

using namespace kelvane::core;

namespace {
SipMessage message(std::string text) {
    SipMessage m;
    m.text = std::move(text);
    return m;
}

std::vector<std::uint64_t> sequences(const SipTrace& trace) {
    std::vector<std::uint64_t> out;
    for (const auto& m : trace.messages()) out.push_back(m.sequence);
    return out;
}

using Sequences = std::vector<std::uint64_t>;
}  // namespace

TEST(SipTrace, NumbersMessagesAndBoundsTheirCount) {
    // The tests use the arguments as a message-count limit, here 3, followed by a limit on the
    // bytes of text, here 1000.
    SipTrace trace(3, 1000);
    SipMessage first = message("one");
    first.direction = SipDirection::out;
    first.callId = "c1";
    first.summary = "INVITE sip:bob@pbx";
    trace.onSipMessage(first);
    trace.onSipMessage(message("two"));
    trace.onSipMessage(message("three"));
    EXPECT_EQ(sequences(trace), (Sequences{1, 2, 3}));
    EXPECT_EQ(trace.messages().front().callId, "c1");
    EXPECT_EQ(trace.messages().front().direction, SipDirection::out);
    EXPECT_EQ(trace.dropped(), 0u);

    // A fourth message goes over the count limit of 3, so sequence 1, the oldest, is evicted and
    // counted as dropped.
    trace.onSipMessage(message("four"));
    EXPECT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace.dropped(), 1u);
    EXPECT_EQ(sequences(trace), (Sequences{2, 3, 4}));
    EXPECT_EQ(trace.messages().back().text, "four");

    // clear() also resets dropped().
    trace.clear();
    EXPECT_EQ(trace.size(), 0u);
    EXPECT_EQ(trace.dropped(), 0u);
    trace.onSipMessage(message("five"));
    EXPECT_EQ(sequences(trace), (Sequences{5}));  // numbering goes on
}

TEST(SipTrace, BoundsTheBytesOfText) {
    // Only text bytes count: "abcd" plus "efgh" make 8, and "ij" brings the total to exactly 10,
    // which is still kept. "k" makes 11, so the oldest message (4 bytes) goes and 7 bytes remain.
    SipTrace trace(100, 10);
    SipMessage big = message("abcd");
    big.summary = std::string(100, 's');  // only the text counts
    trace.onSipMessage(big);
    trace.onSipMessage(message("efgh"));
    EXPECT_EQ(trace.size(), 2u);
    trace.onSipMessage(message("ij"));  // exactly at the limit
    EXPECT_EQ(trace.size(), 3u);
    trace.onSipMessage(message("k"));
    EXPECT_EQ(sequences(trace), (Sequences{2, 3, 4}));
    EXPECT_EQ(trace.dropped(), 1u);

    trace.onSipMessage(message("01234567890"));  // alone above the limit: everything goes
    EXPECT_EQ(trace.size(), 0u);
    // The 11-byte text cannot fit even alone, so the three kept messages and the new one all go: 4
    // drops on top of the earlier 1.
    EXPECT_EQ(trace.dropped(), 5u);

    trace.clear();  // the bytes held start again from nothing
    // Five 2-byte texts make exactly 10 bytes, so all five fit only when nothing is left over from
    // before the clear.
    for (int i = 0; i < 5; ++i) trace.onSipMessage(message("xy"));
    EXPECT_EQ(trace.size(), 5u);
    EXPECT_EQ(trace.dropped(), 0u);
}

TEST(SipTrace, MessageLimitZeroKeepsNothing) {
    // A count limit of 0 drops every message on arrival, and each one still counts in dropped().
    SipTrace trace(0, 1000);
    for (int i = 0; i < 3; ++i) trace.onSipMessage(message("x"));
    EXPECT_EQ(trace.size(), 0u);
    EXPECT_EQ(trace.dropped(), 3u);
    EXPECT_TRUE(trace.messages().empty());
}

TEST(SipTrace, ConcurrentWritersAndReaders) {
    // 4 writers each send 500 messages into a 50-message trace whose byte limit is far too high to
    // matter, so only the count limit evicts.
    SipTrace trace(50, 1 << 20);
    constexpr int kWriters = 4;
    constexpr int kEach = 500;
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w)
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) trace.onSipMessage(message("OPTIONS sip:x SIP/2.0\r\n\r\n"));
        });
    // Every snapshot the reader takes must be a run of consecutive sequence numbers, so to
    // messages() the numbering, appending and evicting of one message must appear as a single
    // step.
    threads.emplace_back([&] {
        for (int i = 0; i < 200; ++i) {
            const auto seen = sequences(trace);
            for (std::size_t k = 1; k < seen.size(); ++k) ASSERT_EQ(seen[k], seen[k - 1] + 1);
        }
    });
    for (auto& t : threads) t.join();
    EXPECT_EQ(trace.size(), 50u);
    // 2000 messages arrive and 50 are kept, so 1950 are dropped, and the newest kept message
    // carries sequence 2000.
    EXPECT_EQ(trace.dropped(), kWriters * kEach - 50u);
    EXPECT_EQ(sequences(trace).back(), std::uint64_t(kWriters * kEach));
}

TEST(SipTrace, MasksSecretsOfKeptMessages) {
    SipTrace trace(10, 10000);
    // The Authorization value continues onto a line that begins with a space. The proxy header is
    // written in lower case, with a space before its colon.
    trace.onSipMessage(
        message("REGISTER sip:pbx SIP/2.0\r\n"
                "Via: SIP/2.0/UDP 10.0.0.2\r\n"
                "Authorization: Digest username=\"alice\", realm=\"pbx\", nonce=\"n\",\r\n"
                " uri=\"sip:pbx\", response=\"0123456789abcdef\"\r\n"
                "proxy-authorization :Bearer eyJsecret.token\r\n"
                "WWW-Authenticate: Digest realm=\"pbx\", nonce=\"n\"\r\n"
                "Content-Length: 0\r\n"
                "\r\n"));
    const std::string kept = trace.messages().front().text;
    for (const char* secret : {"alice", "0123456789abcdef", "eyJsecret"})
        EXPECT_EQ(kept.find(secret), std::string::npos) << secret << " in " << kept;
    // The scheme word stays and the rest of the value, continuation line included, becomes
    // <redacted>. WWW-Authenticate and the blank line at the end are left as they were.
    for (const char* shown :
         {"Authorization: Digest <redacted>\r\n", "proxy-authorization :Bearer <redacted>\r\n",
          "WWW-Authenticate: Digest realm=\"pbx\", nonce=\"n\"\r\n", "Content-Length: 0\r\n\r\n"})
        EXPECT_NE(kept.find(shown), std::string::npos) << shown << " not in " << kept;
}

TEST(SipTrace, HeaderInMessage) {
    // A response with a bare "Server:" line, an upper-case match with trailing space and tab, a
    // later duplicate, a line ending in LF alone, and a header after the blank line that ends the
    // headers.
    const std::string response =
        "SIP/2.0 200 OK\r\n"
        "Via: SIP/2.0/UDP host\r\n"
        "Server:\r\n"
        "SERVER: Asterisk PBX 20 \t\r\n"
        "Server: second\r\n"
        "User-Agent:x\n"
        "\r\n"
        "Subject: in the body\r\n";
    // The bare "Server:" is passed over. The upper-case line matches, with its trailing blanks
    // trimmed, and the later "Server: second" is never reached.
    EXPECT_EQ(headerInMessage(response, "server:"), "Asterisk PBX 20");
    EXPECT_EQ(headerInMessage(response, "user-agent:"), "x");
    // Subject appears only after the blank line, so the body is not searched.
    EXPECT_EQ(headerInMessage(response, "subject:"), "");
    EXPECT_EQ(headerInMessage(response, "sip/2.0"), "200 OK");  // the first line is examined too
    EXPECT_EQ(headerInMessage(response, "contact:"), "");
    EXPECT_EQ(headerInMessage("Server: a", "server:"), "a");
    EXPECT_EQ(headerInMessage("", "server:"), "");
    // A value of blanks alone is taken and trimmed to empty, so the later "Server: b" is never
    // returned.
    EXPECT_EQ(headerInMessage("SIP/2.0 200 OK\r\nServer:   \r\nServer: b\r\n", "server:"), "");
    EXPECT_EQ(toString(SipDirection::in), "in");
    // A direction outside the enum's values converts to "unknown" and does not fail.
    EXPECT_EQ(toString(static_cast<SipDirection>(2)), "unknown");
    EXPECT_EQ(parseSipDirection("out"), SipDirection::out);
}
