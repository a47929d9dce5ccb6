// Calls out and in through the backend, against sipp on 127.0.0.1: a switch (registrar and answering
// end in one) and callers on ports of their own. Each test reads the events the engine would receive.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/lines/credential_provider.h"
#include "kelvane/core/lines/sip_trace.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/sip/backend/linphone_backend.h"
#include "backend/linphone_backend_core.h"
#include "call_event_log.h"
#include "log_capture.h"
#include "pulse_server.h"
#include "sip_peer.h"
#include "stack_leaks.h"
#include "switch_fixture.h"

// StackLeaks for the two cases where liblinphone itself loses memory: the error texts of a CANCEL
// with a Reason, and an INVITE transaction it never ends after its connection went (freed by nobody).

namespace kelvane::sip {
namespace {

using std::chrono::milliseconds;
using testing::Peer;
using testing::StackLeaks;
using testing::sippScenario;

constexpr const char* kSeance = "6f1c2a4e-8b3d-4e5f-9a7b-1c2d3e4f5a6b";

class CallsPeer : public testing::SwitchFixture {
protected:
    void SetUp() override {
        SwitchFixture::SetUp();
        backend_->setCallObserver(&events_);
    }

    // Lets the loop run until the peer exits; true when it ended its call as its scenario says.
    bool succeeded(Peer& peer) {
        int status = -1;
        const bool exited = waitFor([&] { return peer.waitForExit(0, &status); }, 30);
        return exited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    bool ended(const std::string& id) const { return events_.has(id, "ended") || events_.has(id, "refused"); }

    testing::CallEventLog events_;
};

TEST_F(CallsPeer, OutgoingCallRingsIsAnsweredAndHungUpHere) {
    registerWith("switch.xml");
    backend_->noteSeance("call-1", kSeance);
    // The stack would turn what follows "?" into headers of the INVITE.
    backend_->placeCall("call-1", "line-1", target("bob") + "?X-Any=1&Subject=hello");
    ASSERT_TRUE(waitFor([&] { return events_.has("call-1", "confirmed"); }));
    backend_->hangUpCall("call-1");
    ASSERT_TRUE(waitFor([&] { return ended("call-1"); }));
    runFor(milliseconds(300));
    EXPECT_EQ(events_.of("call-1"), (std::vector<std::string>{"calling 0", "identity Bob Builder <sip:bob.builder@127.0.0.1>",
                                                              "early 180 Ringing", "confirmed 200 OK",
                                                              "ended 200 OK [here]"}));
    const auto invites = sent("INVITE sip:bob@");
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_NE(invites[0].text.find(std::string("X-Seance-Id: ") + kSeance), std::string::npos);
    EXPECT_EQ(invites[0].text.find("X-Any"), std::string::npos);
    EXPECT_EQ(invites[0].text.find("Subject"), std::string::npos);
    EXPECT_EQ(sent("BYE").size(), 1u);
}

TEST_F(CallsPeer, OutgoingCallsEndAsTheFarEndSays) {
    registerWith("switch.xml");
    struct Case {
        std::string user;
        bool hangUpWhenRinging;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"hangs", false, {"calling 0", "identity Bob Builder <sip:bob.builder@127.0.0.1>", "early 180 Ringing",
                          "confirmed 200 OK", "ended 200"}},
        {"explains", false, {"calling 0", "identity Bob Builder <sip:bob.builder@127.0.0.1>", "early 180 Ringing",
                             "confirmed 200 OK", "ended 200 Normal call clearing"}},
        {"busy", false, {"calling 0", "ended 486 Busy Here"}},
        {"declines", false, {"calling 0", "ended 603 Not Today Thanks"}},
        {"rings", true, {"calling 0", "early 180 Ringing"}},
    };
    int number = 0;
    for (const auto& one : cases) {
        SCOPED_TRACE(one.user);
        const std::string id = "call-" + std::to_string(++number);
        backend_->noteSeance(id, "not a uuid\r\nX-Evil: 1");
        backend_->placeCall(id, "line-1", target(one.user));
        if (one.hangUpWhenRinging) {
            ASSERT_TRUE(waitFor([&] { return events_.has(id, "early"); }));
            backend_->hangUpCall(id);
        }
        ASSERT_TRUE(waitFor([&] { return ended(id); }));
        runFor(milliseconds(300));
        auto seen = events_.of(id);
        if (one.hangUpWhenRinging) {
            // The identity the switch asserted, then the end: this side cancelled.
            ASSERT_FALSE(seen.empty());
            EXPECT_TRUE(seen.back().starts_with("ended") && seen.back().ends_with("[here]")) << seen.back();
            seen.pop_back();
            std::erase_if(seen, [](const std::string& line) { return line.starts_with("identity"); });
        }
        EXPECT_EQ(seen, one.events);
    }
    EXPECT_EQ(sent("CANCEL").size(), 1u);
    for (const auto& invite : sent("INVITE")) {
        EXPECT_EQ(invite.text.find("X-Seance-Id"), std::string::npos);
        EXPECT_EQ(invite.text.find("X-Evil"), std::string::npos);
    }
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "the seance id is not a UUID; it is not sent"));
}

