/*
 * Writes and reads gRPC length-prefixed messages: each has a 5-byte header (a compression flag,
 * then a big-endian 32-bit length) before its body. framed() and frame() build that header. take()
 * pulls every complete message out of a receive buffer and leaves a trailing partial message in
 * place for the next read.
 */
#include "kelvane/http/transports/grpc_wire.h"

#include <cstdint>

namespace kelvane::http::grpcwire {

void frame(std::string& out, std::string_view body) {
    const auto length = static_cast<std::uint32_t>(body.size());
    // A 300-byte body gets the prefix 00 00 00 01 2C: the flag is 0 (uncompressed), then the
    // length in big-endian order.
    const char prefix[5] = {0, static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                            static_cast<char>(length >> 8), static_cast<char>(length)};
    out.append(prefix, sizeof prefix);
    out.append(body);
}

std::string framed(std::string_view body) {
    std::string out;
    out.reserve(body.size() + 5);
    frame(out, body);
    return out;
}

// A stop for compression or size leaves the offending header at the front of the buffer, so each
// later call stops at the same place again.
Taken take(std::string& buffer) {
    Taken taken;
    std::size_t at = 0;
    while (buffer.size() - at >= 5) {
        if (buffer[at] != 0) {
            taken.compressed = true;
            break;
        }
        std::size_t length = 0;
        for (std::size_t i = 1; i < 5; ++i) length = (length << 8) | static_cast<std::uint8_t>(buffer[at + i]);
        if (length > kMaxMessageBytes) {
            taken.tooLarge = true;
            break;
        }
        // The message is incomplete: its header and any bytes received so far stay for the next
        // call.
        if (buffer.size() - at - 5 < length) break;
        taken.messages.emplace_back(buffer, at + 5, length);
        at += 5 + length;
    }
    buffer.erase(0, at);
    return taken;
}

}  // namespace kelvane::http::grpcwire
