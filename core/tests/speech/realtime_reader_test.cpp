/*
 * Drives a RealtimeReader that takes clocked samples out of a RealtimeRing and passes them to a
 * recording fake session. Each send carries a session time worked out from the ring clock and the
 * reader's rate. The tests cover stamping, reporting losses, resampling 16 kHz down to 8 kHz,
 * holding and padding fixed-length chunks, filling silence and a session that refuses. Each test
 * writes to the ring before pumping, because pump only forwards what the ring already holds.
 */
#include "kelvane/core/speech/realtime_reader.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// Keeps what it is sent; refuses everything once told to.
class Session final : public IStreamingAsrSession {
public:
    // One recorded send, keeping the session time it was stamped with and its own copy of the
    // samples.
    struct Sent {
        milliseconds at;
        std::vector<std::int16_t> samples;
    };
    // Setting takes to false makes every later send fail, and listening reports the same flag.
    bool send(milliseconds at, std::span<const std::int16_t> samples) override {
        if (!takes) return false;
        sent.push_back({at, {samples.begin(), samples.end()}});
        return true;
    }
    void drain() override {}
    bool listening() const override { return takes; }

    std::vector<milliseconds> times() const {
        std::vector<milliseconds> out;
        for (const auto& s : sent) out.push_back(s.at);
        return out;
    }
    std::vector<std::size_t> lengths() const {
        std::vector<std::size_t> out;
        for (const auto& s : sent) out.push_back(s.samples.size());
        return out;
    }

    bool takes = true;
    std::vector<Sent> sent;
};

std::vector<std::int16_t> ramp(std::size_t count, std::int16_t from = 1) {
    std::vector<std::int16_t> out(count);
    std::iota(out.begin(), out.end(), from);
    return out;
}

AsrWireFormat pcmAt(std::uint32_t rate) {
    return {AsrEncoding::pcm16, rate, 1};
}

TEST(RealtimeReader, PiecesGoOutAtOnceStampedWithSessionTime) {
    // roomFor(16000, 4) is 64000 samples, enough for these writes, and the ring has 64 run slots.
    RealtimeRing ring(RealtimeRing::roomFor(16000, 4), 64);
    RealtimeReader reader(ring, 16000, pcmAt(16000), 0ms);
    Session session;
    // Pumping before anything is written returns an all-zero Pumped.
    EXPECT_EQ(reader.pump(session), RealtimeReader::Pumped{});

    const auto audio = ramp(320);
    ring.write(48000, audio.data(), 160);  // the first clock seen is session time 0
    // The second write starts where the first ended, so the two form one run and go out as a
    // single 320-sample send.
    ring.write(48160, audio.data() + 160, 160);
    ring.write(48000 + 16000, audio.data(), 320);  // a second later
    EXPECT_EQ(reader.pump(session).sent, 320u);
    EXPECT_EQ(reader.pump(session).sent, 320u);
    EXPECT_EQ(reader.pump(session), RealtimeReader::Pumped{});
    EXPECT_EQ(session.times(), (std::vector{0ms, 1000ms}));
    EXPECT_EQ(session.sent[0].samples, audio);
    EXPECT_EQ(reader.sentSamples(), 640u);
    // The session base is clock 48000, so 8000 samples later at 16000 Hz is 500 ms.
    EXPECT_EQ(reader.sessionClock(48000 + 8000), 500ms);
}

TEST(RealtimeReader, AClockBeforeTheRingsEndWhenMadeIsZero) {
    RealtimeRing ring(1024, 8);
    const auto audio = ramp(100);
    ring.write(1000, audio.data(), 100);
    RealtimeReader reader(ring, 0, pcmAt(16000), 0ms);  // a rate of 0 is 16000
    EXPECT_EQ(reader.sessionClock(500), 0ms);
    // The reader's base is the ring clock at construction, which is 1100. Sixteen samples past it
    // at 16000 Hz is 1 ms, and any earlier clock clamps to 0.
    EXPECT_EQ(reader.sessionClock(1100 + 16), 1ms);
    Session session;
    EXPECT_EQ(reader.pump(session).sent, 100u);
    EXPECT_EQ(session.times(), std::vector{0ms});  // written before the reader's base
}

