#include "kelvane/core/speech/turn_engine.h"

#include <algorithm>
#include <array>
#include <utility>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/core/speech/speaker_words.h"
#include "kelvane/core/speech/transcript_lines.h"

namespace kelvane::core {
namespace {

using std::chrono::milliseconds;

// A far reply ending longer than this before a near turn cannot be what the near microphone echoes.
constexpr milliseconds kEchoReach{10000};
// A run without blanks this long is a line of a script written without spaces.
constexpr std::size_t kUnspacedLine = 12;

constexpr std::array kSides{Voice::far, Voice::near};

Voice otherVoice(Voice voice) {
    return voice == Voice::near ? Voice::far : Voice::near;
}

std::string turnEngineJoined(const std::string& first, const std::string& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    return first + " " + second;
}

milliseconds notBelowZero(milliseconds value) {
    return std::max(value, milliseconds{0});
}

bool separates(unsigned char byte) {
    if (byte >= 0x80) return false;
    return (byte >= 0x09 && byte <= 0x0D) || byte == ' ' || (byte >= 0x21 && byte <= 0x2F) ||
           (byte >= 0x3A && byte <= 0x40) || (byte >= 0x5B && byte <= 0x60) || (byte >= 0x7B && byte <= 0x7E);
}

// Case-folded, white space and punctuation runs as one blank, none at either end.
std::string comparisonForm(std::string_view text) {
    const std::string folded = casefolded(text);
    std::string form;
    form.reserve(folded.size());
    bool gap = false;
    for (const char byte : folded) {
        if (separates(static_cast<unsigned char>(byte))) {
            gap = !form.empty();
            continue;
        }
        if (gap) form += ' ';
        gap = false;
        form += byte;
    }
    return form;
}

bool atLeastTwoWords(const std::string& form) {
    return form.find(' ') != std::string::npos;
}

bool sameKey(const AsrTurn& a, const AsrTurn& b) {
    return a.key && b.key && *a.key == *b.key;
}

}  // namespace

std::string_view toString(Backlog backlog) {
    switch (backlog) {
        case Backlog::queue:
            return "queue";
        case Backlog::newest:
            return "newest";
        default:
            return "coalesce";
    }
}

std::optional<Backlog> parseBacklog(std::string_view text) {
    for (const Backlog backlog : {Backlog::queue, Backlog::newest, Backlog::coalesce})
        if (text == toString(backlog)) return backlog;
    return std::nullopt;
}

bool longEnoughToAsk(std::string_view text, std::uint64_t fewestWords) {
    if (text.empty()) return false;
    if (wordsIn(text) >= fewestWords) return true;
    return text.find(' ') == std::string_view::npos && text.size() >= kUnspacedLine;
}

TurnEngine::TurnEngine(TurnRules rules, Ask ask, Reply reply, Mark mark)
    : rules_(std::move(rules)), ask_(std::move(ask)), reply_(std::move(reply)), mark_(std::move(mark)) {}

void TurnEngine::record(TurnReading reading) {
    readings_.push_back(reading);
    logReading(reading);
}

std::string TurnEngine::whatIsNewIn(Side& side, const std::string& text) {
    if (side.drawn.empty()) return text;
    if (text.starts_with(side.drawn)) {
        const std::size_t rest = text.find_first_not_of(" \t", side.drawn.size());
        return rest == std::string::npos ? std::string() : text.substr(rest);
    }
    const std::array attributes{LogAttribute{"drew", side.drawn}, LogAttribute{"now", text}};
    Logger::instance().log(LogLevel::debug, "realtime",
                           "the line stopped continuing what a boundary of ours drew, so that subtraction is "
                           "forgotten",
                           attributes);
    side.drawn.clear();
    return text;
}

void TurnEngine::heard(const AsrPartial& partial) {
    clock_ = std::max(clock_, partial.end);
    const Voice voice = partial.voice == Voice::near ? Voice::near : Voice::far;
    Side& side = sideOf(voice);
    side.lastHeard = clock_;
    // Recognisers' texts are not trusted to be UTF-8; whatever we keep or hand on must be.
    const std::string text = tidiedLine(validUtf8(partial.text));
    if (text.empty()) return;
    std::string line = whatIsNewIn(side, text);
    if (line.empty() || line == side.line) return;
    if (side.line.empty()) {
        side.lineBegan = std::max(partial.end, side.drawnUntil);
        if (joining()) giveBackWhatWasHeld(voice);
    }
    side.line = std::move(line);
    side.lastChange = clock_;
    handTheTurnOver(voice);
}

void TurnEngine::heard(const AsrTurn& settled) {
    clock_ = std::max(clock_, settled.end);
    const Voice voice = settled.voice == Voice::near ? Voice::near : Voice::far;
    Side& side = sideOf(voice);
    side.lastHeard = clock_;
    AsrTurn turn = settled;
    turn.text = tidiedLine(validUtf8(settled.text));
    if (turn.text.empty()) {
        side.lastChange = clock_;
        return;
    }
    const auto reading = [&](TurnVerdict verdict, milliseconds began) {
        record({verdict, turn.boundary, turn.voice, began, turn.end, turn.end, wordsIn(turn.text),
                milliseconds{0}, pending_.size()});
    };
    if (side.expectingCopy && turn.boundary == TurnBoundary::provider) {
        // The recogniser's own copy of a line we closed while marking it.
        side.expectingCopy = false;
        side.marks = 0;
        reading(TurnVerdict::copied, turn.start);
        return;
    }
    if (turn.key) {
        if (!side.held.text.empty() && sameKey(side.held, turn)) {
            reading(TurnVerdict::revised, side.held.start);
            const milliseconds start = side.held.start;
            side.held = std::move(turn);
            side.held.start = start;
            return;
        }
        if (side.copyKey == turn.key) {
            reading(TurnVerdict::copied, turn.start);
            return;
        }
    }
    const bool repeatsDrawn = !side.drawn.empty() && turn.text.starts_with(side.drawn);
    turn.text = whatIsNewIn(side, turn.text);
    if (turn.boundary == TurnBoundary::provider) {
        side.copyKey = repeatsDrawn ? turn.key : std::nullopt;
        side.drawn.clear();
    }
    if (!turn.text.empty()) {
        if (!side.line.empty()) turn.start = std::min(side.lineBegan, turn.end);
        side.line.clear();
        if (!side.owed.empty()) {
            turn.text = turnEngineJoined(side.owed, turn.text);
            turn.start = side.owedSince;
            turn.key.reset();
            side.owed.clear();
        }
        side.marks = 0;
        handTheTurnOver(voice);
        const milliseconds end = turn.end;
        close(std::move(turn), end, false);
    }
    side.lastChange = clock_;
}

void TurnEngine::now(milliseconds time) {
    clock_ = std::max(clock_, time);
    if (joining())
        for (const Voice voice : kSides) {
            const Side& side = sideOf(voice);
            if (!side.held.text.empty() && clock_ - side.heldSince >= rules_.join)
                releaseWaiting(voice, clock_);
        }
    const milliseconds quiet = rules_.markOnTheWire && rules_.idle.count() > 0
                                   ? std::max(rules_.silence, rules_.idle)
                                   : rules_.silence;
    for (const Voice voice : kSides) tick(voice, quiet);
}

void TurnEngine::tick(Voice voice, milliseconds quiet) {
    Side& side = sideOf(voice);
    if (side.line.empty() && side.owed.empty()) return;
    const bool overlong = rules_.longestWords > 0 && rules_.policy != TurnPolicy::manual &&
                          wordsIn(side.line) + wordsIn(side.owed) >= rules_.longestWords;
    const bool tookOver = sideOf(otherVoice(voice)).lastChange > side.lastChange;
    const bool watching = watchingForSilence();
    if (watching || overlong) {
        const milliseconds threshold = !watching || overlong || tookOver ? rules_.silence : quiet;
        if (clock_ - side.lastChange < threshold) return;
        if (rules_.markOnTheWire && side.marks == 0 && !overlong) {
            record({TurnVerdict::marked, TurnBoundary::silence, voice, side.lineBegan, side.lastChange,
                    clock_, wordsIn(side.line), clock_ - side.lastChange, pending_.size()});
            ++side.marks;
            side.lastChange = clock_;
            if (mark_) mark_(voice);
            return;
        }
        AsrTurn turn =
            lineAsTurn(voice, side.lastChange, overlong ? TurnBoundary::overlong : TurnBoundary::silence);
        side.marks = 0;
        side.expectingCopy = rules_.markOnTheWire;
        close(std::move(turn), clock_, false);
        side.lastChange = clock_;
        return;
    }
    if (rules_.policy != TurnPolicy::manual && rules_.idle.count() > 0 &&
        clock_ - side.lastHeard >= rules_.idle) {
        close(lineAsTurn(voice, side.lastChange, TurnBoundary::silence), clock_, false);
        side.lastChange = clock_;
    }
}

// The line in hand as a turn of ours, taken out of the line (its text left as drawn) with the owed text in
// front of it.
AsrTurn TurnEngine::lineAsTurn(Voice voice, milliseconds end, TurnBoundary boundary) {
    Side& side = sideOf(voice);
    AsrTurn turn;
    turn.voice = voice;
    turn.start = side.lineBegan;
    turn.end = end;
    turn.text = std::move(side.line);
    turn.boundary = boundary;
    if (!turn.text.empty()) {
        side.drawn = turnEngineJoined(side.drawn, turn.text);
        side.drawnUntil = turn.end;
    }
    side.line.clear();
    if (!side.owed.empty()) {
        turn.text = turnEngineJoined(side.owed, turn.text);
        turn.start = side.owedSince;
        side.owed.clear();
    }
    return turn;
}

void TurnEngine::giveBackWhatWasHeld(Voice voice) {
    Side& side = sideOf(voice);
    if (side.held.text.empty() || clock_ - side.heldSince >= rules_.join) return;
    record({TurnVerdict::joined, side.held.boundary, side.held.voice, side.held.start, side.lineBegan, clock_,
            wordsIn(side.held.text), notBelowZero(clock_ - side.heldSince), pending_.size()});
    side.owed = turnEngineJoined(side.owed, side.held.text);
    side.owedSince = side.held.start;
    side.held = AsrTurn{};
}

void TurnEngine::releaseWaiting(Voice voice, milliseconds at) {
    Side& side = sideOf(voice);
    if (side.held.text.empty()) return;
    AsrTurn turn = std::exchange(side.held, AsrTurn{});
    settle(std::move(turn), at, false);
}

void TurnEngine::handTheTurnOver(Voice voice) {
    if (joining()) releaseWaiting(otherVoice(voice), clock_);
}

void TurnEngine::close(AsrTurn turn, milliseconds at, bool forced) {
    const Voice voice = turn.voice == Voice::near ? Voice::near : Voice::far;
    Side& side = sideOf(voice);
    if (forced || !joining()) {
        releaseWaiting(voice, at);
        settle(std::move(turn), at, forced);
        return;
    }
    if (!side.held.text.empty() && clock_ - side.heldSince >= rules_.join) releaseWaiting(voice, at);
    if (!side.held.text.empty()) {
        record({TurnVerdict::joined, turn.boundary, turn.voice, side.held.start, turn.end, at,
                wordsIn(side.held.text) + wordsIn(turn.text), notBelowZero(clock_ - side.heldSince),
                pending_.size()});
        turn.start = side.held.start;
        turn.text = side.held.text + " " + turn.text;
        side.held = AsrTurn{};
        if (wordsIn(turn.text) < rules_.joinWords) {
            side.held = std::move(turn);
            side.heldSince = clock_;
        } else {
            settle(std::move(turn), at, false);
        }
        return;
    }
    const std::uint64_t words = wordsIn(turn.text);
    if (words < rules_.joinWords) {
        record({TurnVerdict::waiting, turn.boundary, turn.voice, turn.start, turn.end, at, words,
                milliseconds{0}, pending_.size()});
        side.held = std::move(turn);
        side.heldSince = clock_;
        return;
    }
    settle(std::move(turn), at, false);
}

void TurnEngine::settle(AsrTurn turn, milliseconds at, bool forced) {
    const bool nearTurn = turn.voice == Voice::near;
    const Side& side = sideOf(turn.voice);
    const milliseconds quiet = notBelowZero(clock_ - side.lastChange);
    TurnReading reading{TurnVerdict::asked, turn.boundary, turn.voice,     turn.start, turn.end, at,
                        wordsIn(turn.text), quiet,         pending_.size()};
    if (turn.key) {
        for (std::size_t i = 0; i < replies_.size(); ++i) {
            AsrTurn& earlier = replies_[i];
            if (earlier.voice != turn.voice || !sameKey(earlier, turn)) continue;
            const milliseconds start = earlier.start;
            earlier = turn;
            earlier.start = start;
            if (!nearTurn) farForms_[i] = comparisonForm(earlier.text);
            reading.verdict = TurnVerdict::revised;
            reading.began = start;
            record(reading);
            if (reply_) reply_(earlier, i);
            for (AsrTurn& waiting : pending_)
                if (waiting.voice == turn.voice && sameKey(waiting, turn)) {
                    waiting = turn;
                    break;
                }
            return;
        }
    }
    if (nearTurn && soundsLikeEcho(turn)) {
        reading.verdict = TurnVerdict::echo;
        record(reading);
        return;
    }
    replies_.push_back(turn);
    farForms_.push_back(nearTurn ? std::string() : comparisonForm(turn.text));
    const std::size_t index = replies_.size() - 1;
    if (reply_) reply_(replies_.back(), index);
    if (nearTurn) {
        reading.verdict = TurnVerdict::ourSide;
        record(reading);
        return;
    }
    if (!rules_.asksAModel) {
        reading.verdict = TurnVerdict::noModel;
        record(reading);
        return;
    }
    if (!forced) {
        if (rules_.policy == TurnPolicy::manual) {
            pending_.push_back(std::move(turn));
            pendingIndices_.push_back(index);
            reading.verdict = TurnVerdict::pending;
            reading.pending = pending_.size();
            record(reading);
            return;
        }
        if (!longEnoughToAsk(turn.text, rules_.fewestWords)) {
            reading.verdict = TurnVerdict::tooShort;
            record(reading);
            return;
        }
    }
    pending_.push_back(std::move(turn));
    pendingIndices_.push_back(index);
    if (asking_) {
        reading.verdict = TurnVerdict::pending;
        reading.pending = pending_.size();
        record(reading);
        return;
    }
    record(reading);
    dispatch();
}

bool TurnEngine::soundsLikeEcho(const AsrTurn& nearTurn) const {
    const std::string form = comparisonForm(nearTurn.text);
    if (!atLeastTwoWords(form)) return false;
    for (std::size_t i = replies_.size(); i-- > 0;) {
        const AsrTurn& reply = replies_[i];
        if (reply.voice == Voice::near) continue;
        // Replies are kept in the order settled, so the first far one out of reach ends the walk.
        if (reply.end < nearTurn.end - kEchoReach) return false;
        const std::string& farForm = farForms_[i];
        if (!atLeastTwoWords(farForm)) continue;
        if (farForm == form) return true;
        const std::string& shorter = farForm.size() < form.size() ? farForm : form;
        const std::string& longer = farForm.size() < form.size() ? form : farForm;
        if (3 * shorter.size() >= 2 * longer.size() && longer.find(shorter) != std::string::npos) return true;
    }
    return false;
}

void TurnEngine::dispatch() {
    if (asking_ || pending_.empty() || !ask_) return;
    AskedTurns question;
    switch (rules_.backlog) {
        case Backlog::queue:
            question.turns.push_back(std::move(pending_.front()));
            question.indices.push_back(pendingIndices_.front());
            pending_.erase(pending_.begin());
            pendingIndices_.erase(pendingIndices_.begin());
            break;
        case Backlog::newest:
            question.turns.push_back(std::move(pending_.back()));
            question.indices.push_back(pendingIndices_.back());
            pending_.clear();
            pendingIndices_.clear();
            break;
        default:
            question.turns = std::exchange(pending_, {});
            question.indices = std::exchange(pendingIndices_, {});
            break;
    }
    for (const AsrTurn& turn : question.turns) {
        if (turn.text.empty()) continue;
        if (!question.text.empty()) question.text += "\n\n";
        question.text += turn.text;
    }
    question.context = contextBefore(question.turns.size());
    if (!readings_.empty()) question.reading = readings_.back();
    asking_ = true;
    ask_(question);
}

std::string TurnEngine::contextBefore(std::size_t taken) const {
    const std::size_t count = replies_.size();
    if (taken >= count) return {};
    const std::size_t end = count - taken;
    const std::size_t begin = end > rules_.contextReplies ? end - rules_.contextReplies : 0;
    const bool withSpeakers = std::any_of(replies_.begin() + static_cast<std::ptrdiff_t>(begin),
                                          replies_.begin() + static_cast<std::ptrdiff_t>(end),
                                          [](const AsrTurn& reply) { return reply.voice == Voice::near; });
    std::string context;
    for (std::size_t i = begin; i < end; ++i) {
        const AsrTurn& reply = replies_[i];
        if (reply.text.empty()) continue;
        if (!context.empty()) context += "\n\n";
        if (withSpeakers) {
            context += speakerWord(reply.voice, rules_.language);
            context += ": ";
        }
        context += reply.text;
    }
    return context;
}

void TurnEngine::askNow() {
    releaseWaiting(Voice::far, clock_);
    releaseWaiting(Voice::near, clock_);
    for (const Voice voice : {Voice::near, Voice::far}) {
        Side& side = sideOf(voice);
        if (side.line.empty()) {
            // Turns pending under the manual policy are asked about now.
            if (voice == Voice::far) dispatch();
            continue;
        }
        AsrTurn turn = lineAsTurn(voice, clock_, TurnBoundary::ours);
        side.marks = 0;
        side.expectingCopy = rules_.markOnTheWire;
        close(std::move(turn), clock_, true);
        side.lastChange = clock_;
    }
}

void TurnEngine::answered() {
    asking_ = false;
    dispatch();
}

void TurnEngine::forget() {
    replies_.clear();
    farForms_.clear();
    readings_.clear();
    far_ = Side{};
    near_ = Side{};
}

std::string TurnEngine::lineInHand(Voice voice) const {
    const Side& side = sideOf(voice);
    return turnEngineJoined(side.owed, side.line);
}

milliseconds TurnEngine::lineBeganAt(Voice voice) const {
    const Side& side = sideOf(voice);
    if (!side.owed.empty()) return side.owedSince;
    if (!side.line.empty()) return side.lineBegan;
    return milliseconds{0};
}

bool TurnEngine::watchingForSilence() const {
    return rules_.policy == TurnPolicy::silence ||
           (rules_.policy == TurnPolicy::provider && !rules_.providerMarks);
}

}  // namespace kelvane::core
