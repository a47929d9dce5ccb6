#pragma once

#include <span>
#include <string>
#include <vector>

#include "kelvane/core/settings/config_model.h"

namespace kelvane::sip {

// One codec as the stack keeps it: an id ("PCMU/8000/1") and whether it is offered.
struct StackCodec {
    std::string id;
    bool enabled = false;

    bool operator==(const StackCodec&) const = default;
};

// The stack keeps an order and an on/off flag per codec rather than priorities, and offers the enabled
// ones in that order. A plan becomes: its enabled choices in list order, then the stack's codecs the
// plan does not name (their flags kept), then its disabled choices.
struct CodecOrder {
    std::vector<StackCodec> order;
    std::vector<std::string> unknown;  // ids the stack has no codec for, in list order
    std::vector<std::string> offered;  // the enabled choices taken, in list order
};
CodecOrder orderCodecs(std::span<const StackCodec> stack, std::span<const core::CodecChoice> choices);

// "offering PCMA/8000/1, PCMU/8000/1", or "offering nothing".
std::string offeringSentence(const std::vector<std::string>& offered);

}  // namespace kelvane::sip
