#pragma once

#include <string_view>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::core {

// The word naming a voice's speaker in an interface language ("Operator", "Caller", "Participant" in "en"):
// near, stem, and far for every other voice. The language is matched exactly; an unknown one reads as "en".
std::string_view speakerWord(Voice voice, std::string_view language);

}  // namespace kelvane::core
