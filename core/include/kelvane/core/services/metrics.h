#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::core {

enum class MetricKind : std::int32_t { counter = 0, gauge = 1 };
std::string_view toString(MetricKind kind);  // "counter", "gauge"; "unknown" otherwise

// A process-wide event count; wraps to 0 past the largest 64-bit value. Any thread, no lock.
class Counter {
public:
    Counter() = default;
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    void add(std::uint64_t n) { value_.fetch_add(n, std::memory_order_relaxed); }
    std::uint64_t value() const { return value_.load(std::memory_order_relaxed); }

private:
    std::atomic<std::uint64_t> value_{0};
};

// A value that goes up and down. Any thread, no lock.
class Gauge {
public:
    Gauge() = default;
    Gauge(const Gauge&) = delete;
    Gauge& operator=(const Gauge&) = delete;

    void set(double value) { value_.store(value, std::memory_order_relaxed); }
    double value() const { return value_.load(std::memory_order_relaxed); }

private:
    std::atomic<double> value_{0.0};
};

// One metric at the moment of reading.
struct MetricReading {
    std::string name;
    std::string help;
    MetricKind kind = MetricKind::counter;
    double value = 0.0;  // a counter's value converted, or the gauge's

    bool operator==(const MetricReading&) const = default;
};

// The named metrics of the process, in name order. References handed out stay valid until reset.
class MetricRegistry {
public:
    struct Entry {
        std::string help;
        MetricKind kind = MetricKind::counter;
        std::unique_ptr<Counter> counter;
        std::unique_ptr<Gauge> gauge;
    };

    MetricRegistry() = default;
    MetricRegistry(const MetricRegistry&) = delete;
    MetricRegistry& operator=(const MetricRegistry&) = delete;

    static MetricRegistry& instance();

    // Finds or creates the named counter; the help text counts only when the counter is created.
    Counter& counter(std::string name, std::string help);
    Gauge& gauge(std::string name, std::string help);
    // One reading per entry, in byte-wise name order.
    std::vector<MetricReading> readings() const;
    // Drops every entry; references obtained before become invalid.
    void reset();

private:
    mutable std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

// The program's named counters. Callers ask for them on every event rather than keep the reference.
namespace metrics {

Counter& registrationsSucceeded();
Counter& registrationsFailed();
Counter& callsIncoming();
Counter& callsOutgoing();
Counter& callsAnswered();
Counter& callsMissed();
Counter& callsDeclined();
Counter& callsPickedUpElsewhere();
Counter& callsFailed();
Counter& apiRequests();
Counter& apiRequestsRefused();
Counter& webhooksDelivered();
Counter& webhooksFailed();
Counter& webhooksDropped();

// Creates every named counter, so that each reads 0 before its first event.
void registerEverything();

}  // namespace metrics

}  // namespace kelvane::core
