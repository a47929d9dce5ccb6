/*
 * Backs the diagnostics page with three lists: a SIP message trace, a table of per-call media
 * figures and the metric counters. watch hands the trace to the stack through traceHook and starts
 * a refresh timer. Each refresh updates the rows and asks mediaHook for a reading that arrives
 * later at takeReading. calls_ holds one row per call id and keeps ended rows until kKeptCalls
 * forces out the oldest. watchNumber_ marks each watch so that readings from an earlier one are
 * ignored, and clock_ stamps rows, with setClock able to replace it.
 */
#include "kelvane/app/diagnostics/diagnostics_view_model.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "kelvane/core/services/metrics.h"

namespace kelvane::ui {

namespace {

// The counters the page lists first, in this order; any other metric follows in the registry's order.
constexpr std::array<std::string_view, 14> kCounterOrder = {
    "registrations_succeeded_total", "registrations_failed_total",
    "calls_incoming_total",          "calls_outgoing_total",
    "calls_answered_total",          "calls_missed_total",
    "calls_declined_total",          "calls_picked_up_elsewhere_total",
    "calls_failed_total",            "api_requests_total",
    "api_requests_refused_total",    "webhooks_delivered_total",
    "webhooks_failed_total",         "webhooks_dropped_total",
};

std::size_t placeOf(const std::string& name) {
    // A name not in the list gets 14, one past the end, so every unlisted metric sorts after the
    // listed ones.
    return static_cast<std::size_t>(std::find(kCounterOrder.begin(), kCounterOrder.end(), name) -
                                    kCounterOrder.begin());
}

qint64 msSinceEpoch(std::chrono::system_clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
}

int asInt(std::uint64_t value) {
    // Clamped so a large count shows as the largest int: 3,000,000,000 becomes 2,147,483,647.
    return static_cast<int>(std::min<std::uint64_t>(value, std::numeric_limits<int>::max()));
}

QVariantMap messageRow(const core::SipMessage& message) {
    return {
        {"sequence", QVariant::fromValue<qulonglong>(message.sequence)},
        {"atMs", QVariant::fromValue<qint64>(msSinceEpoch(message.at))},
        {"incoming", message.direction == core::SipDirection::in},
        {"summary", QString::fromStdString(message.summary)},
        {"transport", QString::fromStdString(message.transport)},
        {"localAddress", QString::fromStdString(message.localAddress)},
        {"remoteAddress", QString::fromStdString(message.remoteAddress)},
        {"callId", QString::fromStdString(message.callId)},
    };
}

bool passes(const core::SipMessage& message, const QString& filter) {
    if (filter.isEmpty()) return true;
    // The filter matches, ignoring case, against the summary, call id and both addresses joined
    // with spaces.
    const std::string text =
        message.summary + " " + message.callId + " " + message.remoteAddress + " " + message.localAddress;
    return QString::fromStdString(text).contains(filter, Qt::CaseInsensitive);
}

QVariant unsigned64(std::uint64_t value) { return QVariant::fromValue<qulonglong>(value); }

}  // namespace

DiagnosticsViewModel::DiagnosticsViewModel(TraceHook traceHook, MediaHook mediaHook, QObject* parent)
    : QObject(parent),
      trace_(kTraceMessages, kTraceBytes),
      traceHook_(std::move(traceHook)),
      mediaHook_(std::move(mediaHook)),
      clock_([] { return std::chrono::system_clock::now(); }) {
    timer_.setInterval(kRefreshMs);
    connect(&timer_, &QTimer::timeout, this, &DiagnosticsViewModel::refresh);
}

// The hook is given null first, so the stack stops writing into this trace before it is destroyed.
DiagnosticsViewModel::~DiagnosticsViewModel() {
    // The stack must not feed a trace that is about to go.
    if (traceHook_) traceHook_(nullptr);
}

void DiagnosticsViewModel::setClock(Clock clock) {
    // An empty clock is ignored and the current one kept.
    if (clock) clock_ = std::move(clock);
}

int DiagnosticsViewModel::dropped() const { return asInt(trace_.dropped()); }

int DiagnosticsViewModel::total() const { return asInt(trace_.size()); }

QVariantList DiagnosticsViewModel::messages() const {
    QVariantList rows;
    // Filtered anew on every call, so a filter change takes effect at once.
    for (const auto& message : trace_.messages())
        if (passes(message, filter_)) rows.push_back(messageRow(message));
    return rows;
}

QString DiagnosticsViewModel::textOf(qulonglong sequence) const {
    for (const auto& message : trace_.messages())
        if (message.sequence == sequence) return QString::fromStdString(message.text);
    return {};
}

void DiagnosticsViewModel::watch(bool wanted) {
    if (wanted == watching_) return;
    watching_ = wanted;
    if (wanted) {
        // A new number lets readings asked for by an earlier watch be recognised and dropped.
        ++watchNumber_;
        if (traceHook_) traceHook_(&trace_);
        timer_.start();
    } else {
        // Detached before it is cleared, so nothing lands in it afterwards.
        if (traceHook_) traceHook_(nullptr);
        timer_.stop();
        trace_.clear();
        calls_.clear();
        droppedCalls_ = 0;
        // Following an empty list empties the shown rows.
        rows_.follow(messages());
        Q_EMIT messagesChanged();
        Q_EMIT callsChanged();
    }
    Q_EMIT watchingChanged();
    // The first refresh comes at once instead of after one timer interval.
    if (watching_) refresh();
}

void DiagnosticsViewModel::refresh() {
    rows_.follow(messages());
    Q_EMIT messagesChanged();
    Q_EMIT countersChanged();
    if (!mediaHook_) return;
    // The reading comes later; one for a watch that has ended since, or for a view model that is gone, is
    // dropped, so stopping the watch forgets every call for good.
    mediaHook_([self = QPointer<DiagnosticsViewModel>(this), number = watchNumber_](
                   std::vector<core::CallMedia> reading) {
        if (self.isNull() || !self->watching_ || self->watchNumber_ != number) return;
        self->takeReading(std::move(reading));
    });
}

void DiagnosticsViewModel::setFilter(const QString& wanted) {
    if (wanted == filter_) return;
    filter_ = wanted;
    Q_EMIT filterChanged();
    rows_.reset(messages());
    Q_EMIT messagesChanged();
}

void DiagnosticsViewModel::clear() {
    // Only the trace is emptied; the call table and counters remain, and the watch goes on.
    trace_.clear();
    rows_.follow(messages());
    Q_EMIT messagesChanged();
}

void DiagnosticsViewModel::takeReading(std::vector<core::CallMedia> reading) {
    const auto now = clock_();
    std::vector<std::string> present;
    for (auto& media : reading) {
        present.push_back(media.callId);
        // A new id gets the next sequence and a first-seen time. An id that had ended and shows up
        // again is marked live once more but keeps its place.
        auto [it, made] = calls_.try_emplace(media.callId);
        CallRow& row = it->second;
        if (made) {
            row.sequence = nextSequence_++;
            row.firstSeen = now;
        }
        row.ended = false;
        row.endedAt = {};
        if (media.hasStats) {
            // On a stream restart the old counts are added to the base so totals keep growing.
            // Example: 500 sent packets, then a restarted stream reporting 20, gives a base of 500
            // and a total of 520.
            if (row.everHadMedia && core::streamRestarted(row.media.stats, media.stats)) {
                row.baseSentPackets += row.media.stats.sentPackets;
                row.baseSentBytes += row.media.stats.sentBytes;
                row.baseReceivedPackets += row.media.stats.receivedPackets;
                row.baseReceivedBytes += row.media.stats.receivedBytes;
            }
            row.media = std::move(media);
            row.everHadMedia = true;
        } else {
            // The row goes on showing the last figures it had, no longer live.
            core::CallMediaStats kept = std::move(row.media.stats);
            row.media = std::move(media);
            row.media.stats = std::move(kept);
        }
    }
    for (auto& [id, row] : calls_) {
        // A call missing from the reading is marked ended once, so endedAt stays at the first
        // reading without it.
        if (row.ended || std::find(present.begin(), present.end(), id) != present.end()) continue;
        row.ended = true;
        row.endedAt = now;
        row.media.hasStats = false;
        row.media.state = core::CallState::ended;
    }
    // The oldest ended row goes first; a live call is never let go.
    while (calls_.size() > kKeptCalls) {
        auto oldest = calls_.end();
        for (auto it = calls_.begin(); it != calls_.end(); ++it)
            if (it->second.ended && (oldest == calls_.end() || it->second.sequence < oldest->second.sequence))
                oldest = it;
        // If every row is live, nothing can go and the table stays above kKeptCalls.
        if (oldest == calls_.end()) break;
        calls_.erase(oldest);
        ++droppedCalls_;
    }
    Q_EMIT callsChanged();
}

void DiagnosticsViewModel::clearCalls() {
    // Only ended rows are removed, and live calls stay.
    std::erase_if(calls_, [](const auto& entry) { return entry.second.ended; });
    droppedCalls_ = 0;
    Q_EMIT callsChanged();
}

QVariantMap DiagnosticsViewModel::rowOf(const CallRow& row) {
    const core::CallMedia& media = row.media;
    const core::CallMediaStats& stats = media.stats;
    return {
        {"callId", QString::fromStdString(media.callId)},
        {"number", QString::fromStdString(media.number)},
        {"name", QString::fromStdString(media.name)},
        {"state", static_cast<int>(media.state)},
        {"incoming", media.direction == core::CallDirection::incoming},
        {"durationSeconds", QVariant::fromValue<qint64>(media.connectedSeconds)},
        {"atMs", QVariant::fromValue<qint64>(msSinceEpoch(row.firstSeen))},
        {"endedAtMs", QVariant::fromValue<qint64>(row.ended ? msSinceEpoch(row.endedAt) : 0)},
        {"live", media.hasStats},
        {"everHadMedia", row.everHadMedia},
        {"codec", QString::fromStdString(stats.codec)},
        {"clockRate", static_cast<int>(stats.clockRate)},
        {"encrypted", stats.encrypted},
        {"sentPayload", static_cast<int>(stats.sentPayload)},
        {"receivedPayload", static_cast<int>(stats.receivedPayload)},
        {"payloadsDiffer", row.everHadMedia && stats.sentPayload != stats.receivedPayload},
        {"localAddress", QString::fromStdString(stats.localAddress)},
        {"remoteAddress", QString::fromStdString(stats.remoteAddress)},
        {"sentPackets", unsigned64(stats.sentPackets)},
        {"sentBytes", unsigned64(stats.sentBytes)},
        {"sentLost", unsigned64(stats.sentLost)},
        {"sentJitterMs", stats.sentJitterUs / 1000.0},
        {"receivedPackets", unsigned64(stats.receivedPackets)},
        {"receivedBytes", unsigned64(stats.receivedBytes)},
        {"receivedLost", unsigned64(stats.receivedLost)},
        {"receivedDiscarded", unsigned64(stats.receivedDiscarded)},
        {"receivedJitterMs", stats.receivedJitterUs / 1000.0},
        {"roundTripMs", stats.roundTripUs / 1000.0},
        {"sentPacketsTotal", unsigned64(row.baseSentPackets + stats.sentPackets)},
        {"sentBytesTotal", unsigned64(row.baseSentBytes + stats.sentBytes)},
        {"receivedPacketsTotal", unsigned64(row.baseReceivedPackets + stats.receivedPackets)},
        {"receivedBytesTotal", unsigned64(row.baseReceivedBytes + stats.receivedBytes)},
    };
}

QVariantList DiagnosticsViewModel::calls() const {
    std::vector<const CallRow*> ordered;
    ordered.reserve(calls_.size());
    for (const auto& [id, row] : calls_) ordered.push_back(&row);
    // Rows appear in the order they were first seen, whatever the map's key order.
    std::sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) { return a->sequence < b->sequence; });
    QVariantList rows;
    for (const auto* row : ordered) rows.push_back(rowOf(*row));
    return rows;
}

QVariantList DiagnosticsViewModel::counters() const {
    auto readings = core::MetricRegistry::instance().readings();
    // The stable sort keeps the registry's order among unlisted metrics and among equal places.
    std::stable_sort(readings.begin(), readings.end(),
                     [](const auto& a, const auto& b) { return placeOf(a.name) < placeOf(b.name); });
    QVariantList rows;
    for (const auto& reading : readings)
        rows.push_back(QVariantMap{
            {"name", QString::fromStdString(reading.name)},
            {"help", QString::fromStdString(reading.help)},
            {"value", reading.value},
            {"counter", reading.kind == core::MetricKind::counter},
        });
    return rows;
}

}  // namespace kelvane::ui
