/*
 * Gathers log records whose source is "capture" into a mutex-guarded list, so tests can read lines
 * logged from any thread. Constructing one sets the global logger to trace and installs its sink,
 * and destroying one clears the sink. A second instance would therefore replace the first one's
 * sink, and lines logged outside an instance's life are not kept.
 */
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::capture::testing {

// Collects the capture library's log lines, from any thread, while it lives.
class LogLines {
public:
    struct Line {
        core::LogLevel level;
        std::string message;
        std::map<std::string, std::string> attributes;
    };

    LogLines() : sink_(std::make_shared<Sink>()) {
        core::Logger::instance().setLevel(core::LogLevel::trace);
        core::Logger::instance().setSink(sink_);
    }
    ~LogLines() { core::Logger::instance().setSink(nullptr); }

    // Messages of that level from "capture", in order.
    std::vector<std::string> at(core::LogLevel level) const {
        std::lock_guard<std::mutex> guard(sink_->lock);
        std::vector<std::string> picked;
        for (const auto& line : sink_->lines) {
            if (line.level == level) picked.push_back(line.message);
        }
        return picked;
    }
    // Counts exact matches in the copy that at() returns, so the lock is held only while at()
    // copies.
    std::size_t count(core::LogLevel level, const std::string& message) const {
        std::size_t n = 0;
        for (const auto& line : at(level)) n += line == message ? 1 : 0;
        return n;
    }
    // The latest line with that message.
    std::optional<Line> last(const std::string& message) const {
        std::lock_guard<std::mutex> guard(sink_->lock);
        // Scans from the newest end, so the latest match is the one returned.
        for (auto line = sink_->lines.rbegin(); line != sink_->lines.rend(); ++line) {
            if (line->message == message) return *line;
        }
        return std::nullopt;
    }
    std::size_t size() const {
        std::lock_guard<std::mutex> guard(sink_->lock);
        return sink_->lines.size();
    }

private:
    struct Sink : core::ILogSink {
        void write(const core::LogRecord& record) override {
            if (record.source != "capture") return;
            // The message and attributes are copied into owned strings before the lock is taken,
            // so the lock guards only the append.
            Line line{record.level, std::string(record.message), {}};
            for (const auto& attribute : record.attributes)
                line.attributes.emplace(std::string(attribute.key), std::string(attribute.value));
            std::lock_guard<std::mutex> guard(lock);
            lines.push_back(std::move(line));
        }
        std::mutex lock;
        std::vector<Line> lines;
    };
    std::shared_ptr<Sink> sink_;
};

}  // namespace kelvane::capture::testing
