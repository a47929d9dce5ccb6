#pragma once

#include <span>
#include <vector>

#include "kelvane/core/audio/codecs.h"
#include "kelvane/core/settings/config_model.h"

namespace kelvane::core {

// The SIP stack's codecs.
class ICodecBackend {
public:
    virtual ~ICodecBackend() = default;
    // In priority order, highest first.
    virtual std::vector<CodecInfo> codecs() = 0;
    virtual void applyCodecs(std::span<const CodecChoice> choices) = 0;
};

}  // namespace kelvane::core
