#include "kelvane/plugins/webui/page_text.h"

#include <array>
#include <bit>
#include <cstdio>
#include <ctime>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "escaping.h"

namespace kelvane::plugins::webui {
namespace {

// The entity of each byte that has one; empty for the bytes that pass unchanged.
constexpr std::array<std::string_view, 256> kEntities = [] {
    std::array<std::string_view, 256> entities{};
    entities['&'] = "&amp;";
    entities['<'] = "&lt;";
    entities['>'] = "&gt;";
    entities['"'] = "&quot;";
    entities['\''] = "&#39;";
    return entities;
}();

// Where the next byte with an entity lies from `at` on, or the text's end. Sixteen bytes are looked at
// together where SSE2 is there: "&" and "'" differ only in the lowest bit, "<" and ">" only in the second.
std::size_t nextMarked(std::string_view text, std::size_t at) {
#if defined(__SSE2__)
    const __m128i ampOrApos = _mm_set1_epi8(0x26);
    const __m128i ltOrGt = _mm_set1_epi8(0x3C);
    const __m128i quote = _mm_set1_epi8(0x22);
    const __m128i withoutBit0 = _mm_set1_epi8(static_cast<char>(0xFE));
    const __m128i withoutBit1 = _mm_set1_epi8(static_cast<char>(0xFD));
    while (at + 16 <= text.size()) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        const __m128i marked =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(_mm_and_si128(chunk, withoutBit0), ampOrApos),
                                      _mm_cmpeq_epi8(_mm_and_si128(chunk, withoutBit1), ltOrGt)),
                         _mm_cmpeq_epi8(chunk, quote));
        if (const int mask = _mm_movemask_epi8(marked); mask != 0)
            return at + std::countr_zero(static_cast<unsigned>(mask));
        at += 16;
    }
#endif
    while (at < text.size() && kEntities[static_cast<unsigned char>(text[at])].empty()) ++at;
    return at;
}

}  // namespace

void appendEscaped(std::string& out, std::string_view text) {
    std::size_t plain = 0;  // where the run of unchanged bytes begins
    for (;;) {
        const std::size_t marked = nextMarked(text, plain);
        out.append(text.data() + plain, marked - plain);
        if (marked == text.size()) return;
        out.append(kEntities[static_cast<unsigned char>(text[marked])]);
        plain = marked + 1;
    }
}

std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    appendEscaped(out, text);
    return out;
}

std::string asClock(std::chrono::milliseconds duration) {
    const long long seconds = duration.count() < 0 ? 0 : static_cast<long long>(duration.count() / 1000);
    const long long hours = seconds / 3600;
    const long long minutes = (seconds % 3600) / 60;
    char text[64];
    if (hours == 0) {
        std::snprintf(text, sizeof text, "%lld:%02lld", minutes, seconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, seconds % 60);
    }
    return text;
}

std::string asStamp(std::chrono::system_clock::time_point point, const Words& words) {
    const std::time_t since =
        static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(point.time_since_epoch()).count());
    std::tm local{};
    if (::localtime_r(&since, &local) == nullptr) return {};
    char text[96];
    if (words.dateOrder == 1) {
        std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", local.tm_mday, local.tm_mon + 1,
                      local.tm_year + 1900, local.tm_hour, local.tm_min);
    } else {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min);
    }
    return text;
}

}  // namespace kelvane::plugins::webui
