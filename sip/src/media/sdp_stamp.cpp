/*
 * Puts the product name into the SDP session name and adds the user agent as a "tool" attribute
 * unless one is already present; both strings are built once, on first use.
 */
#include "media/sdp_stamp.h"

#include <string>

#include "kelvane/core/runtime/version.h"

namespace kelvane::sip {

void stampSdp(LinphoneCallParams* params) {
    if (params == nullptr) return;
    static const std::string product(core::productName());
    static const std::string agent(core::userAgent());
    linphone_call_params_set_session_name(params, product.c_str());
    if (linphone_call_params_get_custom_sdp_attribute(params, "tool") == nullptr)
        linphone_call_params_add_custom_sdp_attribute(params, "tool", agent.c_str());
}

}  // namespace kelvane::sip
