/*
 * Decides whether a call's facts satisfy a list of conditions. matches needs every condition to
 * hold, so an empty list always matches. holds turns away ops outside the known range. It sends
 * the tag and redFlag fields to list membership over the facts' vectors. Every other field becomes
 * text through pipelineFactsTextOf and is compared by textHolds, where atLeast and atMost read
 * both sides as whole numbers.
 */
#include "kelvane/core/ai/pipeline_facts.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace kelvane::core {

namespace {

// An optional sign after leading blanks, then digits to the end, within 64 bits.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // Only trailing characters that are not digits cause a failure, so "5 " and "12abc" give
    // nothing while " +5" gives 5.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Rejects empty text and a second sign such as "--5", since the magnitude is read as unsigned.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    constexpr std::uint64_t kLargest = static_cast<std::uint64_t>(INT64_MAX);
    if (negative) {
        // A negative number may reach one past INT64_MAX, because the signed range holds one more
        // negative value than positive.
        if (magnitude > kLargest + 1) return std::nullopt;
        // "-9223372036854775808" is returned as INT64_MIN directly, because negating its magnitude
        // as int64 would overflow.
        return magnitude == kLargest + 1 ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > kLargest) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

// Lists only answer membership questions: atLeast and atMost never hold for tags or red flags.
bool listHolds(ConditionOp op, const std::string& value, const std::vector<std::string>& list) {
    const bool found = std::find(list.begin(), list.end(), value) != list.end();
    switch (op) {
        case ConditionOp::is:
        case ConditionOp::contains: return found;
        case ConditionOp::isNot: return !found;
        // With an empty value, present and absent ask whether the list has any entries at all;
        // with a value they ask whether that value is in the list.
        case ConditionOp::present: return value.empty() ? !list.empty() : found;
        case ConditionOp::absent: return value.empty() ? list.empty() : !found;
        case ConditionOp::atLeast:
        case ConditionOp::atMost: return false;
    }
    return false;
}

std::string pipelineFactsTextOf(ConditionField field, const PipelineFacts& facts) {
    switch (field) {
        case ConditionField::direction: return facts.direction == CallDirection::incoming ? "in" : "out";
        case ConditionField::account: return facts.account;
        case ConditionField::duration: return std::to_string(facts.durationSeconds);
        case ConditionField::number: return facts.number;
        case ConditionField::category: return facts.category;
        case ConditionField::language: return facts.language;
        // A negative hour becomes empty text, so present is false, absent is true and numeric
        // comparisons fail to parse.
        case ConditionField::hour: return facts.hour < 0 ? std::string() : std::to_string(facts.hour);
        case ConditionField::source:
            switch (facts.source) {
                case RecordingSource::external: return "external";
                case RecordingSource::imported: return "imported";
                case RecordingSource::native: break;
            }
            return "native";
        case ConditionField::tag:
        // These fields are answered by listHolds in holds, so their text is never asked for.
        case ConditionField::redFlag: break;
    }
    return {};
}

bool textHolds(ConditionOp op, const std::string& value, const std::string& text) {
    switch (op) {
        case ConditionOp::is: return text == value;
        case ConditionOp::isNot: return text != value;
        // An empty value never counts as contained, even though every string technically contains
        // it.
        case ConditionOp::contains: return !value.empty() && text.find(value) != std::string::npos;
        case ConditionOp::present: return !text.empty();
        case ConditionOp::absent: return text.empty();
        case ConditionOp::atLeast:
        case ConditionOp::atMost: {
            const auto left = wholeNumber(text);
            const auto right = wholeNumber(value);
            // If either side is not a whole number, as with "3.5" or empty text, the condition
            // fails.
            if (!left || !right) return false;
            return op == ConditionOp::atLeast ? *left >= *right : *left <= *right;
        }
    }
    return false;
}

bool knownOp(ConditionOp op) {
    const auto raw = static_cast<int>(op);
    // The range check depends on the declared order of ConditionOp, with is first and absent last.
    return raw >= static_cast<int>(ConditionOp::is) && raw <= static_cast<int>(ConditionOp::absent);
}

}  // namespace

bool holds(const Condition& condition, const PipelineFacts& facts) {
    if (!knownOp(condition.op)) return false;
    if (condition.field == ConditionField::tag) return listHolds(condition.op, condition.value, facts.tags);
    if (condition.field == ConditionField::redFlag)
        return listHolds(condition.op, condition.value, facts.redFlags);
    return textHolds(condition.op, condition.value, pipelineFactsTextOf(condition.field, facts));
}

bool matches(const std::vector<Condition>& conditions, const PipelineFacts& facts) {
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const Condition& condition) { return holds(condition, facts); });
}

}  // namespace kelvane::core
