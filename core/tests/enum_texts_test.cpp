/*
 * Checks the text form of each enumeration both ways through a local helper. It then pins
 * particular kebab-case words and what the print-only enumerations show outside their range. Each
 * helper call passes the number of values, the parser, what an out-of-range value prints, and the
 * text of value 0.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "kelvane/core/account_config.h"
#include "kelvane/core/call_model.h"
#include "kelvane/core/config_model.h"
#include "kelvane/core/consent.h"

using namespace kelvane::core;

namespace {

// Raises ASCII letters only and leaves other bytes as they are, so parsing the result shows that
// the parsers are case-sensitive.
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

// Every value's text parses back to it; texts differing in case or spacing, "unknown" and the empty
// text parse to nothing; a value past the end prints `outside`.
template <typename E, typename Parse>
void expectRoundTrip(int count, Parse parse, std::string_view outside, std::string_view firstText) {
    // Tags every failure inside the helper with the first text, so the output names the
    // enumeration under test.
    SCOPED_TRACE(std::string(firstText));
    EXPECT_EQ(toString(static_cast<E>(0)), firstText);
    // The values are assumed to run without gaps from 0 to count - 1, each with its own text.
    for (int i = 0; i < count; ++i) {
        const auto value = static_cast<E>(i);
        const std::string text(toString(value));
        EXPECT_EQ(parse(text), std::optional<E>(value)) << text;
        EXPECT_EQ(parse(upper(text)), std::nullopt) << text;
        EXPECT_EQ(parse(" " + text), std::nullopt) << text;
    }
    // The values at count and at -1 lie one step past either end, and each must print `outside`.
    EXPECT_EQ(toString(static_cast<E>(count)), outside);
    EXPECT_EQ(toString(static_cast<E>(-1)), outside);
    EXPECT_EQ(parse("unknown"), std::nullopt);
    EXPECT_EQ(parse(""), std::nullopt);
}

}  // namespace

// Each count must equal the number of values in that enumeration; CallEndReason, for example, has
// 21. CallWaiting, ConsentPosture and AutoAnswer print a real word outside their range rather than
// "unknown", and in each case that word is the text of their value 0.
TEST(EnumTexts, EveryEnumerationRoundTripsAndRefusesUnknownText) {
    expectRoundTrip<SipTransport>(3, parseTransport, "unknown", "udp");
    expectRoundTrip<MediaEncryption>(3, parseMediaEncryption, "unknown", "off");
    expectRoundTrip<DtmfTransport>(2, parseDtmfTransport, "unknown", "rfc2833");
    expectRoundTrip<ConfigProblem>(6, parseConfigProblem, "unknown", "none");
    expectRoundTrip<CallWaiting>(2, parseCallWaiting, "allowed", "allowed");
    expectRoundTrip<ConsentPosture>(4, parseConsentPosture, "announce", "announce");
    expectRoundTrip<CallState>(6, parseCallState, "unknown", "idle");
    expectRoundTrip<CallDirection>(2, parseCallDirection, "unknown", "outgoing");
    expectRoundTrip<CallEndReason>(21, parseCallEndReason, "unknown", "none");
    expectRoundTrip<TransferState>(5, parseTransferState, "unknown", "none");
    expectRoundTrip<AutoAnswer>(4, parseAutoAnswer, "no", "no");
}

TEST(EnumTexts, TextsAreTheFixedKebabCaseWords) {
    EXPECT_EQ(toString(DtmfTransport::sipInfo), "sip-info");
    EXPECT_EQ(toString(ConfigProblem::invalidExpiry), "invalid-expiry");
    EXPECT_EQ(toString(CallState::ringingOut), "ringing-out");
    EXPECT_EQ(toString(CallEndReason::pickedUpElsewhere), "picked-up-elsewhere");
    EXPECT_EQ(toString(CallEndReason::noAudioDevice), "no-audio-device");
    EXPECT_EQ(toString(CallEndReason::failed), "failed");
    EXPECT_EQ(toString(AutoAnswer::accountSetting), "account-setting");
    EXPECT_EQ(toString(AutoAnswer::switchRequest), "switch-request");
    EXPECT_EQ(toString(ConsentPosture::silent), "silent");
    // Capitalised spellings of real words are refused as well, not just spellings with changed
    // case throughout.
    EXPECT_EQ(parseCallEndReason("Busy"), std::nullopt);
    EXPECT_EQ(parseConsentPosture("Tone"), std::nullopt);
}

// Neither enumeration has a parser here, so only toString is checked. An out-of-range
// AutoAnswerSpelling prints "none", and an out-of-range SwitchRequest prints "talk".
TEST(EnumTexts, ToStringOnlyEnumerationsFallBackToTheirFirstText) {
    EXPECT_EQ(toString(AutoAnswerSpelling::answerMode), "answer-mode");
    EXPECT_EQ(toString(AutoAnswerSpelling::callInfo), "call-info");
    EXPECT_EQ(toString(static_cast<AutoAnswerSpelling>(9)), "none");
    EXPECT_EQ(toString(SwitchRequest::hold), "hold");
    EXPECT_EQ(toString(static_cast<SwitchRequest>(7)), "talk");
}
