/*
 * Tests the free functions the local API uses to judge a request. They decide whether its Host and
 * Origin headers name this machine, how a route pattern fits a path and which id it yields, and
 * whether two secrets are the same. They also build the JSON body of an error and tell whether an
 * Accept value asks for plain text. Each check takes plain values, so every case is a row of
 * inputs beside the expected answer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/services/api_checks.h"

using namespace kelvane::core;

namespace {

// Builds a GET /calls request that carries only the given headers, so the Host and Origin cases
// differ in nothing else.
ApiRequest withHeaders(HeaderPairs headers) {
    ApiRequest request;
    request.method = "GET";
    request.path = "/calls";
    request.headers = std::move(headers);
    return request;
}

}  // namespace

TEST(FromThisMachine, JudgesTheHostAlone) {
    struct Case {
        std::optional<std::string> host;  // no value: no Host header at all
        bool fromHere;
    };
    const std::vector<Case> cases = {
        {"localhost:8377", true},  {"127.0.0.1", true},        {"[::1]:8377", true},   {"[::1]", true},
        {"localhost", true},       {"127.0.0.1:1", true},      {"LOCALHOST", false},   {"127.0.0.2", false},
        {"", false},               {std::nullopt, false},      {"evil.example", false}, {"[::1", false},
        {"[::2]:8377", false},     {"[0::1]", false},          {"localhost.evil.example", false},
        {"127.0.0.1.nip.io", false}, {"::1", false},          {" localhost", false},
    };
    for (const Case& c : cases) {
        HeaderPairs headers;
        if (c.host) headers.emplace_back("Host", *c.host);
        EXPECT_EQ(fromThisMachine(withHeaders(headers)), c.fromHere) << (c.host ? *c.host : "(none)");
    }
}

TEST(FromThisMachine, AnOriginMustNameThisMachineToo) {
    struct Case {
        std::string origin;
        bool fromHere;
    };
    // An empty Origin counts as absent and passes. Otherwise it must start with http or https in
    // lower case, followed by one of the accepted host spellings. So the literal null, other
    // schemes, other hosts and an empty host are all refused.
    const std::vector<Case> cases = {
        {"", true},
        {"http://localhost:8377", true},
        {"https://127.0.0.1", true},
        {"http://[::1]:8377", true},
        {"null", false},
        {"http://evil.example", false},
        {"https://evil.example:8377", false},
        {"ftp://localhost", false},
        {"HTTP://localhost", false},
        {"http://", false},
        {"http://LOCALHOST", false},
        {"http://localhost.evil.example", false},
        {"chrome-extension://abc", false},
    };
    for (const Case& c : cases) {
        // Header names are matched whatever their case.
        EXPECT_EQ(fromThisMachine(withHeaders({{"host", "127.0.0.1:8377"}, {"ORIGIN", c.origin}})), c.fromHere)
            << c.origin;
    }
    // The first Host decides, the first Origin too.
    EXPECT_FALSE(fromThisMachine(withHeaders({{"Host", "evil.example"}, {"Host", "localhost"}})));
    // Here the Host passes, so only the first Origin, which names another host, can cause the
    // refusal.
    EXPECT_FALSE(fromThisMachine(
        withHeaders({{"Host", "localhost"}, {"Origin", "http://evil.example"}, {"Origin", "http://localhost"}})));
}

TEST(MatchPath, FitsSegmentBySegment) {
    struct Case {
        std::string pattern;
        std::string path;
        std::optional<std::string> result;
    };
    // A pattern matches only when every segment fits. A segment that is exactly {id} takes any
    // non-empty text, and the result is that text, or empty when the pattern has no placeholder.
    // Case and leading and trailing slashes must agree, and {ID} and {id}x are literal. With two
    // placeholders the last capture wins, and percent escapes come back undecoded.
    const std::vector<Case> cases = {
        {"/calls", "/calls", ""},
        {"/", "/", ""},
        {"", "", ""},
        {"/calls/{id}/answer", "/calls/7f3a/answer", "7f3a"},
        {"/calls/{id}", "/calls/in-1", "in-1"},
        {"/calls/{id}/answer", "/calls//answer", std::nullopt},
        {"/calls/{id}", "/calls/", std::nullopt},
        {"/calls", "/calls/", std::nullopt},
        {"/calls/", "/calls", std::nullopt},
        {"/calls", "/Calls", std::nullopt},
        {"/calls", "calls", std::nullopt},
        {"calls", "/calls", std::nullopt},
        {"/calls/{id}", "/calls/7/answer", std::nullopt},
        {"/calls/{id}/answer", "/calls/7", std::nullopt},
        {"/a/{id}/b/{id}", "/a/first/b/second", "second"},
        {"/calls/{ID}", "/calls/7", std::nullopt},
        {"/calls/{id}x", "/calls/7x", std::nullopt},
        {"/", "", std::nullopt},
        {"/", "//", std::nullopt},
        {"/{id}", "/%2F", "%2F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchPath(c.pattern, c.path), c.result) << "'" << c.pattern << "' against '" << c.path << "'";
}

TEST(SameSecret, NeedsTheSameNonEmptyBytes) {
    // Seventy bytes is two whole 32-byte blocks plus a six-byte tail (64 + 6).
    const std::string long1(70, 'k');
    std::string long2 = long1;
    long2[69] = 'j';  // past the 32-byte blocks
    std::string long3 = long1;
    long3[33] = 'j';  // in the second block
    struct Case {
        std::string expected;
        std::string offered;
        bool same;
    };
    // Two empty secrets never count as the same, so an unset expected secret admits nobody.
    // Otherwise the lengths and every byte must agree, embedded zero bytes included.
    const std::vector<Case> cases = {
        {"", "", false},
        {"", "abc", false},
        {"abc", "", false},
        {"abc", "abc", true},
        {"abc", "abcd", false},
        {"abcd", "abc", false},
        {"abc", "abC", false},
        {"Abc", "abc", false},
        {std::string("a\0c", 3), std::string("a\0c", 3), true},
        {std::string("a\0c", 3), std::string("a\0d", 3), false},
        {long1, long1, true},
        {long1, long2, false},
        {long1, long3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sameSecret(c.expected, c.offered), c.same) << "'" << c.expected << "' / '" << c.offered << "'";
}

TEST(ApiError, IsCompactJsonWithItsStatus) {
    const ApiResponse error = apiError(404, "no such endpoint");
    EXPECT_EQ(error.status, 404);
    EXPECT_EQ(error.contentType, "application/json");
    EXPECT_EQ(error.body, R"({"error":"no such endpoint"})");
    EXPECT_TRUE(error.headers.empty());
    EXPECT_FALSE(error.stream);
    EXPECT_EQ(error.streamSize, 0u);

    // Quotes and newlines are escaped as in JSON, while valid non-ASCII text such as the dash
    // passes through as its own UTF-8 bytes.
    EXPECT_EQ(apiError(400, "say \"hi\" — and\nbye").body, "{\"error\":\"say \\\"hi\\\" — and\\nbye\"}");
    // A byte that is not UTF-8 (text from outside) is replaced, not thrown on.
    EXPECT_EQ(apiError(400, "bad \xff byte").body, "{\"error\":\"bad \xEF\xBF\xBD byte\"}");
}

// A listed type counts only when it is exactly text/plain; parameters after a semicolon are
// ignored, and any position in a comma-separated list is allowed. Wildcards and other letter case
// do not count.
TEST(WantsPlainText, LooksForTheExactType) {
    EXPECT_TRUE(wantsPlainText("text/plain"));
    EXPECT_TRUE(wantsPlainText("application/json;q=0.5, text/plain;version=0.0.4"));
    EXPECT_FALSE(wantsPlainText(""));
    EXPECT_FALSE(wantsPlainText("*/*"));
    EXPECT_FALSE(wantsPlainText("Text/Plain"));
    EXPECT_FALSE(wantsPlainText("application/json"));
}
