/*
 * Builds one call's media reading from the stack's audio statistics and current call params, plus
 * the audio addresses parsed from the two SDP bodies handed in. Packet counts are clamped into 32
 * bits, byte counts lose their RTP headers, and jitter and round trip become microseconds through
 * `microsecondsOf`.
 */
#include "media/media_reading.h"

#include <ortp/rtp.h>

#include <algorithm>
#include <limits>

#include "calls/call_stage.h"
#include "media/media_stats.h"
#include "media/sdp_addresses.h"

namespace kelvane::sip {
namespace {

// The stack counts bytes with each packet's 12-byte RTP header, both ways.
constexpr std::uint64_t kRtpHeader = 12;

std::uint64_t payloadBytes(std::uint64_t bytes, std::uint64_t packets) {
    const std::uint64_t headers = packets * kRtpHeader;
    // Guards against going below zero: 10 packets and 100 bytes give 0 payload bytes, since the
    // 120 header bytes exceed them, while 10 packets and 1,000 bytes give 880.
    return bytes > headers ? bytes - headers : 0;
}

std::uint32_t count32(std::uint64_t value) {
    // Saturates at the 32-bit maximum rather than wrapping.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(value, std::numeric_limits<std::uint32_t>::max()));
}

std::uint32_t count32(std::int64_t value) {
    // Negative counts read as 0.
    return value <= 0 ? 0 : count32(static_cast<std::uint64_t>(value));
}

}  // namespace

std::optional<core::CallMediaStats> readMediaOf(LinphoneCall* call, std::string_view localSdp,
                                                std::string_view remoteSdp) {
    if (call == nullptr || !hasReadableAudio(linphone_call_get_state(call))) return std::nullopt;
    LinphoneCallStats* stats = linphone_call_get_audio_stats(call);
    if (stats == nullptr) return std::nullopt;
    core::CallMediaStats reading;
    if (const rtp_stats_t* rtp = linphone_call_stats_get_rtp_stats(stats)) {
        reading.sentPackets = count32(rtp->packet_sent);
        reading.sentBytes = payloadBytes(rtp->sent, rtp->packet_sent);
        reading.receivedPackets = count32(rtp->packet_recv);
        reading.receivedBytes = payloadBytes(rtp->hw_recv, rtp->packet_recv);
        reading.receivedLost = count32(rtp->cum_packet_loss);
        reading.receivedDiscarded = count32(rtp->discarded);
    }
    // The far end's report on our stream, and ours on its stream.
    reading.sentJitterUs = microsecondsOf(linphone_call_stats_get_receiver_interarrival_jitter(stats));
    reading.receivedJitterUs = microsecondsOf(linphone_call_stats_get_sender_interarrival_jitter(stats));
    reading.roundTripUs = microsecondsOf(linphone_call_stats_get_round_trip_delay(stats));
    // The stats object is released once its numbers are copied out; nothing below reads it.
    linphone_call_stats_unref(stats);

    if (const LinphoneCallParams* current = linphone_call_get_current_params(call)) {
        // The stack makes a new payload type object for every asking, and the asker owns it.
        if (LinphonePayloadType* type = linphone_call_params_get_used_audio_payload_type(current)) {
            if (const char* mime = linphone_payload_type_get_mime_type(type)) reading.codec = mime;
            // A negative clock rate or payload number from the stack reads as 0.
            reading.clockRate = static_cast<std::uint32_t>(std::max(0, linphone_payload_type_get_clock_rate(type)));
            const auto number = static_cast<std::uint32_t>(std::max(0, linphone_payload_type_get_number(type)));
            // One payload number fills both directions, as the call params give a single used
            // audio type.
            reading.sentPayload = number;
            reading.receivedPayload = number;
            linphone_payload_type_unref(type);
        }
        reading.encrypted = linphone_call_params_get_media_encryption(current) != LinphoneMediaEncryptionNone;
    }
    // Addresses come only from the SDP text passed in, not from the stack.
    reading.localAddress = audioAddressIn(localSdp);
    reading.remoteAddress = audioAddressIn(remoteSdp);
    return reading;
}

}  // namespace kelvane::sip
