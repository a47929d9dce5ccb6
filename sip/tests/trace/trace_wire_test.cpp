/*
 * Tests the path from the SIP stack's log lines to traced messages. readWireLine picks out sent
 * and received lines with their channel, far end and bytes; MessageSplitter rebuilds whole
 * messages from stream reads by their declared length; summaryOf, headerValue, sipUserOf and
 * addressOfRecord read single messages. TraceReader ties these together: fed log lines by domain,
 * it passes each whole message to a sink with redacted text and notes the local address. It also
 * remembers the registrar flow, the last REGISTER answer, received requests and each call's last
 * SDP each way, all of which reset clears.
 */
#include "trace/trace_wire.h"

#include <gtest/gtest.h>

#include "kelvane/core/runtime/logging.h"
#include "trace/trace_reader.h"

namespace kelvane::sip {
namespace {

// The Authorization digest is there to check redaction, and Call-ID reg-1 with CSeq 20 REGISTER
// ties it to the 200 OK in the reader test.
const std::string kRegister =
    "REGISTER sip:127.0.0.1 SIP/2.0\r\n"
    "Via: SIP/2.0/TCP 127.0.0.1:5099;branch=z9hG4bK.1;rport\r\n"
    "From: <sip:alice@127.0.0.1>;tag=a\r\n"
    "To: sip:alice@127.0.0.1\r\n"
    "CSeq: 20 REGISTER\r\n"
    "Call-ID: reg-1\r\n"
    "Authorization: Digest username=\"alice\", response=\"0123456789abcdef\"\r\n"
    "Content-Length: 0\r\n\r\n";

// Uses compact header names, i for Call-ID and l for Content-Length, with l: 5 matching the
// five-byte body "hello".
const std::string kNotify =
    "NOTIFY sip:alice@127.0.0.1:5099 SIP/2.0\r\n"
    "Via: SIP/2.0/TCP 127.0.0.1:5070;branch=z9hG4bK.2\r\n"
    "From: \"PBX\" <sip:pbx@127.0.0.1>;tag=p\r\n"
    "To: <sip:alice@127.0.0.1>\r\n"
    "i: n-1\r\n"
    "CSeq: 3 NOTIFY\r\n"
    "Event: talk\r\n"
    "l: 5\r\n\r\nhello";

TEST(TraceWire, ReadsTheStacksSentAndReceivedLines) {
    const auto sent = readWireLine(
        "channel [0x55d0]: message sent to [UDP://127.0.0.1:5070], size: [501] bytes\n" + kRegister);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->direction, core::SipDirection::out);
    EXPECT_EQ(sent->far, (WireEnd{"UDP", "127.0.0.1", 5070, "0x55d0"}));
    EXPECT_EQ(sent->bytes, kRegister);

    const auto got = readWireLine(
        "channel [0x77]: received [12] new bytes from [TLS://[::ffff:10.0.0.7]:5061]:\nSIP/2.0 2");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->direction, core::SipDirection::in);
    // A bracketed IPv4-mapped IPv6 address comes out as plain 10.0.0.7.
    EXPECT_EQ(got->far, (WireEnd{"TLS", "10.0.0.7", 5061, "0x77"}));
    // The announced size need not match: [12] is announced and nine bytes follow, all taken as the
    // message.
    EXPECT_EQ(got->bytes, "SIP/2.0 2");
    // address() puts brackets round an IPv6 host before adding the port.
    EXPECT_EQ((WireEnd{"TCP", "2001:db8::1", 5060, {}}.address()), "[2001:db8::1]:5060");

    // Refused: log lines that are neither sends nor receives, a far end without a port, and port
    // 99999, beyond 65535.
    for (const char* other : {"channel [0x55d0] [347] bytes parsed", "channel[0x55d0]: entering state READY",
                              "channel [0x1]: message sent to [UDP://127.0.0.1], size: [1] bytes\nX",
                              "channel [0x1]: received [1] new bytes from [UDP://127.0.0.1:99999]:\nX",
                              "Channel has local address 127.0.0.1:5099"}) {
        EXPECT_FALSE(readWireLine(other)) << other;
    }
}

TEST(TraceWire, SplitsStreamReadsIntoWholeMessages) {
    MessageSplitter splitter;
    // One read ending inside the headers, the next holding its end, a keep-alive and a second message.
    EXPECT_TRUE(splitter.take(kNotify.substr(0, 40)).empty());
    // This read stops three bytes short of the end, so only "he" of the five declared body bytes
    // has come.
    EXPECT_TRUE(splitter.take(kNotify.substr(40, kNotify.size() - 43)).empty());
    const auto whole =
        splitter.take(kNotify.substr(kNotify.size() - 3) + "\r\n\r\n" + kRegister + kRegister.substr(0, 10));
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(whole[0], kNotify);
    EXPECT_EQ(whole[1], kRegister);
    EXPECT_TRUE(splitter.pending());
    EXPECT_EQ(splitter.take(kRegister.substr(10)), std::vector<std::string>{kRegister});
    EXPECT_FALSE(splitter.pending());

    // A declared length beyond what may wait is garbage: dropped, not held forever.
    MessageSplitter garbage;
    // More than kMaxPending bytes with no end of headers are thrown away at once rather than kept.
    EXPECT_TRUE(garbage.take(std::string(MessageSplitter::kMaxPending + 1, 'x')).empty());
    EXPECT_FALSE(garbage.pending());
}

