#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kelvane::ui::platform {

// How far the desktop session has gone away, as the session manager (logind) tells it:
// 0 the session was locked (the person stepped away), 1 the session is back (unlocked, or woken from
// sleep), 2 the machine is about to sleep or shut down (whatever runs may not survive it).
enum class Away : int { locked = 0, back = 1, leaving = 2 };

// Which state a logind signal means: "Lock" and "Unlock" of the session, "PrepareForSleep" and
// "PrepareForShutdown" of the manager with their flag (true: about to go, false: back from sleep). Nothing
// for any other signal, and for a shutdown that was called off.
std::optional<Away> awayFor(const QString& signal, bool starting = true);

// Watches this process's login session over logind on the system bus and hands each state to the handler
// on the owner's thread. Lives as a child of its owner.
class SessionWatch : public QObject {
    Q_OBJECT

public:
    // False, keeping nothing, when there is no system bus, no logind or no session of this process.
    static bool watch(QObject& owner, std::function<void(Away)> handler);

private:
    SessionWatch(std::function<void(Away)> handler, QObject& owner);
    bool connectTo(const QString& sessionPath);

private Q_SLOTS:
    void locked();
    void unlocked();
    void sleeping(bool starting);
    void shuttingDown(bool starting);

private:
    void tell(std::optional<Away> state);

    std::function<void(Away)> handler_;
};

}  // namespace kelvane::ui::platform
