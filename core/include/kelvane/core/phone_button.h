#pragma once

#include <string>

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

}  // namespace kelvane::core
