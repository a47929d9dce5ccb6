#pragma once

#include <cstdint>
#include <string>

#include "kelvane/core/services/http_method.h"
#include "kelvane/core/services/http_records.h"

namespace kelvane::core {

// One webhook delivery, filled in by the notifier.
struct WebhookRequest {
    HttpMethod method = HttpMethod::post;
    std::string url;      // the full address, query included
    HeaderPairs headers;  // extra headers: at most the one secret header
    std::string body;     // the fields as JSON for POST; empty for GET
    std::string contentType = "application/json";
};

// The outcome of one delivery attempt.
struct WebhookResult {
    bool delivered = false;  // the far end accepted the request
    std::int32_t status = 0;  // 0 when no answer came
    std::string error;        // one line saying why it was not delivered; empty when delivered

    // True for no answer, 408, 429 and 500 or more; every other refusal is final.
    bool worthRetrying() const;
};

// Performs one HTTP exchange for the dispatcher's worker thread.
class IWebhookTransport {
public:
    virtual ~IWebhookTransport() = default;
    // Blocks for the exchange and never throws; `delivered` is true exactly for an accepted request.
    virtual WebhookResult send(const WebhookRequest& request) = 0;
};

}  // namespace kelvane::core
