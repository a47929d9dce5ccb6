#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "kelvane/core/services/http_records.h"

namespace kelvane::core {

// One request to the local API, as the loopback server hands it over.
struct ApiRequest {
    std::string method;  // as received, e.g. "GET"; a HEAD request comes as "HEAD"
    std::string path;    // percent-decoded, without the query
    std::string query;   // the undecoded text after the first "?"; empty when there is none
    std::string body;
    HeaderPairs headers;
    std::string id;  // what matched a route's "{id}"; the server leaves it empty

    // The first header of that name, ignoring ASCII case; empty when absent.
    std::string header(std::string_view name) const;
};

// Fills `out` with up to `length` bytes of the body from `offset`; says whether it produced any.
using ApiBodySlice = std::function<bool(std::uint64_t offset, std::uint64_t length, std::string& out)>;

// The answer to one local API request.
struct ApiResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;  // unless `stream` is set
    HeaderPairs headers;
    ApiBodySlice stream;           // when set, the body is produced slice by slice
    std::uint64_t streamSize = 0;  // the streamed body's whole length

    std::string headerNamed(std::string_view name) const;
};

}  // namespace kelvane::core
