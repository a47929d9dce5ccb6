#pragma once

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "kelvane/core/services/http_records.h"

namespace kelvane::http::testing {

// Audio bytes a text reader would trip over, and a line that looks like a boundary.
inline std::string jobAudio() {
    const char head[] = "ID3\x04\0\0\r\n--not-a-boundary\r\n\xff\xfb";
    return std::string(head, sizeof head - 1) + std::string(2000, '\x55') + std::string(1, '\0');
}

// The audio as a file named like a recording's piece, removed with its folder.
struct JobAudioFile {
    explicit JobAudioFile(const std::string& tag) {
        path = std::filesystem::temp_directory_path() / ("kelvane-" + tag + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        path /= "call 7.mp3";
        std::ofstream(path, std::ios::binary) << jobAudio();
    }
    ~JobAudioFile() { std::filesystem::remove_all(path.parent_path()); }
    std::filesystem::path path;
};

// Passes every request to the real client and notes when each was sent and when each came back, so a test
// can tell a provider's waits apart and act once a given request has returned. An endpoint time-out of 0 is
// also each upload's read time-out, which races even a fake that answers at once: `leastTimeout` lifts it.
class NotingClient final : public core::IHttpClient {
public:
    using Clock = std::chrono::steady_clock;
    explicit NotingClient(core::IHttpClient& inner) : inner_(inner) {}

    void leastTimeout(std::int64_t seconds) { leastTimeout_ = seconds; }

    core::HttpResponse send(const core::HttpRequest& request,
                            const std::function<bool()>& cancelled) override {
        {
            const std::lock_guard guard(lock_);
            sent_.push_back(Clock::now());
        }
        core::HttpRequest sending = request;
        sending.timeoutSeconds = std::max(sending.timeoutSeconds, leastTimeout_.load());
        core::HttpResponse response = inner_.send(sending, cancelled);
        const std::lock_guard guard(lock_);
        returned_.push_back(Clock::now());
        returnedCount_ = returned_.size();
        return response;
    }

    std::size_t returned() const { return returnedCount_.load(); }
    std::vector<Clock::time_point> sent() const {
        const std::lock_guard guard(lock_);
        return sent_;
    }
    std::vector<Clock::time_point> returnedAt() const {
        const std::lock_guard guard(lock_);
        return returned_;
    }

private:
    core::IHttpClient& inner_;
    mutable std::mutex lock_;
    std::vector<Clock::time_point> sent_;
    std::vector<Clock::time_point> returned_;
    std::atomic<std::size_t> returnedCount_{0};
    std::atomic<std::int64_t> leastTimeout_{0};
};

}  // namespace kelvane::http::testing
