#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "kelvane/sip/devices/device_watch.h"

namespace kelvane::sip {

// The waiting half of the device watch: `nudge` may come from any thread, any number of times; the
// watch thread then lets `settle` pass, absorbing further nudges, and calls `onChange` once.
class DebouncedWatch : public DeviceWatch {
public:
    explicit DebouncedWatch(std::function<void()> onChange,
                            std::chrono::milliseconds settle = std::chrono::milliseconds(400));
    ~DebouncedWatch() override;

    void nudge();

private:
    void waitLoop();

    std::function<void()> onChange_;
    std::chrono::milliseconds settle_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool running_ = true;
    bool pending_ = false;
    std::thread thread_;
};

}  // namespace kelvane::sip
