#include "detector_callback.h"

namespace kelvane::plugins::capture {
namespace {

thread_local const CaptureController* inside = nullptr;

}  // namespace

DetectorCallback::DetectorCallback(const CaptureController* controller) : outer_(inside) {
    inside = controller;
}

DetectorCallback::~DetectorCallback() {
    inside = outer_;
}

bool DetectorCallback::isRunningFor(const CaptureController* controller) {
    return controller != nullptr && inside == controller;
}

}  // namespace kelvane::plugins::capture
