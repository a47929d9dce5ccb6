#pragma once

#include <QObject>

#include <functional>

namespace kelvane::plugins::kelvane {
class EngineHost;
}

namespace kelvane::ui {

// Work that must run where the engine host's listeners are called: on the engine thread while it runs,
// at once when it does not (nothing calls a listener then). Waits until the work has run, so that after
// it returns no listener of the old set runs any more. Never called on the engine thread itself but from
// it, where it runs at once.
void onEngineThreadNow(plugins::kelvane::EngineHost& telephone, const std::function<void()>& work);

// Queues the work to the context object's thread (the GUI thread); nothing waits for it, and nothing runs
// once the context is gone.
void queueTo(QObject* context, std::function<void()> work);

}  // namespace kelvane::ui
