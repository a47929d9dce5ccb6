/*
 * Writes formatted log lines to a file and passes records on to several sinks. FileLogSink takes
 * its mutex for each line, first renaming the file to a ".1" sibling once it reaches
 * kRollOverBytes, then opening it afresh in append mode. At most one older file is kept, because
 * each rename replaces the previous one. FanOutSink hands every record to each non-null sink it
 * was given.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"

namespace kelvane::core {
namespace {

std::filesystem::path olderFileOf(const std::filesystem::path& file) {
    std::filesystem::path older = file;
    older += ".1";
    return older;
}

// Produces "stamp level source: message key=value …" ending in a newline. The stamp is local time
// to the second plus milliseconds.
std::string formatLine(const LogRecord& record) {
    const std::tm parts = localParts(record.time);
    char stamp[48];
    std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &parts);
    const auto millis = std::chrono::floor<std::chrono::milliseconds>(record.time.time_since_epoch()).count();
    // Before the epoch the count is negative. The double modulo keeps the field between 0 and 999,
    // so -1 ms gives (-1 + 1000) % 1000 = 999.
    std::snprintf(stamp + n, sizeof stamp - n, ".%03d", static_cast<int>(((millis % 1000) + 1000) % 1000));

    std::string line;
    line.reserve(64 + record.source.size() + record.message.size());
    line.append(stamp).append(" ").append(toString(record.level)).append(" ");
    line.append(record.source).append(": ").append(record.message);
    for (const auto& attribute : record.attributes)
        line.append(" ").append(attribute.key).append("=").append(attribute.value);
    line.push_back('\n');
    return line;
}

}  // namespace

FileLogSink::FileLogSink(std::filesystem::path file) : file_(std::move(file)) {
    // A failure here is ignored. Each write then fails to open the file and drops its line.
    if (file_.has_parent_path()) makeOwnerOnlyDirectories(file_.parent_path());
}

void FileLogSink::write(const LogRecord& record) {
    // Formats before taking the lock, so the lock is held only for the file work.
    const std::string line = formatLine(record);
    std::lock_guard lock(mutex_);
    rollOverIfLarge();
    // The log tells whom the user called: it is theirs alone from its creation.
    const OpenedFile opened = openOwnerOnly(file_, OwnerOnlyOpen::append);
    if (!opened.file.valid()) return;
    writeAll(opened.file, line);
}

// Deletes the older file and empties the current one. The result reports only whether the emptying
// open succeeded.
bool FileLogSink::clear() {
    std::lock_guard lock(mutex_);
    ::unlink(olderFileOf(file_).c_str());
    return openOwnerOnly(file_, OwnerOnlyOpen::truncate).file.valid();
}

std::uint64_t FileLogSink::size() const {
    struct stat info {};
    // A missing file counts as size 0, so no rollover is attempted.
    if (::stat(file_.c_str(), &info) != 0) return 0;
    return static_cast<std::uint64_t>(info.st_size);
}

void FileLogSink::rollOverIfLarge() {
    if (size() < kRollOverBytes) return;
    ::rename(file_.c_str(), olderFileOf(file_).c_str());  // a failure leaves the line to the large file
}

FanOutSink::FanOutSink(std::vector<std::shared_ptr<ILogSink>> sinks) : sinks_(std::move(sinks)) {
    // Null entries are removed once, so write and clear need no checks.
    std::erase(sinks_, nullptr);
}

void FanOutSink::write(const LogRecord& record) {
    for (const auto& sink : sinks_) sink->write(record);
}

bool FanOutSink::clear() {
    bool any = false;
    // The clear call comes first, so every sink is cleared even after one has already succeeded.
    for (const auto& sink : sinks_) any = sink->clear() || any;
    return any;
}

}  // namespace kelvane::core
