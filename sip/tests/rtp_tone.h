#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>

namespace kelvane::sip::testing {

// The far end's media in a test: a UDP socket on 127.0.0.1 that hears the phone's RTP and answers each
// phone it heard (or was told of) with a 1 kHz tone in PCMU, 20 ms a packet. It tells DTMF events
// (RFC 4733, payload type 101) apart from audio.
class ToneAnswerer {
public:
    ToneAnswerer();
    ~ToneAnswerer();
    ToneAnswerer(const ToneAnswerer&) = delete;
    ToneAnswerer& operator=(const ToneAnswerer&) = delete;

    std::uint16_t port() const { return port_; }
    // Also sends the tone to this port on 127.0.0.1.
    void answer(std::uint16_t port);

    // The events heard, one symbol per event whatever its repeats, in order.
    std::string events() const;
    std::uint64_t audioPackets() const { return audio_.load(); }
    std::uint64_t tonePackets() const { return tone_.load(); }

private:
    void run();
    void heard(const std::uint8_t* packet, std::size_t size, const sockaddr_in& from);

    int socket_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex lock_;
    std::vector<sockaddr_in> phones_;
    std::string events_;
    std::vector<std::uint32_t> eventStamps_;
    std::atomic<std::uint64_t> audio_{0};
    std::atomic<std::uint64_t> tone_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace kelvane::sip::testing
