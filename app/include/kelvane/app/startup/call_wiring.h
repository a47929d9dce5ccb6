#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include "kelvane/core/calls/call_model.h"
#include "kelvane/plugins/kelvane/engine_host.h"

namespace kelvane::ui {

class MainServices;
class ProgramModels;

// The telephone's listeners and the hooks that go back into it: every change of a call runs through the
// call flow on the engine thread (history, telemetry, the capture check, webhooks, then the hand-overs to
// the window, the prompter and the settings), the running recordings reach the call card and the library,
// recording questions, refusals, failed playback and redial reach their view models, and the call card's
// recording buttons reach the engine. The lookups of account identity and contact names are given to the
// historian and the webhook notifier, and the call card is followed by the update banner and the call
// sound.
//
// GUI thread. The listeners are installed by a job posted to the engine thread (so a telephone that is
// still starting, or not at all, hears them from its first call on) and removed by `unwire`, which waits
// until no listener runs any more. Every hand-over to the window is queued to the context object.
class CallWiring {
public:
    struct Parts {
        plugins::kelvane::EngineHost& telephone;
        MainServices& services;  // historian, notifier, telemetry store, contact book
        ProgramModels& models;   // calls, recordings, prompter, updates, sound
        QObject& context;        // the application object
    };

    // What other wiring supplies; filled before `wire`, which takes copies. Each may stay empty.
    // Engine thread: tells the capture service whether the telephone is busy (read `telephoneBusy`).
    std::function<void()> captureCheck;
    // GUI thread: the history read again.
    std::function<void()> reloadHistory;
    // GUI thread: the recordings library's first page read again.
    std::function<void()> reloadLibrary;
    // GUI thread: whether the live prompter can be offered.
    std::function<void()> prompterAvailability;
    // Engine thread: the prompter's per-conversation state cleared at the first call after none.
    std::function<void()> clearPrompterState;
    // Engine thread, behind the listener that saw the list empty: the prompter's session ends.
    std::function<void()> endPrompterSession;
    // Engine thread: the settings controller's held-back changes; it checks itself that the controller exists.
    std::function<void(const std::vector<core::CallInfo>&)> settingsCallsChanged;
    // GUI thread: the settings window's test sound allowed or not.
    std::function<void(bool allowed)> canTest;
    // Engine thread: every report of the engine's player (the library's and the rehearsal's playback).
    std::function<void(const plugins::kelvane::EngineHost::Playback&)> routePlayback;

    explicit CallWiring(Parts parts);
    // Unwires.
    ~CallWiring();
    CallWiring(const CallWiring&) = delete;
    CallWiring& operator=(const CallWiring&) = delete;

    // Once, on the GUI thread.
    void wire();
    // Removes every listener and hook this installed; waits while the engine thread runs one.
    void unwire();

    // Whether a call other than an ended one is up, as the last call change left it; any thread.
    bool telephoneBusy() const;

private:
    struct Shared;

    Parts parts_;
    std::shared_ptr<Shared> shared_;
    std::vector<QMetaObject::Connection> couplings_;
    bool wired_ = false;
};

}  // namespace kelvane::ui
