#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/speech/streaming.h"
#include "kelvane/core/speech/turn_reading.h"

namespace kelvane::core {

// What is asked when far replies queued up while a question was out.
enum class Backlog : std::uint32_t { queue = 0, newest = 1, coalesce = 2 };

// "queue", "newest"; "coalesce" for every other value.
std::string_view toString(Backlog backlog);
// Exactly one of the three texts, case-sensitive; anything else gives nothing.
std::optional<Backlog> parseBacklog(std::string_view text);

// How the turn engine decides; the defaults are what the live prompter passes unless a knob says otherwise.
struct TurnRules {
    TurnPolicy policy = TurnPolicy::provider;  // who ends a far-side line
    bool providerMarks = false;                // the recogniser ends turns by itself
    bool markOnTheWire = false;                // the recogniser takes an end of turn from us
    std::chrono::milliseconds silence{700};    // quiet after the last change that ends a line
    std::uint64_t fewestWords = 3;             // a far reply with fewer is not worth a question
    std::uint64_t contextReplies = 6;          // earlier replies sent along with a question
    std::chrono::milliseconds idle{2500};      // no result on a voice this long closes its line
    std::chrono::milliseconds join{3000};      // a short turn waits this long for the next; 0 or less: never
    std::uint64_t joinWords = 8;               // turns with fewer words are held to be joined
    std::uint64_t longestWords = 50;           // a line in hand this long is closed; 0: no limit
    Backlog backlog = Backlog::coalesce;
    bool asksAModel = true;
    std::string language = "en";  // interface language of the context's speaker words
};

// One question for the model.
struct AskedTurns {
    std::vector<AsrTurn> turns;
    std::string text;                  // the turns' non-empty texts joined by a blank line
    std::string context;               // earlier replies, joined by a blank line
    std::vector<std::size_t> indices;  // each turn's place in the engine's replies
    TurnReading reading;               // the last one recorded before the question
};

// True when the text has at least `fewestWords` words, or is one run of 12 bytes or more without a blank
// (a script written without spaces); never for an empty text.
bool longEnoughToAsk(std::string_view text, std::uint64_t fewestWords);

// Decides where the far side's replies end, joins short ones, drops the near side's echo of the far side and
// hands the model one question at a time. Every decision is kept as a TurnReading.
// Not thread-safe and without threads or timers of its own: the owner serialises every call (the const ones
// too) and drives the clock with `now`. The callbacks run inside the engine's calls and must not call back.
class TurnEngine {
public:
    using Ask = std::function<void(const AskedTurns&)>;
    // A reply was settled, or an earlier one revised; the index is its place in replies().
    using Reply = std::function<void(const AsrTurn&, std::size_t)>;
    // Asks the recogniser of that voice to end the turn it is hearing.
    using Mark = std::function<void(Voice)>;

    // `ask` relies on answered() once for every question, whatever the model did.
    TurnEngine(TurnRules rules, Ask ask, Reply reply, Mark mark);

    // Results of either voice, in the order the recognisers give them. Texts need not be valid UTF-8.
    void heard(const AsrPartial& partial);
    void heard(const AsrTurn& turn);
    // The owner's stream clock; called every 50 ms.
    void now(std::chrono::milliseconds time);
    // Closes both lines in hand and asks at once.
    void askNow();
    // The model call for the last question is over; whatever queued up is asked next.
    void answered();
    // Starts afresh within the conversation; a question out and the pending turns stay.
    void forget();

    // The provisional line of a voice: owed text and the line in hand.
    std::string lineInHand(Voice voice) const;
    // When lineInHand began; 0 when there is none.
    std::chrono::milliseconds lineBeganAt(Voice voice) const;
    bool watchingForSilence() const;

    const std::vector<AsrTurn>& replies() const { return replies_; }
    const std::vector<TurnReading>& readings() const { return readings_; }

private:
    struct Side {
        std::string line;  // the newest partial text less what our own boundaries drew
        std::chrono::milliseconds lastChange{0};
        std::chrono::milliseconds lastHeard{0};
        std::chrono::milliseconds lineBegan{0};
        AsrTurn held;      // held while its text is not empty
        std::string owed;  // held text given back to a line that began meanwhile
        std::chrono::milliseconds owedSince{0};
        std::chrono::milliseconds heldSince{0};
        std::uint64_t marks = 0;  // boundaries put on the wire for the line in hand
        bool expectingCopy = false;
        std::string drawn;  // text of lines we closed that the recogniser may go on repeating
        std::chrono::milliseconds drawnUntil{0};
        std::optional<std::uint32_t> copyKey;
    };

    bool joining() const { return rules_.join.count() > 0; }
    Side& sideOf(Voice voice) { return voice == Voice::near ? near_ : far_; }
    const Side& sideOf(Voice voice) const { return voice == Voice::near ? near_ : far_; }
    Side& otherSide(Voice voice) { return voice == Voice::near ? far_ : near_; }

    void record(TurnReading reading);
    std::string whatIsNewIn(Side& side, const std::string& text);
    void tick(Voice voice, std::chrono::milliseconds quiet);
    AsrTurn lineAsTurn(Voice voice, std::chrono::milliseconds end, TurnBoundary boundary);
    void giveBackWhatWasHeld(Voice voice);
    void releaseWaiting(Voice voice, std::chrono::milliseconds at);
    void handTheTurnOver(Voice voice);
    void close(AsrTurn turn, std::chrono::milliseconds at, bool forced);
    void settle(AsrTurn turn, std::chrono::milliseconds at, bool forced);
    bool soundsLikeEcho(const AsrTurn& nearTurn) const;
    void dispatch();
    std::string contextBefore(std::size_t taken) const;

    TurnRules rules_;
    Ask ask_;
    Reply reply_;
    Mark mark_;
    std::vector<AsrTurn> replies_;
    // The comparison form of each far reply (empty for near ones), made once for the echo walk.
    std::vector<std::string> farForms_;
    std::vector<TurnReading> readings_;
    std::vector<AsrTurn> pending_;
    std::vector<std::size_t> pendingIndices_;
    bool asking_ = false;
    Side far_;
    Side near_;
    std::chrono::milliseconds clock_{0};
};

}  // namespace kelvane::core
