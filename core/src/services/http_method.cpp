/*
 * Converts between HttpMethod and its text.
 */
#include "kelvane/core/services/http_method.h"

namespace kelvane::core {

std::string_view toString(HttpMethod method) {
    // Any value other than get is written as "POST".
    return method == HttpMethod::get ? "GET" : "POST";
}

std::optional<HttpMethod> parseHttpMethod(std::string_view text) {
    // Only all-upper or all-lower spelling is accepted, so "Get" gives nullopt.
    if (text == "GET" || text == "get") return HttpMethod::get;
    if (text == "POST" || text == "post") return HttpMethod::post;
    return std::nullopt;
}

}  // namespace kelvane::core
