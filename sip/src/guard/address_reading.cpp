#include "guard/address_reading.h"

#include <belle-sip/object.h>
#include <linphone/core.h>
#include <linphone/factory.h>

#include <string>

namespace kelvane::sip {

bool stackReadsAddress(std::string_view value) {
    // The parser leaves objects of its own to the thread's pool; outside an iteration there may be none.
    belle_sip_object_pool_t* pool = belle_sip_object_pool_push();
    const std::string text(value);
    LinphoneAddress* address = linphone_factory_create_address(linphone_factory_get(), text.c_str());
    const bool read = address != nullptr;
    if (address != nullptr) linphone_address_unref(address);
    belle_sip_object_unref(pool);
    return read;
}

}  // namespace kelvane::sip
