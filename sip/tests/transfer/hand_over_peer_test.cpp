#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "transfer/observed_switch.h"

namespace kelvane::sip::testing {
namespace {

using std::chrono::milliseconds;

// The value of the "tag" parameter of the first header of that name.
std::string tagOf(const std::string& message, const std::string& header) {
    const auto line = message.find("\n" + header + ":");
    if (line == std::string::npos) return {};
    const auto end = message.find('\n', line + 1);
    const auto tag = message.find(";tag=", line);
    if (tag == std::string::npos || tag > end) return {};
    const auto from = tag + 5;
    return message.substr(from, message.find_first_of(";>\r\n ", from) - from);
}

class HandOverPeer : public ObservedSwitch {
protected:
    // Erin, from the port given, asking to replace the dialog named in the file.
    std::unique_ptr<Peer> replacer(std::uint16_t port) {
        auto peer = std::make_unique<Peer>(std::vector<std::string>{
            "sipp", "127.0.0.1:" + std::to_string(backend_->boundPort()), "-sf", sippScenario("replacer.xml").string(),
            "-s", "alice", "-i", "127.0.0.1", "-p", std::to_string(port), "-m", "1", "-inf",
            (profile_ / "dialog.csv").string(), "-nostdin", "-nd", "-timeout", "30"});
        EXPECT_TRUE(peer->started());
        return peer;
    }
};

TEST_F(HandOverPeer, AReferFromTheFarEndStartsTheNewCallThroughTheLine) {
    registerWith("transfer_switch.xml");
    backend_->placeCall("out-1", "line-1", target("refers"));
    const std::string asked =
        "transferred as xfer-1 to sip:carol@127.0.0.1:" + std::to_string(switchPort_) + " by sip:bob@127.0.0.1";
    ASSERT_TRUE(waitFor([&] { return events_.has("out-1", asked); })) << ::testing::PrintToString(events_.of("out-1"));
    ASSERT_TRUE(waitFor([&] { return events_.has("xfer-1", "confirmed"); }));
    EXPECT_EQ(events_.of("xfer-1").front(), "calling 0");
    EXPECT_EQ(sent("INVITE sip:carol@").size(), 1u);
    backend_->hangUpCall("xfer-1");
    backend_->hangUpCall("out-1");
    ASSERT_TRUE(waitFor([&] { return events_.has("xfer-1", "ended") && events_.has("out-1", "ended"); }));
}

TEST_F(HandOverPeer, OnlyTheSwitchMayReplaceACall) {
    registerWith("transfer_switch.xml");
    auto carol = caller("caller.xml");
    ASSERT_TRUE(waitFor([&] { return events_.has("in-1", "incoming"); }));
    backend_->answerCall("in-1");
    ASSERT_TRUE(waitFor([&] { return events_.has("in-1", "confirmed"); }));

    std::string callId;
    std::string theirTag;
    for (const auto& message : trace_.messages()) {
        if (message.direction == core::SipDirection::in && message.summary.starts_with("INVITE sip:alice@")) {
            callId = message.callId;
            theirTag = tagOf(message.text, "From");
        }
    }
    std::string ourTag;
    for (const auto& answer : sent("200 ")) {
        if (answer.summary.ends_with("(INVITE)")) ourTag = tagOf(answer.text, "To");
    }
    ASSERT_FALSE(callId.empty() || theirTag.empty() || ourTag.empty());
    std::ofstream(profile_ / "dialog.csv") << "SEQUENTIAL\n" << callId << ";" << ourTag << ";" << theirTag << "\n";

    // From a port that is not the switch's: refused, nothing published.
    auto stranger = replacer(freePort());
    ASSERT_TRUE(waitFor([&] { return !sent("403 ").empty(); }));
    runFor(milliseconds(300));
    // One refusal: sipp sends its INVITE again after half a second, and a loaded machine may answer both with the
    // same 403.
    std::set<std::string> refusals;
    for (const auto& refusal : sent("403 ")) refusals.insert(refusal.callId + ";" + tagOf(refusal.text, "To"));
    EXPECT_EQ(refusals.size(), 1u);
    EXPECT_FALSE(events_.byCall.contains("repl-1"));
    EXPECT_FALSE(events_.has("in-1", "ended"));
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "did not come over the line's registration flow"));

    // The same from the switch's own flow takes the call over.
    switch_.reset();
    auto erin = replacer(switchPort_);
    ASSERT_TRUE(waitFor([&] { return events_.has("in-1", "replaced by repl-1"); }));
    ASSERT_TRUE(waitFor([&] { return events_.has("in-1", "ended") && events_.has("repl-1", "confirmed"); }));
    ASSERT_EQ(events_.incoming.size(), 2u);
    const core::IncomingCall& taking = events_.incoming.back();
    EXPECT_EQ(taking.callId, "repl-1");
    EXPECT_EQ(taking.accountId, "line-1");
    EXPECT_EQ(taking.remoteName, "Erin");
    EXPECT_TRUE(taking.remoteAddress.starts_with("sip:erin@127.0.0.1")) << taking.remoteAddress;
    EXPECT_EQ(taking.seanceId, "7d444840-9dc0-11d1-b245-5ffdce74fad2");
    // The engine heard the new call before the replacement, and the replacement before the old call's end.
    const auto old = events_.of("in-1");
    EXPECT_EQ(old[old.size() - 2], "replaced by repl-1");
    backend_->hangUpCall("repl-1");
    ASSERT_TRUE(waitFor([&] { return events_.has("repl-1", "ended"); }));
    EXPECT_TRUE(waitFor([&] { return !sent("BYE sip:carol@").empty(); }));
}

}  // namespace
}  // namespace kelvane::sip::testing
