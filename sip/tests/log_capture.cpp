/*
 * LogCapture installs a Sink on the process-wide Logger while it lives and sets the logger to
 * trace, so every record reaches it. Sink appends each record under a mutex, since records may
 * arrive from a loop thread. lines() copies the list under that lock, and from and has filter the
 * copy. The destructor clears the logger's sink whichever capture installed it last.
 */
#include "log_capture.h"

namespace kelvane::sip::testing {

struct LogCapture::Sink : core::ILogSink {
    void write(const core::LogRecord& record) override {
        std::lock_guard<std::mutex> guard(lock);
        // Source and message are copied into owned strings, so the lines outlive the record.
        lines.push_back({record.level, std::string(record.source), std::string(record.message)});
    }
    bool clear() override { return false; }

    mutable std::mutex lock;
    std::vector<Line> lines;
};

// Shared ownership lets the logger keep the sink while it writes.
LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    core::Logger::instance().setLevel(core::LogLevel::trace);
    core::Logger::instance().setSink(sink_);
}

LogCapture::~LogCapture() {
    core::Logger::instance().setSink(nullptr);
}

std::vector<Line> LogCapture::lines() const {
    std::lock_guard<std::mutex> guard(sink_->lock);
    // A copy is returned, so callers iterate without holding the lock the writer needs.
    return sink_->lines;
}

std::vector<Line> LogCapture::from(const std::string& source) const {
    std::vector<Line> picked;
    for (auto& line : lines()) {
        if (line.source == source) picked.push_back(line);
    }
    return picked;
}

// has is a substring match, true on the first line with matching source and level.
bool LogCapture::has(const std::string& source, core::LogLevel level, const std::string& fragment) const {
    for (const auto& line : lines()) {
        if (line.source == source && line.level == level &&
            line.message.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace kelvane::sip::testing
