/*
 * Reads from an MP3 file the facts the recording library keeps about it, and opens an MP3 encoder
 * on a path. If the decoder cannot open the file, or the filesystem throws while it tries,
 * mp3Facts returns its facts without ever setting readable. openMp3Encoder returns null when
 * opening fails.
 */
#include "kelvane/plugins/kelvane/recording/mp3_files.h"

#include <system_error>

#include "kelvane/media/mp3_decoder.h"
#include "kelvane/media/mp3_encoder.h"

namespace kelvane::plugins::kelvane {

core::RecordingLibrary::FileFacts mp3Facts(const std::filesystem::path& file) {
    core::RecordingLibrary::FileFacts facts;
    media::Mp3Decoder decoder;
    try {
        if (decoder.open(file) != media::DecoderStatus::ok) return facts;
    } catch (const std::filesystem::filesystem_error&) {
        // The system would not say whether the file exists: as unreadable as a missing one.
        return facts;
    }
    const media::Mp3Info& info = decoder.info();
    facts.readable = true;
    facts.sampleRate = info.sampleRate;
    facts.channels = info.channels;
    // Rounds down: 8000 frames at 16000 Hz give 500 ms. A zero rate gives 0 rather than dividing
    // by zero.
    facts.durationMs = info.sampleRate == 0 ? 0 : info.frames * 1000 / info.sampleRate;
    decoder.close();
    return facts;
}

std::unique_ptr<core::IAudioEncoder> openMp3Encoder(const std::filesystem::path& file,
                                                    const core::EncoderSettings& settings) {
    auto encoder = std::make_unique<media::Mp3Encoder>();
    if (encoder->open(file, settings) != core::EncoderStatus::ok) return nullptr;
    return encoder;
}

}  // namespace kelvane::plugins::kelvane
