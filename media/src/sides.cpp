/*
 * Deinterleaves the first two channels of whole frames into separate vectors, ignoring any further
 * channels and any trailing partial frame.
 */
#include "sides.h"

namespace kelvane::media {

void splitSides(std::span<const std::int16_t> interleaved, std::uint32_t channels, std::vector<std::int16_t>& first,
                std::vector<std::int16_t>& second) {
    first.clear();
    second.clear();
    // With zero channels, both outputs stay empty.
    if (channels == 0) return;
    const std::size_t frames = interleaved.size() / channels;
    first.resize(frames);
    if (channels >= 2) second.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        first[i] = interleaved[i * channels];
        if (channels >= 2) second[i] = interleaved[i * channels + 1];
    }
}

}  // namespace kelvane::media
