#include "kelvane/core/settings/phone_button.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

namespace kelvane::core {
namespace {

constexpr std::string_view kPrefix = "button-";

// n of an id that is exactly "button-" and a decimal 32-bit integer.
std::optional<std::int32_t> buttonNumber(std::string_view id) {
    if (id.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    const std::string_view digits = id.substr(kPrefix.size());
    std::int32_t n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return n;
}

}  // namespace

std::string buttonLabel(const PhoneButton& button) {
    return button.title.empty() ? button.number : button.title;
}

bool isUsable(const PhoneButton& button) {
    return !button.number.empty();
}

std::string nextButtonId(const std::vector<PhoneButton>& buttons) {
    std::int32_t largest = 0;
    bool found = false;
    std::set<std::int32_t> taken;
    for (const auto& button : buttons) {
        if (auto n = buttonNumber(button.id)) {
            largest = found ? std::max(largest, *n) : *n;
            found = true;
            taken.insert(*n);
        }
    }
    if (largest < std::numeric_limits<std::int32_t>::max())
        return std::string(kPrefix) + std::to_string(static_cast<std::int64_t>(largest) + 1);
    // One more would no longer read as a button number and would be handed out again next time.
    std::int32_t n = 1;
    while (taken.count(n) != 0) ++n;
    return std::string(kPrefix) + std::to_string(n);
}

}  // namespace kelvane::core
