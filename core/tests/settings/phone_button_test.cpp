/*
 * Checks the phone button helpers. The label falls back from the title to the number, a button
 * needs a number to be usable, and a new id continues after the largest button-N number.
 */
#include "kelvane/core/settings/phone_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvane::core {
namespace {

// Every button gets number 201, so only the ids vary.
std::vector<PhoneButton> withIds(std::vector<std::string> ids) {
    std::vector<PhoneButton> buttons;
    for (auto& id : ids) buttons.push_back(PhoneButton{std::move(id), "", "201", "", true});
    return buttons;
}

TEST(PhoneButton, LabelAndUsable) {
    PhoneButton button{"button-1", "", "201", "", true};
    EXPECT_EQ(buttonLabel(button), "201");
    EXPECT_TRUE(isUsable(button));
    button.title = "Reception";
    EXPECT_EQ(buttonLabel(button), "Reception");
    button.number.clear();
    EXPECT_FALSE(isUsable(button));
}

// Only ids of the exact form button- followed by an integer that fits an int are counted. Leading
// zeros are read, so 03 gives 4, and a minus sign is accepted, so -5 gives -4. A plus sign,
// trailing letters, a different case or an out-of-range number are ignored.
TEST(PhoneButton, NextIdCountsOnlyButtonNumbers) {
    struct Case {
        std::vector<std::string> ids;
        std::string next;
    };
    const std::vector<Case> cases = {
        {{}, "button-1"},
        {{"button-1", "button-7", "speed"}, "button-8"},
        {{"button-03"}, "button-4"},
        {{"button-2x", "button-", "Button-5", "button-+4", "button-99999999999"}, "button-1"},
        {{"button--5"}, "button--4"},
        // One more than the largest would no longer count and would come back next time.
        {{"button-2147483647", "button-1"}, "button-2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextButtonId(withIds(c.ids)), c.next) << ::testing::PrintToString(c.ids);
}

}  // namespace
}  // namespace kelvane::core
