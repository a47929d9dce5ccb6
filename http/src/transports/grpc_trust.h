#pragma once

// Stand-ins until the HTTP client's address splitting and machine trust land.

#include <openssl/ssl.h>

#include <string>
#include <string_view>

namespace kelvane::http {

struct SplitUrl {
    bool ok = false;
    bool secure = false;
    std::string base;
    std::string path;
    std::string host;
};

SplitUrl split(std::string_view address);
std::string trustTheMachine(SSL_CTX* context, const std::string& host);

}  // namespace kelvane::http
