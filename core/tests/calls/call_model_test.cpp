/*
 * Tests the call-model helpers. It covers how a SIP final status plus local flags maps to an end
 * reason, how Reason values are read as "completed elsewhere", and the display, capability and
 * equality members of CallInfo. It also covers the standing text and the selectors that pick calls
 * to hold, talk to, conference or transfer with. Each test builds its calls with callModelCall and
 * checks free functions directly, so tests share no state and need no call order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvane/core/calls/call_model.h"

using namespace kelvane::core;
using namespace std::chrono_literals;

namespace {
// Only id, state, account and the local hold flag are set, and every other field keeps its
// default, so each test changes just the fields it checks.
CallInfo callModelCall(std::string id, CallState state, std::string account = "a1", bool held = false) {
    CallInfo info;
    info.id = std::move(id);
    info.state = state;
    info.accountId = std::move(account);
    info.held = held;
    return info;
}

// Ids are kept in list order, so comparing them with an expected vector also checks the order the
// selectors return.
std::vector<std::string> ids(const std::vector<CallInfo>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.id);
    return out;
}

constexpr auto kNoFailure = LocalFailure::none;
}  // namespace

TEST(CallModel, ClassifyCallEnd) {
    struct Case {
        int status;
        CallEndReason expected;
    };
    // Rows test both ends of ranges that share one reason (200 and 299, 500 and 599), 0 as
    // unreachable, and codes outside every bucket (183, 300, 604, -1) falling back to failed.
    const std::vector<Case> byStatus{
        {200, CallEndReason::remoteHangup},   {299, CallEndReason::remoteHangup},
        {401, CallEndReason::notAllowed},     {403, CallEndReason::notAllowed},
        {407, CallEndReason::notAllowed},     {404, CallEndReason::numberNotFound},
        {484, CallEndReason::numberNotFound}, {408, CallEndReason::noAnswer},
        {480, CallEndReason::unavailable},    {486, CallEndReason::busy},
        {600, CallEndReason::busy},           {487, CallEndReason::cancelled},
        {488, CallEndReason::mediaMismatch},  {606, CallEndReason::mediaMismatch},
        {603, CallEndReason::declined},       {500, CallEndReason::serverError},
        {599, CallEndReason::serverError},    {0, CallEndReason::unreachable},
        {604, CallEndReason::failed},         {183, CallEndReason::failed},
        {300, CallEndReason::failed},         {-1, CallEndReason::failed},
    };
    for (const auto& c : byStatus)
        EXPECT_EQ(classifyCallEnd(c.status, false, false, kNoFailure), c.expected) << c.status;

    // The flags and the local failure outrank the status. With both flags set, a busy 486 becomes
    // localHangup, and a local failure wins over the first flag. The second flag alone turns a 200
    // into pickedUpElsewhere.
    EXPECT_EQ(classifyCallEnd(486, true, true, kNoFailure), CallEndReason::localHangup);
    EXPECT_EQ(classifyCallEnd(0, true, false, LocalFailure::noAudioDevice), CallEndReason::noAudioDevice);
    EXPECT_EQ(classifyCallEnd(200, false, true, kNoFailure), CallEndReason::pickedUpElsewhere);
}

TEST(CallModel, SaysCompletedElsewhere) {
    struct Case {
        std::vector<std::string> values;
        bool expected;
    };
    // Protocol and parameter names ignore case, spaces around ';' and '=' and quotes are allowed,
    // and leading zeros are accepted. A Q.850 cause 200, an out-of-range, negative or empty cause,
    // or a missing cause gives false. Values separated by commas or held in separate elements are
    // each checked, and any match is enough.
    const std::vector<Case> cases{
        {{R"(SIP;cause=200;text="Call completed elsewhere")"}, true},
        {{"Q.850;cause=16"}, false},
        {{R"(q.850 ; cause = "26")"}, true},
        {{"SIP;cause=99999"}, false},
        {{"SIP;cause=0200"}, true},
        {{"SIP;text=x;CAUSE=200"}, true},
        {{"SIP;cause;cause=200"}, true},       // a parameter without '=' is skipped
        {{"SIP;cause=abc;cause=200"}, false},  // the first cause decides
        {{"SIP;cause=-200"}, false},
        {{R"(SIP;cause="")"}, false},
        {{"SIP"}, false},
        {{"Q.850;cause=200"}, false},
        {{"Q.850;cause=16, SIP;cause=200"}, true},
        {{"Q.850;cause=16", "sip;cause=200"}, true},
        {{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saysCompletedElsewhere(c.values), c.expected) << (c.values.empty() ? "" : c.values[0]);
}

TEST(CallModel, RecordMembers) {
    CallInfo unnamed;
    unnamed.remoteUri = "sip:alice@host";
    // Without a name, the label falls back to the user part of the URI and the detail is empty.
    EXPECT_EQ(unnamed.remoteLabel(), "alice");
    EXPECT_EQ(unnamed.remoteDetail(), "");

    CallInfo named = unnamed;
    named.remoteName = "Alice";
    EXPECT_EQ(named.remoteLabel(), "Alice");
    EXPECT_EQ(named.remoteDetail(), "alice");
    // A name equal to the user part leaves the detail empty.
    named.remoteName = "alice";
    EXPECT_EQ(named.remoteDetail(), "");

    CallInfo active = callModelCall("c1", CallState::active);
    EXPECT_TRUE(active.holdsTheAudio());
    EXPECT_TRUE(active.canTransfer());
    EXPECT_TRUE(active.canSendDtmf());
    // Being held by the far end keeps holdsTheAudio true but blocks DTMF.
    active.heldByThem = true;
    EXPECT_TRUE(active.holdsTheAudio());
    EXPECT_FALSE(active.canSendDtmf());
    // A ringing transfer blocks another transfer and a failed one allows it again, while
    // conference membership blocks it even then.
    active.transfer.state = TransferState::ringing;
    EXPECT_FALSE(active.canTransfer());
    active.transfer.state = TransferState::failed;
    EXPECT_TRUE(active.canTransfer());
    active.inConference = true;
    EXPECT_FALSE(active.canTransfer());

    EXPECT_FALSE(CallInfo{}.everConnected());
    EXPECT_FALSE(CallInfo{}.answeredAutomatically());
}

TEST(CallModel, EqualityCoversEveryField) {
    // Each block changes one field, including nested transfer and end fields and time points, so
    // operator== must compare all of them.
    const CallInfo base = callModelCall("c1", CallState::active);
    CallInfo other = base;
    EXPECT_EQ(other, base);
    other.connectedAt = std::chrono::steady_clock::time_point{};
    EXPECT_NE(other, base);
    other = base;
    other.transfer.madeForTransfer = true;
    EXPECT_NE(other, base);
    other = base;
    other.end.detail = "Busy Here";
    EXPECT_NE(other, base);
    other = base;
    other.standingSince += 1s;
    EXPECT_NE(other, base);
}

TEST(CallModel, Standing) {
    CallInfo c = callModelCall("c1", CallState::active);
    EXPECT_EQ(standingOf(c), "active");
    c.heldByThem = true;
    EXPECT_EQ(standingOf(c), "onhold");
    c.held = true;
    // Precedence: heldByThem gives "onhold", the local held flag overrides it with "hold", and
    // inConference overrides both.
    EXPECT_EQ(standingOf(c), "hold");
    c.inConference = true;
    EXPECT_EQ(standingOf(c), "conference");
    EXPECT_EQ(standingOf(callModelCall("c2", CallState::ringingOut)), "ringing-out");
    EXPECT_EQ(standingOf(callModelCall("c3", static_cast<CallState>(42))), "unknown");
    // sameStanding ignores ids, and a locally held active call differs from an unheld one.
    EXPECT_TRUE(sameStanding(callModelCall("x", CallState::ended), callModelCall("y", CallState::ended)));
    EXPECT_FALSE(sameStanding(callModelCall("x", CallState::active), callModelCall("y", CallState::active, "a1", true)));
}

TEST(CallModel, CallsForSwitchRequests) {
    const std::vector<CallInfo> calls{
        callModelCall("other-line", CallState::active, "a2"),
        callModelCall("held", CallState::active, "a1", true),
        callModelCall("talking", CallState::active, "a1"),
        callModelCall("ringing", CallState::ringingIn, "a1"),
    };
    // callToHold picks the unheld active call on the account. callToTalk prefers the ringing call,
    // and once it is cut off by first(3) it falls back to the held call. Accounts with nothing
    // suitable give nullopt.
    EXPECT_EQ(callToHold(calls, "a1")->id, "talking");
    EXPECT_EQ(callToTalk(calls, "a1")->id, "ringing");
    EXPECT_EQ(callToTalk(std::span(calls).first(3), "a1")->id, "held");
    EXPECT_EQ(callToTalk(calls, "a2"), std::nullopt);
    EXPECT_EQ(callToHold(calls, "a3"), std::nullopt);
    EXPECT_TRUE(aCallIsUp(calls));
    EXPECT_FALSE(aCallIsUp(std::vector{callModelCall("x", CallState::idle), callModelCall("y", CallState::ended)}));
}

TEST(CallModel, ConferenceCandidates) {
    auto a = callModelCall("a", CallState::active);
    auto b = callModelCall("b", CallState::active);
    // Two unheld calls give no candidates, and once one is held both qualify in list order. Calls
    // with a transfer requested and ringing calls are left out, and a single held call gives none.
    EXPECT_TRUE(conferenceCandidates(std::vector{a, b}).empty());
    b.held = true;
    EXPECT_EQ(ids(conferenceCandidates(std::vector{a, b})), (std::vector<std::string>{"a", "b"}));
    auto moving = callModelCall("m", CallState::active);
    moving.transfer.state = TransferState::requested;
    auto ringing = callModelCall("r", CallState::ringingIn);
    EXPECT_EQ(ids(conferenceCandidates(std::vector{moving, a, ringing, b})),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(conferenceCandidates(std::vector{b}).empty());
}

TEST(CallModel, TransferCandidates) {
    auto first = callModelCall("first", CallState::active);
    auto same = callModelCall("same", CallState::active, "a1", true);
    auto otherLine = callModelCall("other-line", CallState::active, "a2");
    auto conf = callModelCall("conf", CallState::active);
    conf.inConference = true;
    auto ringing = callModelCall("ringing", CallState::ringingIn);
    const std::vector calls{first, otherLine, conf, ringing, same};
    // From "first", only the held call on the same account qualifies; the other account's call,
    // the conference member and the ringing call do not. A conference member or an unknown id gets
    // no candidates.
    EXPECT_EQ(ids(transferCandidates(calls, "first")), (std::vector<std::string>{"same"}));
    EXPECT_TRUE(transferCandidates(calls, "conf").empty());
    EXPECT_TRUE(transferCandidates(calls, "nobody").empty());
}

TEST(CallModel, CarriesTheTransferInto) {
    auto c = callModelCall("new", CallState::active);
    c.fromOwnUser = true;
    c.transfer = {TransferState::ringing, "", "", 0, "old", true, false};
    // The transfer is carried into "old" but not into "other", and no longer once it has
    // succeeded.
    EXPECT_TRUE(carriesTheTransferInto(c, "old"));
    EXPECT_FALSE(carriesTheTransferInto(c, "other"));
    c.transfer.state = TransferState::succeeded;
    EXPECT_FALSE(carriesTheTransferInto(c, "old"));
}

TEST(CallModel, ContinuedElsewhere) {
    // One hour past the clock's epoch leaves room to subtract the offsets below.
    const auto now = std::chrono::steady_clock::time_point{} + 1h;
    auto transferred = callModelCall("c", CallState::ended);
    transferred.remoteUri = "sip:300@pbx";
    transferred.end.reason = CallEndReason::transferred;
    transferred.transfer.referred = true;
    transferred.transfer.otherCall = "c2";

    auto twoSecondsAgo = transferred;
    twoSecondsAgo.connectedAt = now - 2s;
    // Connected two seconds ago, a referred transfer counts only when the given user matches the
    // remote user "300". Connected half a second ago or never, it counts for any user.
    EXPECT_FALSE(continuedElsewhere(twoSecondsAgo, now, "100"));
    EXPECT_TRUE(continuedElsewhere(twoSecondsAgo, now, "300"));

    auto halfASecondAgo = transferred;
    halfASecondAgo.connectedAt = now - 500ms;
    EXPECT_TRUE(continuedElsewhere(halfASecondAgo, now, "100"));

    EXPECT_TRUE(continuedElsewhere(transferred, now, "100"));  // never connected

    // Without the referred flag, even a never-connected transferred call does not count.
    auto notReferred = twoSecondsAgo;
    notReferred.transfer.referred = false;
    notReferred.connectedAt.reset();
    EXPECT_FALSE(continuedElsewhere(notReferred, now, "100"));

    auto replaced = callModelCall("r", CallState::ended);
    replaced.end.reason = CallEndReason::replaced;
    // A replaced call counts with an empty user, and a plain ended call does not.
    EXPECT_TRUE(continuedElsewhere(replaced, now, ""));
    EXPECT_FALSE(continuedElsewhere(callModelCall("h", CallState::ended), now, ""));
}

TEST(CallModel, OurselvesAndDtmfDigits) {
    auto c = callModelCall("c", CallState::active);
    c.remoteUri = "sip:Bob@pbx";
    // Matching the URI user with our own user ignores case, and an empty user does not match.
    EXPECT_TRUE(talkingToOurselves(c, "bob"));
    EXPECT_FALSE(talkingToOurselves(c, ""));
    // Digits, '*', '#' and uppercase A to D pass, while lowercase letters, other letters, '+' and
    // space fail.
    for (char d : std::string("0123456789*#ABCD")) EXPECT_TRUE(isDtmfDigit(d)) << d;
    for (char d : std::string("aEd+ ")) EXPECT_FALSE(isDtmfDigit(d)) << d;
}
