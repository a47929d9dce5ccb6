#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/recording/recording_controller.h"

namespace kelvane::ui {

// The program's call listener: what every change of a call sets off, in a fixed order, on the engine
// thread. The steps are function objects so the order can be run without a telephone or a window; an
// empty step is skipped, and an empty hand-over runs its work at once.
class CallFlow {
public:
    using Work = std::function<void()>;
    using HandOver = std::function<void(Work)>;

    struct Links {
        std::function<void(const core::CallInfo&)> observe;  // the call historian
        Work countCall;                                      // a call that was connected ended
        std::function<std::vector<core::CallInfo>()> calls;  // read afresh at every use
        std::function<void(bool busy)> telephoneBusy;        // the capture check, given the new flag
        std::function<void(const core::CallInfo&)> webhooks;
        HandOver toGui;     // queued to the GUI thread, never waited for
        HandOver toEngine;  // posted behind the running listener
        Work reloadHistory;
        std::function<void(const core::CallInfo&)> callUpdated;
        Work prompterAvailability;
        Work clearPrompterState;  // on the engine thread, at the first call after a time without calls
        Work prompterClearIfIdle;
        Work endPrompterSession;
        std::function<void(bool listEmpty, bool callActive)> prompterWaiting;
        std::function<void(const std::vector<core::CallInfo>&)> settingsCallsChanged;  // empty: no controller yet
        std::function<void(bool testSoundAllowed)> canTest;
    };

    explicit CallFlow(Links links);

    // Engine thread only, like the flags.
    void callChanged(const core::CallInfo& call);

    bool telephoneBusy() const { return telephoneBusy_; }
    bool callsPresent() const { return callsPresent_; }

private:
    std::vector<core::CallInfo> currentCalls() const;
    void handToGui(Work work) const;

    Links links_;
    bool telephoneBusy_ = false;
    bool callsPresent_ = false;
};

// The recordings running at the last report, for the GUI thread: a report that starts or ends one makes
// the library read its first page again.
class RunningRecordings {
public:
    // True when the set of running recordings differs from the last report's; the set is replaced.
    bool changed(const std::vector<core::RecordingController::State>& states);

private:
    std::set<std::string> ids_;
};

}  // namespace kelvane::ui
