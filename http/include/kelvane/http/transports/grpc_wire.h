#pragma once

// gRPC's length-prefixed messages: a flag byte (0: not compressed), the body's length as four big-endian
// bytes, the body.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::http::grpcwire {

// The largest message body this build takes in.
inline constexpr std::size_t kMaxMessageBytes = 4194304;

struct Taken {
    std::vector<std::string> messages;  // complete bodies, in order
    // A message marked compressed was met; it and all after it stay in the buffer.
    bool compressed = false;
    // A length prefix above kMaxMessageBytes was met; it and all after it stay in the buffer.
    bool tooLarge = false;
};

void frame(std::string& out, std::string_view body);
std::string framed(std::string_view body);
// Takes every complete message from the front of the buffer; an incomplete one stays for the next chunk.
Taken take(std::string& buffer);

}  // namespace kelvane::http::grpcwire
