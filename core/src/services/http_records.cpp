/*
 * Case-insensitive header lookup shared by HttpResponse, ApiRequest and ApiResponse.
 */
#include "kelvane/core/services/http_records.h"

#include <cctype>

#include "kelvane/core/services/api_records.h"

namespace kelvane::core {
namespace {

// Compares byte by byte after std::tolower, so names that differ only in letter case match.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// The first header whose name matches wins; a missing header and one with an empty value both give
// an empty string.
std::string headerValue(const HeaderPairs& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (sameName(key, name)) return value;
    return {};
}

std::string HttpResponse::header(std::string_view name) const {
    return headerValue(headers, name);
}

std::string ApiRequest::header(std::string_view name) const {
    return headerValue(headers, name);
}

std::string ApiResponse::headerNamed(std::string_view name) const {
    return headerValue(headers, name);
}

}  // namespace kelvane::core
