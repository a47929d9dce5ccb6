#include "guard/stack_reading.h"

#include <belle-sip/belle-sip.h>
#include <linphone/core.h>
#include <linphone/factory.h>

#include <string>

namespace kelvane::sip {
namespace {

// The parser leaves objects of its own to the thread's pool; outside an iteration there may be none.
class ObjectPool {
public:
    ObjectPool() : pool_(belle_sip_object_pool_push()) {}
    ~ObjectPool() { belle_sip_object_unref(pool_); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

private:
    belle_sip_object_pool_t* pool_;
};

}  // namespace

bool stackReadsAddress(std::string_view value) {
    const ObjectPool pool;
    const std::string text(value);
    LinphoneAddress* address = linphone_factory_create_address(linphone_factory_get(), text.c_str());
    if (address == nullptr) return false;
    // A port past an int's range is kept wrapped, and the stack's next reading of it fails.
    const int port = linphone_address_get_port(address);
    const bool read = !linphone_address_is_sip(address) || (port >= 0 && port <= 65535);
    linphone_address_unref(address);
    return read;
}

bool stackParsesHead(std::string_view head) {
    const ObjectPool pool;
    std::size_t read = 0;
    belle_sip_message_t* message = belle_sip_message_parse_raw(head.data(), head.size(), &read);
    if (message == nullptr) return false;
    belle_sip_object_ref(message);
    belle_sip_object_unref(message);
    return read == head.size();
}

}  // namespace kelvane::sip