TEST_F(CallsPeer, PlacingACallWithoutTheLineEndsItAtOnce) {
    backend_->noteSeance("call-1", kSeance);
    backend_->placeCall("call-1", "line-1", "sip:bob@127.0.0.1");
    ASSERT_TRUE(waitFor([&] { return ended("call-1"); }));
    registerWith("switch.xml");
    backend_->placeCall("call-2", "line-9", target("bob"));
    ASSERT_TRUE(waitFor([&] { return ended("call-2"); }));
    EXPECT_EQ(events_.of("call-1"), std::vector<std::string>{"ended 0 no registered account"});
    EXPECT_EQ(events_.of("call-2"), std::vector<std::string>{"ended 0 no registered account"});
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "cannot place it: the SIP stack is still starting"));
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "cannot place it: this line is not registered"));
    backend_->hangUpCall("call-2");
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "asked to hang up a call the stack has not got"));
}

TEST_F(CallsPeer, IncomingCallsAreNumberedAnsweredAndEnded) {
    registerWith("switch.xml");
    auto first = caller("caller.xml");
    ASSERT_TRUE(waitFor([&] { return events_.has("in-1", "incoming"); }));
    ASSERT_EQ(events_.incoming.size(), 1u);
    const core::IncomingCall& call = events_.incoming[0];
    EXPECT_EQ(call.accountId, "line-1");
    EXPECT_EQ(call.remoteName, "Carol");
    EXPECT_TRUE(call.remoteAddress.starts_with("sip:carol@127.0.0.1:")) << call.remoteAddress;
    EXPECT_EQ(call.referredBy, "sip:dave@127.0.0.1");
    EXPECT_EQ(call.seanceId, kSeance);  // the first of two, without its leading blanks
    EXPECT_FALSE(call.autoAnswer.asked());  // not from the switch
    EXPECT_FALSE(call.fromOwnUser);
    EXPECT_TRUE(log_.has("sip", core::LogLevel::info, "answer-mode asked for an auto-answer, ignored"));
    EXPECT_TRUE(log_.has("sip", core::LogLevel::info, "is not the switch this line is registered to"));

    const std::string ours = "00000000-0000-4000-8000-0000000000aa";
    backend_->noteSeance("in-1", ours);
    backend_->answerCall("in-1");
    ASSERT_TRUE(waitFor([&] { return events_.has("in-1", "confirmed"); }));
    backend_->hangUpCall("in-1");
    EXPECT_TRUE(succeeded(*first));
    ASSERT_TRUE(waitFor([&] { return ended("in-1"); }));
    // Mallory's asserted identity came from somebody other than the switch: the From stands.
    EXPECT_EQ(events_.of("in-1"), (std::vector<std::string>{"incoming", "confirmed 200 OK", "ended 200 OK [here]"}));
    const auto answers = sent("200 Ok (INVITE)");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].text.find("X-Seance-Id: " + ours), std::string::npos);

    // The second caller is hung up on while it rings: 603.
    auto second = caller("caller.xml");
    ASSERT_TRUE(waitFor([&] { return events_.has("in-2", "incoming"); }));
    backend_->hangUpCall("in-2");
    EXPECT_TRUE(succeeded(*second));
    ASSERT_TRUE(waitFor([&] { return ended("in-2"); }));
    EXPECT_TRUE(events_.of("in-2").back().starts_with("ended 603") && events_.of("in-2").back().ends_with("[here]"))
        << events_.of("in-2").back();
    // A late ACK on a loaded machine makes the stack send its 603 again: still one answer.
    const auto declines = sent("603");
    ASSERT_FALSE(declines.empty());
    for (const auto& decline : declines) EXPECT_EQ(decline.text, declines[0].text);
    // An INVITE sent again on a loaded machine draws the same 180 again: count the distinct ones.
    std::set<std::string> ringings;
    for (const auto& ringing : sent("180 Ringing")) ringings.insert(ringing.text);
    EXPECT_EQ(ringings.size(), 2u);
}

