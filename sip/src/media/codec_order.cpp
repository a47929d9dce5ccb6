/*
 * Turns a list of codec choices into the order and on/off flags the stack keeps, and words the
 * offered codecs for a log line. `orderCodecs` walks the choices once, appends the stack's unnamed
 * codecs, then the disabled choices.
 */
#include "media/codec_order.h"

#include <algorithm>
#include <set>

namespace kelvane::sip {

CodecOrder orderCodecs(std::span<const StackCodec> stack, std::span<const core::CodecChoice> choices) {
    const auto known = [&](const std::string& id) {
        return std::any_of(stack.begin(), stack.end(), [&](const StackCodec& codec) { return codec.id == id; });
    };
    CodecOrder result;
    std::set<std::string> named;
    std::vector<StackCodec> disabled;
    for (const auto& choice : choices) {
        // Unknown ids never enter `named`, so an unknown id listed twice appears twice in
        // `unknown`.
        if (!known(choice.id)) {
            result.unknown.push_back(choice.id);
            continue;
        }
        if (!named.insert(choice.id).second) continue;  // the first mention decides
        if (choice.enabled) {
            result.order.push_back({choice.id, true});
            result.offered.push_back(choice.id);
        } else {
            disabled.push_back({choice.id, false});
        }
    }
    for (const auto& codec : stack) {
        if (!named.contains(codec.id)) result.order.push_back(codec);
    }
    // Example: stack PCMU on, PCMA on, G722 off, with choices PCMA on, opus on, PCMU off, gives
    // order PCMA on, G722 off, PCMU off; opus goes to unknown and PCMA to offered.
    result.order.insert(result.order.end(), disabled.begin(), disabled.end());
    return result;
}

std::string offeringSentence(const std::vector<std::string>& offered) {
    if (offered.empty()) return "offering nothing";
    std::string text = "offering ";
    for (std::size_t i = 0; i < offered.size(); ++i) {
        if (i != 0) text += ", ";
        text += offered[i];
    }
    return text;
}

}  // namespace kelvane::sip
