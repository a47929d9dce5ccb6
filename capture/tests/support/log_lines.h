#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::capture::testing {

// Collects the capture library's log lines, from any thread, while it lives.
class LogLines {
public:
    LogLines() : sink_(std::make_shared<Sink>()) {
        core::Logger::instance().setLevel(core::LogLevel::trace);
        core::Logger::instance().setSink(sink_);
    }
    ~LogLines() { core::Logger::instance().setSink(nullptr); }

    // Messages of that level from "capture", in order.
    std::vector<std::string> at(core::LogLevel level) const {
        std::lock_guard<std::mutex> guard(sink_->lock);
        std::vector<std::string> picked;
        for (const auto& [l, message] : sink_->lines) {
            if (l == level) picked.push_back(message);
        }
        return picked;
    }
    std::size_t count(core::LogLevel level, const std::string& message) const {
        std::size_t n = 0;
        for (const auto& line : at(level)) n += line == message ? 1 : 0;
        return n;
    }

private:
    struct Sink : core::ILogSink {
        void write(const core::LogRecord& record) override {
            if (record.source != "capture") return;
            std::lock_guard<std::mutex> guard(lock);
            lines.emplace_back(record.level, std::string(record.message));
        }
        std::mutex lock;
        std::vector<std::pair<core::LogLevel, std::string>> lines;
    };
    std::shared_ptr<Sink> sink_;
};

}  // namespace kelvane::capture::testing
