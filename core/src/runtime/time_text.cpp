/*
 * Turns system_clock times into calendar parts and text. partsOf computes the proleptic Gregorian
 * date from whole seconds by arithmetic alone. localParts asks localtime_r only for the zone's
 * offset and feeds the shifted seconds through the same arithmetic. isoUtc and unixMilliseconds
 * format a time as ISO 8601 UTC text or as a count of milliseconds.
 */
#include <cstdint>
#include <ctime>

#include "kelvane/core/runtime/text.h"

namespace kelvane::core {
namespace {

std::int64_t timeTextFloorDiv(std::int64_t a, std::int64_t b) {
    // Rounds toward negative infinity: timeTextFloorDiv(-1, 86400) is -1, where plain division
    // gives 0, so a time just before 1970 falls on the previous day.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Calendar parts of seconds since 1970-01-01T00:00:00 in the proleptic Gregorian calendar.
std::tm partsOf(std::int64_t seconds) {
    const std::int64_t days = timeTextFloorDiv(seconds, 86400);
    // Always 0 to 86399 because days is floored; -1 second gives 86399, which is 23:59:59.
    const std::int64_t ofDay = seconds - days * 86400;

    // Days to civil date, eras of 400 years starting on 0000-03-01.
    const std::int64_t z = days + 719468;
    // A floored era keeps doe within 0 to 146096, even for dates before year 0.
    const std::int64_t era = timeTextFloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // mp counts months from March, so January and February belong to the following calendar year;
    // hence the added year for months up to 2.
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);

    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Days before each month in a common year; the leap day is added only for months after
    // February.
    static constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

    std::tm parts{};
    parts.tm_sec = static_cast<int>(ofDay % 60);
    parts.tm_min = static_cast<int>(ofDay / 60 % 60);
    parts.tm_hour = static_cast<int>(ofDay / 3600);
    parts.tm_mday = static_cast<int>(day);
    parts.tm_mon = static_cast<int>(month - 1);
    parts.tm_year = static_cast<int>(year - 1900);
    parts.tm_wday = static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
    parts.tm_yday = kDaysBefore[month - 1] + static_cast<int>(day) - 1 + (leap && month > 2 ? 1 : 0);
    parts.tm_isdst = -1;
    return parts;
}

std::int64_t wholeSeconds(std::chrono::system_clock::time_point time) {
    // floor rather than truncation, so half a second before 1970 gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

// localtime_r reads the zone (TZ or /etc/localtime) once and afterwards only when tzset is called.
struct LocalZone {
    LocalZone() { ::tzset(); }
};

}  // namespace

std::tm utcParts(std::chrono::system_clock::time_point time) {
    return partsOf(wholeSeconds(time));
}

std::tm localParts(std::chrono::system_clock::time_point time) {
    // The function-local static runs tzset once, on first use, and its initialisation is
    // thread-safe.
    static const LocalZone zone;
    const std::int64_t seconds = wholeSeconds(time);
    const std::time_t asTimeT = static_cast<std::time_t>(seconds);
    std::tm local{};
    // If localtime_r fails, the UTC parts are returned instead.
    if (::localtime_r(&asTimeT, &local) == nullptr) return partsOf(seconds);
    // Only tm_gmtoff is used, and the date still comes from partsOf, so local parts for a zone at
    // +3600 are the UTC parts of one hour later.
    return partsOf(seconds + local.tm_gmtoff);
}

std::string isoUtc(std::chrono::system_clock::time_point time) {
    const std::tm parts = utcParts(time);
    char text[64];
    // strftime returns the number of characters written, or 0 if the text would not fit, which
    // gives an empty string.
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(text, n);
}

std::string unixMilliseconds(std::chrono::system_clock::time_point time) {
    // The epoch itself counts as unset and gives an empty string.
    if (time.time_since_epoch().count() == 0) return {};
    return std::to_string(
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count());
}

}  // namespace kelvane::core
