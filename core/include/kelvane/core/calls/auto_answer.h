#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/settings/account_config.h"

namespace kelvane::core {

// Every value of the INVITE headers that may ask for an automatic answer, in message order.
struct InvitationHeaders {
    std::vector<std::string> callInfo;    // "Call-Info"
    std::vector<std::string> alertInfo;   // "Alert-Info"
    std::vector<std::string> answerMode;  // "Answer-Mode"
};

// Which header asked. Texts "none", "call-info", "alert-info", "answer-mode"; "none" otherwise.
enum class AutoAnswerSpelling : std::int32_t { none = 0, callInfo = 1, alertInfo = 2, answerMode = 3 };
std::string_view toString(AutoAnswerSpelling spelling);

struct AutoAnswerRequest {
    AutoAnswerSpelling spelling = AutoAnswerSpelling::none;
    std::chrono::seconds delay{0};

    bool asked() const { return spelling != AutoAnswerSpelling::none; }
    bool operator==(const AutoAnswerRequest&) const = default;
};

// Why a call is answered by itself. Texts "no", "invitation", "account-setting", "switch-request";
// "no" for a value outside the list.
enum class AutoAnswer : std::int32_t { no = 0, invitation = 1, accountSetting = 2, switchRequest = 3 };
std::string_view toString(AutoAnswer source);
std::optional<AutoAnswer> parseAutoAnswer(std::string_view text);

// A line's own setting.
struct AutoAnswerPolicy {
    bool enabled = false;
    std::chrono::seconds delay{0};

    bool operator==(const AutoAnswerPolicy&) const = default;
};

struct AutoAnswerDecision {
    AutoAnswer source = AutoAnswer::no;
    std::chrono::seconds delay{0};

    bool operator==(const AutoAnswerDecision&) const = default;
};

// What the line's switch asked of a call. Texts "talk", "hold"; "talk" for anything but hold.
enum class SwitchRequest : std::int32_t { talk = 0, hold = 1 };
std::string_view toString(SwitchRequest request);

// The calls other than the ringing one that are neither idle nor ended.
struct OtherCalls {
    bool anyUp = false;          // there is such a call
    bool onAnotherLine = false;  // one of them is on another account than the ringing call's

    bool operator==(const OtherCalls&) const = default;
};

// The first header that asks wins: Call-Info "answer-after", then Alert-Info words (with "delay"),
// then Answer-Mode "auto".
AutoAnswerRequest autoAnswerRequest(const InvitationHeaders& headers);

AutoAnswerPolicy autoAnswerPolicy(const AccountConfig& account);

// An invitation's request may break into calls on its own line only; the line's setting answers only
// an otherwise idle telephone.
AutoAnswerDecision decideAutoAnswer(const AutoAnswerRequest& request, const AutoAnswerPolicy& policy,
                                    const OtherCalls& others);

// Asked when the delay has passed: may the call still be answered by itself?
bool mayInterrupt(AutoAnswer source, const OtherCalls& others);

// The value of an "Event" header from the switch: "talk" or "hold" before any ';', any case.
std::optional<SwitchRequest> parseSwitchEvent(std::string_view value);

}  // namespace kelvane::core
