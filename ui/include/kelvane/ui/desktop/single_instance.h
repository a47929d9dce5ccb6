#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

// One running phone per user (context name `instance`). A second start hands its wish to the copy that runs
// over a local socket in the user's runtime directory and ends: "show", "dial <target>" or "quit", one
// message per connection, read until the writer disconnects or 500 ms pass. Both ends check that the other
// end belongs to this user; a message over 4096 bytes is dropped whole. GUI thread only; `claim` and
// `askToLeave` block their caller for the waits described there.
namespace kelvane::ui {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // Whether the process at the other end of a connected local socket (its descriptor) is this user's.
    using PeerCheck = std::function<bool(qintptr descriptor)>;

    // What `askToLeave` found.
    enum class Leaving : int {
        noCopy = 0,      // no copy of this user answered
        left = 1,        // the running copy has closed
        stillThere = 2,  // it still answers when the deadline has passed
    };

    // The runtime directory + "/kelvane-" + the first 16 hexadecimal digits of the SHA-256 of the home
    // directory's UTF-8 bytes: the same for every start of one user, another for another home.
    static QString serverName();

    // SO_PEERCRED: the other end's user is the effective user of this process.
    static bool sameUserAtOtherEnd(qintptr descriptor);

    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Replaces the check of the other end's user (tests).
    void setPeerCheck(PeerCheck check);

    // True when this copy is the first (and listens, unless listening failed, which is logged); false when
    // another copy of this user runs and has been handed "show" (empty link) or "dial " and the link.
    bool claim(const QString& link);

    // Asks the copy that runs to leave, again every 250 ms until it is gone or the deadline passes.
    static Leaving askToLeave(const QString& serverName, int deadlineMilliseconds,
                              const PeerCheck& peerCheck = sameUserAtOtherEnd);

    // A non-empty target is logged and signalled.
    void requestDial(const QString& target);

    // Stops listening and removes the name; false when the guard was not listening.
    bool release();

Q_SIGNALS:
    void showRequested();
    void dialRequested(const QString& target);
    void quitRequested();

private:
    void readWaiting();

    QString name_;
    QLocalServer server_;
    PeerCheck peerCheck_ = sameUserAtOtherEnd;
};

}  // namespace kelvane::ui
