/*
 * Records each call observer callback as one text line filed under its call id, so a test can
 * compare a call's whole history or look for a line by its start. Incoming calls are also kept
 * whole, in arrival order. stageText gives the word that starts each progress line, spelling
 * disconnected as "ended", the word tests look for.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kelvane/core/calls/call_backend.h"

namespace kelvane::sip::testing {

inline std::string stageText(core::CallStage stage) {
    switch (stage) {
        case core::CallStage::calling:
            return "calling";
        case core::CallStage::early:
            return "early";
        case core::CallStage::confirmed:
            return "confirmed";
        case core::CallStage::disconnected:
            return "ended";
    }
    // Reached only for a value outside the four listed stages.
    return "?";
}

// What the engine hears, one line per event, per call.
struct CallEventLog : core::ICallBackend::Observer {
    void onIncomingCall(const core::IncomingCall& call) override {
        incoming.push_back(call);
        // A refused call is logged as "refused <reason>" instead of "incoming", yet still goes
        // into incoming above.
        add(call.callId, call.refusedWith == core::CallEndReason::none
                             ? "incoming"
                             : "refused " + std::string(core::toString(call.refusedWith)));
    }
    void onCallProgress(const core::CallProgress& progress) override {
        // For example stage early, status 180 and reason "Ringing" give "early 180 Ringing"; a
        // call ended on this side then adds " [here]".
        std::string line = stageText(progress.stage) + " " + std::to_string(progress.status);
        if (!progress.reason.empty()) line += " " + progress.reason;
        if (progress.endedHere) line += " [here]";
        if (progress.answeredElsewhere) line += " [elsewhere]";
        if (progress.failure != core::LocalFailure::none) line += " [local failure]";
        add(progress.callId, line);
    }
    void onRemoteHoldChanged(const std::string& id, bool held) override { add(id, held ? "held" : "unheld"); }
    void onEarlyMediaChanged(const std::string& id, bool on) override { add(id, on ? "early media" : "no early media"); }
    void onRemoteIdentityChanged(const std::string& id, const core::SipAddress& address) override {
        add(id, "identity " + address.displayName + " <" + address.uri + ">");
    }
    void onTransferProgress(const core::TransferProgress& progress) override {
        // The space before the reason stays even when the reason is empty.
        add(progress.callId, "transfer " + std::to_string(progress.status) + " " + progress.reason +
                                 (progress.final ? " [final]" : ""));
    }
    void onTransferRequested(const std::string& id, const std::string& newCallId, const std::string& target,
                             const std::string& referredBy) override {
        add(id, "transferred as " + newCallId + " to " + target + " by " + referredBy);
    }
    void onCallReplaced(const std::string& id, const std::string& newCallId) override {
        add(id, "replaced by " + newCallId);
    }
    // Switch requests leave no line.
    void onSwitchRequest(const std::string&, core::SwitchRequest, const std::string&) override {}

    // The first event for an id creates its list.
    void add(const std::string& id, std::string line) { byCall[id].push_back(std::move(line)); }
    // Uses find rather than operator[], so asking about an unknown id returns an empty list and
    // adds no entry.
    std::vector<std::string> of(const std::string& id) const {
        const auto found = byCall.find(id);
        return found == byCall.end() ? std::vector<std::string>{} : found->second;
    }
    // Matches line starts only: "ended" finds "ended 200 OK [here]".
    bool has(const std::string& id, const std::string& prefix) const {
        for (const auto& line : of(id)) {
            if (line.starts_with(prefix)) return true;
        }
        return false;
    }

    std::map<std::string, std::vector<std::string>> byCall;
    std::vector<core::IncomingCall> incoming;
};

}  // namespace kelvane::sip::testing
