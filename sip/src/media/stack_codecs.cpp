/*
 * Connects the stack's audio payload types to the program's codec plan, naming each type
 * "mime/clock rate/channels", the id that orderCodecs and describeCodec use. stackCodecs and
 * offeredCodecs only read the stack's list. applyCodecPlan reads it, lets orderCodecs decide each
 * codec's place and flag, and switches each matched type on or off. It then hands the stack a new
 * list in the plan's order, followed by every type the plan left out.
 */
#include "media/stack_codecs.h"

#include <algorithm>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::sip {
namespace {

constexpr std::string_view kStackCodecsSource = "sip";

// Example: mime "opus" at 48000 Hz with 2 channels gives "opus/48000/2"; a null mime gives
// "/48000/2".
std::string idOf(const LinphonePayloadType* type) {
    const char* mime = linphone_payload_type_get_mime_type(type);
    return std::string(mime == nullptr ? "" : mime) + "/" +
           std::to_string(linphone_payload_type_get_clock_rate(type)) + "/" +
           std::to_string(linphone_payload_type_get_channels(type));
}

// Frees the list the stack returned and drops one reference for each element.
void unrefTypes(bctbx_list_t* types) {
    bctbx_list_free_with_data(types, [](void* type) { linphone_payload_type_unref(static_cast<LinphonePayloadType*>(type)); });
}

}  // namespace

std::vector<StackCodec> stackCodecs(LinphoneCore* core) {
    std::vector<StackCodec> codecs;
    if (core == nullptr) return codecs;
    bctbx_list_t* types = linphone_core_get_audio_payload_types(core);
    for (bctbx_list_t* it = types; it != nullptr; it = bctbx_list_next(it)) {
        const auto* type = static_cast<const LinphonePayloadType*>(bctbx_list_get_data(it));
        codecs.push_back({idOf(type), linphone_payload_type_enabled(type) != FALSE});
    }
    unrefTypes(types);
    return codecs;
}

std::vector<core::CodecInfo> offeredCodecs(LinphoneCore* core) {
    auto codecs = stackCodecs(core);
    // Puts enabled codecs first while keeping the stack's order inside both groups: A(off), B(on),
    // C(on) becomes B, C, A.
    std::stable_partition(codecs.begin(), codecs.end(), [](const StackCodec& codec) { return codec.enabled; });
    std::vector<core::CodecInfo> infos;
    infos.reserve(codecs.size());
    for (const auto& codec : codecs) infos.push_back(core::describeCodec(codec.id));
    return infos;
}

void applyCodecPlan(LinphoneCore* core, std::span<const core::CodecChoice> choices) {
    if (core == nullptr) return;
    bctbx_list_t* types = linphone_core_get_audio_payload_types(core);
    std::vector<StackCodec> now;
    // Kept by position so that an id listed twice still maps each match to its own stack object.
    std::vector<LinphonePayloadType*> byPosition;
    for (bctbx_list_t* it = types; it != nullptr; it = bctbx_list_next(it)) {
        auto* type = static_cast<LinphonePayloadType*>(bctbx_list_get_data(it));
        now.push_back({idOf(type), linphone_payload_type_enabled(type) != FALSE});
        byPosition.push_back(type);
    }
    const CodecOrder plan = orderCodecs(now, choices);
    for (const auto& id : plan.unknown) {
        core::Logger::instance().log(core::LogLevel::warning, kStackCodecsSource,
                                     "the stack would not take codec " + id + ": the stack has no such codec");
    }
    bctbx_list_t* ordered = nullptr;
    std::vector<bool> used(now.size(), false);
    for (const auto& codec : plan.order) {
        std::size_t at = 0;
        while (at < now.size() && (used[at] || now[at].id != codec.id)) ++at;
        if (at == now.size()) continue;
        used[at] = true;
        LinphonePayloadType* type = byPosition[at];
        linphone_payload_type_enable(type, codec.enabled ? TRUE : FALSE);
        ordered = bctbx_list_append(ordered, type);
    }
    // A codec the stack lists twice under one id keeps its second entry, last: the list replaces the
    // stack's, and whatever it leaves out the stack forgets.
    for (std::size_t at = 0; at < now.size(); ++at) {
        if (!used[at]) ordered = bctbx_list_append(ordered, byPosition[at]);
    }
    linphone_core_set_audio_payload_types(core, ordered);
    // Only the cells of the new list are freed here; the types' references belong to the stack's
    // list and are released next.
    bctbx_list_free(ordered);
    unrefTypes(types);
    // Logged after the stack has the new list, from the plan's offered codecs.
    core::Logger::instance().log(core::LogLevel::info, kStackCodecsSource, offeringSentence(plan.offered));
}

}  // namespace kelvane::sip
