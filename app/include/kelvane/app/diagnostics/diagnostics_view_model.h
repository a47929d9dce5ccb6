#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kelvane/app/diagnostics/sip_message_rows.h"
#include "kelvane/core/calls/call_backend.h"
#include "kelvane/core/lines/sip_trace.h"

namespace kelvane::ui {

// The diagnostics page: the live SIP trace with a filter, each recent call's media figures and the process's
// counters. It costs nothing while nobody looks: the trace is attached and the half-second refresh runs only
// while watched, and stopping the watch detaches the trace and forgets everything. Wire texts reach QML
// unchanged; the trace has masked secrets before it keeps a message. GUI thread only, but for the trace,
// which the SIP stack feeds on its own threads.
class DiagnosticsViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool watching READ watching NOTIFY watchingChanged)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(int shown READ shown NOTIFY messagesChanged)
    Q_PROPERTY(int dropped READ dropped NOTIFY messagesChanged)
    Q_PROPERTY(int total READ total NOTIFY messagesChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)
    Q_PROPERTY(int droppedCalls READ droppedCalls NOTIFY callsChanged)
    Q_PROPERTY(QVariantList counters READ counters NOTIFY countersChanged)

public:
    // Attaches a sink to the SIP stack, or detaches with null.
    using TraceHook = std::function<void(core::ISipTraceSink*)>;
    // Asks for one reading of every call's media; the function given is to be called on the GUI thread.
    using MediaHook = std::function<void(std::function<void(std::vector<core::CallMedia>)>)>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr std::size_t kTraceMessages = 500;
    static constexpr std::size_t kTraceBytes = 4194304;
    static constexpr std::size_t kKeptCalls = 200;
    static constexpr int kRefreshMs = 500;

    // Neither hook is called here; an empty one makes its part do nothing.
    DiagnosticsViewModel(TraceHook traceHook, MediaHook mediaHook, QObject* parent = nullptr);
    // Detaches the trace before anything is freed.
    ~DiagnosticsViewModel() override;
    DiagnosticsViewModel(const DiagnosticsViewModel&) = delete;
    DiagnosticsViewModel& operator=(const DiagnosticsViewModel&) = delete;

    // "First seen" and "ended at" of the call rows; the system clock by default.
    void setClock(Clock clock);

    bool watching() const { return watching_; }
    QAbstractItemModel* rows() { return &rows_; }
    int shown() const { return static_cast<int>(rows_.rowCount()); }
    int dropped() const;
    int total() const;
    const QString& filter() const { return filter_; }
    QVariantList calls() const;
    int droppedCalls() const { return droppedCalls_; }
    QVariantList counters() const;

    // The message rows that pass the filter, oldest first.
    Q_INVOKABLE QVariantList messages() const;
    // The whole text of the message as the trace holds it (masked); empty once it is no longer held.
    Q_INVOKABLE QString textOf(qulonglong sequence) const;

public Q_SLOTS:
    void watch(bool wanted);
    void setFilter(const QString& wanted);
    void clear();
    // Forgets the ended calls; live ones stay.
    void clearCalls();

Q_SIGNALS:
    void watchingChanged();
    void messagesChanged();
    void filterChanged();
    void callsChanged();
    void countersChanged();

private:
    struct CallRow {
        core::CallMedia media;
        bool everHadMedia = false;
        std::uint64_t baseSentPackets = 0;
        std::uint64_t baseSentBytes = 0;
        std::uint64_t baseReceivedPackets = 0;
        std::uint64_t baseReceivedBytes = 0;
        std::chrono::system_clock::time_point firstSeen{};
        bool ended = false;
        std::chrono::system_clock::time_point endedAt{};
        std::uint64_t sequence = 0;
    };

    void refresh();
    void takeReading(std::vector<core::CallMedia> reading);
    static QVariantMap rowOf(const CallRow& row);

    // Declared first, freed last: the stack may still be handing a message over until it is detached.
    core::SipTrace trace_;
    SipMessageRows rows_;
    QTimer timer_;
    std::map<std::string, CallRow> calls_;
    TraceHook traceHook_;
    MediaHook mediaHook_;
    Clock clock_;
    bool watching_ = false;
    // Counts the watches begun, so a reading asked for by one that has ended is known as late.
    std::uint64_t watchNumber_ = 0;
    QString filter_;
    std::uint64_t nextSequence_ = 1;
    int droppedCalls_ = 0;
};

}  // namespace kelvane::ui
