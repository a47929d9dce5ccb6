/*
 * Converts the automation enums to and from text and stores a rule's conditions as a JSON array of
 * field, op and value objects. The built-in rules for a language are loaded from the content
 * catalogue. Decoding quietly drops malformed elements, and conditionsReadWhole tells whether
 * anything would be dropped. Shipped rules are marked builtIn, and entries with an unknown action
 * or an empty code are skipped.
 */
#include "kelvane/core/ai/automation.h"

#include <algorithm>
#include <limits>

#include "kelvane/core/catalogues/content.h"
#include "model_text.h"
#include "kelvane/core/settings/group_json.h"

namespace kelvane::core {
namespace {

using group_json::stringAt;
using model_text::textOf;
using model_text::valueOf;
using AutomationOrdered = nlohmann::ordered_json;

// The table order must follow the enum order, because the index is the enum value in both
// directions.
constexpr std::array<std::string_view, 4> kActionTexts = {"transcribe", "generate", "tag", "stop"};
constexpr std::array<std::string_view, 10> kFieldTexts = {"direction", "account", "duration", "number",
                                                          "category",  "tag",     "language", "red_flag",
                                                          "hour",      "source"};
constexpr std::array<std::string_view, 7> kOpTexts = {"is",      "is_not",  "contains", "at_least",
                                                      "at_most", "present", "absent"};

// An element that is not an object, or that names an unknown field or op, gives nullopt.
std::optional<Condition> conditionFrom(const nlohmann::json& element) {
    if (!element.is_object()) return std::nullopt;
    const auto field = parseConditionField(stringAt(element, "field"));
    const auto op = parseConditionOp(stringAt(element, "op"));
    if (!field || !op) return std::nullopt;
    return Condition{*field, *op, stringAt(element, "value")};
}

std::vector<Condition> conditionsFrom(const nlohmann::json& array) {
    std::vector<Condition> conditions;
    // Input that is not an array gives an empty list. Bad elements are skipped instead of failing
    // the whole list.
    if (!array.is_array()) return conditions;
    for (const auto& element : array)
        if (auto condition = conditionFrom(element)) conditions.push_back(std::move(*condition));
    return conditions;
}

}  // namespace

std::string_view toString(Action action) {
    // Values outside the tables print as "generate", "category" and "is" respectively.
    return textOf(kActionTexts, action, kActionTexts[1]);
}
std::string_view toString(ConditionField field) {
    return textOf(kFieldTexts, field, kFieldTexts[4]);
}
std::string_view toString(ConditionOp op) {
    return textOf(kOpTexts, op, kOpTexts[0]);
}

std::optional<Action> parseAction(std::string_view text) {
    return valueOf<Action>(kActionTexts, text);
}
std::optional<ConditionField> parseConditionField(std::string_view text) {
    return valueOf<ConditionField>(kFieldTexts, text);
}
std::optional<ConditionOp> parseConditionOp(std::string_view text) {
    return valueOf<ConditionOp>(kOpTexts, text);
}

std::string encodeConditions(const std::vector<Condition>& conditions) {
    // An empty list encodes as an empty string, which decodeConditions reads back as no conditions
    // and conditionsReadWhole accepts.
    if (conditions.empty()) return {};
    AutomationOrdered array = AutomationOrdered::array();
    for (const auto& condition : conditions) {
        AutomationOrdered object = AutomationOrdered::object();
        object["field"] = toString(condition.field);
        object["op"] = toString(condition.op);
        object["value"] = condition.value;
        array.push_back(std::move(object));
    }
    // Produces compact one-line output. Invalid UTF-8 in a value is replaced instead of throwing.
    return array.dump(-1, ' ', false, AutomationOrdered::error_handler_t::replace);
}

std::vector<Condition> decodeConditions(std::string_view text) {
    if (text.empty()) return {};
    // Malformed text yields a discarded value rather than an exception; it is not an array, so the
    // result is an empty list.
    return conditionsFrom(nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false,
                                                /*ignore_comments=*/false));
}

// Returns false for unparsable text, for anything that is not an array, or if any element would be
// dropped. Empty text and "[]" both count as whole.
bool conditionsReadWhole(std::string_view text) {
    if (text.empty()) return true;
    const auto array = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false,
                                             /*ignore_comments=*/false);
    if (!array.is_array()) return false;
    return std::all_of(array.begin(), array.end(),
                       [](const nlohmann::json& element) { return conditionFrom(element).has_value(); });
}

std::vector<Automation> shippedAutomations(std::string_view language) {
    std::vector<Automation> rules;
    for (const auto& element : content::listOf(language, "automations")) {
        if (!element.is_object()) continue;
        const auto action = parseAction(stringAt(element, "action"));
        std::string code = stringAt(element, "code");
        // Entries without a known action or with an empty code are skipped.
        if (!action || code.empty()) continue;

        Automation rule;
        rule.code = std::move(code);
        rule.name = stringAt(element, "name");
        rule.action = *action;
        // readClamped bounds the ordinal to the int32 range.
        group_json::readClamped(element, "ordinal", std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max(), rule.ordinal);
        rule.templateCode = stringAt(element, "prompt");
        rule.tagCode = stringAt(element, "tag");
        group_json::readBool(element, "enabled", rule.enabled);
        rule.builtIn = true;
        // The conditions are replaced only when the member exists.
        if (const auto* conditions = group_json::member(element, "conditions"))
            rule.conditions = conditionsFrom(*conditions);
        rules.push_back(std::move(rule));
    }
    return rules;
}

}  // namespace kelvane::core
