// Each codec next to the bare library under it, on the same ten seconds of two-channel 16 kHz audio.
// "realtime" is seconds of audio handled per second: the realtime factor.
#include <benchmark/benchmark.h>
#include <lame/lame.h>
#include <mpg123.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "kelvane/core/recording/conversation_recorder.h"
#include "kelvane/media/mp3_decoder.h"
#include "kelvane/media/mp3_encoder.h"

namespace {

using namespace kelvane;

constexpr std::uint32_t kRate = 16000;
// Ten seconds per channel: 160000 frames, so every iteration handles exactly ten seconds of audio.
constexpr std::size_t kFrames = 10 * kRate;
// 20 ms at 16 kHz; 160000 / 320 = 500 whole blocks, so the subspans and pointer offsets below
// never run past the end.
constexpr std::size_t kBlock = 320;  // what the recorder hands over at a time

// Sums a 220·pitch Hz sine (amplitude 9000) and a rising 1300·pitch Hz sweep (amplitude 3000); the
// peak of 12000 stays inside int16. Pitch 1.5 gives 330 Hz and 1950 Hz, so the two sides differ.
std::vector<std::int16_t> tone(double pitch) {
    std::vector<std::int16_t> out(kFrames);
    for (std::size_t i = 0; i < kFrames; ++i) {
        const double t = double(i) / kRate;
        out[i] = static_cast<std::int16_t>(9000 * std::sin(2 * M_PI * 220 * pitch * t) +
                                           3000 * std::sin(2 * M_PI * 1300 * pitch * t * (1 + 0.1 * t)));
    }
    return out;
}

// A function-local static: built on the first call and shared after that, so the two sides are
// generated once per run.
const std::vector<std::int16_t>& near() {
    static const auto samples = tone(1.0);
    return samples;
}

const std::vector<std::int16_t>& far() {
    static const auto samples = tone(1.5);
    return samples;
}

// The process id in the name keeps concurrent runs from writing the same file.
std::filesystem::path scratch(const char* name) {
    return std::filesystem::temp_directory_path() /
           ("kelvane-bench-" + std::to_string(::getpid()) + "-" + name + ".mp3");
}

// kIsRate divides by elapsed time; for example, 50 iterations in 1 s give realtime = 500.
void reportRealtime(benchmark::State& state) {
    state.counters["realtime"] =
        benchmark::Counter(double(state.iterations()) * kFrames / kRate, benchmark::Counter::kIsRate);
    // Seconds of work per minute of audio.
    state.counters["s_per_minute"] = benchmark::Counter(double(state.iterations()) * kFrames / kRate / 60,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void encodeWithOurs(const std::filesystem::path& file) {
    media::Mp3Encoder encoder;
    encoder.open(file, {kRate, 2, 32});
    for (std::size_t at = 0; at < kFrames; at += kBlock)
        encoder.write(std::span(near()).subspan(at, kBlock), std::span(far()).subspan(at, kBlock));
    encoder.finish();
}

void Mp3Encoder(benchmark::State& state) {
    const auto file = scratch("ours");
    for (auto _ : state) encodeWithOurs(file);
    reportRealtime(state);
    std::filesystem::remove(file);
}
BENCHMARK(Mp3Encoder)->Unit(benchmark::kMillisecond);

void BareLame(benchmark::State& state) {
    const auto file = scratch("lame");
    // 1.25 × samples + 7200 is LAME's worst-case output for one call: 320 × 5 / 4 + 7200 = 7600
    // bytes.
    std::vector<unsigned char> out(kBlock * 5 / 4 + 7200);
    for (auto _ : state) {
        lame_global_flags* lame = lame_init();
        lame_set_in_samplerate(lame, kRate);
        lame_set_out_samplerate(lame, kRate);
        lame_set_num_channels(lame, 2);
        // The channels are coded apart, and the bit rate is a 64 kbit/s average for both together.
        lame_set_mode(lame, DUAL_CHANNEL);
        lame_set_VBR(lame, vbr_abr);
        lame_set_VBR_mean_bitrate_kbps(lame, 64);
        lame_set_quality(lame, 3);
        lame_init_params(lame);
        std::FILE* stream = std::fopen(file.c_str(), "w+b");
        for (std::size_t at = 0; at < kFrames; at += kBlock) {
            const int n = lame_encode_buffer(lame, near().data() + at, far().data() + at, kBlock, out.data(),
                                             static_cast<int>(out.size()));
            // A negative return is an error code; clamping it to 0 writes nothing for that block.
            std::fwrite(out.data(), 1, static_cast<std::size_t>(std::max(n, 0)), stream);
        }
        const int n = lame_encode_flush(lame, out.data(), static_cast<int>(out.size()));
        std::fwrite(out.data(), 1, static_cast<std::size_t>(std::max(n, 0)), stream);
        // The buffered bytes must reach the file before lame_mp3_tags_fid seeks back to rewrite
        // the first frame with the tag; "w+b" allows that rewrite.
        std::fflush(stream);
        lame_mp3_tags_fid(lame, stream);
        std::fclose(stream);
        lame_close(lame);
    }
    reportRealtime(state);
    std::filesystem::remove(file);
}
BENCHMARK(BareLame)->Unit(benchmark::kMillisecond);

// CPU time of every thread in the process, so the recorder thread's work counts as well.
double processSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The whole recording path after the rings: a producer fills the feed in 20 ms frames, the recorder
// thread drains it through the timeline writer into the encoder, and stop finishes the file.
void RecorderAndEncoder(benchmark::State& state) {
    const auto file = scratch("recorder");
    core::RecordingFeed feed(kRate, kBlock);
    // Called on each start; each call makes a new encoder over the same scratch file, and nullptr
    // reports a failed open.
    core::ConversationRecorder recorder(feed, [&](const std::string&) -> std::unique_ptr<core::IAudioEncoder> {
        auto encoder = std::make_unique<media::Mp3Encoder>();
        if (encoder->open(file, {kRate, 2, 32}) != core::EncoderStatus::ok) return nullptr;
        return encoder;
    });
    for (auto _ : state) {
        const double before = processSeconds();
        recorder.start();
        for (std::size_t at = 0; at < kFrames; at += kBlock) {
            // Each side is written at frame position `at`, one 20 ms block at a time.
            feed.nearSide().write(at, near().data() + at, kBlock);
            feed.farSide().write(at, far().data() + at, kBlock);
        }
        // Stop finishes the file, so the encoder's flush and tag are part of the measured time.
        recorder.stop();
        state.SetIterationTime(processSeconds() - before);
    }
    reportRealtime(state);
    std::filesystem::remove(file);
}
// Timed by the processor time of every thread, the recorder's own included: the cost, not the
// waiting of a thread that runs below normal priority.
BENCHMARK(RecorderAndEncoder)->Unit(benchmark::kMillisecond)->UseManualTime();

// Reads in one-second pieces, as playback and recognisers do.
void Mp3Decoder(benchmark::State& state) {
    const auto file = scratch("decode");
    encodeWithOurs(file);
    // One second of interleaved stereo: 2 × 16000 = 32000 samples.
    std::vector<std::int16_t> piece(2 * kRate);
    media::Mp3Decoder decoder;
    for (auto _ : state) {
        decoder.open(file);
        while (decoder.read(piece) > 0) benchmark::DoNotOptimize(piece.data());
        decoder.close();
    }
    reportRealtime(state);
    std::filesystem::remove(file);
}
BENCHMARK(Mp3Decoder)->Unit(benchmark::kMillisecond);

void BareMpg123(benchmark::State& state) {
    const auto file = scratch("mpg123");
    encodeWithOurs(file);
    std::vector<std::int16_t> piece(2 * kRate);
    // Setup stays outside the loop, so only open, read and close are timed. format_none followed
    // by format limits the output to 16 kHz stereo signed 16-bit.
    mpg123_init();
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    mpg123_format_none(handle);
    mpg123_format(handle, kRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    for (auto _ : state) {
        mpg123_open(handle, file.c_str());
        std::size_t done = 0;
        int result = MPG123_OK;
        // The loop ends on MPG123_DONE or on any error result.
        while (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
            // mpg123 takes the buffer size in bytes: 2 per sample.
            result = mpg123_read(handle, piece.data(), piece.size() * 2, &done);
            benchmark::DoNotOptimize(piece.data());
        }
        mpg123_close(handle);
    }
    mpg123_delete(handle);
    reportRealtime(state);
    std::filesystem::remove(file);
}
BENCHMARK(BareMpg123)->Unit(benchmark::kMillisecond);

}  // namespace
