#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::core {

// What a rule does once its conditions hold.
enum class Action { transcribe = 0, generate = 1, tag = 2, stop = 3 };

// The fact of a recording a condition looks at.
enum class ConditionField {
    direction = 0,
    account = 1,
    duration = 2,
    number = 3,
    category = 4,
    tag = 5,
    language = 6,
    redFlag = 7,
    hour = 8,
    source = 9,
};

enum class ConditionOp { is = 0, isNot = 1, contains = 2, atLeast = 3, atMost = 4, present = 5, absent = 6 };

// Out of range prints as "generate", "category" and "is" respectively.
std::string_view toString(Action action);
std::string_view toString(ConditionField field);
std::string_view toString(ConditionOp op);
std::optional<Action> parseAction(std::string_view text);
std::optional<ConditionField> parseConditionField(std::string_view text);
std::optional<ConditionOp> parseConditionOp(std::string_view text);

struct Condition {
    ConditionField field = ConditionField::category;
    ConditionOp op = ConditionOp::is;
    std::string value;  // numbers in decimal
};

// One automation rule; every condition must hold before it fires.
struct Automation {
    std::string id;
    std::string code;  // a shipped rule's stable code; empty for a hand-made one
    std::string name;
    bool enabled = true;
    std::int32_t ordinal = 0;
    std::vector<Condition> conditions;
    Action action = Action::generate;
    std::string templateCode;  // the template a "generate" rule runs
    std::string tagCode;       // the tag a "tag" rule sets
    bool builtIn = false;
    std::chrono::system_clock::time_point createdAt{};
    std::chrono::system_clock::time_point updatedAt{};
    // Its stored conditions could not be read whole: read switched off, and the store refuses to save
    // it until an editor writes its conditions anew (and clears this).
    bool damaged = false;
};

// A compact JSON array of {"field", "op", "value"} objects; the empty text for no conditions.
std::string encodeConditions(const std::vector<Condition>& conditions);
// Unreadable text gives no conditions; an element with an unknown field or operator is skipped.
std::vector<Condition> decodeConditions(std::string_view text);
// Whether `decodeConditions` reads the text without dropping anything: empty, or a JSON array whose
// every element is a known condition.
bool conditionsReadWhole(std::string_view text);

// The shipped rules of the content language (English when it has none), in catalogue order.
std::vector<Automation> shippedAutomations(std::string_view language);

}  // namespace kelvane::core
