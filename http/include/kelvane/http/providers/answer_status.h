#pragma once

#include <string>
#include <string_view>

#include "kelvane/core/services/http_records.h"
#include "kelvane/core/speech/recognition.h"

namespace kelvane::http {

namespace streaming {

// The answer speaks of an exhausted quota or missing credit (A to Z compared without case): a rate-limit
// answer that says so needs the account looked at, not a later try.
bool outOfCredit(std::string_view body);

}  // namespace streaming

// What HTTP 422 means for a provider: most read it as a request the service will not take.
enum class Unprocessable { unsupported, failed };

// An HTTP answer as a recogniser status: 2xx ok; 400, 404 (and 422 unless told) unsupported; 401, 403
// unauthorised; 408 timeout; 413 too-large; 429 unauthorised when it speaks of credit, else unavailable;
// 500 and above unavailable; anything else failed. Without an answer, a transport error naming "imeout",
// "Read" or "Write" is a timeout and any other unavailable.
core::AsrStatus asrStatusFor(const core::HttpResponse& response,
                             Unprocessable unprocessable = Unprocessable::unsupported);

// The sentence of a failed answer: what the service said (`serviceText`) when it said something; else "the
// provider answered " and the HTTP status; else the transport's error.
std::string errorSentence(const core::HttpResponse& response, std::string serviceText);

// `text` with each occurrence of a secret of 8 or more characters replaced by "…", for texts that are
// shown, logged or stored; shorter secrets are too common as words to be looked for.
std::string withoutSecret(std::string text, std::string_view secret);

}  // namespace kelvane::http
