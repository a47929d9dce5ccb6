/*
 * Checks how holds judges one pipeline condition, made of a field, an operator and a text value,
 * against a recording's facts, and how matches combines a list of conditions. Every row is judged
 * twice, against a fully filled call and against default facts, so each row fixes both the
 * present-data and the missing-data answer.
 */
#include "kelvane/core/ai/pipeline_facts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelvane::core;

namespace {

// Every fact is set; the red flag is listed twice, so the list operators also meet a duplicate.
PipelineFacts call() {
    PipelineFacts facts;
    facts.recordingId = "r1";
    facts.direction = CallDirection::incoming;
    facts.account = "acc-1";
    facts.durationSeconds = 75;
    facts.number = "+4930123";
    facts.category = "sales";
    facts.tags = {"vip", "follow-up"};
    facts.redFlags = {"threat", "threat"};
    facts.language = "en";
    facts.hour = 9;
    facts.source = RecordingSource::imported;
    return facts;
}

// One table row: a condition's parts and what holds must give on each of the two fact sets.
struct Case {
    ConditionField field;
    ConditionOp op;
    std::string value;
    bool onCall;   // against call()
    bool onEmpty;  // against default facts (no tags, no flags, hour unknown)
};

}  // namespace

// For the tag and red-flag lists, is asks whether some entry equals the value and isNot whether
// none does, so isNot holds on an empty list; contains, atLeast and atMost never hold on a list.
// present and absent with an empty value test whether the list has entries, and with a value
// whether it holds that value.
TEST(PipelineFacts, ConditionsHoldAsTheirFieldAndOperatorSay) {
    using F = ConditionField;
    using O = ConditionOp;
    // Text fields compare case-sensitively, contains with an empty value never holds, and present
    // and absent ignore the value and test only for any text. Default facts read as the out
    // direction and the native source, so those rows hold on nothing. An unknown hour holds for is
    // with an empty value and for absent, but fails atLeast 0.
    const std::vector<Case> cases = {
        // list fields, every operator
        {F::tag, O::is, "vip", true, false},
        {F::tag, O::contains, "vi", false, false},
        {F::tag, O::isNot, "vip", false, true},
        {F::tag, O::present, "", true, false},
        {F::tag, O::present, "vip", true, false},
        {F::tag, O::present, "other", false, false},
        {F::tag, O::absent, "", false, true},
        {F::tag, O::absent, "other", true, true},
        {F::tag, O::atLeast, "0", false, false},
        {F::tag, O::atMost, "9", false, false},
        {F::redFlag, O::absent, "", false, true},
        {F::redFlag, O::is, "threat", true, false},
        // text fields, every operator
        {F::category, O::is, "sales", true, false},
        {F::category, O::is, "Sales", false, false},
        {F::category, O::isNot, "sales", false, true},
        {F::number, O::contains, "4930", true, false},
        {F::number, O::contains, "", false, false},
        {F::account, O::present, "ignored", true, false},
        {F::account, O::absent, "ignored", false, true},
        {F::direction, O::is, "in", true, false},
        {F::direction, O::is, "out", false, true},
        {F::source, O::is, "imported", true, false},
        {F::source, O::is, "native", false, true},
        {F::language, O::is, "en", true, false},
        // numbers
        {F::duration, O::atLeast, "60", true, false},
        {F::duration, O::atLeast, "75", true, false},
        {F::duration, O::atMost, "74", false, true},
        {F::duration, O::atMost, " 80", true, true},
        {F::duration, O::atMost, "\t+80", true, true},
        {F::duration, O::atLeast, "-5", true, true},
        {F::duration, O::atLeast, "60s", false, false},
        {F::duration, O::atLeast, "60 ", false, false},
        {F::duration, O::atLeast, "", false, false},
        {F::duration, O::atLeast, "-", false, false},
        {F::duration, O::atLeast, "9223372036854775808", false, false},
        {F::duration, O::atMost, "9223372036854775807", true, true},
        {F::duration, O::atLeast, "-9223372036854775808", true, true},
        {F::duration, O::atLeast, "-9223372036854775809", false, false},
        {F::duration, O::is, "75", true, false},
        // the hour, known and unknown
        {F::hour, O::is, "9", true, false},
        {F::hour, O::is, "", false, true},
        {F::hour, O::atLeast, "0", true, false},
        {F::hour, O::absent, "", false, true},
    };
    // Number values must be whole signed 64-bit integers: leading spaces, a tab and a plus sign
    // are allowed, but trailing text, a lone minus, empty text or anything past the 64-bit range
    // makes the condition fail. The default duration is 0, so atMost 80 and atLeast -5 hold on it.
    const PipelineFacts full = call();
    const PipelineFacts empty;
    for (const auto& c : cases) {
        const Condition condition{c.field, c.op, c.value};
        EXPECT_EQ(holds(condition, full), c.onCall)
            << toString(c.field) << " " << toString(c.op) << " '" << c.value << "' on the call";
        EXPECT_EQ(holds(condition, empty), c.onEmpty)
            << toString(c.field) << " " << toString(c.op) << " '" << c.value << "' on nothing";
    }
}

// 7 is no operator, and an unknown operator must give false whatever the field's kind: list, text
// or number.
TEST(PipelineFacts, AnOperatorOutOfRangeNeverHolds) {
    for (const auto field : {ConditionField::tag, ConditionField::category, ConditionField::duration}) {
        EXPECT_FALSE(holds({field, static_cast<ConditionOp>(7), ""}, call()));
    }
}

// An empty list matches anything, default facts included; one failing condition defeats the match
// whether it comes first or last.
TEST(PipelineFacts, AllConditionsMustHoldAndAnEmptyListMatches) {
    EXPECT_TRUE(matches({}, call()));
    EXPECT_TRUE(matches({}, PipelineFacts{}));
    const Condition sales{ConditionField::category, ConditionOp::is, "sales"};
    const Condition vip{ConditionField::tag, ConditionOp::present, "vip"};
    const Condition never{ConditionField::category, ConditionOp::is, "support"};
    EXPECT_TRUE(matches({sales, vip}, call()));
    EXPECT_FALSE(matches({never, sales, vip}, call()));
    EXPECT_FALSE(matches({sales, vip, never}, call()));
}
