/*
 * Checks numberKey, the texts of the contact and call-record enumerations, contact validation, and
 * the end reasons that call records treat as missed or declined.
 */
#include "kelvane/core/contact.h"

#include <gtest/gtest.h>

#include "kelvane/core/call_record.h"

namespace kelvane::core {
namespace {

TEST(NumberKey, KeepsDigitsOfNumbersAndLowersEverythingElse) {
    // Text that looks like a number keeps only its digits and the signs + * #, after dropping a
    // sip: prefix and the @host part. Anything else is lower-cased, and an empty user part gives
    // an empty key.
    const std::pair<const char*, const char*> cases[] = {
        {"+4930 1234-5", "+493012345"},
        {"sip:+49 30 1234@pbx", "+49301234"},
        {"(030) 12.34", "0301234"},
        {"Alice", "alice"},
        {"sip:Alice@host", "alice"},
        {"*31#", "*31#"},
        {"12+34", "12+34"},
        {"", ""},
        {"sip:@host", ""},
    };
    for (const auto& [number, key] : cases) EXPECT_EQ(numberKey(number), key) << number;
}

TEST(ContactTexts, ProblemsAndValidation) {
    EXPECT_EQ(toString(ContactProblem::missingNumber), "missing-number");
    EXPECT_EQ(toString(static_cast<ContactProblem>(9)), "unknown");
    EXPECT_EQ(parseContactProblem("missing-name"), ContactProblem::missingName);
    EXPECT_EQ(parseContactProblem("Missing-Name"), std::nullopt);
    // Validation checks the name before the number, so an empty contact reports the missing name.
    EXPECT_EQ(validate(Contact{}), ContactProblem::missingName);
    Contact named;
    named.name = "Alice";
    EXPECT_EQ(validate(named), ContactProblem::missingNumber);
    named.number = "1";
    EXPECT_EQ(validate(named), ContactProblem::none);
}

TEST(CallRecordTexts, OutcomesAndFilterLists) {
    EXPECT_EQ(toString(CallOutcome::pickedUpElsewhere), "picked-up-elsewhere");
    EXPECT_EQ(toString(static_cast<CallOutcome>(5)), "unknown");
    EXPECT_EQ(parseCallOutcome("declined"), CallOutcome::declined);
    EXPECT_EQ(parseCallOutcome("unknown"), std::nullopt);

    std::string missed;
    // Both lists are compared in order, each word followed by a space.
    for (auto reason : reasonsMeaningMissed()) missed += std::string(toString(reason)) + " ";
    EXPECT_EQ(missed, "remote-hangup cancelled no-answer transferred replaced none ");
    std::string declined;
    for (auto reason : reasonsMeaningDeclined()) declined += std::string(toString(reason)) + " ";
    EXPECT_EQ(declined, "declined local-hangup unavailable do-not-disturb too-many-calls call-waiting-off ");
}

}  // namespace
}  // namespace kelvane::core
