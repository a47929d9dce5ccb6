#include "kelvane/plugins/webui/page_text.h"

#include <array>
#include <cstdio>
#include <ctime>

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

}  // namespace

void appendEscaped(std::string& out, std::string_view text) {
    std::size_t plain = 0;  // where the run of unchanged bytes began
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view entity = kEntities[static_cast<unsigned char>(text[i])];
        if (entity.empty()) continue;
        out.append(text.data() + plain, i - plain);
        out.append(entity);
        plain = i + 1;
    }
    out.append(text.data() + plain, text.size() - plain);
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
