#pragma once

#include <QObject>
#include <QString>

#include <string>

#include "kelvane/app/startup/start_clock.h"

// The telephone's start as the window sees it (context name `startup`): starting (not ready, no problem),
// ready, or broken (not ready, the start's error as the problem). GUI thread only.
namespace kelvane::ui {

class StartupState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)

public:
    explicit StartupState(QObject* parent = nullptr);

    bool ready() const { return ready_; }
    QString problem() const { return problem_; }

    // Emits `changed` only when something changes.
    void set(bool ready, const QString& problem);

Q_SIGNALS:
    void changed();

private:
    bool ready_ = false;
    QString problem_;
};

// The outcomes of the telephone's start, handed to the GUI thread. Each reports the start step
// "the sip stack".
void telephoneStarted(StartupState& state, StartClock& clock);
// Also logs "the sip stack would not start: " and the error, at error with the source "ui".
void telephoneFailed(StartupState& state, StartClock& clock, const std::string& error);
// The telephone plugin is off: ready, and the log says why nothing telephone-related happens.
void telephoneOff(StartupState& state, StartClock& clock);

}  // namespace kelvane::ui
