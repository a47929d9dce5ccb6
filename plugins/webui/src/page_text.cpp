#include "kelvane/plugins/webui/page_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "escaping.h"

namespace kelvane::plugins::webui {
namespace {

// What each byte is written as: the entity of a marked byte, padded to eight bytes so it is stored whole, and
// its length; 0 for the bytes that pass unchanged.
struct Written {
    char text[8];
    std::uint8_t length;
};

constexpr std::array<Written, 256> kWritten = [] {
    std::array<Written, 256> written{};
    const auto set = [&](char c, std::string_view entity) {
        Written& w = written[static_cast<unsigned char>(c)];
        for (std::size_t i = 0; i < entity.size(); ++i) w.text[i] = entity[i];
        w.length = static_cast<std::uint8_t>(entity.size());
    };
    set('&', "&amp;");
    set('<', "&lt;");
    set('>', "&gt;");
    set('"', "&quot;");
    set('\'', "&#39;");
    return written;
}();

void appendByteByByte(std::string& out, std::string_view text) {
    std::size_t plain = 0;  // where the run of unchanged bytes begins
    for (std::size_t at = 0; at < text.size(); ++at) {
        const Written& w = kWritten[static_cast<unsigned char>(text[at])];
        if (w.length == 0) continue;
        out.append(text.data() + plain, at - plain).append(w.text, w.length);
        plain = at + 1;
    }
    out.append(text.data() + plain, text.size() - plain);
}

#if defined(__SSE2__)
// The marked bytes of 16 (32, 64) bytes as a mask: "&" and "'" differ only in the lowest bit, "<" and ">"
// only in the second.
struct Narrow {
    static constexpr std::size_t kWidth = 16;
    static std::uint64_t marked(const char* at) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(_mm_and_si128(chunk, _mm_set1_epi8(static_cast<char>(0xFE))),
                                        _mm_set1_epi8(0x26)),
                         _mm_cmpeq_epi8(_mm_and_si128(chunk, _mm_set1_epi8(static_cast<char>(0xFD))),
                                        _mm_set1_epi8(0x3C))),
            _mm_cmpeq_epi8(chunk, _mm_set1_epi8(0x22)));
        return static_cast<std::uint16_t>(_mm_movemask_epi8(hits));
    }
    static void copy(char* to, const char* from) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
    }
};

#if defined(__x86_64__)
struct Wide {
    static constexpr std::size_t kWidth = 32;
    [[gnu::target("avx2,bmi")]] static std::uint64_t marked(const char* at) {
        const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        const __m256i hits = _mm256_or_si256(
            _mm256_or_si256(
                _mm256_cmpeq_epi8(_mm256_and_si256(chunk, _mm256_set1_epi8(static_cast<char>(0xFE))),
                                  _mm256_set1_epi8(0x26)),
                _mm256_cmpeq_epi8(_mm256_and_si256(chunk, _mm256_set1_epi8(static_cast<char>(0xFD))),
                                  _mm256_set1_epi8(0x3C))),
            _mm256_cmpeq_epi8(chunk, _mm256_set1_epi8(0x22)));
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(hits));
    }
    [[gnu::target("avx2,bmi")]] static void copy(char* to, const char* from) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)));
    }
};
#endif

