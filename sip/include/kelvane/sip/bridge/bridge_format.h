#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace kelvane::sip {

// Everything on the bridge is 16 kHz mono 16-bit, one 20 ms frame per tick.
inline constexpr std::uint32_t kBridgeRate = 16000;
inline constexpr std::size_t kBridgeFrame = 320;
inline constexpr std::chrono::milliseconds kBridgeTick{20};

}  // namespace kelvane::sip
