#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "guard/stream_check.h"

namespace kelvane::sip {

// One connection a peer opened to the SIP port, taken over right after the stack accepted it: the
// stack's descriptor now names one end of a local socket pair, and the peer's connection stays here.
// The stack keeps the peer's address it got from accepting, so its responses and later requests go
// where they did before; what the peer sends reaches the stack only through `StreamCheck`. A refused
// stream cuts the connection, and the stack sees it closed. Engine thread only.
class StreamRelay {
public:
    // Swaps the connection out from under `stackFd`; nothing when that fails (the stack then keeps
    // the connection as it was and the caller must close it).
    static std::unique_ptr<StreamRelay> adopt(int stackFd);
    ~StreamRelay();
    StreamRelay(const StreamRelay&) = delete;
    StreamRelay& operator=(const StreamRelay&) = delete;

    // Moves what is ready both ways without waiting; around every iteration, so what the stack writes
    // outside one leaves with the next.
    void pump();
    // Both sides are closed; the relay may go.
    bool finished() const { return peer_ < 0 && stack_ < 0; }
    // The inode of the peer's connection, which this relay now holds.
    ino_t peerInode() const { return peerInode_; }

private:
    StreamRelay(int peer, int stack, ino_t peerInode, std::string farEnd);
    void fromPeer();
    void fromStack();
    void toStack();
    void toPeer();
    void closePeer();
    void closeStack();

    static constexpr std::size_t kMostHeld = 64 * 1024;  // per direction, before reading waits

    int peer_;   // the peer's TCP connection
    int stack_;  // our end of the pair; the stack holds the other
    ino_t peerInode_;
    std::string farEnd_;
    StreamCheck check_;
    std::string forStack_;
    std::string forPeer_;
    bool peerDone_ = false;   // the peer sent its last byte (or was cut)
    bool stackDone_ = false;  // the stack closed its end
    bool stackToldEnd_ = false;
};

}  // namespace kelvane::sip
