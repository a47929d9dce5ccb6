/*
 * Reads the auto-answer request out of an incoming invitation's Call-Info, Alert-Info and
 * Answer-Mode header values, and decides with the account policy and the other calls whether, how
 * and after what delay the call answers itself. The header helpers match parameter names and words
 * case-insensitively but return slices of the value as it arrived. autoAnswerRequest yields a
 * spelling and a delay. decideAutoAnswer turns that and the account policy into a decision when
 * the call rings. mayInterrupt repeats the check on other calls when the timer fires. The file
 * also maps the enums to and from their text.
 */
#include "kelvane/core/calls/auto_answer.h"

#include <array>

#include "model_text.h"

namespace kelvane::core {

namespace mt = model_text;

namespace {
// Text tables indexed by enum value; the order here must match the enums' order for textOf and
// valueOf.
constexpr std::array<std::string_view, 4> kSpellingTexts{"none", "call-info", "alert-info", "answer-mode"};
constexpr std::array<std::string_view, 4> kAutoAnswerTexts{"no", "invitation", "account-setting",
                                                           "switch-request"};
constexpr std::array<std::string_view, 2> kSwitchTexts{"talk", "hold"};
constexpr std::array<std::string_view, 5> kAlertWords{"intercom", "alert-autoanswer", "auto-answer",
                                                      "autoanswer", "ring-answer"};
// Upper bound, in seconds, on a delay an invitation may ask for; anything longer is treated as not
// asked.
constexpr std::int64_t kLongestAskedDelay = 120;

// The value of parameter `name` in a header value, as it arrived, trimmed and unquoted.
std::optional<std::string_view> parameter(std::string_view value, std::string_view name) {
    // Matching is done on a lowered copy, but the returned slice is cut from the original value at
    // the same offsets.
    const std::string lowerValue = mt::lowered(value);
    const std::string lowerName = mt::lowered(name);
    // Only text after a ';' is searched, so the first item of the value, such as a URI, is never
    // taken for a parameter.
    for (std::size_t semi = lowerValue.find(';'); semi != std::string::npos;
         semi = lowerValue.find(';', semi + 1)) {
        std::size_t at = semi + 1;
        while (at < lowerValue.size() && mt::isCSpace(lowerValue[at])) ++at;
        // A name that is only a prefix passes this test, but then fails the '=' check below:
        // "answer-afterx=3" is skipped.
        if (lowerValue.compare(at, lowerName.size(), lowerName) != 0) continue;
        at += lowerName.size();
        while (at < lowerValue.size() && mt::isCSpace(lowerValue[at])) ++at;
        if (at >= lowerValue.size() || lowerValue[at] != '=') continue;
        std::string_view rest = value.substr(at + 1);
        // The value runs up to the next ';' or the end, so "<sip:a>;answer-after= 5 ;x" yields
        // "5".
        rest = rest.substr(0, rest.find(';'));
        return mt::unquoted(mt::trimSpaces(rest));
    }
    return std::nullopt;
}

// A whole number of seconds from 0 to 120, digits only.
std::optional<std::chrono::seconds> askedDelay(std::optional<std::string_view> text) {
    if (!text || !mt::allDigits(*text)) return std::nullopt;
    std::int64_t seconds = 0;
    // The bound is checked after each digit, so a long digit string stops early instead of
    // overflowing; "0120" gives 120 seconds, and "121" gives nothing.
    for (char c : *text) {
        seconds = seconds * 10 + (c - '0');
        if (seconds > kLongestAskedDelay) return std::nullopt;
    }
    return std::chrono::seconds(seconds);
}

bool isAlertWord(std::string_view word) {
    for (auto known : kAlertWords)
        if (word == known) return true;
    return false;
}

bool asksInAlertInfo(std::string_view value) {
    // Text between '<' and '>' (the URI) is dropped, so a word inside an address never counts as
    // an alert word.
    std::string outside;
    bool inUri = false;
    for (char c : value) {
        if (c == '<') inUri = true;
        if (!inUri) outside += mt::lower(c);
        if (c == '>') inUri = false;
    }
    std::vector<std::string> words;
    std::string word;
    for (char c : outside) {
        // Words are runs of letters, digits and '-'; ';', '=' and spaces split them, so
        // ";info=alert-autoanswer" gives "info" and "alert-autoanswer".
        if (mt::isLetter(c) || mt::isDigit(c) || c == '-') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (isAlertWord(words[i])) return true;
        // Two neighbouring words are also tried joined by a hyphen, so "auto answer" matches
        // "auto-answer".
        if (i + 1 < words.size() && isAlertWord(words[i] + "-" + words[i + 1])) return true;
    }
    return false;
}

std::string firstItemLowered(std::string_view value) {
    // Keeps only the part before the first ';', trimmed and lowered: "Auto ;require" becomes
    // "auto".
    return mt::lowered(mt::trimSpaces(value.substr(0, value.find(';'))));
}
}  // namespace

std::string_view toString(AutoAnswerSpelling spelling) {
    return mt::textOf(kSpellingTexts, spelling, "none");
}

std::string_view toString(AutoAnswer source) {
    return mt::textOf(kAutoAnswerTexts, source, "no");
}

std::optional<AutoAnswer> parseAutoAnswer(std::string_view text) {
    return mt::valueOf<AutoAnswer>(kAutoAnswerTexts, text);
}

std::string_view toString(SwitchRequest request) {
    // Any value other than hold reads as "talk".
    return request == SwitchRequest::hold ? kSwitchTexts[1] : kSwitchTexts[0];
}

AutoAnswerRequest autoAnswerRequest(const InvitationHeaders& headers) {
    // Call-Info only counts when answer-after is present and a valid delay of 0 to 120; otherwise
    // the next header kind is tried.
    for (const auto& value : headers.callInfo) {
        if (auto delay = askedDelay(parameter(value, "answer-after")))
            return {AutoAnswerSpelling::callInfo, *delay};
    }
    for (const auto& value : headers.alertInfo) {
        // An Alert-Info word asks for auto-answer even with a missing or bad delay parameter,
        // which then means answer at once.
        if (asksInAlertInfo(value))
            return {AutoAnswerSpelling::alertInfo,
                    askedDelay(parameter(value, "delay")).value_or(std::chrono::seconds(0))};
    }
    for (const auto& value : headers.answerMode) {
        if (firstItemLowered(value) == "auto")
            return {AutoAnswerSpelling::answerMode, std::chrono::seconds(0)};
    }
    // Nothing asked: the default request, with spelling none.
    return {};
}

AutoAnswerPolicy autoAnswerPolicy(const AccountConfig& account) {
    return {account.autoAnswer, account.autoAnswerAfterSeconds};
}

AutoAnswerDecision decideAutoAnswer(const AutoAnswerRequest& request, const AutoAnswerPolicy& policy,
                                    const OtherCalls& others) {
    // The invitation is honoured when no other call is up, or when every call that is up is on the
    // same line. For example, one held call on this line still allows it; a call on another line
    // does not.
    if (request.asked() && (!others.anyUp || !others.onAnotherLine))
        return {AutoAnswer::invitation, request.delay};
    // The account's own setting only applies when no other call is up at all.
    if (!policy.enabled || others.anyUp) return {};
    return {AutoAnswer::accountSetting, policy.delay};
}

bool mayInterrupt(AutoAnswer source, const OtherCalls& others) {
    // Checked again when the auto-answer timer fires, because other calls may have started or
    // ended while this one rang.
    if (!others.anyUp) return true;
    return source == AutoAnswer::invitation && !others.onAnotherLine;
}

std::optional<SwitchRequest> parseSwitchEvent(std::string_view value) {
    const std::string event = firstItemLowered(value);
    if (event == "talk") return SwitchRequest::talk;
    if (event == "hold") return SwitchRequest::hold;
    return std::nullopt;
}

}  // namespace kelvane::core
