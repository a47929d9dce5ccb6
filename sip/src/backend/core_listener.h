#pragma once

#include <linphone/core.h>

#include "backend/linphone_stack_core.h"

namespace kelvane::sip {

// One listener's callbacks on the stack's core: made once, on the core while it runs. The owner sets
// the callbacks it wants on `callbacks()` and finds itself again with `owner` inside a callback.
class CoreListener {
public:
    explicit CoreListener(void* owner) : callbacks_(linphone_factory_create_core_cbs(linphone_factory_get())) {
        linphone_core_cbs_set_user_data(callbacks_, owner);
    }
    ~CoreListener() { linphone_core_cbs_unref(callbacks_); }
    CoreListener(const CoreListener&) = delete;
    CoreListener& operator=(const CoreListener&) = delete;

    LinphoneCoreCbs* callbacks() const { return callbacks_; }
    // The core the callbacks are on; null when they are on none.
    LinphoneCore* core() const { return core_; }
    void add(LinphoneCore* core) {
        linphone_core_add_callbacks(core, callbacks_);
        core_ = core;
    }
    // Takes them off, unless the stack has since dropped that core (and them with it).
    void remove(LinphoneStack& stack) {
        if (core_ == nullptr) return;
        if (StackCoreAccess::core(stack) == core_) linphone_core_remove_callbacks(core_, callbacks_);
        core_ = nullptr;
    }

    template <typename Owner>
    static Owner* owner(LinphoneCore* core) {
        LinphoneCoreCbs* current = linphone_core_get_current_callbacks(core);
        return static_cast<Owner*>(current == nullptr ? nullptr : linphone_core_cbs_get_user_data(current));
    }

private:
    LinphoneCoreCbs* callbacks_;
    LinphoneCore* core_ = nullptr;
};

}  // namespace kelvane::sip
