#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::secrets {

using Bytes = std::vector<std::uint8_t>;

// Two lower-case digits per byte, high digit first.
std::string toHex(std::span<const std::uint8_t> bytes);
std::string toHex(std::string_view bytes);

// Only lower-case digits of even count decode; the empty text decodes to no bytes.
std::optional<Bytes> fromHex(std::string_view text);

}  // namespace kelvane::secrets