TEST_F(CallsPeer, RefusedAndRejectedCallsHearOnlyTheirAnswer) {
    registerWith("switch.xml");
    backend_->refuseIncomingCalls(true);
    backend_->refuseSecondCalls(true);
    auto first = caller("caller_refused.xml");
    EXPECT_TRUE(succeeded(*first));  // 486 with no 180 before it
    backend_->refuseIncomingCalls(false);
    auto second = caller("caller_refused.xml");
    EXPECT_TRUE(succeeded(*second));
    ASSERT_TRUE(waitFor([&] { return events_.incoming.size() == 2; }));
    EXPECT_EQ(events_.of("in-1"), std::vector<std::string>{"refused do-not-disturb"});
    EXPECT_EQ(events_.of("in-2"), std::vector<std::string>{"refused call-waiting-off"});
    EXPECT_TRUE(log_.has("sip", core::LogLevel::info, "busy to an invitation: do not disturb is on"));
    EXPECT_TRUE(
        log_.has("sip", core::LogLevel::info, "busy to an invitation: call waiting is off and this phone is on a call"));
    EXPECT_TRUE(sent("180").empty());

    backend_->refuseSecondCalls(false);
    auto third = caller("caller.xml");
    ASSERT_TRUE(waitFor([&] { return events_.has("in-3", "incoming"); }));
    backend_->rejectCall("in-3", 480);
    EXPECT_TRUE(succeeded(*third));
    ASSERT_TRUE(waitFor([&] { return ended("in-3"); }));
    EXPECT_EQ(sent("480").size(), 1u);
    const auto events = events_.of("in-3");
    EXPECT_TRUE(events.back().starts_with("ended 480") && events.back().ends_with("[here]")) << events.back();
}

TEST_F(CallsPeer, ACallAnsweredElsewhereSaysSo) {
    const StackLeaks stackLeaks;
    registerWith("switch.xml");
    auto peer = caller("caller_cancel.xml");
    EXPECT_TRUE(succeeded(*peer));
    ASSERT_TRUE(waitFor([&] { return ended("in-1"); }));
    const auto events = events_.of("in-1");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "incoming");
    EXPECT_TRUE(events[1].starts_with("ended") && events[1].ends_with("[elsewhere]")) << events[1];
    EXPECT_EQ(events[1].find("[here]"), std::string::npos);
}

// A caller who hangs up before the answer ends with the answer the phone gave its INVITE for it.
TEST_F(CallsPeer, ACallerWhoGivesUpEndsTheCallAsCancelled) {
    registerWith("switch.xml");
    auto peer = caller("caller_gives_up.xml");
    EXPECT_TRUE(succeeded(*peer));
    ASSERT_TRUE(waitFor([&] { return ended("in-1"); }));
    EXPECT_EQ(events_.of("in-1"), (std::vector<std::string>{"incoming", "ended 487 Request Terminated"}));
}

