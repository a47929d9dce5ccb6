/*
 * Masks secrets in free text such as log lines. redact walks the text one position at a time and
 * offers each position to five matchers in turn: JSON keys, bare key=value pairs, authorization
 * headers, authentication challenges and scheme credentials. The first matcher that recognises a
 * secret appends the kept prefix and the mask to the output and says where the scan resumes. When
 * none matches, the byte is copied as it is. Matching is ASCII case-insensitive against lower-case
 * lists, and a matcher that declines leaves the output untouched, so the next one can try the same
 * position.
 */
#include <array>
#include <optional>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {
namespace {

constexpr std::string_view kMask = "<redacted>";

// Keys whose values are secrets. "token" also ends longer keys (access_token, x-auth-token).
constexpr std::array<std::string_view, 6> kSecretKeys = {"response", "password", "passwd",
                                                         "secret",   "pwd",      "token"};
constexpr std::array<std::string_view, 2> kAuthHeaders = {"proxy-authorization", "authorization"};
constexpr std::array<std::string_view, 2> kChallengeHeaders = {"www-authenticate", "proxy-authenticate"};
constexpr std::array<std::string_view, 3> kSchemes = {"bearer", "basic", "digest"};

bool redactIsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool isWordChar(char c) {
    return redactIsAsciiAlnum(c) || c == '_' || c == '-';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the text is lowered, so every key in the lists must be written in lower case. `at` must be
// at most the text's size.
bool keyAt(std::string_view text, std::size_t at, std::string_view key) {
    if (text.size() - at < key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (lowered(text[at + i]) != key[i]) return false;
    return true;
}

// True at the start of the text or after any byte other than a letter, digit, underscore or
// hyphen, so 'pwd' in 'mypwd' or 'x-pwd' does not start a word.
bool wordStartsAt(std::string_view text, std::size_t at) {
    return at == 0 || !isWordChar(text[at - 1]);
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && isBlank(text[at])) ++at;
    return at;
}

std::size_t lineEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && !isLineEnd(text[at])) ++at;
    return at;
}

// The end of a double-quoted text opening at `at`, past its closing quote; a backslash escapes the next
// byte. Without a closing quote the text runs to the end.
std::size_t quotedEnd(std::string_view text, std::size_t at) {
    // A backslash skips the byte after it, so in "a\"b" the escaped quote does not close the text.
    // A backslash as the last byte steps past the end and ends the loop.
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

// The same for text quoted as \" inside an escaped JSON string.
std::size_t escapedQuotedEnd(std::string_view text, std::size_t at) {
    // `at` is the backslash of the opening \", so the search starts two bytes on. Only another
    // backslash-quote pair closes the text.
    const std::size_t close = text.find("\\\"", at + 2);
    return close == std::string_view::npos ? text.size() : close + 2;
}

// The end of a JSON object or array opening at `at`, past its matching bracket, or the end of the text.
std::size_t nestedEnd(std::string_view text, std::size_t at) {
    int depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Strings are skipped whole, so brackets inside them do not change the depth. The
            // minus one makes the loop's increment land just past the closing quote.
            i = quotedEnd(text, i) - 1;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            // A closing bracket of either kind counts against an opening one, and the value ends
            // when the depth comes back to zero.
            return i + 1;
        }
    }
    return text.size();
}

// The opening quote of a key's closing mark at `at`: 1 for ", 2 for \", 0 for none.
std::size_t quoteMarkAt(std::string_view text, std::size_t at) {
    if (at < text.size() && text[at] == '"') return 1;
    // The size check comes first, so a lone backslash at the very end is not read past.
    if (text.size() - at >= 2 && text[at] == '\\' && text[at + 1] == '"') return 2;
    return 0;
}

struct Redaction {
    std::size_t next;  // where the scan goes on
};

