#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelvane/core/speech/transcript.h"

namespace kelvane::core {

enum class TranscriptFormat : std::int32_t { text = 0, srt = 1, vtt = 2 };

// "text", "srt", "vtt"; "text" for every other value.
std::string_view toString(TranscriptFormat format);
// ".txt", ".srt", ".vtt"; ".txt" for every other value.
std::string_view extensionFor(TranscriptFormat format);

// The names printed for the lines' voices.
struct TranscriptNames {
    std::string near = "Near";
    std::string far = "Far";
    std::string mixed = "Mixed";
    std::vector<std::pair<std::string, std::string>> stems;  // stem name, display name

    // A text that is no voice comes back as it is; a stem without a display name is named as the far side.
    std::string forVoice(std::string_view voice) const;
};

// The transcript as UTF-8 text, SubRip or WebVTT: lines in stored order, the edited text before the
// recognised one, empty lines left out. In the subtitle formats line breaks inside a label or text become
// blanks, and WebVTT escapes "&", "<" and ">", so no line can end a cue or add one.
std::string renderTranscript(const Transcript& transcript, TranscriptFormat format,
                             const TranscriptNames& names);

}  // namespace kelvane::core
