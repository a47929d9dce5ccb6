/*
 * Tests two guards. judgeDatagram takes one SIP datagram and returns an empty string if it passes,
 * or else a short refusal naming its first fault. StreamCheck is fed stream bytes in pieces,
 * passes on only whole messages, and after a fault stays refused. The datagram cases start from
 * one valid OPTIONS message and add, remove or replace a single header line, so each case differs
 * from a passing message by one edit. The stream tests check that any split of the input gives the
 * same passed bytes and that the bytes before a fault still come through.
 */
#include "guard/message_check.h"

#include <gtest/gtest.h>

#include "guard/stream_check.h"

namespace kelvane::sip {
namespace {

// A valid OPTIONS head that stops after CSeq. withHeaders appends extra lines, then Content-Length
// and the blank line, after it.
const std::string kHead =
    "OPTIONS sip:alice@127.0.0.1 SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:5070;branch=z9hG4bK-1\r\n"
    "From: <sip:bob@127.0.0.1>;tag=1\r\nTo: <sip:alice@127.0.0.1>\r\nCall-ID: c1@127.0.0.1\r\n"
    "CSeq: 1 OPTIONS\r\n";

std::string withHeaders(const std::string& more, const std::string& body = {}) {
    // Content-Length always matches the body given, so a body fault arises only where a case edits
    // the result afterwards; e.g. body "hi" ends the message with "Content-Length: 2\r\n\r\nhi".
    return kHead + more + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string replaced(std::string text, const std::string& line, const std::string& by) {
    // Edits only the first occurrence, and line must be present: if it is not, find's npos makes
    // replace throw std::out_of_range.
    text.replace(text.find(line), line.size(), by);
    return text;
}

std::string without(const std::string& text, const std::string& line) {
    return replaced(text, line, "");
}

TEST(MessageCheck, JudgesOneDatagram) {
    // ok is the unedited message with an empty body. Cases that append ok.substr(ok.find("\r\n") +
    // 2) to a status line turn it into a response.
    const std::string ok = withHeaders("");
    // Compact header names (v, f, t, i, m, r, l) count as their long forms, so "Call-ID: a" plus
    // "i: a" is a duplicate. "X-Long: " is 8 bytes, so 2040 filler bytes make a 2048-byte line
    // before its CRLF, which passes; 2041 is refused. A lone "\n" does not end a line: the X-Bare
    // line runs to 3008 bytes.
    const struct {
        std::string datagram;
        std::string refusal;  // empty: passes
    } cases[] = {
        {ok, ""},
        {withHeaders("Content-Type: text/plain\r\n", "hi"), ""},
        {"\r\n" + ok, ""},
        {"SIP/2.0 200 OK\r\n" + ok.substr(ok.find("\r\n") + 2), ""},
        {"v: SIP/2.0/UDP a\r\nf: <sip:a@b>\r\nt: <sip:c@d>\r\ni: x\r\nCSeq: 1 BYE\r\n\r\n",
         "no SIP request or response line"},
        {"BYE sip:x SIP/2.0\r\nv: SIP/2.0/UDP a;branch=z9hG4bK-b\r\nf: <sip:a@example.com>;tag=1\r\n"
         "t: <sip:c@example.org>\r\ni: x\r\nCSeq: 1 BYE\r\n\r\n",
         ""},
        {without(ok, "Call-ID: c1@127.0.0.1\r\n"), "no Call-ID header"},
        {without(ok, "CSeq: 1 OPTIONS\r\n"), "no CSeq header"},
        {without(ok, "To: <sip:alice@127.0.0.1>\r\n"), "no To header"},
        {without(ok, "From: <sip:bob@127.0.0.1>;tag=1\r\n"), "no From header"},
        {without(ok, "Via: SIP/2.0/UDP 127.0.0.1:5070;branch=z9hG4bK-1\r\n"), "no Via header"},
        {replaced(ok, "Call-ID: c1@127.0.0.1\r\n", "Call-ID: \t \r\n"), "no Call-ID header"},
        {replaced(ok, "Call-ID: c1@127.0.0.1\r\n", "i: c1\r\n"), ""},
        {replaced(ok, "c1@127.0.0.1", "\"a\"<b>{c}[d]@(e):/f?"), ""},
        {replaced(ok, "c1@127.0.0.1", "\xf5\xf5 c1@127.0.0.1"), "a Call-ID that is not one"},
        {replaced(ok, "c1@127.0.0.1", "c1@127@0.0.1"), "a Call-ID that is not one"},
        {replaced(ok, "c1@127.0.0.1", "c1@"), "a Call-ID that is not one"},
        {replaced(ok, "Call-ID: c1@127.0.0.1\r\n", "Call-ID: a\r\ni: a\r\n"), "more than one Call-ID"},
        {replaced(ok, "To: <sip:alice@127.0.0.1>", "To: sip:@"), "a To address the stack cannot read"},
        {replaced(ok, "From: <sip:bob@127.0.0.1>;tag=1", "f: <sip:bob@>;tag=1"),
         "a From address the stack cannot read"},
        {replaced(ok, "To: <sip:alice@127.0.0.1>", "To: \"\x01\x1b]0;x\x07\" <tel:+123>;tag=a"), ""},
        {replaced(ok, "To: <sip:alice@127.0.0.1>", "To: \"Alice\"\r\n <sip:alice@127.0.0.1>"), ""},
        {replaced(ok, "To: <sip:alice@127.0.0.1>\r\n", "To: <sip:a@b>\r\nt: <sip:a@b>\r\n"),
         "more than one To"},
        {replaced(ok, "CSeq: 1 OPTIONS\r\n", "CSeq: 1 OPTIONS\r\nCSeq: 2 OPTIONS\r\n"), "more than one CSeq"},
        {replaced(ok, "Via:", "Via: SIP/2.0/UDP 10.0.0.1;branch=z9hG4bK-0\r\nVia:"), ""},
        {replaced(ok, "branch=z9hG4bK-1", "branch=z413"), "a Via branch without the RFC 3261 cookie"},
        {withHeaders("Contact: <sip:bob@127.0.0.1:598342949672968>\r\n"), "a Contact the stack cannot read"},
        {withHeaders("m: \"Bob\" <sip:bob@127.0.0.1:5070>;expires=60\r\n"), ""},
        {withHeaders("Refer-To: <sip:carol@127.0.0.1:4618446744073709551616764>\r\n"),
         "a Refer-To the stack cannot read"},
        {withHeaders("r: <sip:carol@127.0.0.1?Replaces=a%3Bto-tag%3Db%3Bfrom-tag%3Dc>\r\n"), ""},
        {replaced(ok, "<sip:alice@127.0.0.1>", "<sip:alice@127.0.0.1:65536>"),
         "a To address the stack cannot read"},
        {replaced(ok, "<sip:alice@127.0.0.1>", "<sip:004930123456789@127.0.0.1:65535>"), ""},
        {"SIP/2.0 200 OK\r\n" +
             withHeaders("Contact: <sip:a@b>;expires=60, <sip:c@d>\r\n").substr(ok.find("\r\n") + 2),
         ""},
        {replaced(ok, ";branch=z9hG4bK-1", ""), "a Via branch without the RFC 3261 cookie"},
        {replaced(ok, ";branch=z9hG4bK-1", " ; Branch = z9hG4bK-1 ;rport"), ""},
        {replaced(ok, ";branch=z9hG4bK-1", ";rport,SIP/2.0/UDP 10.0.0.1;branch=z9hG4bK-2"),
         "a Via branch without the RFC 3261 cookie"},
        {ok.substr(0, ok.size() - 2), "headers without their end"},
        {"\r\n\r\n", "no message"},
        {"", "no message"},
        {withHeaders("X-Long: " + std::string(2040, 'x') + "\r\n"), ""},
        {withHeaders("X-Long: " + std::string(2041, 'x') + "\r\n"), "a line longer than 2048 bytes"},
        {withHeaders("X-Bare: " + std::string(1500, 'x') + "\n" + std::string(1500, 'x') + "\r\n"),
         "a line longer than 2048 bytes"},
        {withHeaders("X-Nul: a" + std::string(1, '\0') + "b\r\n"), "a NUL byte in the headers"},
        {withHeaders("\xae"
                     "vent: dialog\r\n"),
         "a header name that is not a token"},
        {withHeaders("Event : dialog\r\n"), ""},
        // Legal, but the stack's parser stops short of it (and then frees what it still holds).
        {withHeaders("Subject: a\r\n folded\r\n\tline\r\n"), "headers the stack cannot parse whole"},
        // Read, but without an address: the host's last label must not begin with a digit.
        {replaced(ok, "To: <sip:alice@127.0.0.1>", "To: <sip:a.1:5060>"),
         "a To the stack reads as no address"},
        {withHeaders(": dialog\r\n"), "a header name that is not a token"},
        {withHeaders("Hello world\r\n"), "a header line without a colon"},
        {withHeaders("", std::string(1, '\0')), ""},  // bodies are the stack's to read
        {withHeaders("", "hi") + "x", "a body that is not what Content-Length declares"},
        {withHeaders("", "hi").substr(0, withHeaders("", "hi").size() - 1),
         "a body that is not what Content-Length declares"},
        {without(withHeaders("", "hi"), "Content-Length: 2\r\n"),
         "a body that is not what Content-Length declares"},
        {withHeaders("Content-Length: 3\r\n", "hi"), "two different Content-Length values"},
        {withHeaders("l: 2\r\n", "hi"), ""},
        {withHeaders("Content-Length: -1\r\n"), "a Content-Length that is not a number"},
        {withHeaders("Content-Length: 1x\r\n"), "a Content-Length that is not a number"},
    };
    // The failure message shows at most 200 bytes of the datagram, so long-line cases stay
    // readable.
    for (const auto& c : cases) {
        EXPECT_EQ(judgeDatagram(c.datagram), c.refusal) << c.datagram.substr(0, 200);
    }
}

// Pads the head to at least 7000 bytes, then grows the body one byte at a time until the datagram
// first reaches MessageLimits::kMessage, which the refusal text shows to be 8192.
TEST(MessageCheck, AtMostEightKibibytes) {
    std::string filler;
    // Each filler line is "X-Fill-i: " plus 60 bytes and CRLF, about 72 bytes, so no single line
    // nears the line limit.
    for (int i = 0; filler.size() < 7000; ++i)
        filler += "X-Fill-" + std::to_string(i) + ": " + std::string(60, 'f') + "\r\n";
    std::size_t body = 0;
    while (withHeaders(filler, std::string(body, 'b')).size() < MessageLimits::kMessage) ++body;
    const std::string exact = withHeaders(filler, std::string(body, 'b'));
    // The growth loop stops at the first size not below the limit. This check fails if a
    // Content-Length gaining a digit made the total jump past it.
    ASSERT_EQ(exact.size(), MessageLimits::kMessage);
    EXPECT_EQ(judgeDatagram(exact), "");
    EXPECT_EQ(judgeDatagram(withHeaders(filler, std::string(body + 1, 'b'))), "larger than 8192 bytes");
}

// Two CRLFs open the stream and one sits between the messages. These bare line ends must come
// through unchanged along with both messages.
TEST(StreamCheck, PassesWholeMessagesAsTheyCome) {
    const std::string first = withHeaders("Content-Type: text/plain\r\n", "hello");
    const std::string second = withHeaders("");
    const std::string stream = "\r\n\r\n" + first + "\r\n" + second;
    // Any cut of the stream gives the same bytes through.
    for (std::size_t cut = 0; cut <= stream.size(); cut += 11) {
        StreamCheck check;
        const auto a = check.feed(std::string_view(stream).substr(0, cut));
        const auto b = check.feed(std::string_view(stream).substr(cut));
        EXPECT_EQ(a.refusal + b.refusal, "");
        // Whatever the first feed holds back must come out of the second, so the two passes join
        // to exactly the input.
        EXPECT_EQ(a.pass + b.pass, stream) << cut;
    }
    // A head is held until it is whole.
    StreamCheck check;
    // 40 bytes end inside the request's head, so nothing is passed yet.
    EXPECT_EQ(check.feed(first.substr(0, 40)).pass, "");
}

TEST(StreamCheck, CutsAtTheFirstFault) {
    const std::string good = withHeaders("");
    // Each stream is one good message followed by a fault, so the pass must be exactly that
    // message. The short-lines case keeps each line at 6 bytes, so only the head's 8192-byte total
    // can stop it.
    const struct {
        std::string what;
        std::string stream;
        std::string refusal;
    } cases[] = {
        {"a long line before its end", good + "OPTIONS sip:" + std::string(3000, 'u'),
         "a line longer than 2048 bytes"},
        {"endless short lines",
         good + "OPTIONS sip:a SIP/2.0\r\n" +
             [] {
                 std::string lines;
                 while (lines.size() < 9000) lines += "X: y\r\n";
                 return lines;
             }(),
         "headers larger than 8192 bytes"},
        {"a body above the limit", good + withHeaders("", std::string(8000, 'b')), "larger than 8192 bytes"},
        {"no Call-ID", good + without(good, "Call-ID: c1@127.0.0.1\r\n"), "no Call-ID header"},
        {"a NUL byte", good + "OPTIONS sip:a" + std::string(1, '\0'), "a NUL byte in the headers"},
    };
    // Each case gets a fresh check, since a refused check refuses everything after.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StreamCheck check;
        const auto outcome = check.feed(c.stream);
        EXPECT_EQ(outcome.refusal, c.refusal);
        EXPECT_EQ(outcome.pass, good);  // what came whole before the fault
        EXPECT_TRUE(check.refused());
        EXPECT_EQ(check.feed(good).pass, "");
    }
}

}  // namespace
}  // namespace kelvane::sip
