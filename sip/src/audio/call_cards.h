#pragma once

#include <linphone/core.h>
#include <mediastreamer2/mssndcard.h>

#include <array>
#include <memory>
#include <mutex>
#include <string>

#include "kelvane/sip/bridge/call_port.h"

namespace kelvane::sip {

// The stack's sound cards: one idle card for the core's own devices, so the stack never opens
// hardware, and a fixed set of call cards, each bound to one call's port for the call's life. The
// cards come from a card description of ours whose detection adds them, so the stack's own
// re-detection of sound devices finds them again.
//
// Engine thread, but for the stack's media threads, which only reach a card's port through the
// filters made from it.
class CallCards {
public:
    static constexpr int kCallCards = 32;
    static constexpr const char* kDriver = "Kelvane";

    CallCards();
    ~CallCards();
    CallCards(const CallCards&) = delete;
    CallCards& operator=(const CallCards&) = delete;

    // Once the core exists: adds the cards and points the core's capture, playback, ringer and
    // media devices at the idle card. False when the stack does not list them afterwards.
    bool install(LinphoneCore* core);
    // Gives the call a free card bound to the port, before its stream starts; the card's number, or
    // -1 when no card is free or the stack lacks it.
    int assign(LinphoneCore* core, LinphoneCall* call, std::shared_ptr<CallPort> port);
    // The card is free again once its call is gone.
    void release(int card);

    static std::string cardName(int card);  // "idle" for -1

private:
    struct Card {
        std::mutex lock;  // the port is read where the stack makes a card's filters
        std::shared_ptr<CallPort> port;
        bool taken = false;
    };
    // The description first, so that detection can find the table from the description it is given.
    struct Description {
        MSSndCardDesc desc;
        CallCards* owner;
    };

    static void detect(MSSndCardManager* manager);
    static MSFilter* createReader(MSSndCard* card);
    static MSFilter* createWriter(MSSndCard* card);
    static MSSndCard* duplicate(MSSndCard* card);
    static std::shared_ptr<CallPort> portOf(MSSndCard* card);
    void addCards(MSSndCardManager* manager);

    Description description_;
    Card idle_;
    std::array<Card, kCallCards> cards_;
};

}  // namespace kelvane::sip
