/*
 * Plays the far end's media for tests. A loopback UDP socket on a kernel-chosen port is served by
 * one thread in run(). That thread decodes the PCMU payload of each RTP packet it receives into
 * received_. Once it has heard from the phone, it answers every 20 ms with 160 mu-law samples of a
 * sine tone. heard() reads received_ under lock_ from the test's thread and measures one frequency
 * with a Goertzel filter, while packets_ and stopping_ are atomics shared with that thread.
 */
#include "audio/rtp_tone_peer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace kelvane::sip::testing {

// Worked example: sample 0 becomes 132 after the bias. The loop walks exponent down to 0, mantissa
// (132 >> 3) & 0x0F is 0, and the inverted code is 0xFF, which fromMuLaw maps back to 0.
std::uint8_t toMuLaw(std::int16_t sample) {
    constexpr int kBias = 0x84, kClip = 32635;
    int value = sample;
    const int sign = value < 0 ? 0x80 : 0;
    if (sign != 0) value = -value;
    value = std::min(value, kClip) + kBias;
    int exponent = 7;
    for (int mask = 0x4000; (value & mask) == 0 && exponent > 0; mask >>= 1) --exponent;
    const int mantissa = (value >> (exponent + 3)) & 0x0F;
    return static_cast<std::uint8_t>(~(sign | (exponent << 4) | mantissa));
}

std::int16_t fromMuLaw(std::uint8_t code) {
    code = static_cast<std::uint8_t>(~code);
    const int sign = code & 0x80, exponent = (code >> 4) & 0x07, mantissa = code & 0x0F;
    const int magnitude = (((mantissa << 3) + 0x84) << exponent) - 0x84;
    return static_cast<std::int16_t>(sign != 0 ? -magnitude : magnitude);
}

// The socket is bound and its port read before the thread starts, so run() never sees an unset
// socket.
RtpTonePeer::RtpTonePeer(double frequency, double amplitude) : frequency_(frequency), amplitude_(amplitude) {
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    // Binding to port 0 lets the kernel pick a free port, and getsockname reads back which one.
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

// run() checks stopping_ at least every 20 ms, because poll never waits past the next send time.
// The socket is closed only after the join, so the thread never uses a closed descriptor.
RtpTonePeer::~RtpTonePeer() {
    stopping_ = true;
    thread_.join();
    ::close(socket_);
}

double RtpTonePeer::heard(double frequency, int ms) const {
    std::lock_guard<std::mutex> guard(lock_);
    // At 8 kHz each millisecond is 8 samples, so the default 200 ms looks at the newest 1600
    // samples, or fewer if less has arrived.
    const std::size_t count = std::min<std::size_t>(received_.size(), static_cast<std::size_t>(ms) * 8);
    if (count == 0) return 0;
    // Goertzel filter for the bin at `frequency`. 2*cos(w) is its feedback coefficient.
    const double w = 2 * std::numbers::pi * frequency / 8000, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = received_.size() - count; i < received_.size(); ++i) {
        const double s = received_[i] + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // The squared magnitude is clamped at zero against rounding. Scaling by 2/count turns the
    // magnitude into the sine's amplitude.
    return 2 * std::sqrt(std::max(s1 * s1 + s2 * s2 - c * s1 * s2, 0.0)) / static_cast<double>(count);
}

void RtpTonePeer::run() {
    using Clock = std::chrono::steady_clock;
    sockaddr_in phone{};
    bool known = false;
    std::uint16_t sequence = 1;
    std::uint32_t timestamp = 0;
    double phase = 0;
    auto next = Clock::now();
    std::uint8_t packet[1500];
    while (!stopping_) {
        pollfd wait{socket_, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        // Waits for a packet only until the next 20 ms send is due. A past due time gives a zero
        // timeout.
        if (::poll(&wait, 1, static_cast<int>(std::max<long>(left, 0))) > 0) {
            sockaddr_in from{};
            socklen_t length = sizeof(from);
            const auto got = ::recvfrom(socket_, packet, sizeof(packet), 0, reinterpret_cast<sockaddr*>(&from), &length);
            // Keeps only RTP version 2 with payload type 0, ignoring the marker bit. The reply
            // goes to whoever sent the latest such packet.
            if (got > 12 && (packet[0] >> 6) == 2 && (packet[1] & 0x7F) == 0) {
                phone = from;
                known = true;
                // Skips the fixed 12-byte header plus 4 bytes per CSRC counted in the low nibble
                // of the first byte.
                const std::size_t header = 12 + 4 * static_cast<std::size_t>(packet[0] & 0x0F);
                std::lock_guard<std::mutex> guard(lock_);
                for (auto i = header; i < static_cast<std::size_t>(got); ++i) received_.push_back(fromMuLaw(packet[i]));
                ++packets_;
            }
        }
        if (Clock::now() < next) continue;
        // Advancing by a fixed step rather than from now keeps the cadence. After a stall, packets
        // go out back to back until the schedule is met.
        next += std::chrono::milliseconds(20);
        // Before any packet from the phone there is nowhere to send, but the schedule still
        // advances.
        if (!known) continue;
        packet[0] = 0x80;
        packet[1] = 0;
        packet[2] = static_cast<std::uint8_t>(sequence >> 8);
        packet[3] = static_cast<std::uint8_t>(sequence);
        for (int i = 0; i < 4; ++i) packet[4 + i] = static_cast<std::uint8_t>(timestamp >> (24 - 8 * i));
        // A fixed SSRC, written big-endian like the timestamp.
        for (int i = 0; i < 4; ++i) packet[8 + i] = static_cast<std::uint8_t>(0x4B454C56 >> (24 - 8 * i));
        for (int i = 0; i < 160; ++i) {
            packet[12 + i] = toMuLaw(static_cast<std::int16_t>(std::lround(amplitude_ * std::sin(phase))));
            phase = std::fmod(phase + 2 * std::numbers::pi * frequency_ / 8000, 2 * std::numbers::pi);
        }
        ::sendto(socket_, packet, 172, 0, reinterpret_cast<sockaddr*>(&phone), sizeof(phone));
        ++sequence;
        timestamp += 160;
    }
}

}  // namespace kelvane::sip::testing
