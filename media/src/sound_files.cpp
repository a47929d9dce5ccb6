/*
 * Reads basic facts about imported sound files and converts WAV imports to MP3. inspectSoundFile
 * tries WAV first and then MP3. needsConvertingToMp3 reports whether the file is a WAV holding
 * frames. convertToMp3 decodes the whole WAV into memory, encodes it at 32 kbps per channel and
 * removes the target if encoding fails.
 */
#include "kelvane/media/sound_files.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/media/mp3_decoder.h"
#include "kelvane/media/mp3_encoder.h"
#include "kelvane/media/wav_reader.h"
#include "sides.h"

namespace kelvane::media {

namespace {

core::RecordingLibrary::FileFacts factsOf(std::uint32_t sampleRate, std::uint32_t channels, std::uint64_t frames) {
    // Duration in milliseconds: 48000 frames at 16000 Hz give 3000.
    return {frames * 1000 / sampleRate, sampleRate, channels, true};
}

// Every step of the encoder, stopping at the first that fails.
bool encode(const std::filesystem::path& target, const WavInfo& wav, const std::vector<std::int16_t>& samples) {
    // Uses whichever is smaller, the frames the header declares or the whole frames actually
    // decoded.
    const auto frames = std::min<std::uint64_t>(samples.size() / wav.channels, wav.frames);
    std::vector<std::int16_t> first;
    std::vector<std::int16_t> second;
    splitSides(std::span(samples).first(frames * wav.channels), wav.channels, first, second);
    Mp3Encoder encoder;
    // A file with more than two channels is encoded as stereo from its first two.
    return encoder.open(target, {wav.sampleRate, std::min<std::uint32_t>(wav.channels, 2), 32}) ==
               core::EncoderStatus::ok &&
           encoder.write(first, second) == core::EncoderStatus::ok && encoder.finish() == core::EncoderStatus::ok;
}

}  // namespace

core::RecordingLibrary::FileFacts inspectSoundFile(const std::filesystem::path& file) {
    WavInfo wav;
    if (inspectWav(file, wav) == DecoderStatus::ok && wav.frames > 0)
        return factsOf(wav.sampleRate, wav.channels, wav.frames);
    Mp3Decoder decoder;
    if (decoder.open(file) == DecoderStatus::ok && decoder.info().frames > 0)
        return factsOf(decoder.info().sampleRate, decoder.info().channels, decoder.info().frames);
    // Empty facts when the file opens as neither format or holds no frames.
    return {};
}

bool needsConvertingToMp3(const std::filesystem::path& file) {
    WavInfo wav;
    return inspectWav(file, wav) == DecoderStatus::ok && wav.frames > 0;
}

bool convertToMp3(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::vector<std::int16_t> samples;
    WavInfo wav;
    if (decodeWav(source, samples, wav) != DecoderStatus::ok || wav.channels == 0 || wav.frames == 0) return false;
    if (encode(target, wav, samples)) return true;
    core::Logger::instance().log(core::LogLevel::warning, "recordings", "the imported wav could not be encoded");
    // A partly written target is removed so it is not left behind as a broken MP3.
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    return false;
}

}  // namespace kelvane::media
