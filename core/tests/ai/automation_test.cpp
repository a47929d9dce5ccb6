/*
 * Checks the text forms of the automation enumerations and of job and provider kinds, the JSON
 * storage of rule conditions, and the catalogue of shipped rules. Names go out through toString
 * and come back through the parse functions, which give an empty result for text they do not know.
 * toString of an out-of-range value falls back to a fixed name instead of failing. Conditions are
 * written by encodeConditions and read by decodeConditions, which keeps whatever elements it can
 * understand.
 */
#include "kelvane/core/ai/automation.h"

#include <gtest/gtest.h>

#include "kelvane/core/ai/job_kind.h"
#include "kelvane/core/ai/provider_config.h"

using namespace kelvane::core;

TEST(AutomationTexts, EveryEnumerationRoundTripsAndFallsBack) {
    const char* actions[] = {"transcribe", "generate", "tag", "stop"};
    // Assumes the four actions are numbered 0 to 3 in this order; only the text of stop is checked
    // directly.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(parseAction(toString(static_cast<Action>(i))), static_cast<Action>(i));
    EXPECT_EQ(toString(Action::stop), actions[3]);
    const char* fields[] = {"direction", "account",  "duration", "number", "category",
                            "tag",       "language", "red_flag", "hour",   "source"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(toString(static_cast<ConditionField>(i)), fields[i]);
        EXPECT_EQ(parseConditionField(fields[i]), static_cast<ConditionField>(i));
    }
    const char* ops[] = {"is", "is_not", "contains", "at_least", "at_most", "present", "absent"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(toString(static_cast<ConditionOp>(i)), ops[i]);
        EXPECT_EQ(parseConditionOp(ops[i]), static_cast<ConditionOp>(i));
    }
    // Each type has its own fallback name for an out-of-range value: generate for Action 9,
    // category for ConditionField -1, is for ConditionOp 7.
    EXPECT_EQ(toString(static_cast<Action>(9)), "generate");
    EXPECT_EQ(toString(static_cast<ConditionField>(-1)), "category");
    EXPECT_EQ(toString(static_cast<ConditionOp>(7)), "is");
    // Parsing is exact, so a hyphen in place of the underscore or a change of case is rejected.
    EXPECT_FALSE(parseConditionField("red-flag"));
    EXPECT_FALSE(parseConditionOp("IS"));

    // The remove kind is spelled delete in text, in both directions.
    EXPECT_EQ(toString(JobKind::remove), "delete");
    EXPECT_EQ(parseJobKind("delete"), JobKind::remove);
    EXPECT_EQ(toString(static_cast<JobKind>(3)), "transcribe");
    EXPECT_FALSE(parseJobKind("Generate"));
    EXPECT_EQ(toString(ProviderKind::llm), "llm");
    EXPECT_EQ(toString(static_cast<ProviderKind>(5)), "asr");
    EXPECT_FALSE(parseProviderKind("LLM"));
}

TEST(Conditions, AreStoredAsCompactArraysAndReadBackTolerantly) {
    // No conditions encode to an empty string, not to an empty array.
    EXPECT_EQ(encodeConditions({}), "");
    const std::vector<Condition> two{{ConditionField::category, ConditionOp::is, "sales"},
                                     {ConditionField::redFlag, ConditionOp::absent, ""}};
    const std::string text = encodeConditions(two);
    EXPECT_EQ(text, R"([{"field":"category","op":"is","value":"sales"},)"
                    R"({"field":"red_flag","op":"absent","value":""}])");
    const auto back = decodeConditions(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].field, ConditionField::redFlag);
    EXPECT_EQ(back[1].op, ConditionOp::absent);
    EXPECT_EQ(back[0].value, "sales");

    // Unknown names drop only their own element; a missing value reads as empty.
    const auto kept =
        decodeConditions(R"([{"field":"weather","op":"is","value":"x"}, 7, {"field":"hour","op":"at_least"},)"
                         R"( {"op":"is"}, {"field":"tag","op":"matches"}])");
    // Of the five elements only the hour one survives: weather and matches are unknown names, 7 is
    // not an object, and one element has no field.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].field, ConditionField::hour);
    EXPECT_EQ(kept[0].op, ConditionOp::atLeast);
    EXPECT_EQ(kept[0].value, "");
    // Input that is empty, cut short, an object or a bare string decodes to no conditions and does
    // not fail.
    for (const char* unreadable : {"", "[", "{}", R"("x")"})
        EXPECT_TRUE(decodeConditions(unreadable).empty());
}

TEST(Conditions, ShippedRulesAreTheEightInCatalogueOrder) {
    const auto rules = shippedAutomations("en");
    ASSERT_EQ(rules.size(), 8u);
    const char* codes[] = {"transcribe", "summary",   "super-summary", "categorise",
                           "tags",       "red-flags", "sales-quality", "support-quality"};
    for (std::size_t i = 0; i < rules.size(); ++i) {
        EXPECT_EQ(rules[i].code, codes[i]);
        // Ordinals step by ten from 0, so the eighth rule has 70.
        EXPECT_EQ(rules[i].ordinal, static_cast<int>(i) * 10);
        EXPECT_TRUE(rules[i].builtIn);
        EXPECT_TRUE(rules[i].enabled);
    }
    EXPECT_EQ(rules[0].action, Action::transcribe);
    // Transcribing needs no prompt template, so its code is empty, while the sales rule names the
    // template of the same code.
    EXPECT_EQ(rules[0].templateCode, "");
    EXPECT_EQ(rules[6].templateCode, "sales-quality");
    EXPECT_EQ(rules[6].name, "Assess it, if it was a sale");
    ASSERT_EQ(rules[6].conditions.size(), 1u);
    // The sales assessment runs only when the category condition holds for sales.
    EXPECT_EQ(rules[6].conditions[0].value, "sales");
    EXPECT_EQ(rules[7].conditions[0].field, ConditionField::category);
    EXPECT_TRUE(rules[1].conditions.empty());
    // An unknown language still yields the whole catalogue.
    EXPECT_EQ(shippedAutomations("xx").size(), rules.size());
}
