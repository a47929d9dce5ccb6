// The pure rules of call media: the glare retry's waits, the RTP address in an SDP body, the codec
// order handed to the stack, the DTMF symbols and the statistics table.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "media/codec_order.h"
#include "media/dtmf.h"
#include "media/hold_retry.h"
#include "media/media_stats.h"
#include "media/sdp_addresses.h"

namespace kelvane::sip {
namespace {

using std::chrono::milliseconds;

// The second addend in each expected wait is the growth of (attempt − 1) × 500 ms, and the first
// is the hash-derived base.
TEST(HoldRetry, WaitsFollowTheHashOfTheCallAndAttempt) {
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1a64("call-1:1"), 0xc35e865dae384dc2ULL);
    // 2100 + hash % 1900 for a call placed here, hash % 2000 for one that came in; 500 ms more per attempt.
    EXPECT_EQ(holdRetryDelay("call-1", 1, true), milliseconds(2902));
    // Attempt 2 of call-1 has a base of 3591, which is 2100 + 1491 and so inside the placed-call
    // range, plus one 500 ms step.
    EXPECT_EQ(holdRetryDelay("call-1", 2, true), milliseconds(3591 + 500));
    // An incoming call has no 2100 ms floor, so at attempt 1 the whole 1669 ms is the hash
    // remainder.
    EXPECT_EQ(holdRetryDelay("in-1", 1, false), milliseconds(1669));
    // Attempt 4 adds three steps, 1500 ms, to a base of 614.
    EXPECT_EQ(holdRetryDelay("in-1", 4, false), milliseconds(614 + 1500));
    // Repeating the same inputs must repeat the same wait.
    EXPECT_EQ(holdRetryDelay("in-1", 4, false), holdRetryDelay("in-1", 4, false));
}

// Over 300 ids and attempts 1 to 4, removing the growth leaves the base. For a placed call the
// base lies in [2100, 4000), and for one that came in it lies below 2000, so for every sampled id
// and attempt the placing side waits longer.
TEST(HoldRetry, PlacedCallsWaitLongerThanTheOtherEnd) {
    for (int n = 0; n < 300; ++n) {
        const std::string id = "call-" + std::to_string(n);
        for (std::uint32_t attempt = 1; attempt <= 4; ++attempt) {
            // attempt starts at 1, so the unsigned (attempt − 1) is 0 on the first pass and never
            // wraps.
            const auto growth = milliseconds((attempt - 1) * 500);
            const auto ours = holdRetryDelay(id, attempt, true) - growth;
            const auto theirs = holdRetryDelay(id, attempt, false) - growth;
            EXPECT_GE(ours, milliseconds(2100));
            EXPECT_LT(ours, milliseconds(4000));
            EXPECT_LT(theirs, milliseconds(2000));
        }
    }
}

// answerGlare advances retries through its second argument. The first four glares give attempts 2
// to 5; the fifth gives attempt 0, which the loop turns into the give-up sentence while retries
// stays at 4.
TEST(HoldRetry, FourRetriesThenTheWarning) {
    std::uint32_t retries = 0;
    std::vector<std::string> said;
    for (int glare = 0; glare < 5; ++glare) {
        const GlareAnswer answer = answerGlare("call-1", retries, true);
        said.push_back(answer.attempt == 0 ? gaveUpSentence(retries) : retryingSentence(answer));
    }
    // The first two waits equal holdRetryDelay for attempts 1 and 2 of call-1: 2902 and 3591 + 500
    // = 4091 ms. The announced attempt number is one higher because the first hold counts as
    // attempt 1. The middle two sentences are compared only to themselves.
    EXPECT_EQ(said, (std::vector<std::string>{
                        "the far end was busy with an INVITE; retrying the hold in 2902ms (attempt 2 of 5)",
                        "the far end was busy with an INVITE; retrying the hold in 4091ms (attempt 3 of 5)",
                        said[2], said[3], "gave up holding it after 4 attempts; the far end stayed busy"}));
    EXPECT_NE(said[3].find("(attempt 5 of 5)"), std::string::npos);
    EXPECT_EQ(retries, 4u);
}

// The first audio m= line decides. Its port is paired with the c= line inside its own section, or
// else with the session's c= line. IPv6 addresses are bracketed and a multicast /TTL suffix is
// dropped. An empty result means there is no usable audio address.
TEST(SdpAddresses, TheAudioStreamsAddressAndPort) {
    struct Case {
        const char* sdp;
        const char* address;
    };
    // Both CRLF and bare LF line endings are read. Port 0, a port above 65535 and an empty body
    // all give the empty string.
    const Case cases[] = {
        {"v=0\r\no=- 1 1 IN IP4 10.0.0.9\r\ns=-\r\nc=IN IP4 192.0.2.1\r\nt=0 0\r\nm=audio 40000 RTP/AVP 0\r\n",
         "192.0.2.1:40000"},
        // The stream's own c= wins over the session's; other streams' lines are not its.
        {"v=0\nc=IN IP4 192.0.2.1\nm=video 5000 RTP/AVP 96\nc=IN IP4 198.51.100.7\nm=audio 7000 RTP/AVP 0\n"
         "c=IN IP4 203.0.113.5\nm=audio 9000 RTP/AVP 8\nc=IN IP4 10.1.1.1\n",
         "203.0.113.5:7000"},
        {"v=0\nc=IN IP6 2001:db8::1\nm=audio 6000 RTP/AVP 0\n", "[2001:db8::1]:6000"},
        {"v=0\nc=IN IP4 233.252.0.1/127\nm=audio 6000 RTP/AVP 0\n", "233.252.0.1:6000"},
        {"v=0\nc=IN IP4 192.0.2.1\nm=audio 0 RTP/AVP 0\n", ""},       // a refused stream
        {"v=0\nc=IN IP4 192.0.2.1\nm=video 5000 RTP/AVP 96\n", ""},  // no audio
        {"v=0\nm=audio 6000 RTP/AVP 0\n", ""},                       // no address
        {"v=0\nc=IN IP4 192.0.2.1\nm=audio 99999 RTP/AVP 0\n", ""},
        {"", ""},
    };
    for (const auto& one : cases) EXPECT_EQ(audioAddressIn(one.sdp), one.address) << one.sdp;
}

// Traced: PCMA and PCMU are named and enabled, so they lead in the choices' order. speex and G722
// are not named, so they follow in the stack's order with the stack's own flags. opus is named
// disabled and goes last. nope is absent from the stack and lands in unknown, and the repeated
// PCMA entry is ignored.
TEST(CodecOrder, EnabledChoicesFirstThenTheUnnamedThenTheDisabled) {
    const std::vector<StackCodec> stack = {
        {"opus/48000/2", true}, {"speex/16000/1", false}, {"PCMU/8000/1", true}, {"PCMA/8000/1", true},
        {"G722/8000/1", true},
    };
    const std::vector<core::CodecChoice> choices = {
        {"PCMA/8000/1", true}, {"nope/8000/1", true}, {"opus/48000/2", false},
        {"PCMU/8000/1", true}, {"PCMA/8000/1", false},  // a second mention does not count
    };
    const CodecOrder order = orderCodecs(stack, choices);
    EXPECT_EQ(order.order, (std::vector<StackCodec>{{"PCMA/8000/1", true},
                                                    {"PCMU/8000/1", true},
                                                    {"speex/16000/1", false},
                                                    {"G722/8000/1", true},
                                                    {"opus/48000/2", false}}));
    EXPECT_EQ(order.unknown, std::vector<std::string>{"nope/8000/1"});
    // offered lists only the codecs a choice enabled, so G722, still enabled from the stack, is
    // not named.
    EXPECT_EQ(offeringSentence(order.offered), "offering PCMA/8000/1, PCMU/8000/1");

    const std::vector<core::CodecChoice> none = {{"PCMU/8000/1", false}};
    // A single disabled choice leaves nothing offered.
    EXPECT_EQ(offeringSentence(orderCodecs(stack, none).offered), "offering nothing");
    // With no choices the stack's list comes back unchanged.
    EXPECT_EQ(orderCodecs(stack, {}).order, stack);
}

// Every char value is tried in ascending order. The result shows lowercase a to d accepted and
// returned as uppercase, and no symbol produced for anything outside 0–9, *, # and A–D in either
// case.
TEST(Dtmf, OnlyTheSixteenSymbols) {
    std::string sent;
    for (int c = 0; c < 256; ++c) {
        if (const auto symbol = dtmfSymbol(static_cast<char>(c))) sent += *symbol;
    }
    EXPECT_EQ(sent, "#*0123456789ABCDABCD");
}

// Seconds are scaled to microseconds, so 1.5 s gives 1 500 000. Negative and NaN inputs give 0,
// and values too large for int32 clamp to its maximum.
TEST(MediaStats, SecondsBecomeWholeMicroseconds) {
    EXPECT_EQ(microsecondsOf(0.0205f), 20500);
    EXPECT_EQ(microsecondsOf(1.5f), 1500000);
    EXPECT_EQ(microsecondsOf(-0.01f), 0);
    EXPECT_EQ(microsecondsOf(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(microsecondsOf(1e9f), std::numeric_limits<std::int32_t>::max());
}

// store and replace keep a running maximum for each call id. A call left out of replace, or stored
// as nullopt, is dropped together with its maxima.
TEST(MediaStats, MaximaRunAcrossReadingsUntilTheCallGoes) {
    MediaStatsTable table;
    EXPECT_FALSE(table.get("call-1"));
    core::CallMediaStats reading;
    reading.receivedJitterUs = 300;
    reading.sentJitterUs = 50;
    reading.roundTripUs = 9000;
    table.store("call-1", reading);
    reading.receivedJitterUs = 100;
    reading.roundTripUs = 12000;
    // call-1's current values become the new reading. Its received-jitter maximum stays at 300 µs,
    // its round-trip maximum rises to 12000 µs, and its sent-jitter maximum stays at 50 µs. call-2
    // is new, so its maxima equal this one reading.
    table.replace({{"call-1", reading}, {"call-2", reading}});
    auto kept = table.get("call-1");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->receivedJitterUs, 100);
    EXPECT_EQ(kept->receivedJitterMaxUs, 300);
    EXPECT_EQ(kept->sentJitterMaxUs, 50);
    EXPECT_EQ(kept->roundTripMaxUs, 12000);
    EXPECT_EQ(table.get("call-2")->receivedJitterMaxUs, 100);

    table.replace({{"call-2", reading}});  // call-1 has no reading any more
    EXPECT_FALSE(table.get("call-1"));
    table.store("call-2", std::nullopt);
    EXPECT_FALSE(table.get("call-2"));
    table.store("call-1", reading);
    EXPECT_EQ(table.get("call-1")->receivedJitterMaxUs, 100);  // a new call starts its own maxima
}

}  // namespace
}  // namespace kelvane::sip
