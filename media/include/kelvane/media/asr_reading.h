#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace kelvane::media {

using PcmReader = std::function<bool(const std::filesystem::path&, std::uint32_t, std::vector<std::int16_t>&)>;
// Near side, then far side (empty for a one-channel recording); false stops the reading.
using SidesCallback = std::function<bool(std::span<const std::int16_t>, std::span<const std::int16_t>)>;

// A recording mixed to one channel (the channels' average) at `rate` Hz, for recognisers fed samples.
// Decoded a second at a time. False for a rate of 0, a recording that will not open, or no samples.
bool readPcmForAsr(const std::filesystem::path& file, std::uint32_t rate, std::vector<std::int16_t>& out);
PcmReader makePcmReader();

// A recording's two sides at `rate` Hz, a second at a time, into `deliver`. False when nothing could
// be delivered, or as soon as `deliver` answers false.
bool readSidesForRehearsal(const std::filesystem::path& file, std::uint32_t rate, const SidesCallback& deliver);

}  // namespace kelvane::media