TEST(TraceWire, SummaryCallIdAndAddresses) {
    EXPECT_EQ(summaryOf(kRegister), "REGISTER sip:127.0.0.1");
    // A response reads as status and reason with its CSeq method in parentheses; without CSeq only
    // status and reason are left.
    EXPECT_EQ(summaryOf("SIP/2.0 401 Unauthorized\r\nCSeq: 20 REGISTER\r\n\r\n"),
              "401 Unauthorized (REGISTER)");
    EXPECT_EQ(summaryOf("SIP/2.0 200 OK\r\n\r\n"), "200 OK");
    EXPECT_EQ(summaryOf("garbage"), "");
    // headerValue matches the full name, ignoring case, or the compact form.
    EXPECT_EQ(headerValue(kNotify, "call-id", "i"), "n-1");
    EXPECT_EQ(headerValue(kNotify, "content-length", "l"), "5");
    // A header-like line after the blank line is part of the body and is not found.
    EXPECT_FALSE(headerValue(kNotify + "\r\nX-After: body", "x-after"));

    EXPECT_EQ(sipUserOf("sip:alice@127.0.0.1:5099"), "alice");
    // Both sip and sips are read, and the user ends at ';' as well as at '@'.
    EXPECT_EQ(sipUserOf("<sips:bob;x=1@host>"), "bob");
    EXPECT_EQ(sipUserOf("tel:+123"), "");
    EXPECT_EQ(sipUserOf("sip:host.only"), "");
    // Display name, angle brackets and parameters are dropped, and scheme and host are lowercased.
    EXPECT_EQ(addressOfRecord("\"Alice\" <SIP:alice@PBX.Example>;tag=1"), "sip:alice@pbx.example");
    EXPECT_EQ(addressOfRecord("sip:alice@127.0.0.1;tag=x"), "sip:alice@127.0.0.1");
}

// Keeps every message it is given, in order.
struct KeptSink : core::ISipTraceSink {
    void onSipMessage(core::SipMessage message) override { messages.push_back(std::move(message)); }
    std::vector<core::SipMessage> messages;
};

