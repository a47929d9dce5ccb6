/*
 * Holds the process-wide logger: a level threshold and one shared sink, both behind a mutex. log
 * copies the sink pointer under the lock. It then redacts the message and attribute values, writes
 * the record and leaves a breadcrumb outside the lock. A slow sink therefore never holds the lock,
 * and a concurrent setSink cannot destroy the sink during a write. Also names levels, parses them
 * from text or from KELVANE_LOG_LEVEL, and maps them to a scale of 1 to 5.
 */
#include <cstdlib>
#include <utility>

#include "kelvane/core/runtime/breadcrumbs.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"

namespace kelvane::core {

std::string_view toString(LogLevel level) {
    switch (level) {
        case LogLevel::error:
            return "error";
        case LogLevel::warning:
            return "warning";
        case LogLevel::info:
            return "info";
        case LogLevel::debug:
            return "debug";
        case LogLevel::trace:
            return "trace";
    }
    // Reached only for a value outside the named enumerators.
    return "unknown";
}

// Matches the lowercase names exactly, so "Warning" gives nullopt.
std::optional<LogLevel> parseLogLevel(std::string_view text) {
    for (LogLevel level :
         {LogLevel::error, LogLevel::warning, LogLevel::info, LogLevel::debug, LogLevel::trace})
        if (toString(level) == text) return level;
    return std::nullopt;
}

std::optional<LogLevel> logLevelFromEnvironment() {
    const char* value = std::getenv("KELVANE_LOG_LEVEL");
    if (value == nullptr) return std::nullopt;
    // An unknown value gives nullopt, just like an unset variable.
    return parseLogLevel(value);
}

int stackLogLevelFor(LogLevel level) {
    switch (level) {
        case LogLevel::error:
            return 1;
        case LogLevel::warning:
            return 2;
        case LogLevel::info:
            return 3;
        case LogLevel::debug:
            return 4;
        case LogLevel::trace:
            return 5;
    }
    // A value outside the enumerators maps to the info level.
    return 3;
}

Logger& Logger::instance() {
    // constinit requires initialization before the program runs, so static initializers in other
    // files can log safely.
    static constinit Logger logger;
    return logger;
}

LogLevel Logger::level() const {
    std::lock_guard lock(mutex_);
    return level_;
}

void Logger::setLevel(LogLevel level) {
    std::lock_guard lock(mutex_);
    level_ = level;
}

void Logger::setSink(std::shared_ptr<ILogSink> sink) {
    {
        std::lock_guard lock(mutex_);
        // The swap leaves the previous sink in the parameter.
        sink_.swap(sink);
    }
    // `sink` now holds the old one, released here outside the lock.
}

bool Logger::clear() {
    std::shared_ptr<ILogSink> sink;
    {
        std::lock_guard lock(mutex_);
        sink = sink_;
    }
    return sink ? sink->clear() : false;
}

void Logger::log(LogLevel level, std::string_view source, std::string_view message) {
    log(level, source, message, {});
}

void Logger::log(LogLevel level, std::string_view source, std::string_view message,
                 std::span<const LogAttribute> attributes) {
    std::shared_ptr<ILogSink> sink;
    {
        std::lock_guard lock(mutex_);
        // A record passes only when its level's number does not exceed the threshold's. With no
        // sink, nothing is formatted at all.
        if (static_cast<int>(level) > static_cast<int>(level_) || !sink_) return;
        sink = sink_;
    }
    const std::string redactedMessage = redact(message);
    // The redacted values get their own vector, reserved up front, so they stay alive and in place
    // until the record has been written.
    std::vector<std::string> values;
    values.reserve(attributes.size());
    for (const auto& attribute : attributes) values.push_back(redact(attribute.value));
    std::vector<LogAttribute> redactedAttributes;
    redactedAttributes.reserve(attributes.size());
    for (std::size_t i = 0; i < attributes.size(); ++i)
        redactedAttributes.emplace_back(attributes[i].key, values[i]);

    sink->write(
        LogRecord{level, std::chrono::system_clock::now(), source, redactedMessage, redactedAttributes});

    std::string crumb;
    crumb.reserve(16 + source.size() + redactedMessage.size());
    crumb.append(toString(level)).append(" ").append(source).append(": ").append(redactedMessage);
    // The breadcrumb carries the level, source and redacted message, but no attributes.
    leaveBreadcrumb(crumb);
}

std::shared_ptr<ILogSink> makeSink(const std::filesystem::path& file, bool /*systemLog*/) {
    return std::make_shared<FileLogSink>(file);
}

std::filesystem::path defaultLogFile() {
    return logFileIn(stateDirectory());
}

std::filesystem::path logFileIn(const std::filesystem::path& directory) {
    return directory / "kelvane.log";
}

}  // namespace kelvane::core
