/*
 * Calls a handler when this process's login session locks, unlocks, goes to sleep, wakes or shuts
 * down, using logind on the system bus. watch finds the session by process id, creates a
 * SessionWatch as a child of the owner, and subscribes to four signals. Each slot turns its signal
 * into an Away value through awayFor and passes it to the handler. watch returns false, creating
 * no watcher, when there is no handler, no bus, no logind or no session, and deletes the watcher
 * when any subscription fails.
 */
#include "kelvane/ui/desktop/session_watch.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <unistd.h>

namespace kelvane::ui::platform {
namespace {

const QString kSessionWatchService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

}  // namespace

// PrepareForSleep with starting false is a wake-up and counts as back. PrepareForShutdown with
// false, or any unknown signal, gives no value, so tell calls nothing.
std::optional<Away> awayFor(const QString& signal, bool starting) {
    if (signal == QLatin1String("Lock")) return Away::locked;
    if (signal == QLatin1String("Unlock")) return Away::back;
    if (signal == QLatin1String("PrepareForSleep")) return starting ? Away::leaving : Away::back;
    if (signal == QLatin1String("PrepareForShutdown") && starting) return Away::leaving;
    return std::nullopt;
}

SessionWatch::SessionWatch(std::function<void(Away)> handler, QObject& owner)
    : QObject(&owner), handler_(std::move(handler)) {}

bool SessionWatch::watch(QObject& owner, std::function<void(Away)> handler) {
    if (!handler) return false;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || bus.interface() == nullptr) return false;
    if (!bus.interface()->isServiceRegistered(kSessionWatchService).value()) return false;
    QDBusInterface manager(kSessionWatchService, kManagerPath, kManager, bus);
    const QDBusReply<QDBusObjectPath> session =
        manager.call(QStringLiteral("GetSessionByPID"), static_cast<quint32>(::getpid()));
    if (!session.isValid()) return false;
    // The owner becomes the parent, so the watcher lives until the owner is destroyed. No other
    // pointer to it is kept.
    auto* watch = new SessionWatch(std::move(handler), owner);
    if (!watch->connectTo(session.value().path())) {
        delete watch;
        return false;
    }
    return true;
}

bool SessionWatch::connectTo(const QString& sessionPath) {
    QDBusConnection bus = QDBusConnection::systemBus();
    // Lock and Unlock are signals on the session's own object path. The sleep and shutdown signals
    // come from the manager path.
    const bool lock = bus.connect(kSessionWatchService, sessionPath, kSession, QStringLiteral("Lock"), this, SLOT(locked()));
    const bool unlock = bus.connect(kSessionWatchService, sessionPath, kSession, QStringLiteral("Unlock"), this, SLOT(unlocked()));
    const bool sleep =
        bus.connect(kSessionWatchService, kManagerPath, kManager, QStringLiteral("PrepareForSleep"), this, SLOT(sleeping(bool)));
    const bool shutdown = bus.connect(kSessionWatchService, kManagerPath, kManager, QStringLiteral("PrepareForShutdown"), this,
                                      SLOT(shuttingDown(bool)));
    // All four connections are attempted before the check, and all four must succeed.
    return lock && unlock && sleep && shutdown;
}

void SessionWatch::locked() { tell(awayFor(QStringLiteral("Lock"))); }
void SessionWatch::unlocked() { tell(awayFor(QStringLiteral("Unlock"))); }
void SessionWatch::sleeping(bool starting) { tell(awayFor(QStringLiteral("PrepareForSleep"), starting)); }
void SessionWatch::shuttingDown(bool starting) { tell(awayFor(QStringLiteral("PrepareForShutdown"), starting)); }

// Events that map to no value are dropped. The handler is checked again here even though watch
// refuses an empty one.
void SessionWatch::tell(std::optional<Away> state) {
    if (state && handler_) handler_(*state);
}

}  // namespace kelvane::ui::platform