// "password": "…" and \"password\":\"…\" in JSON text: the whole JSON value is masked.
std::optional<Redaction> quotedKey(std::string_view text, std::size_t at, std::string& out) {
    // Both authorization header names are tried as JSON keys too; there the whole value is masked,
    // scheme included.
    for (std::string_view key : {kSecretKeys[0], kSecretKeys[1], kSecretKeys[2], kSecretKeys[3],
                                 kSecretKeys[4], kSecretKeys[5], kAuthHeaders[0], kAuthHeaders[1]}) {
        if (!keyAt(text, at, key)) continue;
        const bool quotedBefore = at > 0 && text[at - 1] == '"';
        // A key needs a quote just before it, except 'token', which may also end a longer key: in
        // "access_token" the match starts at 't', after the underscore. The quote before the key
        // has already been copied by redact's byte loop.
        if (!quotedBefore && !(key == "token" && at > 0 && isWordChar(text[at - 1]))) continue;
        std::size_t i = at + key.size();
        const std::size_t mark = quoteMarkAt(text, i);
        // The key must be followed by " or \", so "passwords" is not taken as the key "password".
        if (mark == 0) continue;
        i = skipBlanks(text, i + mark);
        if (i >= text.size() || text[i] != ':') continue;
        const std::size_t valueStart = skipBlanks(text, i + 1);
        std::size_t valueEnd = valueStart;
        // The value's opening mark decides how far it reaches: an escaped string, a plain string,
        // an object or array, or otherwise a bare scalar.
        if (quoteMarkAt(text, valueStart) == 2) {
            valueEnd = escapedQuotedEnd(text, valueStart);
        } else if (quoteMarkAt(text, valueStart) == 1) {
            valueEnd = quotedEnd(text, valueStart);
        } else if (valueStart < text.size() && (text[valueStart] == '{' || text[valueStart] == '[')) {
            valueEnd = nestedEnd(text, valueStart);
        } else {
            // A number, literal or other unquoted value ends at a comma, closing bracket, blank,
            // line end or \". In {"pwd":1234,"a":1} only 1234 is taken.
            while (valueEnd < text.size() && text[valueEnd] != ',' && text[valueEnd] != '}' &&
                   text[valueEnd] != ']' && !isBlank(text[valueEnd]) && !isLineEnd(text[valueEnd]) &&
                   quoteMarkAt(text, valueEnd) != 2)
                ++valueEnd;
        }
        const std::string_view quote = mark == 2 ? "\\\"" : "\"";
        // The key, its closing mark, the colon and the blanks are kept, and a quoted mask follows
        // in the key's quoting style. "password": "hunter2" becomes "password": "<redacted>", and
        // a bare 1234 also becomes a quoted mask.
        out.append(text.substr(at, valueStart - at)).append(quote).append(kMask).append(quote);
        return Redaction{valueEnd};
    }
    return std::nullopt;
}

// password=…, secret: …, response="…": the key as written, "=" and the masked value.
std::optional<Redaction> bareKey(std::string_view text, std::size_t at, std::string& out) {
    for (std::string_view key : kSecretKeys) {
        if (!keyAt(text, at, key)) continue;
        // Except for 'token', a key must start a word, so 'x-auth-token=…' is masked while
        // 'mypassword=…' is not.
        if (key != "token" && !wordStartsAt(text, at)) continue;
        std::size_t i = at + key.size();
        if (i >= text.size()) continue;
        i = skipBlanks(text, i);
        if (i >= text.size() || (text[i] != '=' && text[i] != ':')) continue;
        const std::size_t valueStart = skipBlanks(text, i + 1);
        // The key keeps its written case, but the blanks are dropped and the separator is always
        // written as '='. For example, 'secret: abc' is written 'secret=<redacted>'.
        out.append(text.substr(at, key.size())).push_back('=');
        // A quoted value is masked up to its closing quote, and the quotes are kept around the
        // mask.
        if (valueStart < text.size() && text[valueStart] == '"') {
            out.append("\"").append(kMask).append("\"");
            return Redaction{quotedEnd(text, valueStart)};
        }
        std::size_t valueEnd = valueStart;
        // An unquoted value ends at a comma, semicolon, space or line end, so 'password=x;user=y'
        // keeps ';user=y'.
        while (valueEnd < text.size() && text[valueEnd] != ',' && text[valueEnd] != ';' &&
               text[valueEnd] != ' ' && !isLineEnd(text[valueEnd]))
            ++valueEnd;
        out.append(kMask);
        return Redaction{valueEnd};
    }
    return std::nullopt;
}

// A scheme counts only at a word start and when a space or tab follows it, so 'basically', or
// 'Basic' at the end of a line, is not one.
std::optional<std::string_view> schemeAt(std::string_view text, std::size_t at) {
    for (std::string_view scheme : kSchemes)
        if (keyAt(text, at, scheme) && wordStartsAt(text, at)) {
            const std::size_t after = at + scheme.size();
            if (after < text.size() && isBlank(text[after])) return scheme;
        }
    return std::nullopt;
}

