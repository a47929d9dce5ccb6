/*
 * Checks the two output forms of a list of metric readings: a text form with HELP and TYPE comment
 * lines before each value line, and a compact JSON array of objects. The readings come either from
 * the global registry filled with the fourteen standard counters or are built by hand. The
 * expected strings fix how values are printed, that the given order is kept and that an empty list
 * gives empty output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kelvane/core/services/metric_formats.h"

using namespace kelvane::core;

namespace {

// The fourteen counters in name order, calls_answered_total at 5, as a monitor reads them.
const std::string kFourteenAsText =
    "# HELP api_requests_refused_total Requests the local control API turned away \xE2\x80\x94 a wrong token, a "
    "switched-off endpoint, a path nobody serves\n"
    "# TYPE api_requests_refused_total counter\n"
    "api_requests_refused_total 0\n"
    "# HELP api_requests_total Requests the local control API answered\n"
    "# TYPE api_requests_total counter\n"
    "api_requests_total 0\n"
    "# HELP calls_answered_total Calls that became a conversation\n"
    "# TYPE calls_answered_total counter\n"
    "calls_answered_total 5\n"
    "# HELP calls_declined_total Calls refused, by this phone or by the far end\n"
    "# TYPE calls_declined_total counter\n"
    "calls_declined_total 0\n"
    "# HELP calls_failed_total Calls that could not be completed at all\n"
    "# TYPE calls_failed_total counter\n"
    "calls_failed_total 0\n"
    "# HELP calls_incoming_total Calls that arrived at this phone\n"
    "# TYPE calls_incoming_total counter\n"
    "calls_incoming_total 0\n"
    "# HELP calls_missed_total Incoming calls that rang and were never answered\n"
    "# TYPE calls_missed_total counter\n"
    "calls_missed_total 0\n"
    "# HELP calls_outgoing_total Calls this phone placed\n"
    "# TYPE calls_outgoing_total counter\n"
    "calls_outgoing_total 0\n"
    "# HELP calls_picked_up_elsewhere_total Incoming calls answered on another telephone of the same group\n"
    "# TYPE calls_picked_up_elsewhere_total counter\n"
    "calls_picked_up_elsewhere_total 0\n"
    "# HELP registrations_failed_total SIP registrations that were refused or timed out\n"
    "# TYPE registrations_failed_total counter\n"
    "registrations_failed_total 0\n"
    "# HELP registrations_succeeded_total SIP registrations that were accepted\n"
    "# TYPE registrations_succeeded_total counter\n"
    "registrations_succeeded_total 0\n"
    "# HELP webhooks_delivered_total Webhook deliveries the far end accepted\n"
    "# TYPE webhooks_delivered_total counter\n"
    "webhooks_delivered_total 0\n"
    "# HELP webhooks_dropped_total Webhooks thrown away because the queue was full \xE2\x80\x94 an endpoint that "
    "stopped answering\n"
    "# TYPE webhooks_dropped_total counter\n"
    "webhooks_dropped_total 0\n"
    "# HELP webhooks_failed_total Webhook deliveries that were refused or never arrived\n"
    "# TYPE webhooks_failed_total counter\n"
    "webhooks_failed_total 0\n";

// The shared registry is reset both before and after reading, so the result does not depend on
// other tests and nothing registered here leaks into later ones; the vector is returned by value,
// so it survives the second reset.
std::vector<MetricReading> theFourteen() {
    MetricRegistry& registry = MetricRegistry::instance();
    registry.reset();
    metrics::registerEverything();
    metrics::callsAnswered().add(5);
    std::vector<MetricReading> readings = registry.readings();
    registry.reset();
    return readings;
}

}  // namespace

TEST(MetricFormats, TheFourteenCountersAsText) {
    const std::string text = prometheusText(theFourteen());
    EXPECT_EQ(text, kFourteenAsText);
    // Each of the fourteen counters gives three lines (HELP, TYPE, value), so 14 × 3 = 42
    // newlines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 42);
}

TEST(MetricFormats, TheFourteenCountersAsJson) {
    const std::string json = metricsJson(theFourteen());
    // Keys appear in alphabetical order, help, name, type and then value, as the searched
    // fragments below assume.
    EXPECT_EQ(json.substr(0, 2), "[{");
    EXPECT_NE(json.find(R"({"help":"Calls that became a conversation","name":"calls_answered_total",)"
                        R"("type":"counter","value":5.0})"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"({"help":"Calls this phone placed","name":"calls_outgoing_total","type":"counter",)"
                        R"("value":0.0})"),
              std::string::npos);
    // Non-ASCII help text is written as raw UTF-8 bytes, not as escapes.
    EXPECT_NE(json.find("turned away \xE2\x80\x94 a wrong token"), std::string::npos);
    // Help texts contain spaces, so the check for compact output starts at the last name: after it
    // only the type and value of the final object follow, and no space may appear there.
    EXPECT_EQ(json.find(' ', json.rfind("webhooks_failed_total")), std::string::npos);  // compact
    EXPECT_EQ(json.back(), ']');
}

TEST(MetricFormats, ValuesAndKindsInBothForms) {
    struct Case {
        MetricKind kind;
        double value;
        std::string line;  // the text form's value line, after the name
        std::string json;  // the JSON form's value
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In text form, whole values in the signed 64-bit range print without decimals and all others
    // with six, so 0.25 gives 0.250000 and 1e-7 rounds to 0.000000. 18446744073709551615 is stored
    // as the double 2^64, just past that range, so it gets six decimals, and 9007199254740993 is
    // not representable and becomes 9007199254740992. JSON uses the shortest form that reads back
    // the same, adds .0 to whole numbers and writes NaN as null.
    const std::vector<Case> cases = {
        {MetricKind::counter, 5.0, "5", "5.0"},
        {MetricKind::gauge, 0.25, "0.250000", "0.25"},
        {MetricKind::gauge, -3.0, "-3", "-3.0"},
        {MetricKind::gauge, -0.5, "-0.500000", "-0.5"},
        {MetricKind::gauge, 0.0000001, "0.000000", "1e-07"},
        {MetricKind::counter, 18446744073709551615.0, "18446744073709551616.000000", "1.8446744073709552e+19"},
        {MetricKind::gauge, -9223372036854775808.0, "-9223372036854775808", "-9.223372036854776e+18"},
        {MetricKind::gauge, 9007199254740993.0, "9007199254740992", "9.007199254740992e+15"},
        {MetricKind::gauge, nan, "nan", "null"},
        {static_cast<MetricKind>(9), 1.0, "1", "1.0"},
    };
    for (const Case& c : cases) {
        const std::vector<MetricReading> one = {{"m", "h", c.kind, c.value}};
        const std::string kind(toString(c.kind));
        // Each reading becomes exactly three lines, and the type word comes from toString.
        EXPECT_EQ(prometheusText(one), "# HELP m h\n# TYPE m " + kind + "\nm " + c.line + "\n") << c.line;
        EXPECT_EQ(metricsJson(one), R"([{"help":"h","name":"m","type":")" + kind + R"(","value":)" + c.json + "}]")
            << c.line;
    }
}

TEST(MetricFormats, NoReadingsGiveEmptyForms) {
    // With no readings, JSON gives an empty array and the text form gives nothing at all, not even
    // a newline.
    EXPECT_EQ(metricsJson({}), "[]");
    EXPECT_EQ(prometheusText({}), "");
}

// Readings are written in the order they are given, not sorted by name.
TEST(MetricFormats, ReadingsKeepTheOrderGiven) {
    const std::vector<MetricReading> readings = {{"b", "second", MetricKind::gauge, 1.5},
                                                 {"a", "first", MetricKind::counter, 2.0}};
    EXPECT_EQ(prometheusText(readings),
              "# HELP b second\n# TYPE b gauge\nb 1.500000\n# HELP a first\n# TYPE a counter\na 2\n");
    EXPECT_EQ(metricsJson(readings),
              R"([{"help":"second","name":"b","type":"gauge","value":1.5},)"
              R"({"help":"first","name":"a","type":"counter","value":2.0}])");
}
