/*
 * Maps each DecoderStatus to a short text and returns "failed" for any value outside the four
 * known ones.
 */
#include "kelvane/media/decoder_status.h"

#include <array>

namespace kelvane::media {

std::string_view toString(DecoderStatus status) {
    static constexpr std::array<std::string_view, 4> kTexts{"ok", "missing", "malformed", "failed"};
    const auto index = static_cast<std::size_t>(status);
    return index < kTexts.size() ? kTexts[index] : "failed";
}

}  // namespace kelvane::media
