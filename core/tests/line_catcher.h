/*
 * Implements ILogSink by copying each record's level, source, message and attributes into owned
 * strings, so every line stays readable after write returns. Lines are kept in arrival order, and
 * nothing guards them against concurrent writers.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::core::testing {

// Keeps copies of what the logger hands over; for tests that log from one thread.
class LineCatcher : public ILogSink {
public:
    struct Line {
        LogLevel level;
        std::string source;
        std::string message;
        std::vector<std::pair<std::string, std::string>> attributes;
    };
    void write(const LogRecord& record) override {
        Line line{record.level, std::string(record.source), std::string(record.message), {}};
        for (const auto& a : record.attributes) line.attributes.emplace_back(a.key, a.value);
        lines.push_back(std::move(line));
    }
    // Returns a copy of the first line whose message equals the text exactly, or nullopt when none
    // does.
    std::optional<Line> find(const std::string& message) const {
        for (const auto& line : lines)
            if (line.message == message) return line;
        return std::nullopt;
    }
    std::vector<Line> lines;
};

}  // namespace kelvane::core::testing