TEST(RealtimeReader, LossesAreReportedOnceWithTheirTime) {
    RealtimeRing ring(512, 8);
    RealtimeReader reader(ring, 8000, pcmAt(8000), 0ms);
    Session session;
    const auto audio = ramp(400);
    ring.write(0, audio.data(), 400);
    // 400 stored plus 400 new exceeds the 512-sample ring.
    ring.write(400, audio.data(), 400);  // does not fit: dropped whole
    EXPECT_EQ(reader.pump(session).sent, 400u);
    ring.write(800, audio.data(), 400);
    const auto afterLoss = reader.pump(session);
    EXPECT_EQ(afterLoss.sent, 400u);
    // The 400 dropped samples at 8000 Hz are 50 ms. lostAtMs is the stamp of the run carrying the
    // loss: clock 800 / 8000 = 100 ms.
    EXPECT_EQ(afterLoss.lostMs, 50ms);
    EXPECT_EQ(afterLoss.lostAtMs, 100ms);
    ring.write(1200, audio.data(), 80);
    // Pumped is compared field by field: sent, lostMs, lostAtMs, refused. A zero loss here shows
    // the drop is reported only once.
    EXPECT_EQ(reader.pump(session), (RealtimeReader::Pumped{80, 0ms, 0ms, false}));
    EXPECT_EQ(reader.lostSamples(), 400u);
    EXPECT_EQ(reader.lostAltogether(), 50ms);
    EXPECT_EQ(session.times(), (std::vector{0ms, 100ms, 150ms}));
}

TEST(RealtimeReader, SixteenKilohertzGoesOutAtEight) {
    RealtimeRing ring(RealtimeRing::roomFor(16000, 4), 64);
    RealtimeReader reader(ring, 16000, pcmAt(8000), 0ms);
    Session session;
    std::vector<std::int16_t> stream(1600);
    for (std::size_t i = 0; i < stream.size(); ++i) stream[i] = static_cast<std::int16_t>((i * 37) % 2000 - 1000);
    for (std::uint64_t frame = 0; frame < 5; ++frame) {
        // Each 320-sample frame is 20 ms at 16 kHz and becomes 160 samples on the 8 kHz wire,
        // stamped at frame × 20 ms.
        ring.write(frame * 320, stream.data() + frame * 320, 320);
        EXPECT_EQ(reader.pump(session).sent, 160u);
    }
    EXPECT_EQ(session.lengths(), std::vector<std::size_t>(5, 160));
    EXPECT_EQ(session.times(), (std::vector{0ms, 20ms, 40ms, 60ms, 80ms}));
    EXPECT_EQ(reader.sentSamples(), 800u);

    // One resampled stream across the pieces, as if converted at once.
    ResampleState state;
    std::vector<std::int16_t> expected;
    resample(state, stream, 16000, 8000, expected);
    std::vector<std::int16_t> wire;
    for (const auto& sent : session.sent) wire.insert(wire.end(), sent.samples.begin(), sent.samples.end());
    // The reader carries resampling state from one piece to the next, so the joined output equals
    // a single pass over the whole stream.
    EXPECT_EQ(wire, expected);
}

TEST(RealtimeReader, ChunksAreHeldUntilFullAndFlushedWithPadding) {
    RealtimeRing ring(RealtimeRing::roomFor(16000, 4), 64);
    // A 100 ms chunk at 16000 Hz is 1600 samples. Nothing is sent until that many are pending.
    RealtimeReader reader(ring, 16000, pcmAt(16000), 100ms);
    Session session;
    const auto audio = ramp(1000);
    std::uint64_t clock = 0;
    const auto writeAndPump = [&](std::uint64_t count) {
        ring.write(clock, audio.data(), count);
        clock += count;
        return reader.pump(session);
    };
    // Pumped.sent counts samples taken from the ring even while they are only held, so each pump
    // reports 320 although the session has received nothing.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(writeAndPump(320).sent, 320u);
    EXPECT_TRUE(session.sent.empty());  // 1280 pending
    writeAndPump(320);
    EXPECT_EQ(session.lengths(), std::vector<std::size_t>{1600});
    EXPECT_EQ(session.times(), std::vector{0ms});

    // Only 1000 samples are pending, short of 1600, so nothing new goes out until flush.
    writeAndPump(1000);
    EXPECT_EQ(session.sent.size(), 1u);
    EXPECT_TRUE(reader.flush(session));
    EXPECT_EQ(session.lengths(), (std::vector<std::size_t>{1600, 1600}));
    EXPECT_EQ(session.times(), (std::vector{0ms, 100ms}));
    EXPECT_EQ(std::vector(session.sent[1].samples.begin(), session.sent[1].samples.begin() + 1000), audio);
    EXPECT_EQ(session.sent[1].samples[1000], 0);
    // Flush pads the 1000 held samples with 600 zeros. The padding counts as quiet samples, not
    // sent ones: 1600 + 1000 = 2600 sent.
    EXPECT_EQ(reader.quietSamples(), 600u);
    EXPECT_EQ(reader.sentSamples(), 2600u);
    // Nothing is held any more, so a second flush reports false.
    EXPECT_FALSE(reader.flush(session));
}

