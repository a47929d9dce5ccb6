#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::http::testing {

// Keeps what the logger writes from any thread, installed for the life of the object.
class LogLines {
public:
    struct Line {
        core::LogLevel level;
        std::string source;
        std::string message;
        std::vector<std::pair<std::string, std::string>> attributes;
    };

    LogLines() : sink_(std::make_shared<Sink>()) {
        core::Logger::instance().setLevel(core::LogLevel::trace);
        core::Logger::instance().setSink(sink_);
    }
    ~LogLines() { core::Logger::instance().setSink(nullptr); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool has(core::LogLevel level, const std::string& source, const std::string& message) const {
        for (const auto& line : lines())
            if (line.level == level && line.source == source && line.message == message) return true;
        return false;
    }
    // Lines whose message contains the text.
    std::vector<Line> containing(const std::string& text) const {
        std::vector<Line> found;
        for (const auto& line : lines())
            if (line.message.find(text) != std::string::npos) found.push_back(line);
        return found;
    }
    std::vector<Line> lines() const {
        std::lock_guard lock(sink_->mutex);
        return sink_->lines;
    }

private:
    struct Sink : core::ILogSink {
        void write(const core::LogRecord& record) override {
            std::lock_guard lock(mutex);
            Line line{record.level, std::string(record.source), std::string(record.message), {}};
            for (const auto& attribute : record.attributes) line.attributes.emplace_back(attribute.key, attribute.value);
            lines.push_back(std::move(line));
        }
        mutable std::mutex mutex;
        std::vector<Line> lines;
    };
    std::shared_ptr<Sink> sink_;
};

}  // namespace kelvane::http::testing
