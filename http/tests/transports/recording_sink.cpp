/*
 * Records the callbacks of a gRPC stream sink behind one mutex. Each callback notifies changed_,
 * so waitOpened and waitClosed wake as soon as their count becomes nonzero. Readers return copies
 * under the lock, so callers can use them while callbacks keep arriving.
 */
#include "transports/recording_sink.h"

#include <chrono>

namespace kelvane::http::testing {

namespace {
// Bounds every wait, so a stream that never opens or closes fails the test instead of hanging it.
constexpr auto kWait = std::chrono::seconds(10);
}

void RecordingSink::opened() {
    std::lock_guard lock(mutex_);
    ++opened_;
    changed_.notify_all();
}

void RecordingSink::message(std::string_view body) {
    std::lock_guard lock(mutex_);
    messages_.emplace_back(body);
    changed_.notify_all();
}

void RecordingSink::closed(int code, std::string_view message) {
    std::lock_guard lock(mutex_);
    ++closed_;
    code_ = code;
    // Only the latest close's code and text are kept, while closed_ counts every close.
    sentence_ = std::string(message);
    changed_.notify_all();
}

bool RecordingSink::waitOpened() {
    std::unique_lock lock(mutex_);
    // The predicate covers spurious wakeups and an open that happened before the wait. The result
    // is false only when ten seconds pass with nothing opened.
    return changed_.wait_for(lock, kWait, [&] { return opened_ > 0; });
}

bool RecordingSink::waitClosed() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kWait, [&] { return closed_ > 0; });
}

int RecordingSink::openedCount() {
    std::lock_guard lock(mutex_);
    return opened_;
}

int RecordingSink::closedCount() {
    std::lock_guard lock(mutex_);
    return closed_;
}

int RecordingSink::code() {
    std::lock_guard lock(mutex_);
    return code_;
}

std::string RecordingSink::sentence() {
    std::lock_guard lock(mutex_);
    return sentence_;
}

std::vector<std::string> RecordingSink::messages() {
    std::lock_guard lock(mutex_);
    return messages_;
}

}  // namespace kelvane::http::testing
