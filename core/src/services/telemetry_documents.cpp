/*
 * Builds the JSON bodies sent for usage and feedback reports and gathers the files attached to
 * feedback. Both reports share the os object built by osOf and are written compactly, with invalid
 * UTF-8 replaced. attachmentsFor reads the tail of the log and the newest crash report and crash
 * dump in the state directory. It reads only regular files and never goes through a link.
 */
#include "kelvane/core/services/telemetry_documents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>

#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"

namespace kelvane::core {

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

template <typename Report>
Json osOf(const Report& report) {
    return {{"arch", report.arch},         {"country", report.country},   {"family", report.family},
            {"locale", report.locale},     {"timezone", report.timezone}, {"version", report.osVersion}};
}

// Compact; a text that is not UTF-8 must not end the worker thread, so bad bytes are replaced.
std::string telemetryDocumentsCompact(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The file's last `most` bytes (all of them when it is shorter). Only a regular file, never through a
// symbolic link; nothing when it cannot be read.
std::optional<std::string> tailOf(const fs::path& file, std::size_t most) {
    // O_NOFOLLOW refuses a link as the last path step, and O_NONBLOCK keeps the open from waiting
    // on a FIFO, which the S_ISREG check then rejects.
    FileHandle handle(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (!handle.valid() || ::fstat(handle.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const auto size = static_cast<std::size_t>(info.st_size);
    // For a 100-byte file and most of 30, skip is 70 and the last 30 bytes are read; with most at
    // SIZE_MAX nothing is skipped and the whole file is read.
    const std::size_t skip = size > most ? size - most : 0;
    if (skip > 0 && ::lseek(handle.fd(), static_cast<off_t>(skip), SEEK_SET) < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    // Reads until most bytes are held or the file ends, retrying on EINTR; a file that shrank
    // after fstat yields what is left.
    while (bytes.size() < most) {
        const ssize_t n = ::read(handle.fd(), buffer, std::min(sizeof buffer, most - bytes.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

std::string cleanedText(const std::string& text) {
    return shortenBuildPaths(redact(text));
}

// The crash file of that extension written last; nothing when there is none.
std::optional<fs::path> newestCrashFile(const fs::path& directory, std::string_view extension) {
    std::error_code error;
    fs::directory_iterator entries(directory, error);
    if (error) return std::nullopt;
    std::optional<fs::path> newest;
    fs::file_time_type newestTime = fs::file_time_type::min();
    for (const auto& entry : entries) {
        std::error_code ignored;
        // is_regular_file follows links, so the is_symlink test is what keeps links out.
        if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored)) continue;
        const fs::path& path = entry.path();
        const std::string name = readablePath(path.filename());
        if (name.rfind("crash-", 0) != 0 || path.extension() != extension) continue;
        std::error_code timeError;
        fs::file_time_type written = entry.last_write_time(timeError);
        // An unreadable time counts as oldest, so such a file is chosen only when no earlier file
        // was seen; between equal times the first one met stays.
        if (timeError) written = fs::file_time_type::min();
        if (!newest || written > newestTime) {
            newest = path;
            newestTime = written;
        }
    }
    return newest;
}

}  // namespace

std::string asJson(const UsageReport& report) {
    Json document = {
        {"ext", Json::object()},
        {"instance_id", report.instanceId},
        {"language", report.language},
        {"method", "usage"},
        {"os", osOf(report)},
        {"product", report.product},
        {"unique_id", report.uniqueId},
        {"version", report.version},
    };
    // Extended reports add counters and SIP servers. Settings appear only when a layout is set or
    // summary is zero or more, since a negative summary counts as unset.
    if (report.extended) {
        document["counters"] = {{"calls", report.counters.calls}, {"captures", report.counters.captures}};
        document["sipServers"] = report.sipServers;
        Json settings = Json::object();
        if (!report.layout.empty()) settings["layout"] = report.layout;
        if (report.summary >= 0) settings["summary"] = report.summary;
        if (!settings.empty()) document["settings"] = std::move(settings);
    }
    return telemetryDocumentsCompact(document);
}

std::string asJson(const FeedbackReport& report) {
    const Json document = {
        {"email", report.email},     {"ext", Json::object()},     {"instance_id", report.instanceId},
        {"language", report.language}, {"message", report.message}, {"method", "feedback"},
        {"name", report.name},       {"os", osOf(report)},        {"product", report.product},
        {"subject", report.subject}, {"unique_id", report.uniqueId}, {"version", report.version},
    };
    return telemetryDocumentsCompact(document);
}

std::vector<Attachment> attachmentsFor(const fs::path& logFile, const fs::path& stateDirectory) {
    std::vector<Attachment> files;
    if (auto log = tailOf(logFile, kLogTailBytes))
        files.push_back({readablePath(logFile.filename()), cleanedText(*log)});
    if (auto report = newestCrashFile(stateDirectory, ".txt"))
        if (auto text = tailOf(*report, SIZE_MAX))
            files.push_back({readablePath(report->filename()), cleanedText(*text)});
    // Raw process memory: it goes unchanged, and only because the person chose to send files.
    if (auto dump = newestCrashFile(stateDirectory, ".dmp"))
        if (auto bytes = tailOf(*dump, SIZE_MAX)) files.push_back({readablePath(dump->filename()), std::move(*bytes)});
    return files;
}

}  // namespace kelvane::core
