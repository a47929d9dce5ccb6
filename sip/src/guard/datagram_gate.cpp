/*
 * Keeps refused datagrams from the stack by peeking at the head of its UDP socket's queue and
 * removing heads that are too large or that judgeDatagram rejects. attach finds the socket, and
 * clearHead re-attaches when the stack has replaced it.
 */
#include "guard/datagram_gate.h"

#include <sys/socket.h>

#include <string_view>

#include "guard/message_check.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::sip {

bool DatagramGate::attach() {
    // Cleared first so a failed search leaves no stale socket; with several UDP sockets on the
    // port, the last one found is kept.
    socket_ = {};
    for (const auto& found : socketsOnPort(port_)) {
        if (found.type == SOCK_DGRAM) socket_ = found;
    }
    return socket_.valid();
}

bool DatagramGate::clearHead() {
    // The stack reopens its socket after a receive error; follow it.
    if (!socket_.unchanged() && !attach()) return true;
    for (int refused = 0; refused < kMostRefusedPerPass; ++refused) {
        sockaddr_storage from{};
        socklen_t fromLength = sizeof from;
        // With MSG_TRUNC the result is the datagram's full length even past the buffer, so an
        // oversized one is caught by its size.
        const auto size =
            ::recvfrom(socket_.fd, buffer_.data(), buffer_.size(), MSG_PEEK | MSG_DONTWAIT | MSG_TRUNC,
                       reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (size < 0) return true;  // nothing waits, or an error the stack deals with itself
        const auto whole = static_cast<std::size_t>(size);
        const std::string refusal = whole > MessageLimits::kMessage
                                        ? "larger than " + std::to_string(MessageLimits::kMessage) + " bytes"
                                        : judgeDatagram(std::string_view(buffer_.data(), whole));
        if (refusal.empty()) return true;
        char discard = 0;
        ::recv(socket_.fd, &discard, sizeof discard, MSG_DONTWAIT);  // the rest of a datagram goes with it
        core::Logger::instance().log(core::LogLevel::debug, "sip",
                                     "refused a datagram of " + std::to_string(whole) + " bytes from " +
                                         addressText(&from, fromLength) + ": " + refusal);
    }
    // A full pass of refusals: the head may still be refused, so the stack must wait.
    return false;
}

}  // namespace kelvane::sip
