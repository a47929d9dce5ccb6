/*
 * Table tests for the pure auto-answer functions. One turns three lists of invitation header
 * values into a request: Call-Info's answer-after is consulted first, then Alert-Info words, then
 * Answer-Mode. Another derives the account policy, and another combines request, policy and the
 * state of other calls into a decision. Two more check whether that decision may interrupt a call
 * already up and how switch event text is parsed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kelvane/core/calls/auto_answer.h"

using namespace kelvane::core;
using namespace std::chrono_literals;

namespace {
// Short names for the header spelling a request came from, so the case tables stay on one line
// each.
constexpr auto kNone = AutoAnswerSpelling::none;
constexpr auto kCallInfo = AutoAnswerSpelling::callInfo;
constexpr auto kAlertInfo = AutoAnswerSpelling::alertInfo;
constexpr auto kAnswerMode = AutoAnswerSpelling::answerMode;
}  // namespace

// answer-after is accepted from 0 to 120 seconds; a negative, empty or larger value gives no
// request, and leading zeros still parse. Names match regardless of case, spaces and quotes, but
// "answer-afterx" does not match. Alert-Info keys on words in its info parameter or bare value,
// not in the URI; a bad or oversized delay keeps the request at 0 seconds. Answer-Mode needs an
// "Auto" token after trimming.
TEST(AutoAnswer, RequestFromTheInvitationHeaders) {
    struct Case {
        const char* what;
        InvitationHeaders headers;
        AutoAnswerRequest expected;
    };
    const std::vector<Case> cases{
        {"nothing", {}, {kNone, 0s}},
        {"answer-after 0", {{"<sip:x>;answer-after=0"}, {}, {}}, {kCallInfo, 0s}},
        {"answer-after 120", {{"<sip:x>;answer-after=120"}, {}, {}}, {kCallInfo, 120s}},
        {"answer-after 121", {{"<sip:x>;answer-after=121"}, {}, {}}, {kNone, 0s}},
        {"answer-after -1", {{"<sip:x>;answer-after=-1"}, {}, {}}, {kNone, 0s}},
        {"answer-after empty", {{"<sip:x>;answer-after="}, {}, {}}, {kNone, 0s}},
        {"answer-after long", {{"<sip:x>;answer-after=000000000000000000000007"}, {}, {}}, {kCallInfo, 7s}},
        {"spaced, quoted, capitals", {{"<sip:x>; Answer-After = \"5\" ;x"}, {}, {}}, {kCallInfo, 5s}},
        {"name followed by more", {{"<sip:x>;answer-afterx=4;answer-after=6"}, {}, {}}, {kCallInfo, 6s}},
        {"second value", {{"<sip:x>;purpose=icon", "<sip:y>;answer-after=3"}, {}, {}}, {kCallInfo, 3s}},
        {"call-info wins",
         {{"<sip:y>;answer-after=2"}, {"<urn:x>;info=intercom;delay=9"}, {"Auto"}},
         {kCallInfo, 2s}},
        {"word in the uri only", {{}, {"<sip:intercom@host>"}, {}}, {kNone, 0s}},
        {"intercom with delay", {{}, {"<sip:x>;info=intercom;delay=7"}, {}}, {kAlertInfo, 7s}},
        {"delay not a number", {{}, {"<sip:x>;info=intercom;delay=abc"}, {}}, {kAlertInfo, 0s}},
        {"delay too long", {{}, {"<sip:x>;info=intercom;delay=500"}, {}}, {kAlertInfo, 0s}},
        {"alert-autoanswer", {{}, {"<urn:x>;info=alert-autoanswer"}, {}}, {kAlertInfo, 0s}},
        {"two words joined", {{}, {"<urn:x>;info=Auto Answer"}, {}}, {kAlertInfo, 0s}},
        {"bare word", {{}, {"Intercom"}, {}}, {kAlertInfo, 0s}},
        {"ring-answer", {{}, {"<http://x>;info=ring answer"}, {}}, {kAlertInfo, 0s}},
        {"other words", {{}, {"<http://x>;info=alert-normal", "<http://x>;info=interco"}, {}}, {kNone, 0s}},
        {"answer-mode auto", {{}, {}, {"Auto;require"}}, {kAnswerMode, 0s}},
        {"answer-mode spaced", {{}, {}, {"Manual", " \tAUTO "}}, {kAnswerMode, 0s}},
        {"answer-mode manual", {{}, {}, {"Manual"}}, {kNone, 0s}},
    };
    // The case's label names the failing row.
    for (const auto& c : cases) EXPECT_EQ(autoAnswerRequest(c.headers), c.expected) << c.what;
}

// The policy takes the account's switch and delay as they are; a default account gives a default
// policy.
TEST(AutoAnswer, PolicyIsTheAccountsSetting) {
    AccountConfig account;
    account.autoAnswer = true;
    account.autoAnswerAfterSeconds = 4s;
    EXPECT_EQ(autoAnswerPolicy(account), (AutoAnswerPolicy{true, 4s}));
    EXPECT_EQ(autoAnswerPolicy(AccountConfig{}), AutoAnswerPolicy{});
}

// An invitation's request is honoured while another call is up, but not when that call is on
// another line. An account setting applies only when no other call is up, and a disabled policy
// with no request gives no.
TEST(AutoAnswer, Decision) {
    struct Case {
        AutoAnswerRequest request;
        AutoAnswerPolicy policy;
        OtherCalls others;
        AutoAnswerDecision expected;
    };
    const std::vector<Case> cases{
        {{kCallInfo, 2s}, {true, 5s}, {true, false}, {AutoAnswer::invitation, 2s}},
        {{kCallInfo, 2s}, {true, 5s}, {true, true}, {AutoAnswer::no, 0s}},
        {{kNone, 0s}, {true, 5s}, {false, false}, {AutoAnswer::accountSetting, 5s}},
        {{kNone, 0s}, {true, 5s}, {true, false}, {AutoAnswer::no, 0s}},
        {{kNone, 0s}, {false, 5s}, {false, false}, {AutoAnswer::no, 0s}},
        {{kAnswerMode, 0s}, {false, 0s}, {false, false}, {AutoAnswer::invitation, 0s}},
        // onAnotherLine without anyUp cannot come from the controller, but an idle phone answers.
        {{kAlertInfo, 3s}, {false, 0s}, {false, true}, {AutoAnswer::invitation, 3s}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(decideAutoAnswer(cases[i].request, cases[i].policy, cases[i].others), cases[i].expected)
            << "case " << i;
}

// With no other call up, every source may interrupt. With a call up, only an invitation may, and
// not when that call is on another line.
TEST(AutoAnswer, MayInterrupt) {
    EXPECT_FALSE(mayInterrupt(AutoAnswer::accountSetting, {true, false}));
    EXPECT_TRUE(mayInterrupt(AutoAnswer::invitation, {true, false}));
    EXPECT_FALSE(mayInterrupt(AutoAnswer::invitation, {true, true}));
    EXPECT_FALSE(mayInterrupt(AutoAnswer::switchRequest, {true, false}));
    for (auto source : {AutoAnswer::no, AutoAnswer::accountSetting, AutoAnswer::switchRequest})
        EXPECT_TRUE(mayInterrupt(source, {false, false}));
}

// Takes the token before the first ';', trimmed and matched without regard to case, and accepts
// only the exact words; "talking" and an empty string give nothing.
TEST(AutoAnswer, SwitchEvents) {
    EXPECT_EQ(parseSwitchEvent(" Hold ;x=1"), SwitchRequest::hold);
    EXPECT_EQ(parseSwitchEvent("talk"), SwitchRequest::talk);
    EXPECT_EQ(parseSwitchEvent("TALK;id=3"), SwitchRequest::talk);
    EXPECT_EQ(parseSwitchEvent("talking"), std::nullopt);
    EXPECT_EQ(parseSwitchEvent(""), std::nullopt);
}
