/*
 * Keeps one running copy of the phone per user, using a local socket named from a hash of the home
 * directory. claim first dials an existing copy. If one passes the peer check, claim sends it
 * "show" or "dial <link>" and returns false. Otherwise it starts listening, and readWaiting turns
 * each incoming message into a dial, quit or show signal. askToLeave repeats "quit" until nothing
 * answers or its deadline passes. The peer check set with setPeerCheck decides which ends are
 * accepted; sameUserAtOtherEnd compares the peer's user id with this process's.
 */
#include "kelvane/ui/desktop/single_instance.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

namespace {

constexpr int kWait = 500;                // ms for a connection, for written bytes, for a message
constexpr qint64 kLongestMessage = 4096;  // bytes; a longer message is dropped whole
constexpr int kAskAgain = 250;            // ms between two requests to leave

// A message that starts with "dial " carries a UTF-8 link after the prefix. Any message that
// starts with neither prefix, including "show" or an empty one, counts as a request to show.
const QByteArray kDial = QByteArrayLiteral("dial ");
const QByteArray kQuit = QByteArrayLiteral("quit");

void singleInstanceLog(core::LogLevel level, const std::string& message) { core::Logger::instance().log(level, "ui", message); }

// A socket connected to a copy of this user's; none when nothing answers within 500 ms or another user's
// program does (which is then left without a byte).
std::unique_ptr<QLocalSocket> connectToCopy(const QString& name, const SingleInstance::PeerCheck& peerCheck,
                                            bool* foreign = nullptr) {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(name, QIODevice::ReadWrite);
    if (!socket->waitForConnected(kWait)) return nullptr;
    // A rejected peer is aborted before anything is written, and foreign is set so claim can log
    // it. A server that does not answer leaves foreign false.
    if (!peerCheck(socket->socketDescriptor())) {
        if (foreign != nullptr) *foreign = true;
        socket->abort();
        return nullptr;
    }
    return socket;
}

// The sender disconnects once its bytes are written, and that disconnect is what tells messageFrom
// on the other end the message is complete.
void sendAndLeave(QLocalSocket& socket, const QByteArray& message) {
    socket.write(message);
    socket.flush();
    socket.waitForBytesWritten(kWait);
    socket.disconnectFromServer();
}

// What the writer sent until it disconnected or 500 ms passed; none when it sent more than the cap.
std::optional<QByteArray> messageFrom(QLocalSocket& socket) {
    // Each read asks for at most one byte more than the cap allows, so an oversize message shows
    // up as 4097 bytes. For example, with 4000 bytes held, at most 97 more are read. When waiting
    // for more data fails, one last read picks up bytes that came with the disconnect.
    QByteArray message;
    const QDeadlineTimer deadline(kWait);
    for (;;) {
        message += socket.read(kLongestMessage + 1 - message.size());
        if (message.size() > kLongestMessage) return std::nullopt;
        if (socket.state() != QLocalSocket::ConnectedState || deadline.hasExpired()) break;
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            message += socket.read(kLongestMessage + 1 - message.size());
            if (message.size() > kLongestMessage) return std::nullopt;
            break;
        }
    }
    return message;
}

}  // namespace

// The name is the runtime folder plus "/kelvane-" plus the first 16 hex digits of the SHA-256 of
// the home path. Users with different home paths therefore get different socket names.
QString SingleInstance::serverName() {
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const QByteArray digest = QCryptographicHash::hash(home.toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime + QStringLiteral("/kelvane-") + QString::fromLatin1(digest.left(16));
}

// SO_PEERCRED reports the connected process's credentials. A negative descriptor, a failed call or
// a short result all count as a different user.
bool SingleInstance::sameUserAtOtherEnd(qintptr descriptor) {
    if (descriptor < 0) return false;
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return length == sizeof credentials && credentials.uid == ::geteuid();
}

SingleInstance::SingleInstance(QString serverName, QObject* parent) : QObject(parent), name_(std::move(serverName)) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::readWaiting);
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::setPeerCheck(PeerCheck check) { peerCheck_ = std::move(check); }

