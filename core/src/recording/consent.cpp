/*
 * Converts ConsentPosture to and from text through one table kept in enumeration order. A posture
 * out of range prints as "announce", and text that is not in the table parses to no value.
 */
#include "kelvane/core/recording/consent.h"

#include <array>

#include "model_text.h"

namespace kelvane::core {

namespace {
constexpr std::array<std::string_view, 4> kPostureTexts{"announce", "tone", "confirm", "silent"};
}

std::string_view toString(ConsentPosture posture) {
    return model_text::textOf(kPostureTexts, posture, "announce");
}

std::optional<ConsentPosture> parseConsentPosture(std::string_view text) {
    return model_text::valueOf<ConsentPosture>(kPostureTexts, text);
}

}  // namespace kelvane::core
