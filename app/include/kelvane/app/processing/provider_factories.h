#pragma once

#include <memory>
#include <string>

#include "kelvane/core/ai/llm_provider.h"
#include "kelvane/core/ai/provider_config.h"
#include "kelvane/core/services/http_records.h"
#include "kelvane/core/speech/recognition.h"
#include "kelvane/core/speech/streaming.h"
#include "kelvane/core/speech/websocket.h"
#include "kelvane/secrets/credential_store.h"

namespace kelvane::ui {

// Turns a stored provider into a working object, by its type name exactly as written, for the jobs and the
// connection tests alike: a type one accepts is a type the other accepts. Holds only what it was made from
// (borrowed, alive until the program ends) and no state, so any thread may call every member at once.
class ProviderFactories {
public:
    // `store` may be null: every secret is then empty.
    ProviderFactories(core::IHttpClient& client, core::IWebSocketFactory& sockets, secrets::ICredentialStore* store)
        : client_(client), sockets_(sockets), store_(store) {}

    // A new recogniser for the provider's type; empty for a type this build has none for.
    std::shared_ptr<core::IAsrProvider> recogniserFor(const core::ProviderConfig& provider) const;
    // A new chat model for the provider's type; empty for a type this build has none for.
    std::shared_ptr<core::ILlmProvider> chatModelFor(const core::ProviderConfig& provider) const;
    // A new streaming recogniser of that type; empty for a type without one.
    std::unique_ptr<core::IStreamingAsr> streamingRecogniserFor(const std::string& type) const;
    // The secret stored under "provider:" and the id; empty when there is none or the store would not answer.
    // Logs nothing: what it returns must never reach a log line.
    std::string providerSecret(const std::string& providerId) const;

private:
    core::IHttpClient& client_;
    core::IWebSocketFactory& sockets_;
    secrets::ICredentialStore* store_;
};

}  // namespace kelvane::ui
