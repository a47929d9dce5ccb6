/*
 * Captures the process-wide logger's output in memory for tests. Construction raises the logger's
 * detail to debug and installs a shared sink that formats each record as one line under a mutex;
 * destruction removes the sink and sets the level to info. Because each instance replaces the
 * singleton's sink, a second live instance would take the first one's lines.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"

// Catches the logger's lines as "<level> <source>: <message>" while it lives.
class LogLines {
public:
    LogLines() {
        kelvane::core::Logger::instance().setLevel(kelvane::core::LogLevel::debug);
        kelvane::core::Logger::instance().setSink(sink_);
    }
    ~LogLines() {
        kelvane::core::Logger::instance().setSink(nullptr);
        kelvane::core::Logger::instance().setLevel(kelvane::core::LogLevel::info);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard guard(sink_->mutex);
        return sink_->lines;
    }
    void clear() {
        std::lock_guard guard(sink_->mutex);
        sink_->lines.clear();
    }
    // Counts exact whole-line matches on a copy taken under the lock.
    std::size_t count(const std::string& line) const {
        std::size_t n = 0;
        for (const auto& l : lines()) n += l == line ? 1 : 0;
        return n;
    }

private:
    struct Sink : kelvane::core::ILogSink {
        void write(const kelvane::core::LogRecord& record) override {
            std::lock_guard guard(mutex);
            lines.push_back(std::string(kelvane::core::toString(record.level)) + " " +
                            std::string(record.source) + ": " + std::string(record.message));
        }
        mutable std::mutex mutex;
        std::vector<std::string> lines;
    };
    std::shared_ptr<Sink> sink_ = std::make_shared<Sink>();
};
