/*
 * Provides a call-backend observer whose overrides here all return without doing anything. A test
 * derives from it and overrides only the callbacks it checks, and every other event is dropped, so
 * it never has to stub the whole interface.
 */
#pragma once

#include <string>

#include "kelvane/core/calls/call_backend.h"

namespace kelvane::testkit {

// A call observer that ignores everything; tests override what they listen to.
struct QuietCallObserver : core::ICallBackend::Observer {
    void onIncomingCall(const core::IncomingCall&) override {}
    void onCallProgress(const core::CallProgress&) override {}
    void onRemoteHoldChanged(const std::string&, bool) override {}
    void onEarlyMediaChanged(const std::string&, bool) override {}
    void onRemoteIdentityChanged(const std::string&, const core::SipAddress&) override {}
    void onTransferProgress(const core::TransferProgress&) override {}
    void onTransferRequested(const std::string&, const std::string&, const std::string&,
                             const std::string&) override {}
    void onCallReplaced(const std::string&, const std::string&) override {}
    void onSwitchRequest(const std::string&, core::SwitchRequest, const std::string&) override {}
};

}  // namespace kelvane::testkit
