/*
 * A test far end for RTP media: one background thread polls an RTP socket and an RTCP socket on
 * the next port. On a staggered schedule it sends a 20 ms PCMU tone frame to every known phone,
 * and once a second it sends each phone an RTCP receiver report followed by an SDES. Incoming RTP
 * goes through take, which hands rtcp-mux packets to takeRtcp, collects DTMF events, notes each
 * arrival per SSRC for jitter and extended sequence, and decodes PCMU into received_. The test
 * thread reads results through heard, heardSteadily, events, reportsFrom and jittersSentTo, under
 * lock_; the packet counters are atomics instead. The constructor starts the thread and the
 * destructor stops and joins it before closing the sockets.
 */
#include "rtp_tone_peer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <numbers>

namespace kelvane::sip::testing {
namespace {

// RTP/AVP static payload type 0 is PCMU.
constexpr std::uint8_t kPcmu = 0;
constexpr std::uint8_t kEventPayload = 101;
// Fixed RTP header without CSRCs.
constexpr std::size_t kHeader = 12;
constexpr std::size_t kFrame = 160;  // 20 ms at 8 kHz
// Stamped on every tone packet and used as the sender SSRC of every report and SDES this peer
// sends.
constexpr std::uint32_t kOwnSsrc = 0x4B454C56;
// RTCP packet types from RFC 3550.
constexpr std::uint8_t kSenderReport = 200, kReceiverReport = 201, kSourceDescription = 202;
constexpr char kCname[] = "tone@127.0.0.1";
// How late each packet leaves, in turn: spans more than a 10 ms media tick, so a phone that times
// arrivals by its tick still sees them wander whatever its phase.
constexpr int kLateMs[] = {0, 3, 6, 9, 12};

// Only address and port are compared, so an entry built by answer matches one filled in by
// recvfrom.
bool samePhone(const sockaddr_in& a, const sockaddr_in& b) {
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

// Big-endian read; the caller must have checked that four bytes are there.
std::uint32_t word(const std::uint8_t* bytes) {
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
           bytes[3];
}

void putWord(std::uint8_t* bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Port 0 lets the kernel choose. Returns -1 if either socket creation or bind fails, closing the
// descriptor in the second case.
int boundSocket(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// Goertzel: the amplitude of one frequency in a block of 8 kHz samples.
double amplitudeOf(const std::int16_t* samples, std::size_t count, double frequency) {
    if (count == 0) return 0;
    // Radians per sample at 8 kHz: 1000 Hz gives w = pi/4 and c = 2cos(pi/4), about 1.414.
    const double w = 2 * std::numbers::pi * frequency / 8000, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double s = samples[i] + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // The power term can come out slightly negative from rounding, hence the max. A steady sine of
    // amplitude A at the tested frequency gives a magnitude near A*N/2, so dividing by N and
    // doubling returns about A.
    return 2 * std::sqrt(std::max(s1 * s1 + s2 * s2 - c * s1 * s2, 0.0)) / static_cast<double>(count);
}

}  // namespace

// Bias 0x84 plus clip 32635 keeps the biased value within 15 bits. Example: 1000 becomes 1132,
// whose top set bit (1024) stops the search at exponent 3. The mantissa is (1132 >> 6) & 15 = 1,
// and the code is ~0x31 = 0xCE.
std::uint8_t toMuLaw(std::int16_t sample) {
    constexpr int kBias = 0x84, kClip = 32635;
    int value = sample;
    const int sign = value < 0 ? 0x80 : 0;
    // value is an int, so negating -32768 cannot overflow; the clip below caps it.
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
    // Inverse of toMuLaw. Continuing the example, 0xCE has exponent 3 and mantissa 1, so it
    // decodes to ((8 + 132) << 3) - 132 = 988.
    const int magnitude = (((mantissa << 3) + 0x84) << exponent) - 0x84;
    return static_cast<std::int16_t>(sign != 0 ? -magnitude : magnitude);
}

// Each attempt closes the previous socket and binds a fresh one to a kernel-chosen port. The
// search stops only once that port is even and port + 1 also binds.
RtpTonePeer::RtpTonePeer(double frequency, double amplitude) : frequency_(frequency), amplitude_(amplitude) {
    // RTP on an even port and RTCP on the next: where a phone sends RTCP when the SDP has no "a=rtcp".
    for (int attempt = 0; attempt < 64 && rtcpSocket_ < 0; ++attempt) {
        if (socket_ >= 0) ::close(socket_);
        socket_ = boundSocket(0);
        if (socket_ < 0) continue;
        sockaddr_in address{};
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        // The bind used port 0, so getsockname is the only way to learn which port was chosen.
        port_ = ntohs(address.sin_port);
        // The bound of 65535 keeps port_ + 1 within 16 bits.
        if (port_ % 2 == 0 && port_ < 65535) rtcpSocket_ = boundSocket(static_cast<std::uint16_t>(port_ + 1));
    }
    // Started last, since run polls both sockets from its first turn.
    thread_ = std::thread([this] { run(); });
}

RtpTonePeer::~RtpTonePeer() {
    // Each poll waits no longer than the next tone frame, so the thread sees this flag within a
    // few tens of milliseconds.
    stopping_ = true;
    // Joining before closing means the thread never polls or sends on a closed descriptor.
    thread_.join();
    ::close(socket_);
    if (rtcpSocket_ >= 0) ::close(rtcpSocket_);
}

void RtpTonePeer::answer(std::uint16_t port) {
    sockaddr_in phone{};
    phone.sin_family = AF_INET;
    phone.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    phone.sin_port = htons(port);
    std::lock_guard<std::mutex> guard(lock_);
    // Repeated calls for the same port add nothing, so each phone gets one copy of every tone
    // packet.
    if (std::none_of(phones_.begin(), phones_.end(), [&](const sockaddr_in& known) { return samePhone(known, phone); }))
        phones_.push_back(phone);
}

double RtpTonePeer::heard(double frequency, int ms) const {
    std::lock_guard<std::mutex> guard(lock_);
    // 8 samples per millisecond: 200 ms is the newest 1600 samples, or fewer if less has arrived.
    // With nothing received, count is 0 and the result is 0.
    const std::size_t count = std::min<std::size_t>(received_.size(), static_cast<std::size_t>(ms) * 8);
    return amplitudeOf(received_.data() + (received_.size() - count), count, frequency);
}

double RtpTonePeer::heardSteadily(double frequency, int ms) const {
    std::lock_guard<std::mutex> guard(lock_);
    const std::size_t count = std::min<std::size_t>(received_.size(), static_cast<std::size_t>(ms) * 8);
    std::vector<double> amplitudes;
    // Walks back from the newest sample in 160-sample frames, keeping each frame that lies wholly
    // within the newest count samples. For 600 ms that is 4800 samples, giving up to 30 frames;
    // fewer than 160 samples give none.
    for (std::size_t end = received_.size(); end >= kFrame && received_.size() - end + kFrame <= count; end -= kFrame)
        amplitudes.push_back(amplitudeOf(received_.data() + (end - kFrame), kFrame, frequency));
    if (amplitudes.empty()) return 0;
    // For an even count this takes the upper middle, for example index 15 of 30.
    const auto middle = amplitudes.begin() + static_cast<std::ptrdiff_t>(amplitudes.size() / 2);
    std::nth_element(amplitudes.begin(), middle, amplitudes.end());
    return *middle;
}

std::string RtpTonePeer::events() const {
    std::lock_guard<std::mutex> guard(lock_);
    return events_;
}

void RtpTonePeer::take(const std::uint8_t* packet, std::size_t size, const sockaddr_in& from) {
    // Anything shorter than a header, or not RTP version 2, is dropped.
    if (size < kHeader || (packet[0] >> 6) != 2) return;
    const std::uint8_t payload = packet[1] & 0x7f;
    // With the marker bit masked off, RTCP types 200 to 204 read as 72 to 76 (200 & 0x7f = 72).
    if (payload >= 72 && payload <= 76) {  // RTCP on the RTP port (rtcp-mux)
        takeRtcp(packet, size, from);
        return;
    }
    std::lock_guard<std::mutex> guard(lock_);
    if (payload == kEventPayload) {
        if (size < kHeader + 4) return;
        const std::uint32_t stamp = word(packet + 4);
        // Every packet of one RFC 4733 event carries the same timestamp, so repeats and end
        // packets add no second symbol.
        if (std::find(eventStamps_.begin(), eventStamps_.end(), stamp) != eventStamps_.end()) return;
        eventStamps_.push_back(stamp);
        static constexpr char kSymbols[] = "0123456789*#ABCD";
        const std::uint8_t event = packet[kHeader];
        // The event code is read right after the fixed header, which assumes no CSRCs. Codes 0 to
        // 15 map to symbols and anything else becomes '?'.
        events_ += event < 16 ? kSymbols[event] : '?';
        return;
    }
    // Counted before the codec check, so every non-event payload counts as audio.
    ++audio_;
    // SSRC from bytes 8 to 11, sequence from bytes 2 and 3, timestamp from bytes 4 to 7.
    noteArrival(word(packet + 8), static_cast<std::uint16_t>(packet[2] << 8 | packet[3]), word(packet + 4));
    if (std::none_of(phones_.begin(), phones_.end(), [&](const sockaddr_in& known) { return samePhone(known, from); }))
        phones_.push_back(from);
    if (payload != kPcmu) return;
    // The CSRC count sits in the low four bits: a count of 2 puts the payload after 20 bytes. If
    // that exceeds size, nothing is decoded.
    const std::size_t header = kHeader + 4 * static_cast<std::size_t>(packet[0] & 0x0F);
    for (std::size_t i = header; i < size; ++i) received_.push_back(fromMuLaw(packet[i]));
}

// RFC 3550, A.8: the jitter is the running mean of how much the transit time changed, in timestamp
// units; A.1: the highest sequence number extended by its wraps.
void RtpTonePeer::noteArrival(std::uint32_t ssrc, std::uint16_t sequence, std::uint32_t timestamp) {
    // Seconds since start_ converted to 8 kHz timestamp units: 0.5 s becomes 4000.
    const double arrival = std::chrono::duration<double>(Clock::now() - start_).count() * 8000;
    // operator[] creates the Source on the first packet of a new SSRC.
    Source& source = sources_[ssrc];
    const double transit = arrival - static_cast<double>(timestamp);
    if (!source.started) {
        source.started = true;
        source.highest = sequence;
    } else {
        // Transit differences stay small, so the timestamp's wrap is taken out by a signed difference.
        double change = transit - source.transit;
        // Subtracts the nearest multiple of 2^32. A wrap that makes the change -4294967290 rounds
        // to -1 multiple, leaving 6.
        change -= std::round(change / 4294967296.0) * 4294967296.0;
        // J += (|D| - J) / 16, as RFC 3550 gives it.
        source.jitter += (std::abs(change) - source.jitter) / 16;
        // A positive 16-bit difference means newer, even across the wrap. With highest 65535 and
        // sequence 2, the difference is 3, and 2 < 65535 counts one more cycle. Older or repeated
        // packets leave highest alone.
        if (static_cast<std::int16_t>(sequence - source.highest) > 0) {
            if (sequence < source.highest) ++source.cycles;
            source.highest = sequence;
        }
    }
    source.transit = transit;
}

void RtpTonePeer::takeRtcp(const std::uint8_t* packet, std::size_t size, const sockaddr_in& from) {
    std::lock_guard<std::mutex> guard(lock_);
    // Walks a compound packet part by part. Eight bytes are needed for the header and sender SSRC
    // that are read below.
    for (std::size_t at = 0; at + 8 <= size;) {
        const std::uint8_t* part = packet + at;
        // The length field counts 32-bit words minus one, so a field of 7 means 32 bytes.
        const std::size_t length = 4 * ((std::size_t(part[2]) << 8 | part[3]) + 1);
        // A bad version or a part running past the datagram ends the walk, dropping the rest.
        if ((part[0] >> 6) != 2 || at + length > size) return;
        const std::uint8_t type = part[1];
        const int blocks = part[0] & 0x1f;
        if (type == kSenderReport || type == kReceiverReport) {
            Report report{ntohs(from.sin_port), type == kSenderReport, std::nullopt};
            // The first report block follows the 28-byte SR (header, SSRC and 20 bytes of sender
            // info) or the 8-byte RR. The block's jitter is at offset 12 within it.
            const std::size_t first = type == kSenderReport ? 28 : 8;
            if (blocks > 0 && first + 24 <= length) report.jitter = word(part + first + 12);
            reports_.push_back(report);
            // Created here if RTCP arrives before any RTP. started then stays false, so
            // sendReports skips it until media arrives.
            Source& source = sources_[word(part + 4)];
            // Under rtcp-mux this is the phone's RTP address, so reports go back there.
            source.rtcp = from;
            source.rtcpKnown = true;
            if (type == kSenderReport && length >= 28) {
                // The NTP timestamp fills bytes 8 to 15, so bytes 10 to 13 are the LSR value that
                // RFC 3550 echoes back.
                source.lastSr = word(part + 10);  // the middle 32 bits of its NTP time
                source.lastSrAt = Clock::now();
            }
        }
        at += length;
    }
}

// A receiver report with one block and the SDES with our CNAME, to each phone whose RTCP was heard.
void RtpTonePeer::sendReports() {
    // Packets are built under the lock and sent after it is released, so sendto never runs while
    // holding lock_.
    std::vector<std::pair<sockaddr_in, std::vector<std::uint8_t>>> outgoing;
    {
        std::lock_guard<std::mutex> guard(lock_);
        const auto now = Clock::now();
        for (const auto& [ssrc, source] : sources_) {
            if (!source.rtcpKnown || !source.started) continue;
            // A 32-byte RR (header, SSRC and one 24-byte block), then a 28-byte SDES. The SDES
            // chunk holds the SSRC, a 16-byte CNAME item and 4 zero bytes that end and pad it.
            std::vector<std::uint8_t> out(32 + 4 + 24, 0);
            // 0x81: version 2 with a count of one report block, and for the SDES below one chunk.
            out[0] = 0x81;
            out[1] = kReceiverReport;
            out[3] = 7;
            putWord(out.data() + 4, kOwnSsrc);
            // The block's fraction lost and cumulative lost stay zero.
            putWord(out.data() + 8, ssrc);
            // Extended highest sequence: cycles 1 with highest 3 gives 65539.
            putWord(out.data() + 16, source.cycles << 16 | source.highest);
            // Truncated to whole timestamp units; the same value is what jittersSentTo returns.
            const auto jitter = static_cast<std::uint32_t>(source.jitter);
            putWord(out.data() + 20, jitter);
            // Without a sender report, LSR and DLSR stay zero. DLSR counts 1/65536 s, so 0.25 s
            // becomes 16384.
            if (source.lastSr != 0) {
                const double delay = std::chrono::duration<double>(now - source.lastSrAt).count();
                putWord(out.data() + 24, source.lastSr);
                putWord(out.data() + 28, static_cast<std::uint32_t>(delay * 65536));
            }
            std::uint8_t* sdes = out.data() + 32;
            sdes[0] = 0x81;
            sdes[1] = kSourceDescription;
            sdes[3] = 6;
            putWord(sdes + 4, kOwnSsrc);
            sdes[8] = 1;  // CNAME
            sdes[9] = sizeof kCname - 1;
            std::copy(kCname, kCname + sizeof kCname - 1, sdes + 10);  // then zeros: the end item
            // Recorded whether or not the sendto below succeeds.
            jittersSent_[ntohs(source.rtcp.sin_port)].push_back(jitter);
            outgoing.emplace_back(source.rtcp, std::move(out));
        }
    }
    for (const auto& [to, out] : outgoing)
        ::sendto(rtcpSocket_, out.data(), out.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

std::vector<RtpTonePeer::Report> RtpTonePeer::reportsFrom(std::uint16_t rtcpPort) const {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<Report> found;
    for (const auto& report : reports_) {
        if (report.fromPort == rtcpPort) found.push_back(report);
    }
    return found;
}

std::vector<std::uint32_t> RtpTonePeer::jittersSentTo(std::uint16_t rtcpPort) const {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = jittersSent_.find(rtcpPort);
    // Returns a copy, or an empty vector for a port never reported to.
    return found == jittersSent_.end() ? std::vector<std::uint32_t>() : found->second;
}

void RtpTonePeer::sendTone(std::uint8_t* packet) {
    // Version 2, no padding, no extension, no CSRCs and no marker.
    packet[0] = 0x80;
    packet[1] = kPcmu;
    packet[2] = static_cast<std::uint8_t>(sequence_ >> 8);
    packet[3] = static_cast<std::uint8_t>(sequence_);
    putWord(packet + 4, timestamp_);
    putWord(packet + 8, kOwnSsrc);
    for (std::size_t i = 0; i < kFrame; ++i) {
        // With the default amplitude of 8000, samples lie within plus or minus 8000 before mu-law
        // encoding.
        packet[kHeader + i] = toMuLaw(static_cast<std::int16_t>(std::lround(amplitude_ * std::sin(phase_))));
        // Keeping phase in [0, 2pi) stops it growing without bound, so the sine stays continuous
        // and precise across packets.
        phase_ = std::fmod(phase_ + 2 * std::numbers::pi * frequency_ / 8000, 2 * std::numbers::pi);
    }
    ++sequence_;
    // The timestamp advances a fixed 160 per packet however late the packet actually leaves. That
    // timing spread is what the phone's jitter measure sees.
    timestamp_ += kFrame;
    std::vector<sockaddr_in> phones;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // The list is copied under the lock so the sends happen without it.
        phones = phones_;
    }
    for (const auto& phone : phones) {
        if (::sendto(socket_, packet, kHeader + kFrame, 0, reinterpret_cast<const sockaddr*>(&phone), sizeof phone) > 0)
            ++tone_;
    }
}

void RtpTonePeer::run() {
    // next is the nominal send time of the next frame. It advances a fixed 20 ms, so the added
    // lateness never accumulates.
    auto next = Clock::now();
    auto nextReport = next + std::chrono::seconds(1);
    std::uint8_t packet[2048];
    while (!stopping_) {
        // The lateness cycles with the sequence: sequence_ starts at 1, so the first frame leaves
        // 3 ms late and the fifth on time.
        const auto due = next + std::chrono::milliseconds(kLateMs[sequence_ % std::size(kLateMs)]);
        const auto wake = std::min(due, nextReport);
        // Rounded up, so the wait never spins on a remainder under a millisecond.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now()).count();
        pollfd waits[2] = {{socket_, POLLIN, 0}, {rtcpSocket_, POLLIN, 0}};
        // A negative timeout would make poll wait forever, hence the clamp at zero.
        if (::poll(waits, 2, static_cast<int>(std::max<long>(left, 0))) > 0) {
            for (const auto& wait : waits) {
                if ((wait.revents & POLLIN) == 0) continue;
                sockaddr_in from{};
                socklen_t length = sizeof from;
                const auto got = ::recvfrom(wait.fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), &length);
                if (got <= 0) continue;
                // The RTP socket goes through take, which may still divert rtcp-mux packets; the
                // RTCP socket goes straight to takeRtcp.
                if (wait.fd == socket_) take(packet, static_cast<std::size_t>(got), from);
                else takeRtcp(packet, static_cast<std::size_t>(got), from);
            }
        }
        const auto now = Clock::now();
        if (now >= nextReport) {
            // Stepped from its previous value rather than from now, so reports stay on a
            // one-second grid.
            nextReport += std::chrono::seconds(1);
            sendReports();
        }
        // Wakes for packets or reports before the frame is due go back to waiting.
        if (now < due) continue;
        // If the thread fell behind, next stays in the past and frames go out back to back, with
        // zero-length polls, until it catches up.
        next += std::chrono::milliseconds(20);
        sendTone(packet);
    }
}

}  // namespace kelvane::sip::testing
