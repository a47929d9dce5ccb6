/*
 * Runs a fake far-end media endpoint on a loopback UDP socket with one background thread. The
 * thread waits in poll until its next 20 ms send time. Packets that come first go to heard(),
 * which records DTMF events and learns each audio sender's address. At each send time one PCMU
 * tone frame goes to every known address. phones_, events_ and eventStamps_ are shared with the
 * test thread under lock_, while the packet counters and the stop flag are atomics.
 */
#include "rtp_tone.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace kelvane::sip::testing {
namespace {

constexpr std::uint8_t kEventPayload = 101;
// Each frame holds 160 one-byte PCMU samples, and the RTP timestamp advances by the same 160 per
// frame.
constexpr std::size_t kFrame = 160;  // 20 ms at 8 kHz

// G.711 mu-law of one 16-bit sample.
std::uint8_t muLaw(std::int16_t sample) {
    // The magnitude is clipped to 32635 and biased. The exponent is the position of the highest
    // set bit from bit 14 down to bit 7, and the next four bits are the mantissa; the whole byte
    // is then inverted. For example, sample 0 gives 132, which is exponent 0 and mantissa 0, and
    // so the byte 0xFF.
    constexpr int kBias = 0x84;
    int value = sample;
    const int sign = value < 0 ? 0x80 : 0;
    if (value < 0) value = -value;
    value = std::min(value, 32635) + kBias;
    int exponent = 7;
    for (int mask = 0x4000; (value & mask) == 0 && exponent > 0; mask >>= 1) --exponent;
    const int mantissa = (value >> (exponent + 3)) & 0x0f;
    return static_cast<std::uint8_t>(~(sign | (exponent << 4) | mantissa));
}

// Only the address and port are compared; the family and padding are ignored.
bool samePhone(const sockaddr_in& a, const sockaddr_in& b) {
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

}  // namespace

ToneAnswerer::ToneAnswerer() {
    // Binding to port 0 lets the kernel pick a free loopback port, which getsockname reads back.
    // The thread starts last, so port_ is set before run() can use it.
    socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

ToneAnswerer::~ToneAnswerer() {
    // run() checks the flag once per pass, and poll never waits past the next send time, so join
    // returns within about one frame.
    stopping_ = true;
    thread_.join();
    ::close(socket_);
}

void ToneAnswerer::answer(std::uint16_t port) {
    sockaddr_in phone{};
    phone.sin_family = AF_INET;
    phone.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    phone.sin_port = htons(port);
    std::lock_guard<std::mutex> guard(lock_);
    // A port already known is not added again, so it gets one tone per frame.
    if (std::none_of(phones_.begin(), phones_.end(), [&](const sockaddr_in& known) { return samePhone(known, phone); }))
        phones_.push_back(phone);
}

std::string ToneAnswerer::events() const {
    std::lock_guard<std::mutex> guard(lock_);
    return events_;
}

void ToneAnswerer::heard(const std::uint8_t* packet, std::size_t size, const sockaddr_in& from) {
    // Packets shorter than a fixed RTP header, or whose top two bits are not version 2, are
    // dropped.
    if (size < 12 || (packet[0] >> 6) != 2) return;
    const std::uint8_t payload = packet[1] & 0x7f;
    // With the marker bit masked off, RTCP packet types 200 to 204 read as 72 to 76.
    if (payload >= 72 && payload <= 76) return;  // RTCP on the same port
    std::lock_guard<std::mutex> guard(lock_);
    if (payload == kEventPayload) {
        if (size < 16) return;
        const std::uint32_t stamp = (std::uint32_t(packet[4]) << 24) | (std::uint32_t(packet[5]) << 16) |
                                    (std::uint32_t(packet[6]) << 8) | packet[7];
        // Repeats of one event carry the same timestamp, so only the first adds a symbol. The
        // event code at byte 12, right after the fixed header, maps codes 0 to 15 to a symbol and
        // any other code to '?'.
        if (std::find(eventStamps_.begin(), eventStamps_.end(), stamp) != eventStamps_.end()) return;
        eventStamps_.push_back(stamp);
        static constexpr char kSymbols[] = "0123456789*#ABCD";
        const std::uint8_t event = packet[12];
        events_ += event < 16 ? kSymbols[event] : '?';
        return;
    }
    // A new audio source is added to the send list, so the tone goes back to wherever the phone's
    // RTP came from.
    ++audio_;
    if (std::none_of(phones_.begin(), phones_.end(), [&](const sockaddr_in& known) { return samePhone(known, from); }))
        phones_.push_back(from);
}

void ToneAnswerer::run() {
    std::uint8_t frame[12 + kFrame];
    std::uint16_t sequence = 1;
    std::uint32_t stamp = 0;
    double phase = 0;
    auto next = std::chrono::steady_clock::now();
    while (!stopping_) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
        pollfd poll{socket_, POLLIN, 0};
        // When a packet comes before the send time, it is handled and the loop goes round without
        // sending. The wait is clamped at 0, so a loop that falls behind sends frames back to back
        // while next catches up 20 ms a pass.
        if (::poll(&poll, 1, static_cast<int>(std::max<std::int64_t>(0, wait.count()))) > 0) {
            std::uint8_t packet[2048];
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const auto got = ::recvfrom(socket_, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (got > 0) heard(packet, static_cast<std::size_t>(got), from);
            continue;
        }
        next += std::chrono::milliseconds(20);
        // 0x80 means version 2 with no padding, extension or CSRC. Sequence and timestamp are
        // big-endian, and bytes 8 to 11 are a fixed SSRC.
        frame[0] = 0x80;
        frame[1] = 0;  // PCMU
        frame[2] = std::uint8_t(sequence >> 8);
        frame[3] = std::uint8_t(sequence);
        for (int i = 0; i < 4; ++i) frame[4 + i] = std::uint8_t(stamp >> (24 - 8 * i));
        frame[8] = 0x4b;
        frame[9] = 0x45;
        frame[10] = 0x4c;
        frame[11] = 0x56;
        for (std::size_t i = 0; i < kFrame; ++i) {
            frame[12 + i] = muLaw(static_cast<std::int16_t>(8000 * std::sin(phase)));
            // The phase steps 2π·1000/8000 = π/4 per sample, so a cycle is eight samples at an
            // amplitude of 8000.
            phase += 2 * M_PI * 1000 / 8000;
        }
        ++sequence;
        stamp += kFrame;
        std::vector<sockaddr_in> phones;
        {
            std::lock_guard<std::mutex> guard(lock_);
            // The list is copied under the lock so that sendto runs without holding it.
            phones = phones_;
        }
        for (const auto& phone : phones) {
            // tone_ counts one for each successful send to each phone.
            if (::sendto(socket_, frame, sizeof frame, 0, reinterpret_cast<const sockaddr*>(&phone), sizeof phone) > 0)
                ++tone_;
        }
    }
}

}  // namespace kelvane::sip::testing