TEST(RealtimeReader, SilenceKeepsTheClockMovingBehindTheLargestLag) {
    RealtimeRing ring(RealtimeRing::roomFor(16000, 4), 64);
    RealtimeReader reader(ring, 16000, pcmAt(16000), 0ms);
    Session session;
    EXPECT_FALSE(reader.quiet(session, 5000ms));  // nothing was ever written

    std::vector<std::int16_t> second(16000, 7);
    ring.write(0, second.data(), second.size());
    while (reader.pump(session).sent > 0) {
    }
    // With one second of audio sent, the first quiet call only records the lag, now minus the
    // audio's end: 1300 − 1000 = 300 ms.
    EXPECT_FALSE(reader.quiet(session, 1300ms));  // the lag becomes 300 ms
    EXPECT_EQ(session.sent.size(), 2u);
    // The fill now runs up to now minus the lag, 1500 − 300 = 1200 ms. That is 200 ms, or 3200
    // zero samples, stamped where the audio ended.
    EXPECT_TRUE(reader.quiet(session, 1500ms));
    EXPECT_EQ(session.sent.back().at, 1000ms);
    EXPECT_EQ(session.sent.back().samples, std::vector<std::int16_t>(3200, 0));
    EXPECT_TRUE(reader.quiet(session, 2000ms));  // at most 200 ms at a time
    EXPECT_EQ(session.sent.back().at, 1200ms);
    EXPECT_TRUE(reader.quiet(session, 2000ms));
    EXPECT_EQ(session.sent.back().at, 1400ms);
    EXPECT_TRUE(reader.quiet(session, 2000ms));
    EXPECT_EQ(session.sent.back().at, 1600ms);
    // The target is 2000 − 300 = 1700 ms. After two 200 ms pieces only 100 ms, or 1600 samples,
    // remains.
    EXPECT_EQ(session.sent.back().samples.size(), 1600u);  // up to 2000 less the lag
    EXPECT_FALSE(reader.quiet(session, 2000ms));
    EXPECT_EQ(reader.quietSamples(), 3200u * 3 + 1600u);
    // The lag stays at the largest value seen, so a smaller now leaves nothing to fill.
    EXPECT_FALSE(reader.quiet(session, 200ms));  // earlier than the lag
}

TEST(RealtimeReader, ARefusingSessionIsReportedAndNotRetried) {
    RealtimeRing ring(RealtimeRing::roomFor(16000, 4), 64);
    RealtimeReader reader(ring, 16000, pcmAt(16000), 0ms);
    Session session;
    session.takes = false;
    const auto audio = ramp(320);
    ring.write(0, audio.data(), audio.size());
    // The refused piece is reported with refused set and sent left at 0.
    EXPECT_EQ(reader.pump(session), (RealtimeReader::Pumped{0, 0ms, 0ms, true}));
    EXPECT_EQ(reader.pump(session), RealtimeReader::Pumped{});  // the refused piece is not offered again
    EXPECT_EQ(reader.sentSamples(), 0u);
    EXPECT_FALSE(reader.quiet(session, 5000ms));
    EXPECT_EQ(reader.quietSamples(), 0u);

    // This second reader starts after the ring was read, so it sees only the write that follows.
    // One 320-sample write is short of the 1600-sample chunk.
    RealtimeReader chunked(ring, 16000, pcmAt(16000), 100ms);
    ring.write(320, audio.data(), audio.size());
    EXPECT_FALSE(chunked.pump(session).refused);  // held, not yet sent
    EXPECT_FALSE(chunked.flush(session));
}

}  // namespace
}  // namespace kelvane::core
