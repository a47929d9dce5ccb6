#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::core {

// What a run that ended without a clean exit left. All empty: it left nothing (a kill, a power cut).
struct CrashReport {
    std::filesystem::path report;
    std::filesystem::path dump;  // the ELF core beside the report; empty when there is none
    std::string stamp;           // the report's name between "crash-" and ".txt"
};

// Prepares the fixed buffers, notes what the previous run left, lays down "running.mark" and installs
// the fault, abort and terminate handlers. Reports and dumps are 0600 in the directory (made 0700). A build
// under AddressSanitizer writes reports only.
bool installCrashHandler(const std::filesystem::path& directory);
// Writes a report with the (redacted) reason and asks for a dump, then ends with exit code 3.
[[noreturn]] void reportAndEnd(std::string_view reason);
// What the previous run left when it did not exit cleanly; empty after a clean exit or without install.
std::optional<CrashReport> lastRunCrashed();
void markCleanExit();
void discardCrashReport(const CrashReport& report);
// For "--write-crash-dump <pid> <tid> <address> <file>": the exit code; empty for an ordinary start.
std::optional<int> answeredCrashDumpRequest(int argc, char** argv);
// An ELF core of the process written by gcore into `file` (mode 0600); false when anything fails.
bool writeDumpOfAnotherProcess(unsigned long processId, unsigned long threadId, std::uint64_t address,
                               const std::string& file);
// The report's banner, reason and breadcrumbs, written to an open descriptor.
void writeCrashReport(int fd, std::string_view reason);

namespace crashDetail {
std::string_view banner();
std::string_view markerName();
// Copies what fits before the last byte, zero-terminates and answers the new length.
std::size_t append(std::array<char, 512>& buffer, std::size_t at, std::string_view text);
// The banner, the reason and the breadcrumbs, oldest first; only descriptor writes.
void writeReport(int fd, std::string_view reason);
}  // namespace crashDetail

}  // namespace kelvane::core
