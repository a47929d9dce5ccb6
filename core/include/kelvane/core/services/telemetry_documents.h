#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "kelvane/core/runtime/telemetry_store.h"

namespace kelvane::core {

// What the usage report says: the installation and machine, and in extended mode what was counted.
// It carries no numbers, addresses, names or transcript text.
struct UsageReport {
    std::string uniqueId;  // new for each report
    std::string product = "kelvane";
    std::string version;  // version "-" platform
    std::string language;
    std::string instanceId;
    std::string family;
    std::string osVersion;
    std::string arch;
    std::string locale;
    std::string country;
    std::string timezone;
    bool extended = false;  // whether the four below are written
    TelemetryCounters counters;
    std::vector<std::string> sipServers;
    int summary = -1;    // written when 0 or more
    std::string layout;  // written when not empty
};

// A message the person wrote in the feedback form, with the same description of the installation.
struct FeedbackReport {
    std::string uniqueId;
    std::string product = "kelvane";
    std::string version;
    std::string language;
    std::string instanceId;
    std::string family;
    std::string osVersion;
    std::string arch;
    std::string locale;
    std::string country;
    std::string timezone;
    std::string subject;
    std::string message;
    std::string name;
    std::string email;
};

// A file that follows a feedback message.
struct Attachment {
    std::string name;     // the file's name, UTF-8
    std::string content;  // the bytes sent
};

// Compact JSON, keys in byte order, UTF-8 kept. Never throws: bytes that are not UTF-8 become U+FFFD.
std::string asJson(const UsageReport& report);
std::string asJson(const FeedbackReport& report);

// At most three, in order: the log's last 512 KiB, the newest "crash-*.txt" and the newest
// "crash-*.dmp" directly in the state directory (latest modification time; of equal times the first
// listed), both texts redacted and their build paths shortened, the dump unchanged. Only regular files,
// never a symbolic link; a file that cannot be read is left out.
std::vector<Attachment> attachmentsFor(const std::filesystem::path& logFile,
                                       const std::filesystem::path& stateDirectory);

inline constexpr std::size_t kLogTailBytes = 524288;

}  // namespace kelvane::core
