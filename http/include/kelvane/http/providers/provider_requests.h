#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kelvane/core/services/http_records.h"
#include "kelvane/core/speech/recognition.h"
#include "kelvane/http/providers/answer_status.h"

namespace kelvane::http {

// The endpoint's address with every trailing "/" removed, one "/" and the path, which stays as given.
std::string joinAddress(std::string_view address, std::string_view path);

// Why nothing may be sent to an endpoint's address: "this provider has no address" when it is empty, "not an
// address this phone can send to: " and the address when split refuses it; nothing when it may be used. A
// configuration fault, not an answer of the provider's, so callers end with status unsupported unsent.
std::optional<std::string> addressRefusal(std::string_view address);

// The one authorisation header, `prefix` and the secret (e.g. "Authorization", "Bearer "); none for an
// empty secret.
core::HeaderPairs authorization(std::string_view name, std::string_view prefix, const std::string& secret);

// A result with only its status and error set.
core::AsrResult asrFailure(core::AsrStatus status, std::string error);

// A provider's failed answer: status, sentence and the body as the raw answer, the secret masked in both
// (results are stored).
core::AsrResult failedAnswer(core::AsrStatus status, const std::string& error, const std::string& body,
                             std::string_view secret);

// The caller's cancel predicate is set and says true: after every send, whatever the answer was.
bool cancelledNow(const core::CancelPredicate& cancelled);

// The service's own words in a failed answer's body; empty when it has none.
using ErrorReader = std::function<std::string(std::string_view body)>;

// The probe every recogniser runs: unsent and unsupported for a refused address; else one GET of the
// address joined with `path`, 15 seconds, no cancel. The probe is ok exactly when the answer maps to ok;
// otherwise its message is the error sentence, the secret masked. The answer comes back for the model list.
struct ProbeAnswer {
    core::AsrProbe probe;
    core::HttpResponse response;
};
ProbeAnswer runProbe(core::IHttpClient& client, const core::AsrEndpoint& endpoint, std::string_view path,
                     core::HeaderPairs headers, const ErrorReader& readError,
                     Unprocessable unprocessable = Unprocessable::unsupported);

}  // namespace kelvane::http
