#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kelvane::sip {

// One of this process's sockets, known by its number and by the kernel's inode of the socket, so a
// number the stack closed and reused for something else is noticed.
struct StackSocket {
    int fd = -1;
    ino_t inode = 0;
    int type = 0;            // SOCK_DGRAM, SOCK_STREAM
    bool listening = false;  // a TCP socket accepting connections
    bool connected = false;  // has a far end

    bool valid() const { return fd >= 0; }
    // The number still names the same socket.
    bool unchanged() const;
};

// The inode of what the number names now; 0 when it names no socket.
ino_t socketInode(int fd);

// Every IPv4 or IPv6 socket of this process whose local port is `port`, found through /proc/self/fd;
// the stack creates its own and tells nobody their numbers.
std::vector<StackSocket> socketsOnPort(std::uint16_t port);

// "host:port" of the far end of a connected socket, or of an address; empty when there is none.
std::string farEndOf(int fd);
std::string addressText(const void* address, unsigned length);

}  // namespace kelvane::sip