TEST(TraceReader, FeedsTheSinkAndRemembersFlowsAnswersAndRequests) {
    TraceReader reader;
    KeptSink sink;
    std::vector<std::string> servers;
    reader.setSink(&sink);
    reader.setServerListener([&](std::string server) { servers.push_back(std::move(server)); });

    const std::string ok =
        "SIP/2.0 200 OK\r\nVia: SIP/2.0/TCP 127.0.0.1:5099;branch=z9hG4bK.1\r\nTo: "
        "<sip:alice@127.0.0.1>;tag=s\r\n"
        "Call-ID: reg-1\r\nCSeq: 20 REGISTER\r\nServer: Test PBX\r\nContent-Length: 0\r\n\r\n";
    reader.take("belle-sip", "channel[0xc1]: entering state CONNECTING");
    reader.take("belle-sip", "Channel has local address 127.0.0.1:41000");
    // The same line under the "liblinphone" domain is not traced, so only three messages reach the
    // sink although the REGISTER appears twice.
    reader.take("liblinphone",
                "channel [0xc1]: message sent to [TCP://127.0.0.1:5070], size: [1] bytes\n" + kRegister);
    reader.take("belle-sip",
                "channel [0xc1]: message sent to [TCP://127.0.0.1:5070], size: [1] bytes\n" + kRegister);
    // The 200 OK is split over two received lines, and the second also holds the whole NOTIFY, so
    // the splitter gives both.
    reader.take("belle-sip",
                "channel [0xc1]: received [9] new bytes from [TCP://127.0.0.1:5070]:\n" + ok.substr(0, 30));
    reader.take("belle-sip", "channel [0xc1]: received [9] new bytes from [TCP://127.0.0.1:5070]:\n" +
                                 ok.substr(30) + kNotify);

    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(sink.messages[0].direction, core::SipDirection::out);
    EXPECT_EQ(sink.messages[0].transport, "TCP");
    EXPECT_EQ(sink.messages[0].localAddress, "127.0.0.1:41000");
    EXPECT_EQ(sink.messages[0].remoteAddress, "127.0.0.1:5070");
    EXPECT_EQ(sink.messages[0].summary, "REGISTER sip:127.0.0.1");
    EXPECT_EQ(sink.messages[0].callId, "reg-1");
    // The digest response must be gone, and the text must be exactly core::redact of the REGISTER.
    EXPECT_EQ(sink.messages[0].text.find("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(sink.messages[0].text, core::redact(kRegister));
    EXPECT_EQ(sink.messages[1].summary, "200 OK (REGISTER)");
    EXPECT_EQ(sink.messages[2].summary, "NOTIFY sip:alice@127.0.0.1:5099");
    // The Server header of the 200 OK reaches the listener once.
    EXPECT_EQ(servers, std::vector<std::string>{"Test PBX"});

    // Keyed by address of record, registrarFlow gives the transport, far end and channel that the
    // REGISTER used.
    const auto flow = reader.registrarFlow("sip:alice@127.0.0.1");
    ASSERT_TRUE(flow);
    EXPECT_EQ(*flow, (WireEnd{"TCP", "127.0.0.1", 5070, "0xc1"}));
    const auto answer = reader.takeRegisterAnswer("sip:alice@127.0.0.1");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->server, "Test PBX");
    EXPECT_FALSE(answer->expiresZero);
    // The answer is handed over once; a second take gets nothing.
    EXPECT_FALSE(reader.takeRegisterAnswer("sip:alice@127.0.0.1"));

    // Requests are found by Call-ID and CSeq, and the user is read from the request URI.
    const auto notify = reader.receivedRequest("n-1", "3 NOTIFY");
    ASSERT_TRUE(notify);
    EXPECT_EQ(notify->requestUser, "alice");
    EXPECT_EQ(notify->from, "\"PBX\" <sip:pbx@127.0.0.1>;tag=p");
    EXPECT_EQ(notify->source.channel, "0xc1");
    EXPECT_FALSE(reader.receivedRequest("n-1", "4 NOTIFY"));

    reader.setSink(nullptr);
    reader.take("belle-sip",
                "channel [0xc1]: message sent to [TCP://127.0.0.1:5070], size: [1] bytes\n" + kRegister);
    // With the sink unset, messages still read are not delivered, and reset below forgets the
    // remembered flow.
    EXPECT_EQ(sink.messages.size(), 3u);
    reader.reset();
    EXPECT_FALSE(reader.registrarFlow("sip:alice@127.0.0.1"));
}

TEST(TraceReader, KeepsEachCallsLastSdpEachWay) {
    TraceReader reader;
    const auto message = [](const std::string& start, const std::string& callId, const std::string& body) {
        // Content-Type is added only when there is a body, while Content-Length is always given.
        return start + "\r\nVia: SIP/2.0/UDP 127.0.0.1:5099;branch=z9hG4bK.1\r\nCall-ID: " + callId +
               "\r\nCSeq: 1 INVITE\r\n" + (body.empty() ? "" : "Content-Type: application/sdp\r\n") +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    const auto send = [&](const std::string& text) {
        reader.take("belle-sip", "channel [0xc1]: message sent to [UDP://127.0.0.1:5070], size: [1] bytes\n" + text);
    };
    const auto receive = [&](const std::string& text) {
        reader.take("belle-sip", "channel [0xc1]: received [1] new bytes from [UDP://127.0.0.1:5070]:\n" + text);
    };
    send(message("INVITE sip:bob@127.0.0.1 SIP/2.0", "c-1", "v=0\r\nm=audio 4000 RTP/AVP 0\r\n"));
    const auto before = reader.lastSequence();
    receive(message("SIP/2.0 180 Ringing", "c-1", ""));
    receive(message("SIP/2.0 200 OK", "c-1", "v=0\r\nm=audio 5000 RTP/AVP 0\r\n"));
    send(message("INVITE sip:bob@127.0.0.1 SIP/2.0", "c-1", "v=0\r\nm=audio 4000 RTP/AVP 0\r\na=sendonly\r\n"));
    send(message("INFO sip:bob@127.0.0.1 SIP/2.0", "c-1", ""));  // no body: the last SDP stands

    // Advances by two, because only the 200 OK and the re-INVITE carry SDP; the 180 and the INFO
    // have no body.
    EXPECT_EQ(reader.lastSequence(), before + 2);
    // The re-INVITE's sendonly SDP replaces the first INVITE's outgoing SDP, while the incoming
    // one is from the 200 OK.
    EXPECT_EQ(reader.lastSdp("c-1", core::SipDirection::out), "v=0\r\nm=audio 4000 RTP/AVP 0\r\na=sendonly\r\n");
    EXPECT_EQ(reader.lastSdp("c-1", core::SipDirection::in), "v=0\r\nm=audio 5000 RTP/AVP 0\r\n");
    EXPECT_EQ(reader.lastSdp("c-2", core::SipDirection::in), "");

    // kSdpCalls new calls push out c-1, the oldest, so only that many calls keep their SDP.
    for (std::size_t i = 0; i < TraceReader::kSdpCalls; ++i)
        send(message("INVITE sip:bob@127.0.0.1 SIP/2.0", "other-" + std::to_string(i), "v=0\r\n"));
    EXPECT_EQ(reader.lastSdp("c-1", core::SipDirection::out), "");  // the oldest call made room
    EXPECT_EQ(reader.lastSdp("other-0", core::SipDirection::out), "v=0\r\n");
    reader.reset();
    EXPECT_EQ(reader.lastSdp("other-0", core::SipDirection::out), "");
}

}  // namespace
}  // namespace kelvane::sip
