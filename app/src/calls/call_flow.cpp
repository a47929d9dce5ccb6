/*
 * Each call change passes through callChanged, which feeds one call update to every linked
 * consumer and keeps two flags between changes. Every link is an optional std::function, and an
 * empty one is skipped. Work meant for the interface goes through handToGui, which runs it inline
 * when no toGui link is set. telephoneBusy_ holds whether any call is still up, and callsPresent_
 * lets the first call after a spell with no calls reset the prompter. RunningRecordings reports
 * whether the set of running recording ids differs from the set it saw last time.
 */
#include "kelvane/app/calls/call_flow.h"

#include <algorithm>
#include <utility>

#include "kelvane/core/audio/call_tones.h"

namespace kelvane::ui {

namespace {

bool anyIn(const std::vector<core::CallInfo>& calls, core::CallState state) {
    return std::any_of(calls.begin(), calls.end(), [state](const core::CallInfo& c) { return c.state == state; });
}

// Any call whose state is not ended counts as up, so an empty list gives false.
bool anyUp(const std::vector<core::CallInfo>& calls) {
    return std::any_of(calls.begin(), calls.end(),
                       [](const core::CallInfo& c) { return c.state != core::CallState::ended; });
}

}  // namespace

CallFlow::CallFlow(Links links) : links_(std::move(links)) {}

std::vector<core::CallInfo> CallFlow::currentCalls() const {
    // With no calls link the list is empty, so the busy flag is false and every change looks like
    // a moment with no calls.
    return links_.calls ? links_.calls() : std::vector<core::CallInfo>{};
}

void CallFlow::handToGui(Work work) const {
    if (links_.toGui)
        links_.toGui(std::move(work));
    else
        work();
}

void CallFlow::callChanged(const core::CallInfo& call) {
    const bool ended = call.state == core::CallState::ended;

    if (links_.observe) links_.observe(call);
    if (ended && call.everConnected() && links_.countCall) links_.countCall();

    // Busy is worked out from the controller's whole list, not from the single call passed in, so
    // one call ending while another rings leaves it true.
    telephoneBusy_ = anyUp(currentCalls());
    if (links_.telephoneBusy) links_.telephoneBusy(telephoneBusy_);

    if (links_.webhooks) links_.webhooks(call);

    if (ended && links_.reloadHistory) handToGui(links_.reloadHistory);
    if (links_.callUpdated) handToGui([update = links_.callUpdated, call] { update(call); });
    if (links_.prompterAvailability) handToGui(links_.prompterAvailability);

    // The first call after a time without calls starts a new conversation for the prompter.
    const bool present = !currentCalls().empty();
    // Only the change from no calls to some calls clears the prompter, so a second call joining a
    // first does not reset it.
    if (present && !callsPresent_) {
        if (links_.clearPrompterState) links_.clearPrompterState();
        if (links_.prompterClearIfIdle) handToGui(links_.prompterClearIfIdle);
    }
    callsPresent_ = present;

    // This runs on every change that leaves the list empty, including changes after the session
    // has already ended.
    if (currentCalls().empty() && links_.endPrompterSession) {
        if (links_.toEngine)
            links_.toEngine(links_.endPrompterSession);
        else
            links_.endPrompterSession();
    }

    // One snapshot serves both flags, so empty and active describe the same moment.
    const std::vector<core::CallInfo> now = currentCalls();
    if (links_.prompterWaiting) {
        const bool empty = now.empty();
        const bool active = anyIn(now, core::CallState::active);
        handToGui([waiting = links_.prompterWaiting, empty, active] { waiting(empty, active); });
    }
    if (links_.settingsCallsChanged) links_.settingsCallsChanged(currentCalls());
    if (links_.canTest) {
        const bool allowed = core::testSoundAllowed(currentCalls());
        handToGui([canTest = links_.canTest, allowed] { canTest(allowed); });
    }
}

// Ids are compared as a set, so the order and duplicates in states do not count. An empty list
// seen first compares equal to the empty starting set and gives false.
bool RunningRecordings::changed(const std::vector<core::RecordingController::State>& states) {
    std::set<std::string> ids;
    for (const auto& state : states) ids.insert(state.id);
    const bool differs = ids != ids_;
    ids_ = std::move(ids);
    return differs;
}

}  // namespace kelvane::ui
