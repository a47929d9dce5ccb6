#pragma once

namespace kelvane::plugins::capture {

class CaptureController;

// Marks the current thread as running one of the detector's callbacks for a controller, while it lives.
class DetectorCallback {
public:
    explicit DetectorCallback(const CaptureController* controller);
    ~DetectorCallback();
    DetectorCallback(const DetectorCallback&) = delete;
    DetectorCallback& operator=(const DetectorCallback&) = delete;

    static bool isRunningFor(const CaptureController* controller);

private:
    const CaptureController* outer_;
};

}  // namespace kelvane::plugins::capture
