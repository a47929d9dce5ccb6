/*
 * Counts reasons and fires the owner hook, then the callback, then onCross, but only on the 0 to 1
 * and 1 to 0 crossings.
 */
#include "audio/device_wants.h"

namespace kelvane::sip {

void DeviceWants::want(bool want) {
    if (want) {
        if (++count_ != 1) return;
        if (onOwnerCross_) onOwnerCross_();
        if (callback_) callback_(true);
        if (onCross_) onCross_(true);
        return;
    }
    // A release at zero is ignored, so the count never goes negative.
    if (count_ == 0) return;
    if (--count_ != 0) return;
    if (onOwnerCross_) onOwnerCross_();
    if (callback_) callback_(false);
    if (onCross_) onCross_(false);
}

}  // namespace kelvane::sip
