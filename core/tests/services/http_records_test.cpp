/*
 * Checks the plain request and response records and the two header-cleaning helpers: their
 * defaults, which statuses count as success, header lookup that ignores case, and how unsafe bytes
 * in header names and values are rewritten.
 */
#include "kelvane/core/services/http_records.h"

#include <gtest/gtest.h>

#include "kelvane/core/services/api_records.h"
#include "kelvane/core/services/header_safety.h"

namespace kelvane::core {
namespace {

TEST(HttpRecords, DefaultsAndStatusRange) {
    const HttpRequest request;
    EXPECT_EQ(request.method, HttpMethod::post);
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_EQ(request.timeoutSeconds, 1200);
    EXPECT_TRUE(request.url.empty() && request.headers.empty() && request.body.empty() &&
                request.file.empty() && request.parts.empty());
    const ApiResponse answer;
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.contentType, "application/json");
    EXPECT_FALSE(answer.stream);
    EXPECT_EQ(answer.streamSize, 0u);

    HttpResponse response;
    // 0, 199 and 300 lie just outside the accepted range, whose ends 200 and 299 are tested in the
    // next loop.
    for (const int status : {0, 199, 300, 404}) {
        response.status = status;
        EXPECT_FALSE(response.ok()) << status;
    }
    for (const int status : {200, 204, 299}) {
        response.status = status;
        EXPECT_TRUE(response.ok()) << status;
    }
}

TEST(HttpRecords, HeadersAreFoundByWholeNameInAnyCase) {
    HttpResponse response;
    // The two X-Twice entries differ only in case, so the later lookup of X-TWICE shows that the
    // first match in list order wins.
    response.headers = {{"Content-Type", "text/plain"}, {"X-Twice", "first"}, {"x-twice", "second"}};
    EXPECT_EQ(response.header("content-type"), "text/plain");
    EXPECT_EQ(response.header("CONTENT-TYPE"), "text/plain");
    // A prefix of a stored name is no match, and a missing header reads as an empty string.
    EXPECT_EQ(response.header("content"), "");
    EXPECT_EQ(response.header("X-TWICE"), "first");

    ApiRequest request;
    request.headers = {{"Host", "127.0.0.1:8377"}};
    EXPECT_EQ(request.header("host"), "127.0.0.1:8377");
    EXPECT_EQ(request.header("origin"), "");
    ApiResponse answer;
    answer.headers = {{"Accept-Ranges", "bytes"}};
    EXPECT_EQ(answer.headerNamed("accept-ranges"), "bytes");
}

TEST(HeaderSafety, NamesArePercentEncodedOutsideTheTokenCharacters) {
    EXPECT_EQ(headerSafeName("X Token"), "X%20Token");
    EXPECT_EQ(headerSafeName("Authorization"), "Authorization");
    EXPECT_EQ(headerSafeName("!#$%&'*+-.^_`|~09azAZ"), "!#$%&'*+-.^_`|~09azAZ");
    // Each byte outside the token set, each byte of a multi-byte character included, becomes a
    // percent sign and two upper-case hex digits, so a colon or line break can never end the name
    // early.
    EXPECT_EQ(headerSafeName("a:b\r\nc\"\x7f\xc3\xa9"), "a%3Ab%0D%0Ac%22%7F%C3%A9");
    EXPECT_EQ(headerSafeName(""), "");
}

TEST(HeaderSafety, ValuesStayOnOneLine) {
    EXPECT_EQ(headerSafeValue("a\r\nInjected: yes"), "a  Injected: yes");
    // The explicit length of 13 keeps the leading NUL byte. Every control byte and DEL becomes one
    // space while the tab stays, so three spaces, the tab and four spaces (three replaced, one
    // real) come before "ok"; the two high bytes pass through unchanged.
    EXPECT_EQ(headerSafeValue(std::string("\0\x01\x08\t\x0a\x1f\x7f ok \xc3\xa9", 13)),
              "   \t    ok \xc3\xa9");
}

}  // namespace
}  // namespace kelvane::core
