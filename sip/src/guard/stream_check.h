#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvane::sip {

// Follows the bytes a peer sends on one connection to the SIP port and lets through only whole heads
// that `judgeHead` accepts, each with the body its Content-Length declares, within the message limit.
// Empty lines between messages (keep-alives) pass as they come.
class StreamCheck {
public:
    struct Outcome {
        std::string pass;     // bytes for the stack, in order
        std::string refusal;  // set once the connection must be cut; nothing more passes after it
    };

    Outcome feed(std::string_view bytes);
    bool refused() const { return !refusal_.empty(); }

private:
    enum class Part { between, head, body };

    Part part_ = Part::between;
    std::string head_;          // the head read so far
    std::size_t bodyLeft_ = 0;  // bytes of the current body still to come
    std::string refusal_;
};

}  // namespace kelvane::sip
