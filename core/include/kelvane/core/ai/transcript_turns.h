#pragma once

#include <string>

#include "kelvane/core/speech/recognition.h"
#include "kelvane/core/speech/transcript.h"

namespace kelvane::core {

// The transcript as a prompt quotes it: one line per segment with text (a person's correction before
// the recogniser's), "[<start> ms] <speaker>: <text>", joined by line breaks. The speaker is a stem's
// own name where it has one, else the voice's word in the transcript's language (detected, else
// requested); a voice that does not read counts as mixed.
std::string asTurns(const Transcript& transcript);
// Only the segments of that voice.
std::string asTurns(const Transcript& transcript, Voice voice);

}  // namespace kelvane::core
