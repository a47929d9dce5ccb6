#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/settings/config_model.h"

namespace kelvane::core {

// One codec the SIP stack offers.
struct CodecInfo {
    std::string id;               // name/clock rate/channels, e.g. "opus/48000/2"
    std::string name;             // the encoding name
    std::uint32_t clockRate = 0;  // Hz; 0 when unknown
    std::uint32_t channels = 1;

    bool operator==(const CodecInfo&) const = default;
};

// Reads a stack codec id; a number that is not all digits or does not fit 32 bits reads as 0.
CodecInfo describeCodec(std::string_view id);

// opus, G722, PCMU and PCMA.
bool offeredByDefault(const CodecInfo& codec);

// The saved choices the stack still offers, then the default codecs not yet listed (enabled), then
// the rest (disabled); the first is switched on when nothing else is.
std::vector<CodecChoice> planCodecs(std::span<const CodecChoice> saved, std::span<const CodecInfo> available);

}  // namespace kelvane::core
