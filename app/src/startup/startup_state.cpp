/*
 * Holds the sip stack's start-up outcome for the UI: a ready flag and a problem text, with a
 * changed signal. Each helper records the step on the start clock before it updates the state, so
 * the timing line precedes any state change.
 */
#include "kelvane/app/startup/startup_state.h"

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

namespace {

constexpr char kStep[] = "the sip stack";

}  // namespace

StartupState::StartupState(QObject* parent) : QObject(parent) {}

// Repeating the same pair emits nothing, so listeners see only real transitions.
void StartupState::set(bool ready, const QString& problem) {
    if (ready_ == ready && problem_ == problem) return;
    ready_ = ready;
    problem_ = problem;
    Q_EMIT changed();
}

void telephoneStarted(StartupState& state, StartClock& clock) {
    clock.step(kStep);
    state.set(true, QString());
}

// A failure leaves ready false and shows the engine's error text as the problem.
void telephoneFailed(StartupState& state, StartClock& clock, const std::string& error) {
    clock.step(kStep);
    core::Logger::instance().log(core::LogLevel::error, "ui", "the sip stack would not start: " + error);
    state.set(false, QString::fromStdString(error));
}

// A telephone that is switched off counts as ready with no problem, the same as a successful
// start, and is only noted at info level.
void telephoneOff(StartupState& state, StartClock& clock) {
    clock.step(kStep);
    state.set(true, QString());
    core::Logger::instance().log(core::LogLevel::info, "ui", "the telephone is off: the stack is not started");
}

}  // namespace kelvane::ui
