/*
 * Parses codec ids of the form name/clock rate/channels and plans the ordered codec list with
 * enabled flags. planCodecs keeps the saved choices that are still available, then adds the
 * preferred codecs enabled and all other available codecs disabled.
 */
#include "kelvane/core/audio/codecs.h"

#include <algorithm>
#include <array>
#include <limits>

#include "model_text.h"

namespace kelvane::core {

namespace {
// This order decides both which codecs are offered by default and where they sit in a new plan.
// Names match case-sensitively.
constexpr std::array<std::string_view, 4> kPreferred{"opus", "G722", "PCMU", "PCMA"};

// Returns 0 for text that is not all digits or that exceeds 32 bits, so a bad field reads as 0.
std::uint32_t number32(std::string_view text) {
    if (!model_text::allDigits(text)) return 0;
    std::uint64_t value = 0;
    for (char c : text) {
        value = value * 10 + std::uint64_t(c - '0');
        if (value > std::numeric_limits<std::uint32_t>::max()) return 0;
    }
    return static_cast<std::uint32_t>(value);
}

bool listed(const std::vector<CodecChoice>& list, std::string_view id) {
    return std::any_of(list.begin(), list.end(), [&](const CodecChoice& c) { return c.id == id; });
}
}  // namespace

// "opus/48000/2" gives name "opus", clock rate 48000 and 2 channels. "PCMU/8000" leaves channels
// at its default, and an id with no slash sets only the name.
CodecInfo describeCodec(std::string_view id) {
    CodecInfo info;
    info.id = std::string(id);
    const auto slash = id.find('/');
    if (slash == std::string_view::npos) {
        info.name = std::string(id);
        return info;
    }
    info.name = std::string(id.substr(0, slash));
    std::string_view rest = id.substr(slash + 1);
    const auto second = rest.find('/');
    info.clockRate = number32(rest.substr(0, second));
    if (second != std::string_view::npos) info.channels = number32(rest.substr(second + 1));
    return info;
}

bool offeredByDefault(const CodecInfo& codec) {
    return std::find(kPreferred.begin(), kPreferred.end(), codec.name) != kPreferred.end();
}

std::vector<CodecChoice> planCodecs(std::span<const CodecChoice> saved,
                                    std::span<const CodecInfo> available) {
    std::vector<CodecChoice> plan;
    // Saved choices keep their order and their enabled flag while the codec is still available;
    // choices whose codec is gone are dropped.
    for (const auto& choice : saved) {
        const bool offered = std::any_of(available.begin(), available.end(),
                                         [&](const CodecInfo& codec) { return codec.id == choice.id; });
        if (offered) plan.push_back(choice);
    }
    // Preferred codecs not yet in the plan follow in kPreferred order and are enabled. Every
    // remaining available codec comes last and is disabled.
    for (auto name : kPreferred)
        for (const auto& codec : available)
            if (codec.name == name && !listed(plan, codec.id)) plan.push_back({codec.id, true});
    for (const auto& codec : available)
        if (!listed(plan, codec.id)) plan.push_back({codec.id, false});
    const bool anyEnabled =
        std::any_of(plan.begin(), plan.end(), [](const CodecChoice& c) { return c.enabled; });
    // Keeps at least one codec enabled: if none is, the first codec in the plan is turned on.
    if (!plan.empty() && !anyEnabled) plan.front().enabled = true;
    return plan;
}

}  // namespace kelvane::core
