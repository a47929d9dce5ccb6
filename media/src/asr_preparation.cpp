/*
 * Turns the recording named in a speech-recognition request into a file that can be sent.
 * prepareAsrAudio checks the request and opens the recording with an Mp3Decoder. extract then
 * copies the wanted span and channel into a Piece of interleaved samples, and the piece is written
 * to the scratch directory as WAV or MP3 under a fresh uuid name. A request that does not ask for
 * preparation gets its own path back unchanged. Every failure returns a PreparedAudio holding a
 * reason, and a partly written output file is removed first.
 */
#include "kelvane/media/asr_preparation.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "descriptor_stream.h"
#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/media/mp3_decoder.h"
#include "kelvane/media/mp3_encoder.h"
#include "kelvane/media/wav_writer.h"
#include "open_recording.h"
#include "sides.h"

namespace kelvane::media {

namespace {

// Frames decoded per read call. One buffer of this many frames times the channel count is
// allocated once and reused for the whole extraction.
constexpr std::uint64_t kFramesPerRead = 16000;
// The encoder multiplies this by the channel count, so mono is encoded at 32 kbps on average and
// stereo at 64.
constexpr std::int32_t kKbpsPerChannel = 32;

// Result with no file, the false flag and the reason for the failure.
core::PreparedAudio failure(std::string why) {
    return {{}, false, std::move(why)};
}

struct Piece {
    std::uint32_t channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

// False when the request names a channel the recording lacks, or the start cannot be reached.
bool extract(Mp3Decoder& decoder, const core::AsrInput& input, Piece& piece) {
    const Mp3Info& info = decoder.info();
    // A reported channel count of zero is treated as one, so the buffer size and the strides below
    // are never zero.
    const std::uint32_t fileChannels = std::max<std::uint32_t>(info.channels, 1);
    if (input.channel && *input.channel >= fileChannels) return false;
    piece.channels = input.channel ? 1 : fileChannels;

    const std::uint64_t rate = info.sampleRate;
    // Milliseconds become frames. At 16000 Hz a start of 2500 ms is frame 40000. A length of zero
    // or less means the whole file's frame count; reading past the end is harmless because the
    // loop stops when read returns nothing.
    const std::uint64_t start = input.from.count() > 0 ? rate * std::uint64_t(input.from.count()) / 1000 : 0;
    const std::uint64_t wanted = input.length.count() > 0 ? rate * std::uint64_t(input.length.count()) / 1000
                                                          : info.frames;
    if (start > 0 && !succeeded(decoder.seek(start))) return false;

    std::vector<std::int16_t> chunk(kFramesPerRead * fileChannels);
    for (std::uint64_t done = 0; done < wanted;) {
        const std::uint64_t frames = std::min(kFramesPerRead, wanted - done);
        // read counts samples, so dividing by the channel count gives whole frames; a trailing
        // partial frame is dropped.
        const std::uint64_t got = decoder.read(std::span(chunk).first(frames * fileChannels)) / fileChannels;
        // If the stream ends before `wanted` frames, the piece is simply shorter; this is not an
        // error.
        if (got == 0) break;
        if (input.channel) {
            // Takes one channel out of each interleaved frame. Channel 1 of a stereo file uses
            // samples 1, 3, 5 and so on.
            for (std::uint64_t f = 0; f < got; ++f) piece.samples.push_back(chunk[f * fileChannels + *input.channel]);
        } else {
            piece.samples.insert(piece.samples.end(), chunk.begin(),
                                 chunk.begin() + static_cast<std::ptrdiff_t>(got * fileChannels));
        }
        done += got;
    }
    return true;
}

// Opens the file owner-only and truncated before the WAV writer sees it, through DescriptorBuffer.
// An empty string means success.
std::string writeWavFile(const std::filesystem::path& file, std::uint32_t rate, const Piece& piece) {
    core::OpenedFile opened = core::openOwnerOnly(file, core::OwnerOnlyOpen::truncate);
    if (!opened.file.valid()) return "the audio could not be written";
    DescriptorBuffer buffer(opened.file);
    std::ostream out(&buffer);
    const bool written = writeWav(out, rate, piece.channels, piece.samples);
    // Both the WAV write and the close of the file must succeed.
    return written && opened.file.close() ? std::string() : "the audio could not be written";
}

// The encoder takes each channel as its own array, so splitSides deinterleaves the piece first.
// For mono, `second` stays empty and the encoder pads it with silence. finish flushes the encoder
// and writes the tag.
std::string writeMp3File(const std::filesystem::path& file, std::uint32_t rate, const Piece& piece) {
    Mp3Encoder encoder;
    if (const auto status = encoder.open(file, {rate, piece.channels, kKbpsPerChannel});
        status != core::EncoderStatus::ok)
        return "the audio could not be written: " + std::string(toString(status));
    std::vector<std::int16_t> first;
    std::vector<std::int16_t> second;
    splitSides(piece.samples, piece.channels, first, second);
    if (encoder.write(first, second) != core::EncoderStatus::ok) return "the audio could not be written";
    if (encoder.finish() != core::EncoderStatus::ok) return "the audio could not be closed";
    return {};
}

}  // namespace

core::PreparedAudio prepareAsrAudio(const core::AsrInput& input, const std::filesystem::path& directory) {
    if (input.path.empty()) return failure("there is no file to send");
    // Without preparation, the recording itself is what gets sent.
    if (!input.prepare) return {input.path, false, {}};

    Mp3Decoder decoder;
    if (const auto status = openRecording(decoder, input.path); !succeeded(status))
        return failure("the recording would not open: " + std::string(toString(status)));
    const std::uint32_t rate = decoder.info().sampleRate;
    // A zero rate would make every millisecond conversion zero, and zero frames leaves nothing to
    // cut.
    if (rate == 0 || decoder.info().frames == 0) return failure("the recording holds no audio");
    Piece piece;
    if (!extract(decoder, input, piece)) return failure("the recording does not have the channel this request wants");
    // All samples are in memory now, so the recording is closed before any output is written.
    decoder.close();
    // Empty when the start lies at or beyond the end of the recording.
    if (piece.samples.empty()) return failure("there is no audio in the part of the recording this request wants");

    if (const core::FileOutcome made = core::makeOwnerOnlyDirectories(directory); !made.ok)
        return failure("nowhere to write the audio: " + made.error);

    // Any other format, including an empty one, produces MP3.
    const bool wav = input.format == "audio/wav";
    // A uuid name keeps concurrent requests from writing to the same scratch file.
    const auto file = directory / ("asr-" + core::makeUuid() + (wav ? ".wav" : ".mp3"));
    const std::string why = wav ? writeWavFile(file, rate, piece) : writeMp3File(file, rate, piece);
    if (!why.empty()) {
        // A half-written piece is of no use to anyone; the scratch folder keeps only what is sent.
        std::error_code error;
        std::filesystem::remove(file, error);
        return failure(why);
    }
    return {file, true, {}};
}

// The directory is moved into the lambda, so every call the preparer makes uses its own copy.
AsrPreparer makeAsrPreparer(std::filesystem::path directory) {
    return [directory = std::move(directory)](const core::AsrInput& input) {
        return prepareAsrAudio(input, directory);
    };
}

}  // namespace kelvane::media
