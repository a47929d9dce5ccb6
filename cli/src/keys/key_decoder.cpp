#include "kelvane/cli/keys/keyboard.h"

namespace kelvane::cli {

namespace {
constexpr unsigned char kEscape = 0x1B;
}

std::optional<char> KeyDecoder::feed(unsigned char byte) {
    switch (state_) {
        case State::escape:
            if (byte == '[') {
                state_ = State::sequence;
                return std::nullopt;
            }
            if (byte == 'O') {
                state_ = State::single;
                return std::nullopt;
            }
            // A lone escape gives nothing; what follows it is read as usual.
            state_ = State::plain;
            break;
        case State::sequence:
            // Parameter and intermediate bytes until the final one.
            if (byte >= 0x40 && byte <= 0x7E) state_ = State::plain;
            return std::nullopt;
        case State::single:
            state_ = State::plain;
            return std::nullopt;
        case State::plain:
            break;
    }
    if (byte == kEscape) {
        state_ = State::escape;
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

}  // namespace kelvane::cli
