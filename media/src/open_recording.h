#pragma once

#include <filesystem>

#include "kelvane/media/mp3_decoder.h"

namespace kelvane::media {

// Opens a recording for reading. A path the system will not say exists or not counts as failed
// here, not as an error thrown.
inline DecoderStatus openRecording(Mp3Decoder& decoder, const std::filesystem::path& file) {
    try {
        return decoder.open(file);
    } catch (const std::filesystem::filesystem_error&) {
        return DecoderStatus::failed;
    }
}

}  // namespace kelvane::media
