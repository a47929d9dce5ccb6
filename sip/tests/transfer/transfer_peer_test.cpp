/*
 * Runs the transfer backend against a scripted switch and checks what the switch saw and what the
 * backend reported. Each test calls registerWith first, brings a call up through callUp, then asks
 * backend_ for a blind or attended transfer. The tests check three things: the progress lines
 * recorded in events_, the REFER that sent() returns with its Refer-To header cut out by referTo,
 * and, for the hold case, the order of messages in trace_. The seance stored for a call decides
 * whether Refer-To carries an X-Seance-Id parameter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "transfer/observed_switch.h"

namespace kelvane::sip::testing {
namespace {

using std::chrono::milliseconds;

// Has the form of a UUID, so it is carried in the Refer-To; the non-UUID case passes its own value
// instead.
constexpr const char* kTransferSeance = "0f8fad5b-d9cb-469f-a165-70867728950e";

class TransferPeer : public ObservedSwitch {
protected:
    // The seance is noted before the call is placed, so it is known by the time a transfer builds
    // its REFER. ASSERT_TRUE only ends this helper on failure, and the calling test keeps running.
    void callUp(const std::string& id, const std::string& user, const std::string& seance = kTransferSeance) {
        backend_->noteSeance(id, seance);
        backend_->placeCall(id, "line-1", target(user));
        ASSERT_TRUE(waitFor([&] { return events_.has(id, "confirmed"); }));
    }
    bool ended(const std::string& id) const { return events_.has(id, "ended"); }

    // The transfer lines of a call, and where its end came among them.
    std::vector<std::string> transferAndEnd(const std::string& id) const {
        // Keeps the order of events_.of(id) and cuts any "ended" line down to the bare word. For
        // example, "confirmed", "transfer 100 Trying", "ended" gives {"transfer 100 Trying",
        // "ended"}.
        std::vector<std::string> lines;
        for (const auto& line : events_.of(id)) {
            if (line.starts_with("transfer ")) lines.push_back(line);
            if (line.starts_with("ended")) lines.push_back("ended");
        }
        return lines;
    }
    // Returns the text from "Refer-To:" up to the next '\n', so a trailing '\r' stays in. With no
    // such header it returns an empty string. With no newline, npos minus at runs the substring to
    // the end.
    static std::string referTo(const core::SipMessage& refer) {
        const auto at = refer.text.find("Refer-To:");
        return at == std::string::npos ? std::string() : refer.text.substr(at, refer.text.find('\n', at) - at);
    }
};

// The angle brackets test a target given as a name-addr. The extra 300 ms would let a late
// progress line land after "ended" and break the expected order. Exactly one REFER must go out,
// with the target and the seance as a parameter of its Refer-To.
TEST_F(TransferPeer, BlindTransferCarriesTheSeanceAndItsProgressComesBeforeTheEnd) {
    registerWith("transfer_switch.xml");
    callUp("out-1", "bob");
    backend_->transferCall("out-1", "<" + target("dave") + ">");
    ASSERT_TRUE(waitFor([&] { return ended("out-1"); }));
    runFor(milliseconds(300));
    EXPECT_EQ(transferAndEnd("out-1"), (std::vector<std::string>{"transfer 100 Trying", "transfer 180 Ringing",
                                                                 "transfer 200 OK [final]", "ended"}));
    const auto refers = sent("REFER ");
    ASSERT_EQ(refers.size(), 1u);
    const std::string header = referTo(refers[0]);
    EXPECT_NE(header.find("sip:dave@127.0.0.1"), std::string::npos) << header;
    EXPECT_NE(header.find(std::string("X-Seance-Id=") + kTransferSeance), std::string::npos) << header;
}

// The user "fails" answers the transfer with 603. The call must still be up 300 ms later and ends
// only through an explicit hang-up, after the final progress line.
TEST_F(TransferPeer, AFailedTransferEndsItsProgressAndLeavesTheCallUp) {
    registerWith("transfer_switch.xml");
    callUp("out-1", "fails");
    backend_->transferCall("out-1", target("dave"));
    ASSERT_TRUE(waitFor([&] { return events_.has("out-1", "transfer 603"); }));
    runFor(milliseconds(300));
    EXPECT_FALSE(ended("out-1"));
    backend_->hangUpCall("out-1");
    ASSERT_TRUE(waitFor([&] { return ended("out-1"); }));
    EXPECT_EQ(transferAndEnd("out-1"), (std::vector<std::string>{"transfer 100 Trying", "transfer 180 Ringing",
                                                                 "transfer 603 Declined [final]", "ended"}));
}

// The seance "x&Replaces=abc" is not a UUID, so it must be dropped along with a warning. The check
// on "Replaces" shows that nothing of it reaches the header.
TEST_F(TransferPeer, ASeanceThatIsNoUuidDoesNotTravel) {
    registerWith("transfer_switch.xml");
    callUp("out-1", "bob", "x&Replaces=abc");
    backend_->transferCall("out-1", target("dave"));
    ASSERT_TRUE(waitFor([&] { return ended("out-1"); }));
    const auto refers = sent("REFER ");
    ASSERT_EQ(refers.size(), 1u);
    const std::string header = referTo(refers[0]);
    EXPECT_NE(header.find("sip:dave@127.0.0.1"), std::string::npos) << header;
    EXPECT_EQ(header.find("Seance"), std::string::npos) << header;
    EXPECT_EQ(header.find("Replaces"), std::string::npos) << header;
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "its seance is not a UUID"));
}

// Two transfers asked while our hold is pending must give a single REFER, to the last target,
// erin.
TEST_F(TransferPeer, TransfersAskedDuringOurHoldLeaveOnceWithTheLastTargetAfterItsAnswer) {
    registerWith("transfer_switch.xml");
    callUp("out-1", "bob");
    backend_->holdCall("out-1");
    backend_->transferCall("out-1", target("dave"));
    backend_->transferCall("out-1", target("erin"));
    ASSERT_TRUE(waitFor([&] { return ended("out-1"); }));
    runFor(milliseconds(300));
    const auto refers = sent("REFER ");
    ASSERT_EQ(refers.size(), 1u);
    const std::string header = referTo(refers[0]);
    EXPECT_NE(header.find("sip:erin@127.0.0.1"), std::string::npos) << header;
    // The REFER left after the hold's answer arrived: the first 200 after the hold's re-INVITE (a
    // loaded switch may send it again later, when our ACK is slow to reach it).
    const auto messages = trace_.messages();
    // Keeps the last outgoing INVITE, which is the hold's re-INVITE because the call's own INVITE
    // went out earlier.
    std::uint64_t holdSent = 0;
    for (const auto& message : messages)
        if (message.direction == core::SipDirection::out && message.summary.starts_with("INVITE "))
            holdSent = message.sequence;
    // The break keeps the first 200 after it, so a repeated 200 cannot push the mark past the
    // REFER.
    std::uint64_t holdAnswered = 0;
    for (const auto& message : messages)
        if (message.direction == core::SipDirection::in && message.summary == "200 OK (INVITE)" &&
            message.sequence > holdSent) {
            holdAnswered = message.sequence;
            break;
        }
    EXPECT_NE(holdAnswered, 0u);
    EXPECT_LT(holdAnswered, refers[0].sequence);
    EXPECT_EQ(transferAndEnd("out-1").back(), "ended");
    EXPECT_TRUE(events_.has("out-1", "transfer 200 OK [final]"));
}

// The other dialog is named through the Call-ID of the INVITE to carol, which must show up in the
// Replaces= of the Refer-To.
TEST_F(TransferPeer, AttendedTransferNamesTheOtherDialogAndNoSeance) {
    registerWith("transfer_switch.xml");
    callUp("out-1", "bob");
    callUp("out-2", "carol");
    std::string otherCallId;
    for (const auto& message : sent("INVITE sip:carol@")) otherCallId = message.callId;
    ASSERT_FALSE(otherCallId.empty());
    backend_->transferCallToCall("out-1", "out-2");
    ASSERT_TRUE(waitFor([&] { return ended("out-1"); }));
    EXPECT_TRUE(events_.has("out-1", "transfer 200 OK [final]"));
    const auto refers = sent("REFER ");
    ASSERT_EQ(refers.size(), 1u);
    const std::string header = referTo(refers[0]);
    EXPECT_NE(header.find("Replaces="), std::string::npos) << header;
    EXPECT_NE(header.find(otherCallId), std::string::npos) << header;
    EXPECT_EQ(header.find("Seance"), std::string::npos) << header;
    // Hangs up out-2, which the transfer of out-1 does not end.
    backend_->hangUpCall("out-2");
    ASSERT_TRUE(waitFor([&] { return ended("out-2"); }));
}

// Unknown ids must send nothing and record no event for any call. The 200 ms gives a late REFER
// time to show.
TEST_F(TransferPeer, AnUnknownCallIsNotTransferred) {
    registerWith("transfer_switch.xml");
    backend_->transferCall("nope", target("dave"));
    backend_->transferCallToCall("nope", "nada");
    runFor(milliseconds(200));
    EXPECT_TRUE(sent("REFER ").empty());
    EXPECT_TRUE(events_.byCall.empty());
}

}  // namespace
}  // namespace kelvane::sip::testing
