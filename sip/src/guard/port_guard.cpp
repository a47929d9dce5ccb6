#include "guard/port_guard.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::sip {

PortGuard::~PortGuard() {
    detach();
}

std::string PortGuard::attach(std::uint16_t udpPort, std::uint16_t tcpPort) {
    detach();
    datagrams_ = std::make_unique<DatagramGate>(udpPort);
    if (!datagrams_->attach()) return "the stack has no UDP socket on port " + std::to_string(udpPort);
    tcpPort_ = tcpPort;
    arrivals_ = ::epoll_create1(EPOLL_CLOEXEC);
    if (arrivals_ < 0) return "no epoll instance for the TCP port";
    // Made now, so that closing a connection we could not guard needs no new descriptor.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ended_) != 0)
        return "no socket pair for connections it cannot guard";
    ::shutdown(ended_[1], SHUT_WR);
    watchListening();
    if (!listening_.valid())
        return "the stack has no TCP socket listening on port " + std::to_string(tcpPort);
    return {};
}

void PortGuard::watchListening() {
    listening_ = {};
    for (const auto& found : socketsOnPort(tcpPort_)) {
        if (found.type == SOCK_STREAM && found.listening) listening_ = found;
    }
    if (!listening_.valid() || arrivals_ < 0) return;
    // Edge-triggered: every connection that arrives is told once, even if the stack accepts it
    // before we look.
    epoll_event event{};
    event.events = EPOLLIN | EPOLLET;
    event.data.fd = listening_.fd;
    if (::epoll_ctl(arrivals_, EPOLL_CTL_ADD, listening_.fd, &event) != 0)
        ::epoll_ctl(arrivals_, EPOLL_CTL_MOD, listening_.fd, &event);
}

bool PortGuard::beforeIterate() {
    pumpRelays();
    if (tcpPort_ != 0 && !listening_.unchanged()) watchListening();
    pollfd waiting{listening_.fd, POLLIN, 0};
    mayAccept_ = listening_.valid() && ::poll(&waiting, 1, 0) > 0;
    return datagrams_ ? datagrams_->clearHead() : true;
}

void PortGuard::afterIterate() {
    bool arrived = false;
    if (arrivals_ >= 0) {
        epoll_event events[8];
        arrived = ::epoll_wait(arrivals_, events, 8, 0) > 0;
    }
    // The stack accepts at most one connection per iteration, and only one that waited when it
    // looked: one that waited before the iteration, or one that arrived since the last look.
    if (mayAccept_ || arrived) adoptAcceptedConnections();
    mayAccept_ = false;
    pumpRelays();
}

void PortGuard::adoptAcceptedConnections() {
    for (const auto& found : socketsOnPort(tcpPort_)) {
        if (found.type != SOCK_STREAM || found.listening || !found.connected) continue;
        const bool ours = std::any_of(relays_.begin(), relays_.end(),
                                      [&](const auto& relay) { return relay->peerInode() == found.inode; });
        if (ours) continue;
        const std::string farEnd = farEndOf(found.fd);
        if (auto relay = StreamRelay::adopt(found.fd)) {
            relays_.push_back(std::move(relay));
            continue;
        }
        // Unguarded it must not stay: the stack's number names a stream that has ended instead, so
        // the stack closes it without reading a byte, and the connection goes with it.
        if (::dup2(ended_[0], found.fd) < 0) ::shutdown(found.fd, SHUT_RDWR);
        core::Logger::instance().log(core::LogLevel::warning, "sip",
                                     "could not guard the connection from " + farEnd + "; it was closed");
    }
}

void PortGuard::pumpRelays() {
    for (auto& relay : relays_) relay->pump();
    relays_.erase(
        std::remove_if(relays_.begin(), relays_.end(), [](const auto& relay) { return relay->finished(); }),
        relays_.end());
}

void PortGuard::detach() {
    for (auto& relay : relays_) relay->pump();
    relays_.clear();
    if (arrivals_ >= 0) ::close(arrivals_);
    arrivals_ = -1;
    for (int& end : ended_) {
        if (end >= 0) ::close(end);
        end = -1;
    }
    datagrams_.reset();
    listening_ = {};
    tcpPort_ = 0;
    mayAccept_ = false;
}

}  // namespace kelvane::sip
