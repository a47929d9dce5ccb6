/*
 * Checks the metric registry. A counter looked up by name is created once and then shared,
 * readings come sorted by name with their kind, help and value, and reset clears everything.
 * Counters wrap at the 64-bit limit and count every addition made from several threads. The last
 * tests cover the global instance with its fourteen named counters, and the word for each kind.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/services/metrics.h"

using namespace kelvane::core;

namespace {

// Keeps only the names, so a test can compare the order of the readings in one expression.
std::vector<std::string> namesOf(const std::vector<MetricReading>& readings) {
    std::vector<std::string> names;
    for (const auto& r : readings) names.push_back(r.name);
    return names;
}

}  // namespace

TEST(MetricRegistry, SameNameGivesTheSameCounterAndKeepsTheFirstHelp) {
    MetricRegistry registry;
    Counter& first = registry.counter("x", "first");
    // A second registration under the same name returns the first counter and ignores the new
    // help, so the one reading keeps "first" and sums 2 + 3 = 5.
    Counter& second = registry.counter("x", "second");
    EXPECT_EQ(&first, &second);
    first.add(2);
    second.add(3);
    const auto readings = registry.readings();
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0], (MetricReading{"x", "first", MetricKind::counter, 5.0}));
}

TEST(MetricRegistry, ReadingsComeInByteOrderWithTheirKindsAndValues) {
    MetricRegistry registry;
    registry.gauge("b_gauge", "a gauge").set(0.25);
    registry.counter("a_counter", "a counter").add(7);
    registry.counter("B_upper", "capitals sort first");
    const auto readings = registry.readings();
    // Names are compared byte by byte, so upper-case B (0x42) sorts before lower-case a (0x61); a
    // counter that was registered but never added to still appears.
    EXPECT_EQ(namesOf(readings), (std::vector<std::string>{"B_upper", "a_counter", "b_gauge"}));
    EXPECT_EQ(readings[1].kind, MetricKind::counter);
    EXPECT_EQ(readings[1].value, 7.0);
    EXPECT_EQ(readings[2].kind, MetricKind::gauge);
    EXPECT_EQ(readings[2].help, "a gauge");
    EXPECT_EQ(readings[2].value, 0.25);
}

TEST(MetricRegistry, ResetEmptiesAndCountersComeBackAtZero) {
    MetricRegistry registry;
    registry.counter("x", "help").add(4);
    registry.reset();
    EXPECT_TRUE(registry.readings().empty());
    // After reset the name is free again, and registering it anew starts at zero rather than at
    // the old 4.
    EXPECT_EQ(registry.counter("x", "help").value(), 0u);
}

TEST(MetricRegistry, CounterWrapsPastTheLargestValue) {
    Counter counter;
    counter.add(std::numeric_limits<std::uint64_t>::max());
    counter.add(2);
    // The maximum plus 2 wraps modulo 2^64 to 1, with no saturation and no error.
    EXPECT_EQ(counter.value(), 1u);
}

TEST(MetricRegistry, AdditionsFromManyThreadsAreAllCounted) {
    MetricRegistry registry;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&registry] {
            // Each thread looks the counter up by name on every step, so lookup and addition both
            // run concurrently; 4 threads × 10000 additions give 40000.
            for (int i = 0; i < 10000; ++i) registry.counter("hits", "hits").add(1);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(registry.counter("hits", "hits").value(), 40000u);
}

TEST(MetricRegistry, RegisterEverythingListsTheFourteenCountersAtZero) {
    // The global registry is shared with other tests, so it is emptied first.
    MetricRegistry& registry = MetricRegistry::instance();
    registry.reset();
    // Calling one accessor registers only its own counter; the other thirteen appear only after
    // registerEverything.
    metrics::callsMissed();
    EXPECT_EQ(namesOf(registry.readings()), (std::vector<std::string>{"calls_missed_total"}));

    metrics::registerEverything();
    const auto readings = registry.readings();
    EXPECT_EQ(namesOf(readings), (std::vector<std::string>{
                                     "api_requests_refused_total",
                                     "api_requests_total",
                                     "calls_answered_total",
                                     "calls_declined_total",
                                     "calls_failed_total",
                                     "calls_incoming_total",
                                     "calls_missed_total",
                                     "calls_outgoing_total",
                                     "calls_picked_up_elsewhere_total",
                                     "registrations_failed_total",
                                     "registrations_succeeded_total",
                                     "webhooks_delivered_total",
                                     "webhooks_dropped_total",
                                     "webhooks_failed_total",
                                 }));
    for (const auto& r : readings) {
        EXPECT_EQ(r.kind, MetricKind::counter) << r.name;
        EXPECT_EQ(r.value, 0.0) << r.name;
    }
    EXPECT_EQ(
        readings[0].help,
        "Requests the local control API turned away \xE2\x80\x94 a wrong token, a switched-off endpoint, "
        "a path nobody serves");
    // Index 10 is registrations_succeeded_total in the sorted list above.
    EXPECT_EQ(readings[10].help, "SIP registrations that were accepted");

    metrics::registrationsFailed().add(1);
    // The accessor and a lookup by the same name give the same object, and the help "other" goes
    // unused because the name is already registered.
    EXPECT_EQ(&metrics::registrationsFailed(), &registry.counter("registrations_failed_total", "other"));
    EXPECT_EQ(metrics::registrationsFailed().value(), 1u);
}

TEST(MetricRegistry, KindTexts) {
    EXPECT_EQ(toString(MetricKind::counter), "counter");
    EXPECT_EQ(toString(MetricKind::gauge), "gauge");
    // A kind outside the enumeration gives "unknown" rather than failing.
    EXPECT_EQ(toString(static_cast<MetricKind>(7)), "unknown");
}
