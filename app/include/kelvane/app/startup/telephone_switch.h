#pragma once

#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "kelvane/app/startup/startup_state.h"

namespace kelvane::plugins::kelvane {
class EngineHost;
}

// Switching the telephone off and on while the program runs: off stops the SIP stack at once; on starts it
// again on a restart thread so the window stays responsive, and once it runs the stored settings reach the
// new stack. The window follows through the start-up state.
namespace kelvane::ui {

class TelephoneSwitch {
public:
    struct Telephone {
        std::function<std::optional<std::string>()> start;  // why it would not start, or nothing
        std::function<void()> stop;
        std::function<bool()> running;
    };
    // What follows a start that worked, in this order; any may be empty.
    struct AfterRestart {
        std::function<void()> forgetAudio;
        std::function<void()> applyStoredSettings;
        std::function<void()> checkPasswords;
    };

    // `state` and `context` belong to the GUI thread and outlive the switch; the outcome of a restart is
    // queued to the context's thread.
    TelephoneSwitch(Telephone telephone, AfterRestart after, StartupState& state, QObject& context);
    // Joins the restart thread; an outcome not handed over yet is dropped.
    ~TelephoneSwitch();
    TelephoneSwitch(const TelephoneSwitch&) = delete;
    TelephoneSwitch& operator=(const TelephoneSwitch&) = delete;

    // GUI thread. A switch made while a restart is still starting the stack waits for that start to end,
    // so starts and stops never overlap; the outcome of a start that a later switch overtook is dropped.
    void switchTelephone(bool on);
    // Joins a restart thread that may still be starting the stack; at shutdown, before the host stops.
    void waitForRestart();
    // GUI thread: what follows later starts, once the wiring that does it exists.
    void setAfterRestart(AfterRestart after) { after_ = std::move(after); }

private:
    struct Outcome {
        std::uint64_t generation = 0;
        std::optional<std::string> error;
    };
    void restarted(std::uint64_t generation, const std::optional<std::string>& error);
    // On the GUI thread: takes the oldest outcome the restart thread left.
    void takeOutcome();

    Telephone telephone_;
    AfterRestart after_;
    StartupState& state_;
    std::unique_ptr<QObject> receiver_;  // on the context's thread; takes the queued outcomes
    std::uint64_t generation_ = 0;       // GUI thread
    std::thread restart_;
    // Left by the restart thread, taken on the GUI thread; only a bare event crosses through Qt.
    std::mutex outcomesLock_;
    std::deque<Outcome> outcomes_;
};

// The engine host as the switch drives it: its start, stop, and whether its engine thread is up.
TelephoneSwitch::Telephone telephoneOf(plugins::kelvane::EngineHost& host);

}  // namespace kelvane::ui
