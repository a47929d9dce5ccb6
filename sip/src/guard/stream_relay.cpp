/*
 * Stands between a peer's TCP connection and the stack. `adopt` moves the connection to a private
 * number and puts one end of a socket pair under the stack's old number, so the stack only reads
 * what the relay writes. `pump` moves bytes in four non-blocking steps: peer through `StreamCheck`
 * into `forStack_`, then on to the stack, stack into `forPeer_`, then on to the peer. Each step
 * stops when its socket would block or its buffer holds `kMostHeld`, so pump must be called again
 * and again. An end on either side is passed on only after the bytes held for that side are sent.
 */
#include "guard/stream_relay.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "guard/stack_sockets.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::sip {
namespace {

// EINTR is treated like a full socket: the next pump tries again.
bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

}  // namespace

std::unique_ptr<StreamRelay> StreamRelay::adopt(int stackFd) {
    // A copy at 3 or above keeps the peer's connection alive after the stack's number is
    // overwritten below.
    const int peer = ::fcntl(stackFd, F_DUPFD_CLOEXEC, 3);
    if (peer < 0) return nullptr;
    int pair[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) {
        ::close(peer);
        return nullptr;
    }
    // One step: the stack's number names the pair's end from here on, never nothing.
    if (::dup2(pair[1], stackFd) < 0) {
        ::close(pair[0]);
        ::close(pair[1]);
        ::close(peer);
        return nullptr;
    }
    ::close(pair[1]);
    ::fcntl(peer, F_SETFL, ::fcntl(peer, F_GETFL) | O_NONBLOCK);
    // The peer's inode lets the guard recognise this relay's own copy of the connection when it
    // scans the port.
    return std::unique_ptr<StreamRelay>(new StreamRelay(peer, pair[0], socketInode(peer), farEndOf(peer)));
}

StreamRelay::StreamRelay(int peer, int stack, ino_t peerInode, std::string farEnd)
    : peer_(peer), stack_(stack), peerInode_(peerInode), farEnd_(std::move(farEnd)) {}

StreamRelay::~StreamRelay() {
    closePeer();
    closeStack();
}

void StreamRelay::pump() {
    // Reads come before writes, so bytes read in this call go out in the same call.
    fromPeer();
    toStack();
    fromStack();
    toPeer();
}

void StreamRelay::fromPeer() {
    std::array<char, 16 * 1024> buffer{};
    // When `forStack_` is full, reading stops and the kernel holds the rest until the stack
    // catches up.
    while (peer_ >= 0 && stack_ >= 0 && !peerDone_ && forStack_.size() < kMostHeld) {
        const auto got = ::recv(peer_, buffer.data(), buffer.size(), 0);
        if (got < 0 && wouldBlock()) return;
        // A zero read means the peer stopped sending, but it may still read, so only an error
        // closes it.
        if (got <= 0) {
            peerDone_ = true;
            if (got < 0) closePeer();
            return;
        }
        auto outcome = check_.feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        forStack_ += outcome.pass;
        // Bytes that passed before the refusal still reach the stack; only the peer is cut.
        if (!outcome.refusal.empty()) {
            core::Logger::instance().log(
                core::LogLevel::info, "sip",
                "cut the connection from " + farEnd_ + " to the SIP port: " + outcome.refusal);
            peerDone_ = true;
            closePeer();
        }
    }
}

void StreamRelay::toStack() {
    while (stack_ >= 0 && !forStack_.empty()) {
        const auto sent = ::send(stack_, forStack_.data(), forStack_.size(), MSG_NOSIGNAL);
        if (sent < 0 && wouldBlock()) return;
        if (sent <= 0) {
            // A failed send or a zero-byte send means the stack's end is gone.
            forStack_.clear();  // the stack closed its end; fromStack notices
            break;
        }
        forStack_.erase(0, static_cast<std::size_t>(sent));
    }
    // The stack learns of the end only after every byte that passed.
    if (peerDone_ && forStack_.empty() && !stackToldEnd_ && stack_ >= 0) {
        ::shutdown(stack_, SHUT_WR);
        stackToldEnd_ = true;
    }
}

void StreamRelay::fromStack() {
    std::array<char, 16 * 1024> buffer{};
    // Reading continues after the peer is gone and the bytes are dropped below, so the stack's
    // writes never stall.
    while (stack_ >= 0 && !stackDone_ && forPeer_.size() < kMostHeld) {
        const auto got = ::recv(stack_, buffer.data(), buffer.size(), 0);
        if (got < 0 && wouldBlock()) return;
        if (got <= 0) {
            stackDone_ = true;
            break;
        }
        if (peer_ >= 0) forPeer_.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

void StreamRelay::toPeer() {
    while (peer_ >= 0 && !forPeer_.empty()) {
        const auto sent = ::send(peer_, forPeer_.data(), forPeer_.size(), MSG_NOSIGNAL);
        // A break, not a return, so the handling of the stack's end below still runs.
        if (sent < 0 && wouldBlock()) break;
        if (sent <= 0) {
            peerDone_ = true;
            closePeer();
            break;
        }
        forPeer_.erase(0, static_cast<std::size_t>(sent));
    }
    // Nothing can reach a closed peer.
    if (peer_ < 0) forPeer_.clear();
    if (stackDone_) {
        // The stack closed the connection: what it wrote before goes out first.
        if (forPeer_.empty()) closePeer();
        closeStack();
        forStack_.clear();
    }
}

void StreamRelay::closePeer() {
    // -1 marks the side as closed; every step checks it, so closing twice does nothing.
    if (peer_ >= 0) ::close(peer_);
    peer_ = -1;
}

void StreamRelay::closeStack() {
    if (stack_ >= 0) ::close(stack_);
    stack_ = -1;
}

}  // namespace kelvane::sip
