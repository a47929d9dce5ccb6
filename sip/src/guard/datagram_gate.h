#pragma once

#include <cstdint>
#include <vector>

#include "guard/stack_sockets.h"

namespace kelvane::sip {

// Stands before the stack's UDP socket. The stack reads one datagram per iteration, the one at the
// head of the socket's queue, and nothing else reads that socket, so judging the head just before
// each iteration judges exactly what the stack reads; refused datagrams are taken out unread by it.
// Engine thread only.
class DatagramGate {
public:
    // At most this many datagrams are refused in one pass, so a flood cannot hold the engine thread.
    static constexpr int kMostRefusedPerPass = 512;

    explicit DatagramGate(std::uint16_t port) : port_(port), buffer_(kBufferSize) {}

    // Finds the stack's socket on the port; false when there is none.
    bool attach();
    // Takes refused datagrams off the head of the queue. True when the stack may read now: the
    // queue is empty or its head passed; false while refused datagrams still lead it.
    bool clearHead();

private:
    static constexpr std::size_t kBufferSize = 8 * 1024 + 1;  // one byte more than a message may hold

    std::uint16_t port_;
    StackSocket socket_;
    std::vector<char> buffer_;
};

}  // namespace kelvane::sip
