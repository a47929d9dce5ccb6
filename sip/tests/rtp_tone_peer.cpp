#include "rtp_tone_peer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace kelvane::sip::testing {
namespace {

constexpr std::uint8_t kPcmu = 0;
constexpr std::uint8_t kEventPayload = 101;
constexpr std::size_t kHeader = 12;
constexpr std::size_t kFrame = 160;  // 20 ms at 8 kHz

bool samePhone(const sockaddr_in& a, const sockaddr_in& b) {
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

std::uint32_t word(const std::uint8_t* bytes) {
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
           bytes[3];
}

void putWord(std::uint8_t* bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

}  // namespace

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

RtpTonePeer::RtpTonePeer(double frequency, double amplitude) : frequency_(frequency), amplitude_(amplitude) {
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

RtpTonePeer::~RtpTonePeer() {
    stopping_ = true;
    thread_.join();
    ::close(socket_);
}

void RtpTonePeer::answer(std::uint16_t port) {
    sockaddr_in phone{};
    phone.sin_family = AF_INET;
    phone.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    phone.sin_port = htons(port);
    std::lock_guard<std::mutex> guard(lock_);
    if (std::none_of(phones_.begin(), phones_.end(), [&](const sockaddr_in& known) { return samePhone(known, phone); }))
        phones_.push_back(phone);
}

double RtpTonePeer::heard(double frequency, int ms) const {
    std::lock_guard<std::mutex> guard(lock_);
    const std::size_t count = std::min<std::size_t>(received_.size(), static_cast<std::size_t>(ms) * 8);
    if (count == 0) return 0;
    const double w = 2 * std::numbers::pi * frequency / 8000, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = received_.size() - count; i < received_.size(); ++i) {
        const double s = received_[i] + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return 2 * std::sqrt(std::max(s1 * s1 + s2 * s2 - c * s1 * s2, 0.0)) / static_cast<double>(count);
}

std::string RtpTonePeer::events() const {
    std::lock_guard<std::mutex> guard(lock_);
    return events_;
}

void RtpTonePeer::take(const std::uint8_t* packet, std::size_t size, const sockaddr_in& from) {
    if (size < kHeader || (packet[0] >> 6) != 2) return;
    const std::uint8_t payload = packet[1] & 0x7f;
    if (payload >= 72 && payload <= 76) return;  // RTCP on the same port
    std::lock_guard<std::mutex> guard(lock_);
    if (payload == kEventPayload) {
        if (size < kHeader + 4) return;
        const std::uint32_t stamp = word(packet + 4);
        if (std::find(eventStamps_.begin(), eventStamps_.end(), stamp) != eventStamps_.end()) return;
        eventStamps_.push_back(stamp);
        static constexpr char kSymbols[] = "0123456789*#ABCD";
        const std::uint8_t event = packet[kHeader];
        events_ += event < 16 ? kSymbols[event] : '?';
        return;
    }
    ++audio_;
    if (std::none_of(phones_.begin(), phones_.end(), [&](const sockaddr_in& known) { return samePhone(known, from); }))
        phones_.push_back(from);
    if (payload != kPcmu) return;
    const std::size_t header = kHeader + 4 * static_cast<std::size_t>(packet[0] & 0x0F);
    for (std::size_t i = header; i < size; ++i) received_.push_back(fromMuLaw(packet[i]));
}

void RtpTonePeer::sendTone(std::uint8_t* packet) {
    packet[0] = 0x80;
    packet[1] = kPcmu;
    packet[2] = static_cast<std::uint8_t>(sequence_ >> 8);
    packet[3] = static_cast<std::uint8_t>(sequence_);
    putWord(packet + 4, timestamp_);
    putWord(packet + 8, 0x4B454C56);
    for (std::size_t i = 0; i < kFrame; ++i) {
        packet[kHeader + i] = toMuLaw(static_cast<std::int16_t>(std::lround(amplitude_ * std::sin(phase_))));
        phase_ = std::fmod(phase_ + 2 * std::numbers::pi * frequency_ / 8000, 2 * std::numbers::pi);
    }
    ++sequence_;
    timestamp_ += kFrame;
    std::vector<sockaddr_in> phones;
    {
        std::lock_guard<std::mutex> guard(lock_);
        phones = phones_;
    }
    for (const auto& phone : phones) {
        if (::sendto(socket_, packet, kHeader + kFrame, 0, reinterpret_cast<const sockaddr*>(&phone), sizeof phone) > 0)
            ++tone_;
    }
}

void RtpTonePeer::run() {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    std::uint8_t packet[2048];
    while (!stopping_) {
        pollfd wait{socket_, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        if (::poll(&wait, 1, static_cast<int>(std::max<long>(left, 0))) > 0) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const auto got = ::recvfrom(socket_, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (got > 0) take(packet, static_cast<std::size_t>(got), from);
        }
        if (Clock::now() < next) continue;
        next += std::chrono::milliseconds(20);
        sendTone(packet);
    }
}

}  // namespace kelvane::sip::testing
