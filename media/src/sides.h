#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kelvane::media {

// The first two channels of interleaved frames: `first` always, `second` only with two channels or
// more (emptied otherwise). Whole frames only.
void splitSides(std::span<const std::int16_t> interleaved, std::uint32_t channels, std::vector<std::int16_t>& first,
                std::vector<std::int16_t>& second);

}  // namespace kelvane::media
