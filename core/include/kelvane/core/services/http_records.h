#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelvane/core/services/http_method.h"

namespace kelvane::core {

using HeaderPairs = std::vector<std::pair<std::string, std::string>>;

// One section of a multipart/form-data body.
struct HttpPart {
    std::string name;
    std::string fileName;        // empty for a plain field
    std::string contentType;     // empty for none
    std::string data;            // the bytes when `file` is empty
    std::filesystem::path file;  // when set, the section carries this file, read as the request goes out
};

// One outgoing request. The body is, in this order of preference: the multipart form of `parts` (always a
// POST), the bytes of `file` (a POST), else `body` for POST, PUT and DELETE; a GET carries none.
struct HttpRequest {
    HttpMethod method = HttpMethod::post;
    std::string url;  // scheme, host, optional port, path and query
    HeaderPairs headers;
    std::string body;
    std::filesystem::path file;
    std::string contentType = "application/json";
    std::vector<HttpPart> parts;
    std::int64_t timeoutSeconds = 1200;  // for each read from and write to the connection
};

struct HttpResponse {
    int status = 0;  // 0 when no HTTP answer came; 400 when the address itself was refused unsent
    HeaderPairs headers;
    std::string body;
    std::string error;  // why no answer came; empty when one did

    bool ok() const { return status >= 200 && status <= 299; }
    // The first header of that name, ignoring ASCII case; empty when there is none.
    std::string header(std::string_view name) const;
};

// Sends plain HTTP. One client serves any number of threads at once.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // Blocks until the answer, a failure or `cancelled` (which may be empty) says true; never throws for
    // network failures. Redirects come back as they are; judging the status is the caller's business.
    virtual HttpResponse send(const HttpRequest& request, const std::function<bool()>& cancelled) = 0;
};

// The value of the first pair whose name equals `name`, ignoring ASCII case; empty when there is none.
std::string headerValue(const HeaderPairs& headers, std::string_view name);

}  // namespace kelvane::core
