#pragma once

#include <linphone/core.h>

#include "kelvane/sip/backend/linphone_backend.h"

namespace kelvane::sip {

struct BackendCoreAccess {
    // The running core of the backend's stack, for use on the engine thread; null while stopped.
    static LinphoneCore* core(const LinphoneBackend& backend);
};

}  // namespace kelvane::sip
