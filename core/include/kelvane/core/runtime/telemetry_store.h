#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace kelvane::core {

// What the next extended usage report counts; each stops at kMostCounted.
struct TelemetryCounters {
    std::uint64_t calls = 0;
    std::uint64_t captures = 0;

    bool operator==(const TelemetryCounters&) const = default;
};

inline constexpr std::uint64_t kMostCounted = 1000000000;

struct TelemetryState {
    std::string instanceId;  // a lower-case version-4 UUID
    TelemetryCounters counters;
    std::vector<std::string> sipServers;  // kinds in order of first sight, at most kMostServerKinds
    std::chrono::system_clock::time_point lastAccepted{};  // the epoch: never
    std::string noticeSeen;                                 // the notice version last answered; empty: none
};

inline constexpr std::size_t kMostServerKinds = 8;

// The telemetry state kept in one JSON file ("telemetry.json"). Read once when made, then the whole
// file is rewritten after every change, before the call returns. A file that exists but cannot be
// read, or holds no valid identifier, is moved aside (".unreadable.<time>", so its identifier can be
// brought back) and a fresh state takes its place. Every member takes the store's lock, any thread.
class TelemetryStore {
public:
    // Reads the file, then writes it back once (a missing file is made, a read one normalised).
    explicit TelemetryStore(std::filesystem::path file);
    TelemetryStore(const TelemetryStore&) = delete;
    TelemetryStore& operator=(const TelemetryStore&) = delete;

    TelemetryState state() const;
    std::string instanceId() const;

    // One more; a counter at kMostCounted stays there (the file is written either way).
    void countCall();
    void countCapture();
    // Remembers a new kind while fewer than kMostServerKinds are known; empty and known kinds change nothing.
    void sawServer(const std::string& kind);
    // An endpoint took a report of these counters: they are taken off (never below zero), so what was
    // counted meanwhile stays for the next one.
    void accepted(const TelemetryCounters& reported, std::chrono::system_clock::time_point when);
    // Counters to zero and no server kinds.
    void forgetCounters();
    void noteNoticeSeen(const std::string& version);

private:
    void write();  // with the lock held

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    TelemetryState state_;
};

}  // namespace kelvane::core
