#pragma once

#include <httplib.h>

#include <chrono>

#include "kelvane/core/services/http_records.h"

namespace kelvane::http {

// The headers as the library will send them: every name and value made safe for one header line, and
// this build's User-Agent unless a pair names its own.
httplib::Headers safeHeaders(const core::HeaderPairs& pairs);

// Connecting, reading and writing each wait at most `timeout`; redirects come back as answers.
void limitTo(httplib::Client& client, std::chrono::seconds timeout);

}  // namespace kelvane::http
