#pragma once

#include <linphone/core.h>

#include "kelvane/sip/backend/linphone_stack.h"

namespace kelvane::sip {

struct StackCoreAccess {
    // The running core, for the backend's own use on the loop's thread; null while stopped.
    static LinphoneCore* core(const LinphoneStack& stack);
};

}  // namespace kelvane::sip
