#pragma once

#include <QObject>

#include <memory>

#include "kelvane/app/startup/start_clock.h"
#include "kelvane/app/startup/startup_state.h"
#include "kelvane/container/host.h"

namespace kelvane::plugins::kelvane {
class EngineHost;
}

// The telephone takes a while to start, so it starts on a thread of its own while the rest of the program
// is built; its outcome is handed back to the GUI thread.
namespace kelvane::ui {

// True without a settings document; else unless "kelvane" is among the disabled plugins.
bool telephoneWanted(container::Host& host);

// What the start thread is given. The thread touches only the engine host; the rest is handed back.
struct StartRecord {
    plugins::kelvane::EngineHost* host = nullptr;
    QObject* application = nullptr;  // the queued hand-over goes to its thread
    StartClock* clock = nullptr;
    StartupState* state = nullptr;
    bool wanted = true;
};

// Runs on the start thread: starts the engine host when the telephone is wanted, then queues
// telephoneStarted, telephoneFailed or telephoneOff to the application's thread.
void startTelephone(std::unique_ptr<StartRecord> record);

}  // namespace kelvane::ui
