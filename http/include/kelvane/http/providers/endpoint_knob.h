#pragma once

#include <string>
#include <string_view>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::http {

// The value of the endpoint's first parameter named exactly `name`, else the empty text. No knob list and no
// default are consulted: for the recognisers whose settings live only in their endpoint's parameters.
std::string endpointKnob(const core::AsrEndpoint& endpoint, std::string_view name);

}  // namespace kelvane::http
