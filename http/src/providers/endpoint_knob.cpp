/*
 * Returns the value of the first endpoint parameter named exactly `name`, or empty text when there
 * is none.
 */
#include "kelvane/http/providers/endpoint_knob.h"

namespace kelvane::http {

std::string endpointKnob(const core::AsrEndpoint& endpoint, std::string_view name) {
    for (const auto& [key, value] : endpoint.params)
        if (key == name) return value;
    return {};
}

}  // namespace kelvane::http
