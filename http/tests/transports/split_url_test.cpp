#include "kelvane/http/transports/split_url.h"

#include <gtest/gtest.h>

namespace kelvane::http {
namespace {

// One address and everything split is expected to report for it.
struct SplitCase {
    std::string address;
    bool ok;
    bool secure;
    std::string base;
    std::string path;
    std::string host;
};

TEST(SplitUrl, TakesAddressesApart) {
    const SplitCase cases[] = {
        {"https://api.example.com:8443/v1/listen?model=nova&x=%20", true, true,
         "https://api.example.com:8443", "/v1/listen?model=nova&x=%20", "api.example.com"},
        {"http://127.0.0.1", true, false, "http://127.0.0.1", "/", "127.0.0.1"},
        {"http://h/", true, false, "http://h", "/", "h"},
        {"https://[::1]:8443/a#frag", true, true, "https://[::1]:8443", "/a#frag", "[::1]"},
        {"https://[::1]/a", true, true, "https://[::1]", "/a", "[::1]"},
        {"https://user@host:1/p", true, true, "https://user@host:1", "/p", "user@host"},
        {"https://", false, true, "https://", "/", ""},
        {"http://", false, false, "http://", "/", ""},
        {"ftp://example.com/file", false, false, "", "", ""},
        {"HTTPS://example.com/", false, false, "", "", ""},
        {"http:/x", false, false, "", "", ""},
        {"", false, false, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const SplitUrl got = split(c.address);
        EXPECT_EQ(got.ok, c.ok);
        EXPECT_EQ(got.secure, c.secure);
        EXPECT_EQ(got.base, c.base);
        EXPECT_EQ(got.path, c.path);
        EXPECT_EQ(got.host, c.host);
    }
}

}  // namespace
}  // namespace kelvane::http
