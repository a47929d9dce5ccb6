#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// Turns the first SIGTERM (a session's logout, a service manager), SIGINT (Ctrl-C in the terminal it was started
// from) or SIGHUP (that terminal closed) into `stopRequested` on the thread that made the watch, so the program
// leaves the way it leaves when another copy asks it to. The handler only notes the signal and writes its number
// into a pipe that a socket notifier reads; that, the pipe's writing end and the dispositions it replaced are the
// watch's process state, so there is one watch at a time. A second SIGTERM or SIGINT once one was noted ends the
// process at once with 128 + its number; a further SIGHUP changes nothing, since one closed terminal sends several.
// A signal the process ignores when the watch starts (nohup, a shell's background job) stays ignored.
namespace kelvane::ui {

class StopSignals : public QObject {
    Q_OBJECT

public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Installs the handlers, forgetting any earlier request; false, with nothing installed, when there is no pipe.
    bool watch();
    // The signal that asked for the stop; 0 while none has.
    int requested() const;
    // What the program ends with: 128 + the signal once one asked, else `code`.
    int exitCode(int code) const;

Q_SIGNALS:
    // Once, on the first noted signal, with its number.
    void stopRequested(int signal);

private:
    void readNoted();
    void restore();

    int readEnd_ = -1;
    bool watching_ = false;
    bool told_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace kelvane::ui
