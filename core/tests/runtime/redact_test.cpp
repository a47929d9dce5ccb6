/*
 * Checks redact, the filter the logger applies to messages, with tables pairing each input with
 * the exact expected output. The groups cover bare key=value secrets, quoted JSON keys,
 * authorization headers and bearer, basic and digest credentials, and a whole SIP request in which
 * only the credentials change. expectAll prints the input on failure so a failing row can be found
 * in a long table.
 */
#include <gtest/gtest.h>

#include "kelvane/core/runtime/logging.h"

using namespace kelvane::core;

namespace {

struct Case {
    const char* text;
    const char* expected;
};

void expectAll(std::initializer_list<Case> cases) {
    for (const auto& c : cases) EXPECT_EQ(redact(c.text), c.expected) << "input: " << c.text;
}

}  // namespace

// Keys match case-insensitively and only as whole words, so "mypassword", "user_password", "pass"
// and "passwords" stay, and a key with no separator is left alone. A ':' or '=' with blanks around
// it is rewritten as a bare '='.
TEST(Redact, BareKeys) {
    // Values end at a blank, ';', ',' or line end, while '&' and '=' do not end them; a quoted
    // value keeps its quotes, an unterminated one gets a closing quote, and an empty value is
    // still marked.
    expectAll({
        {"password=hunter2", "password=<redacted>"},
        {"PassWord=hunter2 next", "PassWord=<redacted> next"},
        {"secret : two words", "secret=<redacted> words"},
        {"pwd:\tx", "pwd=<redacted>"},
        {"passwd=a\tb c", "passwd=<redacted> c"},
        {"response=\"4f2a\" realm", "response=\"<redacted>\" realm"},
        {"response: 200 OK", "response=<redacted> OK"},
        {"password=", "password=<redacted>"},
        {"password", "password"},
        {"password ", "password "},
        {"mypassword=x", "mypassword=x"},
        {"user_password=x", "user_password=x"},
        {"pass=x", "pass=x"},
        {"passwords=x", "passwords=x"},
        {"password=abc;rest", "password=<redacted>;rest"},
        {"password=a&b=c d", "password=<redacted> d"},
        {"password=\"no end", "password=\"<redacted>\""},
        {"password=\"a\\\"b\" after", "password=\"<redacted>\" after"},
        {"a=1,secret=s,b=2", "a=1,secret=<redacted>,b=2"},
        {"x\r\npwd=1\r\ny", "x\r\npwd=<redacted>\r\ny"},
        {"caf\xC3\xA9 password=\xC3\xA9t\xC3\xA9", "caf\xC3\xA9 password=<redacted>"},
    });
}

// Whatever its type, the value becomes the string "<redacted>": nested objects and arrays are
// skipped up to their matching close, braces inside strings are ignored, unterminated values run
// to the end, and escaped-quote JSON is handled. Keys must match whole, so "password_hint",
// "tokens" and "max_tokens" stay.
TEST(Redact, QuotedJsonKeys) {
    expectAll({
        {R"({"password":"hunter2"})", R"({"password":"<redacted>"})"},
        {R"({"user":"ann", "Secret" : "a \"quoted\" one", "n":1})",
         R"({"user":"ann", "Secret" : "<redacted>", "n":1})"},
        {R"({"pwd":1234,"next":true})", R"({"pwd":"<redacted>","next":true})"},
        {R"({"response":{"a":"}","b":[1,{"c":2}]},"d":3})", R"({"response":"<redacted>","d":3})"},
        {R"({"secret":[1,2)", R"({"secret":"<redacted>")"},
        {R"({"password":"unterminated)", R"({"password":"<redacted>")"},
        {R"({\"password\":\"hunter2\",\"u\":1})", R"({\"password\":\"<redacted>\",\"u\":1})"},
        {R"({"token":"abc","access_token":"def","refreshToken":"ghi"})",
         R"({"token":"<redacted>","access_token":"<redacted>","refreshToken":"<redacted>"})"},
        {R"({"Authorization":"Bearer abc"})", R"({"Authorization":"<redacted>"})"},
        {R"({"password_hint":"blue"})", R"({"password_hint":"blue"})"},
        {R"({"tokens":12,"max_tokens":5})", R"({"tokens":12,"max_tokens":5})"},
    });
}

// Authorization and Proxy-Authorization lose everything after their scheme word up to the line
// end, or the whole value when no scheme is given, while the Authenticate challenges stay. A bare
// Bearer, Basic or Digest loses the credential after it, but "digest mismatch" and a lone "Bearer"
// stay, and a ':' after a token key becomes '='.
TEST(Redact, AuthorizationHeadersAndCredentials) {
    expectAll({
        {"Authorization: Digest username=\"bob\", realm=\"x\", nonce=\"n\", response=\"f00d\"\r\nVia: x",
         "Authorization: Digest <redacted>\r\nVia: x"},
        {"Proxy-Authorization: Digest username=\"bob\"\r\n", "Proxy-Authorization: Digest <redacted>\r\n"},
        {"authorization:Bearer abc.def", "authorization:Bearer <redacted>"},
        {"Authorization: sk-raw-key-123", "Authorization: <redacted>"},
        {"header Authorization = Basic dXNlcjpwYXNz", "header Authorization = Basic <redacted>"},
        {"WWW-Authenticate: Digest realm=\"asterisk\", nonce=\"n1\"\r\n",
         "WWW-Authenticate: Digest realm=\"asterisk\", nonce=\"n1\"\r\n"},
        {"Proxy-Authenticate: Basic realm=\"x\"", "Proxy-Authenticate: Basic realm=\"x\""},
        {"sent Bearer eyJ0.eyJ1.sig, status 401", "sent Bearer <redacted>, status 401"},
        {"bearer  tok\"", "bearer  <redacted>\""},
        {"Basic dXNlcjpwYXNz==\n", "Basic <redacted>\n"},
        {"digest username=\"u\", uri=\"sip:x\"\nnext", "digest <redacted>\nnext"},
        {"message digest mismatch", "message digest mismatch"},
        {"Bearer", "Bearer"},
        {"the authorization failed", "the authorization failed"},
        {"https://x.example/hook?token=abc&x=1 sent", "https://x.example/hook?token=<redacted> sent"},
        {"x-auth-token: abc def", "x-auth-token=<redacted> def"},
    });
}

// In a whole SIP request only the Authorization credentials change; the request line, the Contact
// header with its user and address, and the closing blank line pass through.
TEST(Redact, SipTraceKeepsEverythingButTheSecrets) {
    const std::string trace =
        "REGISTER sip:example.com SIP/2.0\r\n"
        "Authorization: Digest username=\"1001\", realm=\"example.com\", response=\"0123abcd\"\r\n"
        "Contact: <sip:1001@10.0.0.2;transport=udp>\r\n\r\n";
    const std::string expected =
        "REGISTER sip:example.com SIP/2.0\r\n"
        "Authorization: Digest <redacted>\r\n"
        "Contact: <sip:1001@10.0.0.2;transport=udp>\r\n\r\n";
    EXPECT_EQ(redact(trace), expected);
}
