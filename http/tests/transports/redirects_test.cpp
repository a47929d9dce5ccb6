/*
 * Tests redirected, which resolves a Location header against the split address that the answer
 * came from. The table shows what is followed: absolute https addresses with any case of scheme,
 * scheme-relative and path-absolute locations, a bare query, and relative paths. Fragments are
 * dropped and ".." is left as written. A move from https to http, other schemes, an empty
 * authority, a bare fragment and an empty location all leave ok false. From plain http, both http
 * and https may be followed.
 */
#include "transports/redirects.h"

#include <gtest/gtest.h>

namespace kelvane::http {
namespace {

TEST(Redirects, LocationsAreTakenAgainstWhereTheAnswerCameFrom) {
    const SplitUrl from = split("https://updates.example:8443/channel/stable/manifest.json?os=linux#top");
    struct Case {
        std::string location;
        std::string address;  // empty when the redirect is not to be followed
    } cases[] = {
        {"https://mirror.example/m.json", "https://mirror.example/m.json"},
        {"HTTPS://mirror.example/m.json", "https://mirror.example/m.json"},
        {"//mirror.example/m.json", "https://mirror.example/m.json"},
        {"/other/m.json?x=1", "https://updates.example:8443/other/m.json?x=1"},
        {"?os=any", "https://updates.example:8443/channel/stable/manifest.json?os=any"},
        {"beta/m.json#part", "https://updates.example:8443/channel/stable/beta/m.json"},
        {"../m.json", "https://updates.example:8443/channel/stable/../m.json"},
        {"http://mirror.example/m.json", ""},
        {"//", ""},
        {"ftp://mirror.example/m.json", ""},
        {"#only-a-fragment", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const SplitUrl to = redirected(from, c.location);
        // ok is expected exactly when the table gives an address to follow.
        EXPECT_EQ(to.ok, !c.address.empty()) << c.location;
        if (to.ok) {
            // base plus path is the whole address that would be fetched.
            EXPECT_EQ(to.base + to.path, c.address) << c.location;
        }
    }
    // From a plain http address, another plain http address is followed, with its base taken
    // whole.
    EXPECT_EQ(redirected(split("http://a.example/x/y"), "http://b.example/z").base, "http://b.example");
    EXPECT_TRUE(redirected(split("http://a.example/x/y"), "https://b.example/z").secure);
}

}  // namespace
}  // namespace kelvane::http
