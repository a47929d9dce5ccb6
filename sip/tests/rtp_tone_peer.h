#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kelvane::sip::testing {

// The far end's media in a test: a UDP socket on 127.0.0.1 that answers every phone it heard (or was
// told of) with a PCMU tone, 8 kHz in 20 ms packets, keeps what the phones sent in PCMU, decoded, and
// tells DTMF events (RFC 4733, payload type 101) apart from audio. As a far end across a network
// would, it sends each packet a little late (0 to 12 ms, in a repeating pattern) while its RTP
// timestamps stay regular, and speaks RTCP on the next port: it keeps the reports the phones send
// and once a second sends each phone a receiver report on its stream (jitter measured as RFC 3550
// says, and the last sender report echoed for the round trip). Its own thread; started by the
// constructor, ended by the destructor.
class RtpTonePeer {
public:
    // One RTCP report a phone sent: its first report block's jitter, in timestamp units, if it had one.
    struct Report {
        std::uint16_t fromPort = 0;
        bool sender = false;
        std::optional<std::uint32_t> jitter;
    };

    explicit RtpTonePeer(double frequency = 1000, double amplitude = 8000);
    ~RtpTonePeer();
    RtpTonePeer(const RtpTonePeer&) = delete;
    RtpTonePeer& operator=(const RtpTonePeer&) = delete;

    std::uint16_t port() const { return port_; }
    std::uint16_t rtcpPort() const { return static_cast<std::uint16_t>(port_ + 1); }
    // Also sends the tone to this port on 127.0.0.1.
    void answer(std::uint16_t port);

    // Audio packets heard, whatever their codec, and tone packets sent.
    std::uint64_t audioPackets() const { return audio_.load(); }
    std::uint64_t tonePackets() const { return tone_.load(); }
    // Amplitude of `frequency` in the newest `ms` of the PCMU audio heard, as one block: any trace
    // of the tone shows, so this is the measure for silence.
    double heard(double frequency, int ms = 200) const;
    // The median of that amplitude packet by packet over the newest `ms`: the measure for a tone
    // being heard. A long block needs the tone's phase and pitch exact throughout, and a phone
    // keeping its clocks together legitimately stretches its audio by a few parts per thousand or
    // conceals a late packet, which a long block counts as the tone fading.
    double heardSteadily(double frequency, int ms = 600) const;
    // The events heard, one symbol per event whatever its repeats, in order.
    std::string events() const;
    // The RTCP reports heard from a phone's RTCP port, in order.
    std::vector<Report> reportsFrom(std::uint16_t rtcpPort) const;
    // The jitter (timestamp units) of each receiver report sent to a phone's RTCP port, in order.
    std::vector<std::uint32_t> jittersSentTo(std::uint16_t rtcpPort) const;

private:
    using Clock = std::chrono::steady_clock;

    // What the peer knows of one phone's stream, by the phone's SSRC.
    struct Source {
        sockaddr_in rtcp{};
        bool rtcpKnown = false;
        bool started = false;
        std::uint16_t highest = 0;
        std::uint32_t cycles = 0;
        double transit = 0;
        double jitter = 0;
        std::uint32_t lastSr = 0;
        Clock::time_point lastSrAt{};
    };

    void run();
    void take(const std::uint8_t* packet, std::size_t size, const sockaddr_in& from);
    void takeRtcp(const std::uint8_t* packet, std::size_t size, const sockaddr_in& from);
    void noteArrival(std::uint32_t ssrc, std::uint16_t sequence, std::uint32_t timestamp);
    void sendTone(std::uint8_t* packet);
    void sendReports();

    const double frequency_;
    const double amplitude_;
    const Clock::time_point start_ = Clock::now();
    int socket_ = -1;
    int rtcpSocket_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex lock_;
    std::vector<sockaddr_in> phones_;
    std::vector<std::int16_t> received_;
    std::string events_;
    std::vector<std::uint32_t> eventStamps_;
    std::map<std::uint32_t, Source> sources_;
    std::vector<Report> reports_;
    std::map<std::uint16_t, std::vector<std::uint32_t>> jittersSent_;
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
