/*
 * Checks how a request from a switch is matched to a line: it counts only when it arrives over the
 * flow the line registered on, and among lines sharing that flow a given user name, or else the
 * first registered line, picks the taker. It also checks that the sender is cut out of a From
 * header value.
 */
#include "registration/switch_requests.h"

#include <gtest/gtest.h>

namespace kelvane::sip {
namespace {

// Every line built here is registered and has the same two switch addresses, so the lines in a
// test differ only in id, user, transport and registrar flow.
SwitchLine line(std::string id, std::string user, core::SipTransport transport, WireEnd flow) {
    SwitchLine made;
    made.accountId = std::move(id);
    made.username = std::move(user);
    made.transport = transport;
    made.registered = true;
    made.switchAddresses = {"127.0.0.1", "pbx.example"};
    made.registrarFlow = std::move(flow);
    return made;
}

TEST(SwitchRequests, OnlyTheRegistrationFlowMayCommand) {
    const WireEnd udpFlow{"UDP", "127.0.0.1", 5070, "0xu"};
    const WireEnd tcpFlow{"TCP", "127.0.0.1", 5070, "0xt"};
    const SwitchLine udp = line("a", "alice", core::SipTransport::udp, udpFlow);
    const SwitchLine tcp = line("b", "bob", core::SipTransport::tcp, tcpFlow);
    // The expected results show that a UDP source must match the registrar's transport, host and
    // port while its last field is ignored, but a TCP source must also match that last field, so
    // another connection from the same address is refused.
    struct Case {
        const char* name;
        WireEnd source;
        const SwitchLine& line;
        bool taken;
    };
    const Case cases[] = {
        {"udp: registrar's address and port", {"UDP", "127.0.0.1", 5070, "0xother"}, udp, true},
        {"udp: another port of the registrar's host", {"UDP", "127.0.0.1", 5071, "0xu"}, udp, false},
        {"udp: another host on the registrar's port", {"UDP", "127.0.0.2", 5070, "0xu"}, udp, false},
        {"udp: over tcp", {"TCP", "127.0.0.1", 5070, "0xu"}, udp, false},
        {"tcp: the same connection", {"TCP", "127.0.0.1", 5070, "0xt"}, tcp, true},
        {"tcp: another connection from the same address", {"TCP", "127.0.0.1", 5070, "0xt2"}, tcp, false},
        {"tcp: a datagram from the registrar", {"UDP", "127.0.0.1", 5070, "0xt"}, tcp, false},
    };
    for (const auto& c : cases) EXPECT_EQ(overRegistrationFlow(c.source, c.line), c.taken) << c.name;

    // Once the registrar flow is cleared, nothing is taken, even a source equal to the old flow.
    SwitchLine unregistered = udp;
    unregistered.registrarFlow.reset();
    EXPECT_FALSE(overRegistrationFlow({"UDP", "127.0.0.1", 5070, "0xu"}, unregistered));
}

TEST(SwitchRequests, TheUserPicksAmongLinesOnOneSwitch) {
    const WireEnd flow{"UDP", "127.0.0.1", 5070, "0xu"};
    std::vector<SwitchLine> lines{line("a", "alice", core::SipTransport::udp, flow),
                                  line("b", "bob", core::SipTransport::udp, flow)};
    // Lines are given by index: a named user picks its own line, an empty name picks the first
    // registered line, and an unknown name picks none.
    EXPECT_EQ(lineTakingSwitchRequest(flow, "bob", lines), 1u);
    EXPECT_EQ(lineTakingSwitchRequest(flow, "", lines), 0u);
    EXPECT_FALSE(lineTakingSwitchRequest(flow, "carol", lines));
    // Unregistered lines are skipped, so the empty name moves on to index 1 and then finds
    // nothing.
    lines[0].registered = false;
    EXPECT_EQ(lineTakingSwitchRequest(flow, "", lines), 1u);
    lines[1].registered = false;
    EXPECT_FALSE(lineTakingSwitchRequest(flow, "", lines));

    // The display name, angle brackets and header parameters are dropped, with or without
    // brackets.
    EXPECT_EQ(senderOf("\"PBX\" <sip:pbx@127.0.0.1>;tag=p"), "sip:pbx@127.0.0.1");
    EXPECT_EQ(senderOf("sip:pbx@127.0.0.1;tag=p"), "sip:pbx@127.0.0.1");
}

}  // namespace
}  // namespace kelvane::sip
