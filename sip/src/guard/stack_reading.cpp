/*
 * Asks the stack's own parsers how they would read a head or an address, so that the guard can
 * refuse what they would take in but read as nothing. `stackReadingOf` has belle-sip parse the raw
 * head, refuses it unless every byte was consumed, and then `readingOf` checks From, To and
 * Call-ID, and in a request every Contact and Refer-To. `stackReadsAddress` has liblinphone build
 * an address from one value. Both public functions first open an `ObjectPool`, so objects the
 * parser hands to the thread's pool are released when the function returns.
 */
#include "guard/stack_reading.h"

#include <belle-sip/belle-sip.h>
#include <linphone/core.h>
#include <linphone/factory.h>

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

// The range of a 16-bit port: 5060 and 0 pass, 70000 and any negative value fail.
bool portFits(int port) {
    return port >= 0 && port <= 65535;
}

// A SIP address with a host and a port that fits, or an address of another scheme (tel:).
bool isAddress(belle_sip_header_address_t* header) {
    // Null when the message has no header of that type.
    if (header == nullptr) return false;
    if (belle_sip_uri_t* uri = belle_sip_header_address_get_uri(header)) {
        const char* host = belle_sip_uri_get_host(uri);
        return host != nullptr && *host != '\0' && portFits(belle_sip_uri_get_port(uri));
    }
    // With no SIP URI, the value counts as an address only when it holds an absolute URI of
    // another scheme.
    return belle_sip_header_address_get_absolute_uri(header) != nullptr;
}

// The checks run in order and the first one that fails gives the reason; a response is done once
// its Call-ID is found.
std::string readingOf(belle_sip_message_t* message, bool request) {
    if (!isAddress(
            BELLE_SIP_HEADER_ADDRESS(belle_sip_message_get_header_by_type(message, belle_sip_header_from_t))))
        return "a From the stack reads as no address";
    if (!isAddress(
            BELLE_SIP_HEADER_ADDRESS(belle_sip_message_get_header_by_type(message, belle_sip_header_to_t))))
        return "a To the stack reads as no address";
    auto* callId = belle_sip_message_get_header_by_type(message, belle_sip_header_call_id_t);
    if (callId == nullptr || belle_sip_header_call_id_get_call_id(callId) == nullptr)
        return "a Call-ID the stack reads as none";
    if (!request) return {};
    // The list is freed at the end; the loop only reads it.
    belle_sip_list_t* headers = belle_sip_message_get_all_headers(message);
    std::string refusal;
    // Every Contact and Refer-To is checked, not just the first, and the loop stops at the first
    // refusal.
    for (const belle_sip_list_t* item = headers; item != nullptr && refusal.empty(); item = item->next) {
        auto* header = static_cast<belle_sip_object_t*>(item->data);
        if (BELLE_SIP_OBJECT_IS_INSTANCE_OF(header, belle_sip_header_contact_t) &&
            !isAddress(BELLE_SIP_HEADER_ADDRESS(header)))
            refusal = "a Contact the stack reads as no address";
        if (BELLE_SIP_OBJECT_IS_INSTANCE_OF(header, belle_sip_header_refer_to_t) &&
            !isAddress(BELLE_SIP_HEADER_ADDRESS(header)))
            refusal = "a Refer-To the stack reads as no address";
    }
    belle_sip_list_free(headers);
    return refusal;
}

}  // namespace

bool stackReadsAddress(std::string_view value) {
    const ObjectPool pool;
    const std::string text(value);
    LinphoneAddress* address = linphone_factory_create_address(linphone_factory_get(), text.c_str());
    if (address == nullptr) return false;
    // A non-SIP address such as tel: has no port to check.
    const bool read = !linphone_address_is_sip(address) || portFits(linphone_address_get_port(address));
    linphone_address_unref(address);
    return read;
}

std::string stackReadingOf(std::string_view head, bool request) {
    const ObjectPool pool;
    std::size_t read = 0;
    belle_sip_message_t* message = belle_sip_message_parse_raw(head.data(), head.size(), &read);
    if (message == nullptr) return "headers the stack cannot parse";
    // Our own reference keeps the message alive until the unref below, whatever the pool does with
    // it.
    belle_sip_object_ref(message);
    // The parser stopped short when it consumed fewer bytes than the head holds, for example 120
    // of 200.
    const std::string refusal =
        read != head.size() ? "headers the stack cannot parse whole" : readingOf(message, request);
    belle_sip_object_unref(message);
    return refusal;
}

}  // namespace kelvane::sip
