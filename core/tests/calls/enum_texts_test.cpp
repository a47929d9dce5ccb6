/*
 * Checks the text forms of the call, settings and recording enumerations, both through the shared
 * expectRoundTrip helper and through direct toString and parse calls. The words are fixed
 * kebab-case, and parsing matches them exactly, so a difference in case is refused.
 */
#include <gtest/gtest.h>

#include "enum_round_trip.h"

#include <optional>
#include <string>
#include <string_view>

#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/recording/consent.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/config_model.h"

using namespace kelvane::core;
using kelvane::core::testing::expectRoundTrip;

// Each call gives the helper a count, the matching parse function and two texts. CallWaiting,
// ConsentPosture and AutoAnswer pass one of their own words where the other enumerations pass
// "unknown".
TEST(EnumTexts, EveryEnumerationRoundTripsAndRefusesUnknownText) {
    expectRoundTrip<SipTransport>(3, parseTransport, "unknown", "udp");
    expectRoundTrip<MediaEncryption>(3, parseMediaEncryption, "unknown", "off");
    expectRoundTrip<DtmfTransport>(2, parseDtmfTransport, "unknown", "rfc2833");
    expectRoundTrip<ConfigProblem>(7, parseConfigProblem, "unknown", "none");
    expectRoundTrip<CallWaiting>(2, parseCallWaiting, "allowed", "allowed");
    expectRoundTrip<ConsentPosture>(4, parseConsentPosture, "announce", "announce");
    expectRoundTrip<CallState>(6, parseCallState, "unknown", "idle");
    expectRoundTrip<CallDirection>(2, parseCallDirection, "unknown", "outgoing");
    // The count of 21 for CallEndReason matches the range 0 to 20 that the worthRedialling test
    // casts through.
    expectRoundTrip<CallEndReason>(21, parseCallEndReason, "unknown", "none");
    expectRoundTrip<TransferState>(5, parseTransferState, "unknown", "none");
    expectRoundTrip<AutoAnswer>(4, parseAutoAnswer, "no", "no");
}

TEST(EnumTexts, TextsAreTheFixedKebabCaseWords) {
    EXPECT_EQ(toString(DtmfTransport::sipInfo), "sip-info");
    EXPECT_EQ(toString(ConfigProblem::invalidExpiry), "invalid-expiry");
    EXPECT_EQ(toString(ConfigProblem::tooLong), "too-long");
    EXPECT_EQ(toString(CallState::ringingOut), "ringing-out");
    EXPECT_EQ(toString(CallEndReason::pickedUpElsewhere), "picked-up-elsewhere");
    EXPECT_EQ(toString(CallEndReason::noAudioDevice), "no-audio-device");
    EXPECT_EQ(toString(CallEndReason::failed), "failed");
    EXPECT_EQ(toString(AutoAnswer::accountSetting), "account-setting");
    EXPECT_EQ(toString(AutoAnswer::switchRequest), "switch-request");
    EXPECT_EQ(toString(ConsentPosture::silent), "silent");
    // Parsing compares exactly, so a capitalised word is refused rather than folded to lower case.
    EXPECT_EQ(parseCallEndReason("Busy"), std::nullopt);
    EXPECT_EQ(parseConsentPosture("Tone"), std::nullopt);
}

TEST(EnumTexts, ToStringOnlyEnumerationsFallBackToTheirFirstText) {
    EXPECT_EQ(toString(AutoAnswerSpelling::answerMode), "answer-mode");
    EXPECT_EQ(toString(AutoAnswerSpelling::callInfo), "call-info");
    // Casting 9 puts the value outside the enumeration; toString still gives a real word of it,
    // "none", rather than failing.
    EXPECT_EQ(toString(static_cast<AutoAnswerSpelling>(9)), "none");
    EXPECT_EQ(toString(SwitchRequest::hold), "hold");
    EXPECT_EQ(toString(static_cast<SwitchRequest>(7)), "talk");
}
