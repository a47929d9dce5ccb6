/*
 * Keeps one process-wide registry of named counters and gauges, plus the named counters the
 * program updates. Each entry is created on its first request and lives in a std::map under
 * mutex_, so readings come out sorted by name, and the returned references stay valid until reset.
 * Each accessor in metrics registers its counter the first time it is called. registerEverything
 * calls them all so that every metric appears in readings, at zero, before anything has been
 * counted.
 */
#include "kelvane/core/services/metrics.h"

namespace kelvane::core {

std::string_view toString(MetricKind kind) {
    switch (kind) {
        case MetricKind::counter:
            return "counter";
        case MetricKind::gauge:
            return "gauge";
    }
    return "unknown";
}

MetricRegistry& MetricRegistry::instance() {
    // A function-local static, built once on first use; since C++11 that construction is
    // thread-safe.
    static MetricRegistry registry;
    return registry;
}

Counter& MetricRegistry::counter(std::string name, std::string help) {
    std::lock_guard lock(mutex_);
    // operator[] creates an empty entry for a new name. Help and kind are set only when the
    // counter is first made, so a later call with other help text keeps the first.
    Entry& entry = entries_[std::move(name)];
    if (!entry.counter) {
        entry.help = std::move(help);
        entry.kind = MetricKind::counter;
        entry.counter = std::make_unique<Counter>();
    }
    return *entry.counter;
}

Gauge& MetricRegistry::gauge(std::string name, std::string help) {
    std::lock_guard lock(mutex_);
    Entry& entry = entries_[std::move(name)];
    if (!entry.gauge) {
        entry.help = std::move(help);
        entry.kind = MetricKind::gauge;
        entry.gauge = std::make_unique<Gauge>();
    }
    return *entry.gauge;
}

std::vector<MetricReading> MetricRegistry::readings() const {
    std::lock_guard lock(mutex_);
    std::vector<MetricReading> out;
    out.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) {
        double value = 0.0;
        // When an entry holds both, the counter is read; an entry with neither reads 0.
        if (entry.counter)
            value = static_cast<double>(entry.counter->value());
        else if (entry.gauge)
            value = entry.gauge->value();
        out.push_back(MetricReading{name, entry.help, entry.kind, value});
    }
    return out;
}

void MetricRegistry::reset() {
    // Declared before the lock, so the swapped-out entries, with their counters and gauges, are
    // destroyed after the lock is released.
    std::map<std::string, Entry> dropped;  // freed outside the lock
    std::lock_guard lock(mutex_);
    dropped.swap(entries_);
}

namespace metrics {

namespace {

// The name and help of an existing entry are never replaced, so only the first caller's text
// counts.
Counter& named(const char* name, const char* help) {
    return MetricRegistry::instance().counter(name, help);
}

}  // namespace

Counter& registrationsSucceeded() {
    return named("registrations_succeeded_total", "SIP registrations that were accepted");
}
Counter& registrationsFailed() {
    return named("registrations_failed_total", "SIP registrations that were refused or timed out");
}
Counter& callsIncoming() {
    return named("calls_incoming_total", "Calls that arrived at this phone");
}
Counter& callsOutgoing() {
    return named("calls_outgoing_total", "Calls this phone placed");
}
Counter& callsAnswered() {
    return named("calls_answered_total", "Calls that became a conversation");
}
Counter& callsMissed() {
    return named("calls_missed_total", "Incoming calls that rang and were never answered");
}
Counter& callsDeclined() {
    return named("calls_declined_total", "Calls refused, by this phone or by the far end");
}
Counter& callsPickedUpElsewhere() {
    return named("calls_picked_up_elsewhere_total",
                 "Incoming calls answered on another telephone of the same group");
}
Counter& callsFailed() {
    return named("calls_failed_total", "Calls that could not be completed at all");
}
Counter& apiRequests() {
    return named("api_requests_total", "Requests the local control API answered");
}
Counter& apiRequestsRefused() {
    return named("api_requests_refused_total",
                 "Requests the local control API turned away \u2014 a wrong token, a switched-off endpoint, "
                 "a path nobody serves");
}
Counter& webhooksDelivered() {
    return named("webhooks_delivered_total", "Webhook deliveries the far end accepted");
}
Counter& webhooksFailed() {
    return named("webhooks_failed_total", "Webhook deliveries that were refused or never arrived");
}
Counter& webhooksDropped() {
    return named("webhooks_dropped_total",
                 "Webhooks thrown away because the queue was full \u2014 an endpoint that stopped answering");
}

// The order of these calls only fixes which entries exist; the output order follows the names.
void registerEverything() {
    registrationsSucceeded();
    registrationsFailed();
    callsIncoming();
    callsOutgoing();
    callsAnswered();
    callsMissed();
    callsDeclined();
    callsPickedUpElsewhere();
    callsFailed();
    apiRequests();
    apiRequestsRefused();
    webhooksDelivered();
    webhooksFailed();
    webhooksDropped();
}

}  // namespace metrics

}  // namespace kelvane::core
