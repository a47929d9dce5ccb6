#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kelvane::testkit {

// What a source of the test's sound server delivers (a sink's monitor: what was played there), read
// by parec as 16 kHz mono 16-bit samples on a thread of its own, for as long as it lives.
class MonitorListener {
public:
    explicit MonitorListener(const std::string& source);
    ~MonitorListener();
    MonitorListener(const MonitorListener&) = delete;
    MonitorListener& operator=(const MonitorListener&) = delete;

    bool running() const { return pid_ > 0; }
    // The newest `ms` of what was heard (less when less has come yet).
    std::vector<std::int16_t> latest(int ms) const;
    std::size_t heardSamples() const;

private:
    void read();

    pid_t pid_ = -1;
    int fd_ = -1;
    mutable std::mutex lock_;
    std::vector<std::int16_t> heard_;
    std::thread thread_;
};

}  // namespace kelvane::testkit
