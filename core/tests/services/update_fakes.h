#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/services/update_service.h"

namespace kelvane::core::testing {

// Follows an update service through its observer; detaches itself before it goes.
class StatusWatch {
public:
    explicit StatusWatch(UpdateService& service) : service_(service) {
        service_.observe([this](const UpdateStatus& status) {
            std::lock_guard lock(mutex_);
            seen_.push_back(status);
            changed_.notify_all();
        });
    }
    ~StatusWatch() { service_.observe({}); }
    StatusWatch(const StatusWatch&) = delete;
    StatusWatch& operator=(const StatusWatch&) = delete;

    // Waits until the latest status the observer saw is in that state; false after half a minute.
    bool waitFor(UpdateState state) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30),
                                 [&] { return !seen_.empty() && seen_.back().state == state; });
    }

    // The states seen, each run of one state counted once.
    std::vector<UpdateState> states() const {
        std::lock_guard lock(mutex_);
        std::vector<UpdateState> out;
        for (const auto& status : seen_)
            if (out.empty() || out.back() != status.state) out.push_back(status.state);
        return out;
    }

    std::vector<UpdateStatus> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    void forget() {
        std::lock_guard lock(mutex_);
        seen_.clear();
    }

private:
    UpdateService& service_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<UpdateStatus> seen_;
};

// A gate a fake holds its caller at until the test opens it.
class Gate {
public:
    void close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // Called by the fake: marks the arrival and waits for the gate to open.
    void pass() {
        std::unique_lock lock(mutex_);
        arrived_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    bool waitArrival() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return arrived_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    bool arrived_ = false;
};

// Answers from a script: texts and failures by address, and downloads that write bytes in pieces.
class FakeTransport final : public IUpdateTransport {
public:
    struct Download {
        std::string bytes{};
        std::uint64_t announced = 0;              // the total handed to progress
        std::optional<std::uint64_t> claimed{};   // a last progress report of this many bytes
        std::string error{};                      // the reason given when it fails
        bool fails = false;                       // fails after writing everything
        bool endless = false;                     // reports progress until told to stop
    };

    void serve(const std::string& url, std::string text) { texts_[url] = Fetched{true, 200, std::move(text), {}}; }
    void refuse(const std::string& url, std::string error) { texts_[url] = Fetched{false, 0, {}, std::move(error)}; }
    void offer(const std::string& url, Download download) { downloads_[url] = std::move(download); }

    Fetched fetch(const std::string& url) override {
        fetchGate.pass();
        std::lock_guard lock(mutex_);
        asked_.push_back(url);
        const auto found = texts_.find(url);
        if (found == texts_.end()) return Fetched{false, 404, "not here", "the update server answered 404"};
        return found->second;
    }

    bool download(const std::string& url, const std::filesystem::path& target, const Progress& progress,
                  std::string& error) override {
        Download script;
        {
            std::lock_guard lock(mutex_);
            asked_.push_back(url);
            const auto found = downloads_.find(url);
            if (found == downloads_.end()) {
                error = "the update server answered 404";
                return false;
            }
            script = found->second;
        }
        const auto stopped = [&] {
            std::filesystem::remove(target);
            error = "the download was stopped";
            stoppedByProgress = true;
            return false;
        };
        // Owner-only, as the real transport writes it.
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        if (script.endless) {
            for (std::uint64_t n = 1;; ++n) {
                if (!progress(n, 0)) return stopped();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        constexpr std::size_t kPiece = 4096;
        for (std::size_t done = 0; done < script.bytes.size();) {
            const std::size_t piece = std::min(kPiece, script.bytes.size() - done);
            out.write(script.bytes.data() + done, static_cast<std::streamsize>(piece));
            done += piece;
            if (!progress(done, script.announced)) return stopped();
        }
        if (script.claimed && !progress(*script.claimed, script.announced)) return stopped();
        out.close();
        if (script.fails) {
            std::filesystem::remove(target);
            error = script.error;
            return false;
        }
        return true;
    }

    std::vector<std::string> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

    Gate fetchGate;
    std::atomic<bool> stoppedByProgress{false};

private:
    mutable std::mutex mutex_;
    std::map<std::string, Fetched> texts_;
    std::map<std::string, Download> downloads_;
    std::vector<std::string> asked_;
};

// Signatures are "signed:" and a hash of the message under the key "test-key"; digests are a hash of
// the file's bytes in hexadecimal.
class FakeSignatures final : public IUpdateSignatures {
public:
    static constexpr std::string_view kKey = "test-key";

    static std::string hashText(std::string_view bytes) {
        std::uint64_t hash = 1469598103934665603ull;
        for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string text;
        for (int shift = 60; shift >= 0; shift -= 4) text.push_back(kDigits[(hash >> shift) & 15]);
        return text;
    }
    static std::string signatureOf(std::string_view message) { return "signed:" + hashText(message); }

    bool verify(std::string_view message, std::string_view signature, std::string_view key) override {
        ++verified;
        return key == kKey && signature == signatureOf(message);
    }

    std::string digest(const std::filesystem::path& file) override {
        ++digested;
        std::ifstream in(file, std::ios::binary);
        if (!in) return {};
        return hashText(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }

    std::atomic<int> verified{0};
    std::atomic<int> digested{0};
};

}  // namespace kelvane::core::testing
