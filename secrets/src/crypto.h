#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "hex.h"

namespace kelvane::secrets {

using Key = std::array<std::uint8_t, 32>;
using Digest = std::array<std::uint8_t, 32>;

inline constexpr std::size_t kIvBytes = 12;
inline constexpr std::size_t kTagBytes = 16;

Digest sha256(std::string_view data);
bool randomBytes(std::span<std::uint8_t> out);

// AES-256-GCM with a 12-byte IV; the result is the ciphertext followed by the 16-byte tag.
std::optional<Bytes> sealAesGcm(const Key& key, std::span<const std::uint8_t> iv, std::string_view associated,
                                std::string_view plaintext);
// Nothing unless the tag verifies.
std::optional<std::string> openAesGcm(const Key& key, std::span<const std::uint8_t> iv,
                                      std::string_view associated, std::span<const std::uint8_t> sealed);

// Overwrites memory that held key material so the compiler cannot drop it.
void wipe(void* data, std::size_t size);

}  // namespace kelvane::secrets
