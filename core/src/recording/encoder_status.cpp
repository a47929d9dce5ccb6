/*
 * Maps EncoderStatus to text through a table in enumeration order; any value outside the four
 * entries prints as "failed".
 */
#include "kelvane/core/recording/encoder_status.h"

#include <array>

#include "model_text.h"

namespace kelvane::core {

namespace {
constexpr std::array<std::string_view, 4> kEncoderTexts{"ok", "unwritable", "failed", "no-room"};
}

std::string_view toString(EncoderStatus status) {
    return model_text::textOf(kEncoderTexts, status, "failed");
}

}  // namespace kelvane::core