// Escapes whole chunks from `in` into `to` while more than two chunks' bytes remain before `end`, and returns
// where the written bytes end; `in` is left at the first byte not escaped. Each chunk is copied whole; a
// chunk with one mark (the usual case with markup here and there) then gets the entity and the rest of the
// chunk written over it without a branch, since a branch could not guess where marks fall. Up to width + 9
// bytes past the returned end may be written.
template <typename Chunk>
[[gnu::always_inline]] inline char* escapeChunks(const char*& in, const char* end, char* to) {
    constexpr std::size_t width = Chunk::kWidth;
    const char* at = in;  // a local, so the stores through `to` cannot be taken to change it
    for (; end - at > static_cast<std::ptrdiff_t>(2 * width); at += width) {
        const std::uint64_t marks = Chunk::marked(at);
        Chunk::copy(to, at);
        if ((marks & (marks - 1)) == 0) {
            // Without a mark p is the width and the empty entry of byte 0 is taken, counted one byte long, so
            // that both stores land past the chunk, where the next one's copy covers them.
            const auto p = static_cast<std::size_t>(
                width == 64 ? std::countr_zero(marks)
                            : std::countr_zero(marks | std::uint64_t{1} << (width % 64)));
            const auto c = static_cast<unsigned char>(at[p]) & -static_cast<unsigned>(marks != 0);
            const Written& w = kWritten[c];
            const std::size_t length = w.length + static_cast<std::size_t>(marks == 0);
            std::memcpy(to + p, w.text, sizeof w.text);
            Chunk::copy(to + p + length, at + p + 1);
            to += width - 1 + length;
            continue;
        }
        std::size_t from = 0;
        for (std::uint64_t left = marks; left != 0; left &= left - 1) {
            const auto p = static_cast<std::size_t>(std::countr_zero(left));
            const Written& w = kWritten[static_cast<unsigned char>(at[p])];
            Chunk::copy(to, at + from);
            std::memcpy(to + (p - from), w.text, sizeof w.text);
            to += p - from + w.length;
            from = p + 1;
        }
        Chunk::copy(to, at + from);
        to += width - from;
    }
    in = at;
    return to;
}

#if defined(__x86_64__)
struct Widest {
    static constexpr std::size_t kWidth = 64;
    [[gnu::target("avx512f,avx512bw,bmi")]] static std::uint64_t marked(const char* at) {
        const __m512i chunk = _mm512_loadu_si512(at);
        return _mm512_cmpeq_epi8_mask(_mm512_and_si512(chunk, _mm512_set1_epi8(static_cast<char>(0xFE))),
                                      _mm512_set1_epi8(0x26)) |
               _mm512_cmpeq_epi8_mask(_mm512_and_si512(chunk, _mm512_set1_epi8(static_cast<char>(0xFD))),
                                      _mm512_set1_epi8(0x3C)) |
               _mm512_cmpeq_epi8_mask(chunk, _mm512_set1_epi8(0x22));
    }
    [[gnu::target("avx512f,avx512bw,bmi")]] static void copy(char* to, const char* from) {
        _mm512_storeu_si512(to, _mm512_loadu_si512(from));
    }
};

[[gnu::target("avx512f,avx512bw,bmi")]] char* escapeWidestChunks(const char*& in, const char* end, char* to) {
    return escapeChunks<Widest>(in, end, to);
}

[[gnu::target("avx2,bmi")]] char* escapeWideChunks(const char*& in, const char* end, char* to) {
    return escapeChunks<Wide>(in, end, to);
}
#endif
#endif

}  // namespace

void appendEscaped(std::string& out, std::string_view text) {
    appendEscaped(out, text, EscapeWidth::most);
}

void appendEscaped(std::string& out, std::string_view text, [[maybe_unused]] EscapeWidth width) {
#if defined(__SSE2__)
    // Stretches of the text are escaped into a buffer of their own, which stays in the cache, and appended
    // from there: a string can only be written within its length, and lengthening it first would write it
    // twice.
    constexpr std::size_t kStretch = 2048;
    constexpr std::size_t kRoom = 6 * kStretch + 128;  // an entity is at most six bytes for one
#if defined(__x86_64__)
    const bool wide =
        width != EscapeWidth::bytes16 && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi");
    const bool widest = wide && width == EscapeWidth::most && __builtin_cpu_supports("avx512bw");
#endif
    const char* in = text.data();
    const char* const end = in + text.size();
    char buffer[kRoom];
    while (end - in > 128) {
        const char* const stop = in + std::min<std::size_t>(static_cast<std::size_t>(end - in), kStretch);
        char* written;
#if defined(__x86_64__)
        if (widest)
            written = escapeWidestChunks(in, stop, buffer);
        else if (wide)
            written = escapeWideChunks(in, stop, buffer);
        else
#endif
            written = escapeChunks<Narrow>(in, stop, buffer);
        out.append(buffer, static_cast<std::size_t>(written - buffer));
        if (stop == end) break;
    }
    appendByteByByte(out, std::string_view(in, static_cast<std::size_t>(end - in)));
#else
    appendByteByByte(out, text);
#endif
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
