#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvane::core {

// How a webhook travels: its fields in the address (GET) or as a JSON body (POST). Requests of the HTTP
// client may also be PUT or DELETE (`del`), which have no text form.
enum class HttpMethod : std::int32_t { get = 0, post = 1, put = 2, del = 3 };

// "GET" for get, "POST" for every other value.
std::string_view toString(HttpMethod method);

// "GET" or "get", "POST" or "post"; any other spelling gives nothing.
std::optional<HttpMethod> parseHttpMethod(std::string_view text);

}  // namespace kelvane::core
