#pragma once

#include <string>
#include <vector>

namespace kelvane::core {

// One speed-dial or busy-lamp button as the "buttons" settings group keeps it.
struct PhoneButton {
    std::string id;
    std::string title;
    std::string number;
    std::string account;  // id of the account the button dials with
    bool watched = true;  // whether its line is watched for the busy lamp

    bool operator==(const PhoneButton&) const = default;
};

// The title, else the number.
std::string buttonLabel(const PhoneButton& button);
// A button needs a number to dial or watch.
bool isUsable(const PhoneButton& button);
// "button-" and one more than the largest n of the ids "button-<n>" (a 32-bit decimal); "button-1"
// when there is none.
std::string nextButtonId(const std::vector<PhoneButton>& buttons);

}  // namespace kelvane::core
