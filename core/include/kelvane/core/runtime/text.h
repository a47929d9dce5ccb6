#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

namespace kelvane::core {

// Search key of a UTF-8 text: ASCII, Latin-1, Latin Extended-A, basic Greek and Cyrillic capitals
// folded one code point to one; invalid bytes pass through unchanged. Locale-free.
std::string casefolded(std::string_view text);

// The text as valid UTF-8: each maximal subpart of an ill-formed sequence becomes one U+FFFD, as the
// Unicode standard recommends; a valid text comes back byte for byte. For texts from outside (recognisers,
// services) before they are kept or handed to a JSON writer.
std::string validUtf8(std::string_view text);

// The text without leading and trailing bytes 0 to 32 (blanks and control characters).
std::string tidiedLine(std::string_view text);

// Calendar parts of the whole second at or before `time`, proleptic Gregorian, tm_isdst -1.
std::tm utcParts(std::chrono::system_clock::time_point time);
// The same in the machine's time zone (TZ honoured, read once per process); UTC when there is none.
std::tm localParts(std::chrono::system_clock::time_point time);

// "%Y-%m-%dT%H:%M:%SZ" of the UTC parts.
std::string isoUtc(std::chrono::system_clock::time_point time);

// Milliseconds since the epoch in decimal, truncated toward zero; empty for the epoch itself (unset).
std::string unixMilliseconds(std::chrono::system_clock::time_point time);

// A random version-4 UUID, lower-case and hyphenated (36 characters). No lock; any thread.
std::string makeUuid();
// Whether the text has the form makeUuid gives (version and variant digits not checked).
bool isUuid(std::string_view text);

}  // namespace kelvane::core
