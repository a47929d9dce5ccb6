#include "audio/device_wants.h"

namespace kelvane::sip {

void DeviceWants::want(bool want) {
    if (want) {
        if (++count_ == 1 && callback_) callback_(true);
        return;
    }
    if (count_ == 0) return;
    if (--count_ != 0) return;
    if (callback_) callback_(false);
    if (onFree_) onFree_();
}

}  // namespace kelvane::sip
