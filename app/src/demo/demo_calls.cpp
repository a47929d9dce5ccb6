/*
 * Plays scripted call events into the call controller for the demonstration. Each event is posted
 * through post_ and reaches either observer() or controller_ only when that work runs. An arriving
 * call gets the configured account and an address on the reserved demo host, and quiet ends
 * whatever calls the controller holds at that moment.
 */
#include "kelvane/app/demo/demo_calls.h"

#include <utility>

namespace kelvane::ui {

namespace {

// Under the top-level domain reserved for testing, so no demonstration address is anybody's.
constexpr char kDemoHost[] = "demo.test";

}  // namespace

DemoCalls::DemoCalls(core::CallController& controller, std::string accountId, Post post, QObject* parent)
    : QObject(parent), controller_(controller), accountId_(std::move(accountId)), post_(std::move(post)) {}

void DemoCalls::arrives(const QString& callId, const QString& number) {
    core::IncomingCall call;
    call.callId = callId.toStdString();
    call.accountId = accountId_;
    call.remoteAddress = "sip:" + number.toStdString() + "@" + kDemoHost;
    // The closure holds this, so the object must outlive any work still waiting in post_.
    post_([this, call = std::move(call)] { observer().onIncomingCall(call); });
}

void DemoCalls::connected(const QString& callId) {
    core::CallProgress progress;
    progress.callId = callId.toStdString();
    progress.stage = core::CallStage::confirmed;
    post_([this, progress = std::move(progress)] { observer().onCallProgress(progress); });
}

void DemoCalls::held(const QString& callId) {
    post_([this, id = callId.toStdString()] { controller_.hold(id); });
}

void DemoCalls::heldByThem(const QString& callId) {
    post_([this, id = callId.toStdString()] { observer().onRemoteHoldChanged(id, true); });
}

void DemoCalls::activated(const QString& callId) {
    post_([this, id = callId.toStdString()] { controller_.activate(id); });
}

void DemoCalls::quiet() {
    post_([this] {
        // The list is read when the work runs, so a call that arrives between quiet() and that
        // moment is ended too.
        for (const auto& call : controller_.calls()) {
            core::CallProgress ended;
            ended.callId = call.id;
            ended.stage = core::CallStage::disconnected;
            ended.endedHere = true;
            observer().onCallProgress(ended);
        }
    });
}

}  // namespace kelvane::ui
