#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::core {

// A lower value is more severe.
enum class LogLevel : int {
    error = 0,
    warning = 1,
    info = 2,
    debug = 3,
    trace = 4,
};

std::string_view toString(LogLevel level);                     // "unknown" out of range
std::optional<LogLevel> parseLogLevel(std::string_view text);  // exact, case-sensitive
// KELVANE_LOG_LEVEL parsed the same way; nothing when unset or not a level.
std::optional<LogLevel> logLevelFromEnvironment();
// The SIP stack's numbering: error 1 to trace 5, anything else 3.
int stackLogLevelFor(LogLevel level);

// One key=value pair of a line. Views: the texts must outlive the log call.
struct LogAttribute {
    LogAttribute(std::string_view key, std::string_view value) : key(key), value(value) {}
    std::string_view key;
    std::string_view value;
};

// What a sink receives; valid only during write. Message and attribute values are already redacted.
struct LogRecord {
    LogLevel level;
    std::chrono::system_clock::time_point time;
    std::string_view source;
    std::string_view message;
    std::span<const LogAttribute> attributes;
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void write(const LogRecord& record) = 0;
    // Empties the destination; says whether it did.
    virtual bool clear() { return false; }
};

// Appends lines to a file, opened and closed per line, moved aside to "<name>.1" once it holds
// 4 MiB or more. Problems with the file lose the line and are never reported.
class FileLogSink final : public ILogSink {
public:
    static constexpr std::uint64_t kRollOverBytes = 4194304;

    explicit FileLogSink(std::filesystem::path file);
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    void write(const LogRecord& record) override;
    // Deletes "<name>.1" and empties the log file; true when the emptied file could be opened.
    bool clear() override;
    // 0 when the file cannot be read. Takes no lock.
    std::uint64_t size() const;

private:
    void rollOverIfLarge();

    std::filesystem::path file_;
    std::mutex mutex_;
};

// Stands for the system's log, which this system does not write to.
class SystemLogSink final : public ILogSink {
public:
    explicit SystemLogSink(std::string ident) : ident_(std::move(ident)) {}
    static bool available() { return false; }
    void write(const LogRecord&) override {}

private:
    std::string ident_;
};

// Writes to several sinks in order.
class FanOutSink final : public ILogSink {
public:
    explicit FanOutSink(std::vector<std::shared_ptr<ILogSink>> sinks);
    void write(const LogRecord& record) override;
    // Clears every sink; true when at least one did.
    bool clear() override;

private:
    std::vector<std::shared_ptr<ILogSink>> sinks_;
};

// The process-wide logger: "info" and no sink at start (lines are dropped until a sink is set).
// Any thread may use it; its lock is never held across redaction, formatting or the sink.
class Logger {
public:
    static Logger& instance();

    LogLevel level() const;
    void setLevel(LogLevel level);
    // An empty pointer turns logging off. The old sink is released outside the lock.
    void setSink(std::shared_ptr<ILogSink> sink);
    bool clear();

    void log(LogLevel level, std::string_view source, std::string_view message);
    // Masks secrets in the message and in attribute values (not keys), hands the line to the sink and
    // leaves "<level> <source>: <message>" as a crash breadcrumb.
    void log(LogLevel level, std::string_view source, std::string_view message,
             std::span<const LogAttribute> attributes);

private:
    constexpr Logger() = default;
    ~Logger() = default;
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    mutable std::mutex mutex_;
    std::shared_ptr<ILogSink> sink_;
    LogLevel level_ = LogLevel::info;
};

// A file sink for the path; `systemLog` asks for the system's log as well, which this system lacks.
std::shared_ptr<ILogSink> makeSink(const std::filesystem::path& file, bool systemLog);
// stateDirectory() / "kelvane.log"
std::filesystem::path defaultLogFile();
std::filesystem::path logFileIn(const std::filesystem::path& directory);

// The text with secret values masked: the values of the keys response, password, passwd, secret,
// pwd and any key ending in token (bare or as a quoted JSON key), Authorization and
// Proxy-Authorization header values, and Bearer, Basic and Digest credentials.
std::string redact(std::string_view text);

// The text with build-machine directories cut out of source file paths (file name and line kept).
std::string shortenBuildPaths(std::string_view text);

}  // namespace kelvane::core