// A false result means a running copy of this user took the message, whether "show" for an empty
// link or "dial " plus the link. A true result means this copy carries on as the first one.
bool SingleInstance::claim(const QString& link) {
    bool foreign = false;
    if (auto socket = connectToCopy(name_, peerCheck_, &foreign)) {
        sendAndLeave(*socket, link.isEmpty() ? QByteArrayLiteral("show") : kDial + link.toUtf8());
        return false;
    }
    if (foreign)
        singleInstanceLog(core::LogLevel::warning,
            "a program of another user answers under this phone's name; it was told nothing, and this copy "
            "starts as the first");

    // The old socket name is removed only after no copy of this user answered. Otherwise a file
    // left behind could make listen fail.
    QLocalServer::removeServer(name_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // A failure to listen is only logged: this copy still returns true and starts, though later
    // copies will not find it.
    if (!server_.listen(name_))
        singleInstanceLog(core::LogLevel::warning, "cannot listen for other copies of the phone: " +
                                         server_.errorString().toStdString() + "; starting anyway");
    return true;
}

// After the first "quit", this reconnects every 250 ms and sends "quit" again each time. The first
// connection that fails reports left. A copy still answering when the deadline passes reports
// stillThere, as does any copy found when the deadline is already over.
SingleInstance::Leaving SingleInstance::askToLeave(const QString& serverName, int deadlineMilliseconds,
                                                   const PeerCheck& peerCheck) {
    auto socket = connectToCopy(serverName, peerCheck);
    if (!socket) return Leaving::noCopy;
    sendAndLeave(*socket, kQuit);
    socket.reset();

    const QDeadlineTimer deadline(deadlineMilliseconds, Qt::CoarseTimer);
    while (!deadline.hasExpired()) {
        QThread::msleep(kAskAgain);
        socket = connectToCopy(serverName, peerCheck);
        if (!socket) return Leaving::left;
        sendAndLeave(*socket, kQuit);
        socket.reset();
    }
    return Leaving::stillThere;
}

void SingleInstance::requestDial(const QString& target) {
    if (target.isEmpty()) return;
    singleInstanceLog(core::LogLevel::info, "a link asked this phone to dial " + target.toStdString());
    Q_EMIT dialRequested(target);
}

// Returns false when nothing is listening. Otherwise it closes the server and returns whether the
// socket name could be removed.
bool SingleInstance::release() {
    if (!server_.isListening()) return false;
    server_.close();
    return QLocalServer::removeServer(name_);
}

// Each connection is scheduled for deletion at once but stays usable until control returns to the
// event loop. A dial or quit message ends this call and leaves any further pending connections
// unread until the next newConnection. A show message goes on to the next connection.
void SingleInstance::readWaiting() {
    while (QLocalSocket* connection = server_.nextPendingConnection()) {
        connection->deleteLater();
        if (!peerCheck_(connection->socketDescriptor())) {
            connection->abort();
            singleInstanceLog(core::LogLevel::warning, "a program of another user knocked on the phone's socket; dropped unread");
            continue;
        }
        const std::optional<QByteArray> message = messageFrom(*connection);
        if (!message) {
            singleInstanceLog(core::LogLevel::warning, "another copy sent more than 4096 bytes; the message was dropped");
            continue;
        }
        // "dial " with nothing after it gives an empty target, which requestDial ignores, so no
        // show follows either.
        if (message->startsWith(kDial)) {
            requestDial(QString::fromUtf8(message->mid(kDial.size())));
            return;
        }
        if (message->startsWith(kQuit)) {
            singleInstanceLog(core::LogLevel::info, "another copy asked this one to leave");
            Q_EMIT quitRequested();
            return;
        }
        singleInstanceLog(core::LogLevel::info, "another copy was started; showing this one");
        Q_EMIT showRequested();
    }
}

}  // namespace kelvane::ui
