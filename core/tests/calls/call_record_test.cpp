/*
 * Checks call-outcome text in both directions and the exact order of end reasons counted as missed
 * and as declined.
 */
#include "kelvane/core/calls/call_record.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvane::core {
namespace {

TEST(CallRecordTexts, OutcomesAndFilterLists) {
    EXPECT_EQ(toString(CallOutcome::pickedUpElsewhere), "picked-up-elsewhere");
    // An unnamed value prints as "unknown", yet parsing "unknown" gives nullopt, so that text does
    // not round-trip.
    EXPECT_EQ(toString(static_cast<CallOutcome>(5)), "unknown");
    EXPECT_EQ(parseCallOutcome("declined"), CallOutcome::declined);
    EXPECT_EQ(parseCallOutcome("unknown"), std::nullopt);

    std::string missed;
    for (auto reason : reasonsMeaningMissed()) missed += std::string(toString(reason)) + " ";
    EXPECT_EQ(missed, "remote-hangup cancelled no-answer transferred replaced none ");
    std::string declined;
    for (auto reason : reasonsMeaningDeclined()) declined += std::string(toString(reason)) + " ";
    EXPECT_EQ(declined, "declined local-hangup unavailable do-not-disturb too-many-calls call-waiting-off ");
}

}  // namespace
}  // namespace kelvane::core
