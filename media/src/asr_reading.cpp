/*
 * Decodes a recording one second at a time and hands it on at a requested rate. readPcmForAsr
 * averages all channels to mono and resamples everything into one vector. readSidesForRehearsal
 * splits out the first two channels, resamples each separately and passes every block to a
 * callback. Both go through bySeconds, which fills the shared Mp3Info before its first callback,
 * so the lambdas can read it by reference. The resample state lives across blocks, so the chunk
 * edges join without gaps.
 */
#include "kelvane/media/asr_reading.h"

#include "kelvane/core/speech/resample.h"
#include "kelvane/media/mp3_decoder.h"
#include "open_recording.h"
#include "sides.h"

namespace kelvane::media {

namespace {

// Opens the recording and reads it a second of interleaved frames at a time into `each`, which
// answers whether to go on. False when it will not open or has no rate or channels.
bool bySeconds(const std::filesystem::path& file, const std::function<bool(std::span<const std::int16_t>)>& each,
               Mp3Info& info) {
    Mp3Decoder decoder;
    if (!succeeded(openRecording(decoder, file))) return false;
    info = decoder.info();
    if (info.sampleRate == 0 || info.channels == 0) return false;
    // One second of interleaved samples. At 44100 Hz stereo that is 88200 samples.
    std::vector<std::int16_t> chunk(std::size_t{info.sampleRate} * info.channels);
    while (const auto got = decoder.read(chunk)) {
        // Trimmed to whole frames so the callback never sees a split frame.
        const auto whole = got - got % info.channels;
        if (!each(std::span(chunk).first(whole))) break;
    }
    return true;
}

}  // namespace

bool readPcmForAsr(const std::filesystem::path& file, std::uint32_t rate, std::vector<std::int16_t>& out) {
    out.clear();
    // A zero target rate leaves nothing to resample to.
    if (rate == 0) return false;
    core::ResampleState state;
    std::vector<std::int16_t> mixed;
    bool reserved = false;
    Mp3Info info;
    const auto mix = [&](std::span<const std::int16_t> frames) {
        if (!reserved) {
            // Reserves only on the first block, because `info` is filled just before it. One extra
            // second of samples is added as slack.
            out.reserve(core::resampledLength(info.frames, info.sampleRate, rate) + rate);
            reserved = true;
        }
        const std::uint32_t channels = info.channels;
        mixed.resize(frames.size() / channels);
        for (std::size_t f = 0; f < mixed.size(); ++f) {
            std::int32_t sum = 0;
            for (std::uint32_t c = 0; c < channels; ++c) sum += frames[f * channels + c];
            // Averages the channels in an int32 so the sum cannot overflow. 30000 and 20000 give
            // 25000.
            mixed[f] = static_cast<std::int16_t>(sum / static_cast<std::int32_t>(channels));
        }
        core::resample(state, mixed, info.sampleRate, rate, out);
        return true;
    };
    // Succeeds only when the file opened and at least one resampled sample came out.
    return bySeconds(file, mix, info) && !out.empty();
}

PcmReader makePcmReader() {
    return [](const std::filesystem::path& file, std::uint32_t rate, std::vector<std::int16_t>& out) {
        return readPcmForAsr(file, rate, out);
    };
}

bool readSidesForRehearsal(const std::filesystem::path& file, std::uint32_t rate, const SidesCallback& deliver) {
    if (rate == 0 || !deliver) return false;
    core::ResampleState nearState;
    core::ResampleState farState;
    std::vector<std::int16_t> nearSide, farSide, nearOut, farOut;
    bool delivered = false;
    bool refused = false;
    Mp3Info info;
    const auto play = [&](std::span<const std::int16_t> frames) {
        // For mono, farSide stays empty and its resampled output is empty as well.
        splitSides(frames, info.channels, nearSide, farSide);
        nearOut.clear();
        farOut.clear();
        core::resample(nearState, nearSide, info.sampleRate, rate, nearOut);
        core::resample(farState, farSide, info.sampleRate, rate, farOut);
        // A short block can produce no output yet; then deliver is not called.
        if (nearOut.empty()) return true;
        delivered = true;
        refused = !deliver(nearOut, farOut);
        return !refused;
    };
    // True only when something was delivered and the callback never refused a block.
    return bySeconds(file, play, info) && delivered && !refused;
}

}  // namespace kelvane::media
