#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guard/datagram_gate.h"
#include "guard/stack_sockets.h"
#include "guard/stream_relay.h"

namespace kelvane::sip {

// Guards the stack's SIP port: what a peer sends over UDP or over a connection it opened to the
// port reaches the stack's parser only as whole messages within `MessageLimits` that carry the
// headers every transaction needs (`judgeHead`). The stack's sockets stay its own, so it sees every
// peer's real address; connections the stack opens itself are left alone.
//
// Runs around every iteration of the stack, under the stack's lock, on the engine thread: the stack
// reads its sockets only inside an iteration.
class PortGuard {
public:
    PortGuard() = default;
    ~PortGuard();
    PortGuard(const PortGuard&) = delete;
    PortGuard& operator=(const PortGuard&) = delete;

    // Right after the stack opened its ports; empty when guarded, else why not.
    std::string attach(std::uint16_t udpPort, std::uint16_t tcpPort);
    // False when the stack must not iterate now: refused datagrams still lead its queue.
    bool beforeIterate();
    void afterIterate();
    // After the stack is gone: what it still wrote goes out, then every relayed connection closes.
    void detach();

private:
    void watchListening();
    void adoptAcceptedConnections();
    void pumpRelays();

    std::uint16_t tcpPort_ = 0;
    std::unique_ptr<DatagramGate> datagrams_;
    StackSocket listening_;
    int arrivals_ = -1;        // edge-triggered epoll on the listening socket: a connection arrived
    bool mayAccept_ = false;   // a connection waited when the iteration began
    int ended_[2] = {-1, -1};  // a local stream whose far end stopped sending: reads end at once
    std::vector<std::unique_ptr<StreamRelay>> relays_;
};

}  // namespace kelvane::sip