// Authorization: Digest … — the scheme is kept, the rest of the line masked.
std::optional<Redaction> authHeader(std::string_view text, std::size_t at, std::string& out) {
    for (std::string_view key : kAuthHeaders) {
        if (!keyAt(text, at, key) || !wordStartsAt(text, at)) continue;
        std::size_t i = skipBlanks(text, at + key.size());
        if (i >= text.size() || (text[i] != ':' && text[i] != '=')) continue;
        std::size_t valueStart = skipBlanks(text, i + 1);
        // A recognised scheme and the blanks after it are kept, so 'Authorization: Basic dXNlcg=='
        // becomes 'Authorization: Basic <redacted>'. Without a known scheme, everything after the
        // separator is masked.
        if (const auto scheme = schemeAt(text, valueStart))
            valueStart = skipBlanks(text, valueStart + scheme->size());
        out.append(text.substr(at, valueStart - at)).append(kMask);
        // The rest of the line is consumed, so the token after the scheme is never offered to
        // credentials. The scan resumes at the line end, which is then copied.
        return Redaction{lineEnd(text, valueStart)};
    }
    return std::nullopt;
}

// WWW-Authenticate: Digest realm=… is a challenge, not a credential: copied, scheme included.
std::optional<Redaction> challengeHeader(std::string_view text, std::size_t at, std::string& out) {
    for (std::string_view key : kChallengeHeaders) {
        if (!keyAt(text, at, key) || !wordStartsAt(text, at)) continue;
        std::size_t i = skipBlanks(text, at + key.size());
        if (i >= text.size() || text[i] != ':') continue;
        i = skipBlanks(text, i + 1);
        while (i < text.size() && redactIsAsciiAlnum(text[i])) ++i;
        // Only the header name, colon, blanks and scheme word are copied. Resuming just after the
        // scheme keeps credentials from reading 'Digest realm=…' as a digest credential and
        // masking the line. The parameters still pass through the other matchers, so a 'response='
        // among them is masked.
        out.append(text.substr(at, i - at));
        return Redaction{i};
    }
    return std::nullopt;
}

// These bytes end a Bearer or Basic token. Quotes and the backslash stop the token before the
// closing mark of a plain or escaped JSON string around it.
bool endsToken68(char c) {
    return isBlank(c) || isLineEnd(c) || c == '"' || c == '\'' || c == ',' || c == ';' || c == '\\';
}

// Bearer <token>, Basic <token>, Digest name=… wherever they stand.
std::optional<Redaction> credentials(std::string_view text, std::size_t at, std::string& out) {
    const auto scheme = schemeAt(text, at);
    if (!scheme) return std::nullopt;
    const std::size_t valueStart = skipBlanks(text, at + scheme->size());
    std::size_t valueEnd = valueStart;
    if (*scheme == "digest") {
        // Only a parameter list is a credential; "digest mismatch" is plain text.
        while (valueEnd < text.size() && isWordChar(text[valueEnd])) ++valueEnd;
        const std::size_t sign = skipBlanks(text, valueEnd);
        if (valueEnd == valueStart || sign >= text.size() || text[sign] != '=') return std::nullopt;
        // The rest of the line after the scheme is masked, so 'Digest username="a", response="b"'
        // becomes 'Digest <redacted>'.
        valueEnd = lineEnd(text, valueStart);
    } else {
        while (valueEnd < text.size() && !endsToken68(text[valueEnd])) ++valueEnd;
        // A scheme word with no token after it, as in 'bearer ,', stays plain text.
        if (valueEnd == valueStart) return std::nullopt;
    }
    // The scheme and its blanks are kept as written, so 'Bearer abc.def' becomes 'Bearer
    // <redacted>'.
    out.append(text.substr(at, valueStart - at)).append(kMask);
    return Redaction{valueEnd};
}

}  // namespace

std::string redact(std::string_view text) {
    std::string out;
    // The mask can be longer or shorter than what it replaces, so this only sizes the first
    // allocation.
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        std::optional<Redaction> done;
        // A matcher that declines leaves out unchanged, so the next one can try the same position.
        // A match consumes the whole key and value, so the positions inside it are never offered
        // to the other matchers.
        if (!(done = quotedKey(text, at, out)) && !(done = bareKey(text, at, out)) &&
            !(done = authHeader(text, at, out)) && !(done = challengeHeader(text, at, out)))
            done = credentials(text, at, out);
        if (done) {
            // Every matcher returns a position past `at`, so the loop always advances.
            at = done->next;
        } else {
            out.push_back(text[at]);
            ++at;
        }
    }
    return out;
}

}  // namespace kelvane::core