TEST_F(CallsPeer, TheSwitchsOwnCallKeepsItsIdentityAndAutoAnswer) {
    backend_->refuseSecondCalls(true);  // a page from the switch still comes through
    registerWith("switch_calling.xml");
    ASSERT_TRUE(waitFor([&] { return events_.has("in-1", "incoming"); }));
    ASSERT_TRUE(waitFor([&] { return events_.has("in-1", "identity"); }));
    const core::IncomingCall& call = events_.incoming.at(0);
    EXPECT_EQ(call.remoteName, "Front Desk");  // the From, as it came
    EXPECT_EQ(call.autoAnswer, (core::AutoAnswerRequest{core::AutoAnswerSpelling::callInfo, std::chrono::seconds(0)}));
    EXPECT_TRUE(log_.has("sip", core::LogLevel::info, "the switch asked for an auto-answer after 0s, by call-info"));
    backend_->answerCall("in-1");
    ASSERT_TRUE(waitFor([&] { return events_.has("in-1", "confirmed"); }));
    backend_->hangUpCall("in-1");
    ASSERT_TRUE(waitFor([&] { return ended("in-1"); }));
    EXPECT_EQ(events_.of("in-1"), (std::vector<std::string>{"incoming", "identity Reception <sip:reception@127.0.0.1>",
                                                            "confirmed 200 OK", "ended 200 OK [here]"}));
}

TEST_F(CallsPeer, ACallRingingOverALostConnectionEndsAsStranded) {
    const StackLeaks stackLeaks;
    registerWith("switch.xml", true);
    backend_->placeCall("call-1", "line-1", target("rings") + ";transport=tcp");
    ASSERT_TRUE(waitFor([&] { return events_.has("call-1", "early"); }));
    switch_.reset();  // the switch goes, and its connection with it
    ASSERT_TRUE(waitFor([&] { return ended("call-1"); }));
    runFor(milliseconds(1500));
    std::vector<std::string> ends;
    for (const auto& line : events_.of("call-1")) {
        if (line.starts_with("ended")) ends.push_back(line);
    }
    EXPECT_EQ(ends, std::vector<std::string>{"ended 0 the signalling connection went away"});
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "the TCP connection to 127.0.0.1:" +
                                                             std::to_string(switchPort_) + " went away"));
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning,
                         "the connection it was being set up on went away; ending it rather than waiting out"));
    backend_->stop();  // the stack frees what it can of the transaction while the leak check looks away
}

// Our history is our own: the stack keeps no log of past calls, answered, refused or hung up on, so a
// run that takes calls for days does not grow with them.
TEST_F(CallsPeer, EndedCallsLeaveNoLogInTheStack) {
    registerWith("switch.xml");
    for (const std::string id : {"in-1", "in-2"}) {
        auto peer = caller("caller.xml");
        ASSERT_TRUE(waitFor([&] { return events_.has(id, "incoming"); }));
        backend_->answerCall(id);
        ASSERT_TRUE(waitFor([&] { return events_.has(id, "confirmed"); }));
        backend_->hangUpCall(id);
        EXPECT_TRUE(succeeded(*peer));
    }
    backend_->refuseIncomingCalls(true);
    auto refused = caller("caller_refused.xml");
    EXPECT_TRUE(succeeded(*refused));
    ASSERT_TRUE(waitFor([&] { return ended("in-1") && ended("in-2") && events_.has("in-3", "refused"); }));

    LinphoneCore* core = BackendCoreAccess::core(*backend_);
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(waitFor([&] { return linphone_core_get_call_logs(core) == nullptr; }, 5))
        << bctbx_list_size(linphone_core_get_call_logs(core)) << " call logs kept";
}

TEST_F(CallsPeer, ASilentFarEndIsNotHungUpOn) {
    registerWith("switch.xml");
    backend_->placeCall("call-1", "line-1", target("bob"));
    ASSERT_TRUE(waitFor([&] { return events_.has("call-1", "confirmed"); }));
    runFor(std::chrono::seconds(35));  // the stack's own limit is 30 s without RTP
    EXPECT_FALSE(ended("call-1"));
    EXPECT_TRUE(sent("BYE").empty());
    backend_->hangUpCall("call-1");
    ASSERT_TRUE(waitFor([&] { return ended("call-1"); }));
}

}  // namespace
}  // namespace kelvane::sip
