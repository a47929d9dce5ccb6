/*
 * Checks the readers that pull header values out of raw SIP text, and DialogTransports, which
 * learns from trace lines which INVITEs went out on which channel and reports them once when that
 * channel's connection drops. The readers are fed whole INVITE texts built by invite().
 * DialogTransports is fed sentLine-formatted "message sent" lines, then channel state lines, and
 * its marooned call ids are then taken one by one.
 */
#include "calls/call_reading.h"

#include <gtest/gtest.h>

#include "calls/dialog_transports.h"
#include "trace/trace_wire.h"

namespace kelvane::sip {
namespace {

// Builds a minimal TCP INVITE; each extra header must end in CRLF and lands just before
// Content-Length.
std::string invite(const std::string& callId, const std::string& extra = {}) {
    return "INVITE sip:bob@127.0.0.1 SIP/2.0\r\n"
           "Via: SIP/2.0/TCP 127.0.0.1:5099;branch=z9hG4bK.1\r\n"
           "From: \"Carol\" <sip:carol@127.0.0.1>;tag=c\r\n"
           "To: <sip:bob@127.0.0.1>\r\n"
           "Call-ID: " +
           callId + "\r\nCSeq: 1 INVITE\r\n" + extra + "Content-Length: 0\r\n\r\n";
}

TEST(CallReading, ReadsTheInvitationAsItCame) {
    const auto read = readInvitation(invite("c-1",
                                            "Referred-By: \"Dave D\" <sip:dave@example.com>;cid=1\r\n"
                                            "X-Seance-Id:   first  \r\n"
                                            "X-Seance-Id: second\r\n"
                                            "Call-Info: <sip:pbx>;answer-after=3\r\n"
                                            "Alert-Info:    \r\n"
                                            "Answer-Mode: Auto\r\n"));
    EXPECT_EQ(read.from, (core::SipAddress{"Carol", "sip:carol@127.0.0.1"}));
    EXPECT_EQ(read.referredBy, "sip:dave@example.com");
    EXPECT_EQ(read.seance, "first  ");  // leading blanks go, trailing ones stay
    EXPECT_EQ(read.autoAnswer.callInfo, std::vector<std::string>{"<sip:pbx>;answer-after=3"});
    EXPECT_TRUE(read.autoAnswer.alertInfo.empty());  // nothing but blanks
    EXPECT_EQ(read.autoAnswer.answerMode, std::vector<std::string>{"Auto"});

    const auto bare = readInvitation(invite("c-2", "b: <sip:erin@example.com>\r\n"));
    EXPECT_EQ(bare.referredBy, "sip:erin@example.com");  // the compact form
    EXPECT_TRUE(bare.seance.empty());

    const auto identity = assertedIdentityIn(invite("c-3",
                                                    "P-Asserted-Identity: <sip:a@x>\r\n"
                                                    "P-Asserted-Identity: <tel:+100>\r\n"
                                                    "Privacy: id\r\n"));
    EXPECT_EQ(identity.assertedIdentities, (std::vector<std::string>{"<sip:a@x>", "<tel:+100>"}));
    EXPECT_TRUE(identity.remotePartyIds.empty());
    EXPECT_EQ(identity.privacy, std::vector<std::string>{"id"});
}

TEST(CallReading, TargetsLoseTheirHeadersAndCancelsSayWhereTheCallWent) {
    EXPECT_EQ(withoutUriHeaders("sip:bob@host?X-Any=1&Subject=hi"), "sip:bob@host");
    EXPECT_EQ(withoutUriHeaders("sip:bob@host;transport=tcp"), "sip:bob@host;transport=tcp");
    EXPECT_EQ(describedAddress({"Bob", "sip:bob@host"}), "Bob <sip:bob@host>");
    EXPECT_EQ(describedAddress({"", "sip:bob@host"}), "sip:bob@host");

    // A Reason header with cause 200 and the "completed elsewhere" text.
    const std::string elsewhere = "Reason: SIP;cause=200;text=\"Call completed elsewhere\"\r\n";
    std::string cancel = invite("c-4", elsewhere);
    // "INVITE" and "CANCEL" are both six letters, so only the method word changes.
    cancel.replace(0, 6, "CANCEL");
    EXPECT_TRUE(saysCompletedElsewhere(cancel));
    EXPECT_FALSE(saysCompletedElsewhere(invite("c-4", elsewhere)));  // only a CANCEL ends a call so
    std::string plain = invite("c-5");
    plain.replace(0, 6, "CANCEL");
    EXPECT_FALSE(saysCompletedElsewhere(plain));
}

// One call of the lost hook, kept so whole calls can be compared.
struct Lost {
    std::string transport;
    std::string far;
    std::vector<std::string> callIds;
    bool operator==(const Lost&) const = default;
};

std::string sentLine(const std::string& transport, const std::string& channel, const std::string& message) {
    return "channel [" + channel + "]: message sent to [" + transport + "://127.0.0.1:5070], size: [" +
           std::to_string(message.size()) + "] bytes\n" + message;
}

TEST(DialogTransports, ReportsTheInvitesOfALostConnectionOnce) {
    DialogTransports transports;
    std::vector<Lost> lost;
    transports.setLostHook([&](const std::string& transport, const std::string& far, std::vector<std::string> ids) {
        lost.push_back({transport, far, std::move(ids)});
    });
    // Sent as b-2 then a-1, yet reported below as a-1, b-2, so the list does not keep send order.
    transports.take("belle-sip", sentLine("TCP", "0xa", invite("b-2")));
    transports.take("belle-sip", sentLine("TCP", "0xa", invite("a-1")));
    transports.take("belle-sip", sentLine("UDP", "0xu", invite("u-1")));
    // An OPTIONS carries no dialog, so channel 0xb is still reported when it goes, but with no
    // call ids.
    transports.take("belle-sip", sentLine("TCP", "0xb", "OPTIONS sip:x SIP/2.0\r\nCall-ID: o-1\r\n\r\n"));
    // Lines from another source are ignored even when they name a known channel.
    transports.take("other", "channel[0xa]: entering state DISCONNECTED");
    EXPECT_TRUE(lost.empty());

    transports.take("belle-sip", "channel[0xa]: entering state DISCONNECTED");
    transports.take("belle-sip", "channel [0xa]: entering state DISCONNECTED");  // already told
    transports.take("belle-sip", "channel[0xb]: entering state ERROR");
    transports.take("belle-sip", "channel[0xu]: entering state DISCONNECTED");  // datagrams have no connection
    // Only the two TCP channels appear; UDP channel 0xu gave no report.
    EXPECT_EQ(lost, (std::vector<Lost>{{"TCP", "127.0.0.1:5070", {"a-1", "b-2"}}, {"TCP", "127.0.0.1:5070", {}}}));
    // Each reported call id can be taken once; a UDP call was never marooned.
    EXPECT_TRUE(transports.takeMarooned("a-1"));
    EXPECT_FALSE(transports.takeMarooned("a-1"));
    EXPECT_FALSE(transports.takeMarooned("u-1"));

    // A call that ended before its connection went is no longer reported.
    transports.take("belle-sip", sentLine("TLS", "0xc", invite("c-1")));
    // The ended call is dropped, so the TLS channel is still reported, with an empty list.
    transports.forget("c-1");
    transports.take("belle-sip", "channel[0xc]: entering state DISCONNECTED");
    EXPECT_EQ(lost.back(), (Lost{"TLS", "127.0.0.1:5070", {}}));
}

TEST(DialogTransports, KeepsTheNewestMaroonedDialogs) {
    DialogTransports transports;
    // One more marooned dialog than the limit, each on its own channel dropped at once, so the
    // oldest, call-1000, must be pushed out.
    for (int i = 0; i <= static_cast<int>(DialogTransports::kMarooned); ++i) {
        const std::string channel = "0x" + std::to_string(i);
        transports.take("belle-sip", sentLine("TCP", channel, invite("call-" + std::to_string(1000 + i))));
        transports.take("belle-sip", "channel[" + channel + "]: entering state DISCONNECTED");
    }
    EXPECT_FALSE(transports.takeMarooned("call-1000"));  // the 65th pushed the first out
    EXPECT_TRUE(transports.takeMarooned("call-1001"));
    EXPECT_TRUE(transports.takeMarooned("call-1064"));
}

}  // namespace
}  // namespace kelvane::sip
