#pragma once

#include <span>
#include <string>

#include "kelvane/core/services/metrics.h"

namespace kelvane::core {

// The readings, in the order given, as one compact JSON array of {"help","name","type","value"} objects;
// a whole value keeps its ".0". No readings give "[]".
std::string metricsJson(std::span<const MetricReading> readings);

// The readings, in the order given, in the Prometheus text format: "# HELP", "# TYPE" and the value line
// for each. Names and help texts are the program's own and go out as they are. No readings give "".
std::string prometheusText(std::span<const MetricReading> readings);

}  // namespace kelvane::core
