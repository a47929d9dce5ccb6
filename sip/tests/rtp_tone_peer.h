#pragma once

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kelvane::sip::testing {

// The far end's media in a test: a UDP socket on 127.0.0.1 that answers every phone it heard (or was
// told of) with a PCMU tone, 8 kHz in 20 ms packets, keeps what the phones sent in PCMU, decoded, and
// tells DTMF events (RFC 4733, payload type 101) apart from audio. Its own thread; started by the
// constructor, ended by the destructor.
class RtpTonePeer {
public:
    explicit RtpTonePeer(double frequency = 1000, double amplitude = 8000);
    ~RtpTonePeer();
    RtpTonePeer(const RtpTonePeer&) = delete;
    RtpTonePeer& operator=(const RtpTonePeer&) = delete;

    std::uint16_t port() const { return port_; }
    // Also sends the tone to this port on 127.0.0.1.
    void answer(std::uint16_t port);

    // Audio packets heard, whatever their codec, and tone packets sent.
    std::uint64_t audioPackets() const { return audio_.load(); }
    std::uint64_t tonePackets() const { return tone_.load(); }
    // Amplitude of `frequency` in the newest `ms` of the PCMU audio heard.
    double heard(double frequency, int ms = 200) const;
    // The events heard, one symbol per event whatever its repeats, in order.
    std::string events() const;

private:
    void run();
    void take(const std::uint8_t* packet, std::size_t size, const sockaddr_in& from);
    void sendTone(std::uint8_t* packet);

    const double frequency_;
    const double amplitude_;
    int socket_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex lock_;
    std::vector<sockaddr_in> phones_;
    std::vector<std::int16_t> received_;
    std::string events_;
    std::vector<std::uint32_t> eventStamps_;
    std::atomic<std::uint64_t> audio_{0};
    std::atomic<std::uint64_t> tone_{0};
    std::atomic<bool> stopping_{false};
    std::uint16_t sequence_ = 1;
    std::uint32_t timestamp_ = 0;
    double phase_ = 0;
    std::thread thread_;
};

// G.711 mu-law.
std::uint8_t toMuLaw(std::int16_t sample);
std::int16_t fromMuLaw(std::uint8_t code);

}  // namespace kelvane::sip::testing
