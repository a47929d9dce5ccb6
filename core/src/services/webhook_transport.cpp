/*
 * Treats an undelivered webhook as retryable on status 0, 408, 429 or any status from 500 up.
 */
#include "kelvane/core/services/webhook_transport.h"

namespace kelvane::core {

bool WebhookResult::worthRetrying() const {
    if (delivered) return false;
    return status == 0 || status == 408 || status == 429 || status >= 500;
}

}  // namespace kelvane::core
