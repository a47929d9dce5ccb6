#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "kelvane/app/accountsview/tray_line.h"
#include "kelvane/core/calls/call_model.h"

namespace kelvane::ui {

// What the tray reads from the accounts, call and history view models, each read afresh at a refresh.
struct TraySources {
    std::function<std::vector<TrayLine>()> lines;
    std::function<std::vector<core::CallInfo>()> calls;
    std::function<int()> recordings;  // the call view model's running recordings
    std::function<bool()> missed;     // the history's unseen missed calls
};

// The few facts the system tray needs: one status with its icon, the lines, who is calling or talking,
// recordings, and which tray actions make sense. It owns nothing; each refresh derives everything again
// and announces `changed` only when some value moved. GUI thread only.
class TrayViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(int lines READ lines NOTIFY changed)
    Q_PROPERTY(int connected READ connected NOTIFY changed)
    Q_PROPERTY(int failed READ failed NOTIFY changed)
    Q_PROPERTY(bool ringing READ ringing NOTIFY changed)
    Q_PROPERTY(bool inCall READ inCall NOTIFY changed)
    Q_PROPERTY(bool recording READ recording NOTIFY changed)
    Q_PROPERTY(int recordings READ recordings NOTIFY changed)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    Q_PROPERTY(bool held READ held NOTIFY changed)
    Q_PROPERTY(QString callLabel READ callLabel NOTIFY changed)
    Q_PROPERTY(QString lineLabel READ lineLabel NOTIFY changed)
    Q_PROPERTY(bool canAnswer READ canAnswer NOTIFY changed)
    Q_PROPERTY(bool canReject READ canReject NOTIFY changed)
    Q_PROPERTY(bool canHangUp READ canHangUp NOTIFY changed)
    Q_PROPERTY(bool canMute READ canMute NOTIFY changed)

public:
    enum class Status { Offline = 0, Degraded = 1, Failing = 2, Connected = 3, Ringing = 4 };
    Q_ENUM(Status)

    // Everything the tray shows, derived at once.
    struct State {
        Status status = Status::Offline;
        int lines = 0;
        int connected = 0;
        int failed = 0;
        bool ringing = false;
        bool inCall = false;
        int recordings = 0;
        bool missed = false;
        bool muted = false;
        bool held = false;
        std::string callLabel;  // UTF-8, the far end's label as given
        std::string lineLabel;  // UTF-8, the first failed line's short label
        bool canAnswer = false;
        bool canReject = false;
        bool canHangUp = false;
        bool canMute = false;

        bool operator==(const State&) const = default;
    };

    // Refreshes once at once; the owner connects the watched models' change signals to `refresh`.
    explicit TrayViewModel(TraySources sources, QObject* parent = nullptr);
    // Over the accounts, call and history view models, none owned, all outliving the tray: refreshes on their
    // `accountsChanged`, `callChanged` and `unseenChanged`. Read through `trayLines()`, `calls()` and
    // `recordingStates()`.
    template <class Accounts, class Calls, class History>
    TrayViewModel(Accounts* accounts, Calls* calls, History* history, QObject* parent = nullptr)
        : TrayViewModel(
              TraySources{[accounts] {
                              const auto& lines = accounts->trayLines();
                              return std::vector<TrayLine>(lines.begin(), lines.end());
                          },
                          [calls] {
                              const auto& list = calls->calls();
                              return std::vector<core::CallInfo>(list.begin(), list.end());
                          },
                          [calls] { return static_cast<int>(std::size(calls->recordingStates())); },
                          [history] { return history->unseenMissed(); }},
              parent) {
        connect(accounts, &Accounts::accountsChanged, this, &TrayViewModel::refresh);
        connect(calls, &Calls::callChanged, this, &TrayViewModel::refresh);
        connect(history, &History::unseenChanged, this, &TrayViewModel::refresh);
    }

    const State& state() const { return state_; }
    Status status() const { return state_.status; }
    // "qrc:/icons/tray-<status>[-missed].svg", from the status and the flag alone.
    QString icon() const;
    int lines() const { return state_.lines; }
    int connected() const { return state_.connected; }
    int failed() const { return state_.failed; }
    bool ringing() const { return state_.ringing; }
    bool inCall() const { return state_.inCall; }
    bool recording() const { return state_.recordings > 0; }
    int recordings() const { return state_.recordings; }
    bool muted() const { return state_.muted; }
    bool held() const { return state_.held; }
    QString callLabel() const { return QString::fromStdString(state_.callLabel); }
    QString lineLabel() const { return QString::fromStdString(state_.lineLabel); }
    bool canAnswer() const { return state_.canAnswer; }
    bool canReject() const { return state_.canReject; }
    bool canHangUp() const { return state_.canHangUp; }
    bool canMute() const { return state_.canMute; }

public Q_SLOTS:
    void refresh();

Q_SIGNALS:
    void changed();

private:
    TraySources sources_;
    State state_;
};

using TrayState = TrayViewModel::State;

// The tray's state from the lines, the calls (in the call view model's order), the running recordings and the
// unseen-missed flag. Pure.
TrayState trayStatus(std::span<const TrayLine> lines, std::span<const core::CallInfo> calls, int recordings,
                     bool missed);

}  // namespace kelvane::ui
