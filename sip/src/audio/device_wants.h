#pragma once

#include <functional>

namespace kelvane::sip {

// The count of reasons for keeping the sound device open (the level meter, a tone, the playback
// port, a change of devices in progress). The callback hears true when the first reason is taken
// and false when the last one goes. Engine thread only.
class DeviceWants {
public:
    void setCallback(std::function<void(bool)> callback) { callback_ = std::move(callback); }
    // Told of every crossing, after the callback: whether the device is now wanted.
    void setOnCross(std::function<void(bool)> onCross) { onCross_ = std::move(onCross); }
    // Told of every crossing before the others, for the bridge that owns the count: its clock has to
    // run before the device opens.
    void setOnOwnerCross(std::function<void()> onOwnerCross) { onOwnerCross_ = std::move(onOwnerCross); }

    void want(bool want);
    int count() const { return count_; }

    // One reason for the life of the guard, unless kept.
    class Reason {
    public:
        explicit Reason(DeviceWants& wants) : wants_(wants) { wants_.want(true); }
        ~Reason() {
            if (!kept_) wants_.want(false);
        }
        Reason(const Reason&) = delete;
        Reason& operator=(const Reason&) = delete;
        void keep() { kept_ = true; }

    private:
        DeviceWants& wants_;
        bool kept_ = false;
    };

private:
    int count_ = 0;
    std::function<void(bool)> callback_;
    std::function<void(bool)> onCross_;
    std::function<void()> onOwnerCross_;
};

}  // namespace kelvane::sip
