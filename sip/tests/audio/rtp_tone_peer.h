#pragma once

#include <arpa/inet.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace kelvane::sip::testing {

// The media end of a far end on 127.0.0.1: a UDP socket that answers the phone's RTP with a PCMU
// tone (8 kHz, 20 ms packets, sent back to where the phone's packets come from) and keeps what the
// phone sent, decoded. Its own thread; started by the constructor, ended by the destructor.
class RtpTonePeer {
public:
    explicit RtpTonePeer(double frequency, double amplitude = 8000);
    ~RtpTonePeer();
    RtpTonePeer(const RtpTonePeer&) = delete;
    RtpTonePeer& operator=(const RtpTonePeer&) = delete;

    std::uint16_t port() const { return port_; }
    std::size_t packetsHeard() const { return packets_.load(); }
    // Amplitude of `frequency` in the newest `ms` of what the phone sent.
    double heard(double frequency, int ms = 200) const;

private:
    void run();

    int socket_ = -1;
    std::uint16_t port_ = 0;
    double frequency_;
    double amplitude_;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> packets_{0};
    mutable std::mutex lock_;
    std::vector<std::int16_t> received_;
    std::thread thread_;
};

// G.711 mu-law.
std::uint8_t toMuLaw(std::int16_t sample);
std::int16_t fromMuLaw(std::uint8_t code);

}  // namespace kelvane::sip::testing
