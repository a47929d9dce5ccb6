/*
 * Provides the stack with sound cards that never touch hardware. A card description is registered
 * with the stack's media factory; its detection adds one idle card and kCallCards call cards, each
 * card's data pointing at a Card entry. Readers and writers that the stack builds for a card get
 * the port found in that entry, under the entry's lock. install points the core's devices at the
 * idle card. assign binds a call's port to a free card and sets the card as the call's input and
 * output. release unbinds the port.
 */
#include "audio/call_cards.h"

#include <linphone/api/c-audio-device.h>
#include <mediastreamer2/msfactory.h>

#include <cstring>

#include "audio/card_filters.h"
#include "backend/stack_callback.h"
#include "kelvane/sip/bridge/bridge_format.h"

namespace kelvane::sip {
namespace {

// The stack's device made from one of our cards.
LinphoneAudioDevice* deviceOfCard(LinphoneCore* core, const std::string& name) {
    // The list holds its own references. Each one is dropped by bctbx_list_free_with_data, so a
    // match takes a reference of its own, and the caller must unref it.
    bctbx_list_t* devices = linphone_core_get_extended_audio_devices(core);
    LinphoneAudioDevice* found = nullptr;
    for (bctbx_list_t* item = devices; item != nullptr; item = bctbx_list_next(item)) {
        auto* device = static_cast<LinphoneAudioDevice*>(bctbx_list_get_data(item));
        const char* driver = linphone_audio_device_get_driver_name(device);
        const char* called = linphone_audio_device_get_device_name(device);
        // The first device with our driver name and the wanted card name wins; later matches are
        // ignored.
        if (found == nullptr && driver != nullptr && called != nullptr && std::strcmp(driver, CallCards::kDriver) == 0 &&
            name == called)
            found = linphone_audio_device_ref(device);
    }
    bctbx_list_free_with_data(devices, reinterpret_cast<bctbx_list_free_func>(linphone_audio_device_unref));
    return found;
}


}  // namespace

CallCards::CallCards() {
    // Zeroed first, so every callback not set below is null.
    std::memset(&description_.desc, 0, sizeof(description_.desc));
    description_.desc.driver_type = kDriver;
    description_.desc.detect = &CallCards::detect;
    description_.desc.create_reader = &CallCards::createReader;
    description_.desc.create_writer = &CallCards::createWriter;
    description_.desc.duplicate = &CallCards::duplicate;
    description_.owner = this;
}

CallCards::~CallCards() = default;

std::string CallCards::cardName(int card) {
    // Example: -1 gives "idle", 0 gives "call 1", 31 gives "call 32".
    return card < 0 ? std::string("idle") : "call " + std::to_string(card + 1);
}

void CallCards::detect(MSSndCardManager* manager) {
    shielded("the call cards' detection", [manager] {
        for (bctbx_list_t* item = manager->descs; item != nullptr; item = bctbx_list_next(item)) {
            auto* desc = static_cast<MSSndCardDesc*>(bctbx_list_get_data(item));
            // Our descriptions are told apart by their detect pointer. The cast is valid because
            // desc is the first member of Description.
            if (desc->detect == &CallCards::detect)
                reinterpret_cast<Description*>(desc)->owner->addCards(manager);
        }
    });
}

void CallCards::addCards(MSSndCardManager* manager) {
    // Card -1 is the idle card, so each detection adds 1 + kCallCards cards.
    for (int card = -1; card < kCallCards; ++card) {
        MSSndCard* made = ms_snd_card_new_with_name(&description_.desc, cardName(card).c_str());
        // The card's data points into idle_ or cards_, which live as long as this object.
        made->data = card < 0 ? &idle_ : &cards_[static_cast<std::size_t>(card)];
        made->capabilities = MS_SND_CARD_CAP_CAPTURE | MS_SND_CARD_CAP_PLAYBACK;
        made->preferred_sample_rate = static_cast<int>(kBridgeRate);
        ms_snd_card_manager_add_card(manager, made);
    }
}

MSSndCard* CallCards::duplicate(MSSndCard* card) {
    return shielded("a call card's copy", static_cast<MSSndCard*>(nullptr), [card] {
        MSSndCard* copy = ms_snd_card_new_with_name(card->desc, card->name);
        // The copy shares data, so its filters reach the same Card entry and port.
        copy->data = card->data;
        copy->capabilities = card->capabilities;
        copy->preferred_sample_rate = card->preferred_sample_rate;
        return copy;
    });
}

std::shared_ptr<CallPort> CallCards::portOf(MSSndCard* card) {
    auto* entry = static_cast<Card*>(card->data);
    // The lock guards against assign and release swapping the port on the engine thread while a
    // media thread builds filters.
    std::lock_guard<std::mutex> guard(entry->lock);
    return entry->port;
}

MSFilter* CallCards::createReader(MSSndCard* card) {
    return shielded("a call card's reader", static_cast<MSFilter*>(nullptr),
                    [card] { return makeCardReader(ms_snd_card_get_factory(card), portOf(card)); });
}

MSFilter* CallCards::createWriter(MSSndCard* card) {
    return shielded("a call card's writer", static_cast<MSFilter*>(nullptr),
                    [card] { return makeCardWriter(ms_snd_card_get_factory(card), portOf(card)); });
}

bool CallCards::install(LinphoneCore* core) {
    MSFactory* factory = linphone_core_get_ms_factory(core);
    ms_snd_card_manager_register_desc(ms_factory_get_snd_card_manager(factory), &description_.desc);
    // Reloading makes the stack run detection, which adds our cards to its device list.
    linphone_core_reload_sound_devices(core);
    LinphoneAudioDevice* idle = deviceOfCard(core, cardName(-1));
    if (idle == nullptr) return false;
    const char* named = linphone_audio_device_get_id(idle);
    const std::string id = named == nullptr ? std::string() : named;
    linphone_audio_device_unref(idle);
    if (id.empty()) return false;
    // Success needs both the capture and the playback device to be accepted. The ringer and media
    // device results are not checked.
    const bool taken = linphone_core_set_capture_device(core, id.c_str()) == 0 &&
                       linphone_core_set_playback_device(core, id.c_str()) == 0;
    linphone_core_set_ringer_device(core, id.c_str());
    linphone_core_set_media_device(core, id.c_str());
    // Files are turned off only when the core really uses the idle card.
    if (taken) linphone_core_set_use_files(core, FALSE);
    return taken;
}

int CallCards::assign(LinphoneCore* core, LinphoneCall* call, std::shared_ptr<CallPort> port) {
    // Cards are tried in order from 0. taken is only touched on the engine thread, so it is read
    // without the lock.
    for (int card = 0; card < kCallCards; ++card) {
        Card& entry = cards_[static_cast<std::size_t>(card)];
        if (entry.taken) continue;
        LinphoneAudioDevice* device = deviceOfCard(core, cardName(card));
        // A free card the stack does not list ends the search with -1; later cards are not tried.
        if (device == nullptr) return -1;
        {
            std::lock_guard<std::mutex> guard(entry.lock);
            // The port is bound before the call's devices are set, so filters made when the stream
            // starts find it.
            entry.port = std::move(port);
        }
        entry.taken = true;
        linphone_call_set_input_audio_device(call, device);
        linphone_call_set_output_audio_device(call, device);
        linphone_audio_device_unref(device);
        return card;
    }
    return -1;
}

void CallCards::release(int card) {
    // Out-of-range numbers, including the -1 of a call never given a card, are ignored.
    if (card < 0 || card >= kCallCards) return;
    Card& entry = cards_[static_cast<std::size_t>(card)];
    std::lock_guard<std::mutex> guard(entry.lock);
    entry.port.reset();
    entry.taken = false;
}

}  // namespace kelvane::sip
