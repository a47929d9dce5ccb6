/*
 * Finds the stack's sockets, which it creates without telling anyone their numbers, by walking
 * this process's descriptors in /proc/self/fd. Each number must name a socket (checked with
 * fstat), and its local address must be IPv4 or IPv6 on the given port. Its type, listening state
 * and whether it has a far end are then read from the socket itself. The inode recorded with each
 * number lets callers notice a number that was closed and reused. `addressText` and `farEndOf`
 * turn addresses into text for log lines.
 */
#include "guard/stack_sockets.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace kelvane::sip {
namespace {

int intOption(int fd, int option) {
    int value = 0;
    socklen_t length = sizeof value;
    // -1 on failure, which matches no socket type and does not count as listening.
    if (::getsockopt(fd, SOL_SOCKET, option, &value, &length) != 0) return -1;
    return value;
}

std::uint16_t portOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    // Other families give 0; `socketsOnPort` filters them out before it compares ports.
    return 0;
}

}  // namespace

ino_t socketInode(int fd) {
    struct stat info {};
    // A negative number, a closed number or one naming a file all give 0, so 0 always means no
    // socket.
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) return 0;
    return info.st_ino;
}

bool StackSocket::unchanged() const {
    // After a close, the same number can come back as a new socket; its inode differs then.
    return valid() && socketInode(fd) == inode;
}

std::vector<StackSocket> socketsOnPort(std::uint16_t port) {
    std::vector<StackSocket> found;
    std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir("/proc/self/fd"), ::closedir);
    if (!directory) return found;
    // The directory stream's own descriptor shows up in the listing and must not be reported.
    const int own = ::dirfd(directory.get());
    while (const dirent* entry = ::readdir(directory.get())) {
        // Skips the "." and ".." entries.
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
        const int fd = std::atoi(entry->d_name);
        if (fd == own) continue;
        const ino_t inode = socketInode(fd);
        if (inode == 0) continue;
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) continue;
        // Unix-domain sockets, such as the relays' pairs, are skipped here.
        if ((local.ss_family != AF_INET && local.ss_family != AF_INET6) || portOf(local) != port) continue;
        StackSocket socket{fd, inode, intOption(fd, SO_TYPE), intOption(fd, SO_ACCEPTCONN) == 1, false};
        sockaddr_storage far{};
        socklen_t farLength = sizeof far;
        // getpeername succeeds only for a socket with a far end; a listening socket has none.
        socket.connected = ::getpeername(fd, reinterpret_cast<sockaddr*>(&far), &farLength) == 0;
        found.push_back(socket);
    }
    return found;
}

std::string addressText(const void* address, unsigned length) {
    const auto* any = static_cast<const sockaddr*>(address);
    char host[INET6_ADDRSTRLEN] = {};
    // The length check makes sure the whole structure lies within the address given.
    if (any->sa_family == AF_INET && length >= sizeof(sockaddr_in)) {
        const auto* ip4 = static_cast<const sockaddr_in*>(address);
        ::inet_ntop(AF_INET, &ip4->sin_addr, host, sizeof host);
        return std::string(host) + ":" + std::to_string(ntohs(ip4->sin_port));
    }
    if (any->sa_family == AF_INET6 && length >= sizeof(sockaddr_in6)) {
        const auto* ip6 = static_cast<const sockaddr_in6*>(address);
        ::inet_ntop(AF_INET6, &ip6->sin6_addr, host, sizeof host);
        // IPv6 hosts go in brackets, for example "[::1]:5060".
        return "[" + std::string(host) + "]:" + std::to_string(ntohs(ip6->sin6_port));
    }
    return {};
}

std::string farEndOf(int fd) {
    sockaddr_storage far{};
    socklen_t length = sizeof far;
    // Empty when the socket has no far end.
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&far), &length) != 0) return {};
    return addressText(&far, length);
}

}  // namespace kelvane::sip
