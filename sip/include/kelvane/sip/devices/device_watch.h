#pragma once

#include <functional>
#include <memory>

namespace kelvane::sip {

// The handle of the machine's device watch; destroying it stops and joins the watch's thread. It must
// not be destroyed from inside its own change callback.
class DeviceWatch {
public:
    virtual ~DeviceWatch() = default;
};

// Calls `onChange`, on a thread of its own, 400 ms after the machine's sound devices (or its default
// devices) began to change; a burst of changes gives one call. Null for an empty callback.
std::unique_ptr<DeviceWatch> watchTheMachinesDevices(std::function<void()> onChange);

}  // namespace kelvane::sip
