#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/provider_config.h"
#include "kelvane/core/ai/stored_lists.h"

namespace kelvane::core {

// Where Yandex SpeechKit's asynchronous recognitions are asked about until they finish: the fallback
// of the "yandex" recogniser's "operations_url" and the address its provider polls by default.
inline constexpr std::string_view kYandexOperationsAddress = "https://operation.api.cloud.yandex.net/";

// How a knob's value is written: a whole number, a decimal, "true"/"false", or free text.
enum class KnobKind { number = 0, decimal = 1, flag = 2, text = 3 };

// One tunable parameter of a provider type.
struct ProviderKnob {
    std::string name;  // as stored in a provider's params and read by the adapters
    KnobKind kind = KnobKind::text;
    std::string fallback;  // the value when the params hold none
    bool sent = false;       // goes to the service as a request parameter; else a setting of our own
    bool clearable = false;  // may be left empty, and then nothing is sent
};

// The knobs of a kind and type (compared exactly), in the order the settings window shows them. A
// new list on every call.
std::vector<ProviderKnob> knobsFor(ProviderKind kind, std::string_view type);

bool isKnob(const std::vector<ProviderKnob>& knobs, std::string_view name);
// The first knob of that name.
std::optional<ProviderKnob> knobIn(const std::vector<ProviderKnob>& knobs, std::string_view name);
// The first stored value of that name, even an empty one; else the knob's fallback; else empty.
std::string knobValue(const Parameters& params, const std::vector<ProviderKnob>& knobs,
                      std::string_view name);

}  // namespace kelvane::core
