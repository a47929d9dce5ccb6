/*
 * Builds SpeechKit request headers: a secret starting with the identity-token prefix is sent as
 * Bearer and any other as Api-Key, with the folder id when given and data logging always switched
 * off.
 */
#include "kelvane/http/providers/yandex_headers.h"

#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http {

core::HeaderPairs yandexHeaders(const std::string& secret, const std::string& folder) {
    const bool identityToken = secret.rfind(kYandexIdentityTokenPrefix, 0) == 0;
    core::HeaderPairs headers =
        authorization("Authorization", identityToken ? "Bearer " : "Api-Key ", secret);
    if (!folder.empty()) headers.emplace_back("x-folder-id", folder);
    headers.emplace_back("x-data-logging-enabled", "false");
    return headers;
}

}  // namespace kelvane::http
