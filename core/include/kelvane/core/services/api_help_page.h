#pragma once

#include <span>
#include <string>

#include "kelvane/core/services/api_router.h"

namespace kelvane::core {

// The HTML page that lists the given routes, grouped by owner in the order each owner first appears; a
// GET route without "{id}" is a link. `authorised` says whether the caller presented the token.
std::string apiHelpPage(std::span<const ApiRoute> routes, bool authorised);

}  // namespace kelvane::core
