/*
 * Works out what the tray icon and its menu show from the phone lines and calls. trayStatus does
 * this without side effects: it counts enabled lines, picks the incoming ringing call and the
 * current call, then fills the flags, the label and a Status. TrayViewModel gets its inputs from
 * the TraySources callbacks, any of which may be absent. refresh() emits changed only when the
 * result differs from the state already held, and icon() builds a resource path from the status
 * and the missed flag.
 */
#include "kelvane/app/overview/tray_view_model.h"

#include <utility>

namespace kelvane::ui {

namespace {

using core::CallState;

// Returns the first matching call in span order, as a pointer into the caller's storage, or
// nullptr when none matches.
const core::CallInfo* firstWhere(std::span<const core::CallInfo> calls, auto wanted) {
    for (const auto& call : calls)
        if (wanted(call)) return &call;
    return nullptr;
}

// An active call talking, else one held either way, else one still being set up.
const core::CallInfo* currentCall(std::span<const core::CallInfo> calls) {
    if (const auto* talking = firstWhere(calls, [](const core::CallInfo& c) {
            return c.state == CallState::active && !c.held && !c.heldByThem;
        }))
        return talking;
    // The talking case failed, so any active call found here is held on one side or the other.
    if (const auto* held = firstWhere(calls, [](const core::CallInfo& c) { return c.state == CallState::active; }))
        return held;
    return firstWhere(calls, [](const core::CallInfo& c) {
        return c.state == CallState::dialing || c.state == CallState::ringingOut;
    });
}

const char* statusWord(TrayViewModel::Status status) {
    switch (status) {
        case TrayViewModel::Status::Degraded: return "degraded";
        case TrayViewModel::Status::Failing: return "failing";
        case TrayViewModel::Status::Connected: return "connected";
        case TrayViewModel::Status::Ringing: return "ringing";
        // Offline falls through so that the final return also covers any value outside the enum.
        case TrayViewModel::Status::Offline: break;
    }
    return "offline";
}

}  // namespace

TrayState trayStatus(std::span<const TrayLine> lines, std::span<const core::CallInfo> calls, int recordings,
                     bool missed) {
    TrayState state;
    for (const auto& line : lines) {
        if (!line.enabled) continue;
        ++state.lines;
        if (line.state == core::RegistrationState::registered) ++state.connected;
        if (line.state == core::RegistrationState::failed) {
            // The label names the first failed line, in input order.
            if (state.failed == 0) state.lineLabel = line.label;
            ++state.failed;
        }
    }
    const auto* ringingCall =
        firstWhere(calls, [](const core::CallInfo& c) { return c.state == CallState::ringingIn; });
    const auto* current = currentCall(calls);

    state.ringing = ringingCall != nullptr;
    // A call still being set up counts as current, so it can be hung up, but it is not in a call
    // and cannot be muted.
    state.inCall = current != nullptr && current->state == CallState::active;
    state.recordings = recordings;
    state.missed = missed;
    state.muted = current != nullptr && current->muted;
    state.held = current != nullptr && current->held;
    state.canAnswer = state.ringing;
    state.canReject = state.ringing;
    state.canHangUp = current != nullptr;
    state.canMute = state.inCall;
    // An incoming ringing call's label wins over the current call's.
    if (ringingCall != nullptr)
        state.callLabel = ringingCall->remoteLabel();
    else if (current != nullptr)
        state.callLabel = current->remoteLabel();

    // Ringing outranks everything. With 3 enabled lines and 2 registered the status is Degraded.
    // With none registered and 1 failed it is Failing. With no enabled lines, connected and lines
    // are both 0, but the zero test comes first, so the status is Offline.
    if (state.ringing)
        state.status = TrayViewModel::Status::Ringing;
    else if (state.connected == 0)
        state.status = state.failed > 0 ? TrayViewModel::Status::Failing : TrayViewModel::Status::Offline;
    else if (state.connected == state.lines)
        state.status = TrayViewModel::Status::Connected;
    else
        state.status = TrayViewModel::Status::Degraded;
    return state;
}

TrayViewModel::TrayViewModel(TraySources sources, QObject* parent) : QObject(parent), sources_(std::move(sources)) {
    // Refreshing here gives the state real values before QML first reads it.
    refresh();
}

QString TrayViewModel::icon() const {
    // For example, Connected with a missed call gives qrc:/icons/tray-connected-missed.svg.
    return QStringLiteral("qrc:/icons/tray-%1%2.svg")
        .arg(QLatin1String(statusWord(state_.status)), state_.missed ? QStringLiteral("-missed") : QString());
}

void TrayViewModel::refresh() {
    const std::vector<TrayLine> lines = sources_.lines ? sources_.lines() : std::vector<TrayLine>{};
    const std::vector<core::CallInfo> calls = sources_.calls ? sources_.calls() : std::vector<core::CallInfo>{};
    TrayState next = trayStatus(lines, calls, sources_.recordings ? sources_.recordings() : 0,
                                sources_.missed && sources_.missed());
    // The comparison uses TrayState's equality, so repeated refreshes with no change stay silent.
    if (next == state_) return;
    state_ = std::move(next);
    Q_EMIT changed();
}

}  // namespace kelvane::ui
