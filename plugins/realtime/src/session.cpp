/*
 * Runs one live prompter session on two threads. A reader thread pumps the far ring, and the near
 * ring when one is given, into streaming recogniser sessions on a fixed 50 ms tick. A model thread
 * waits for questions from the turn engine, renders the prompt and asks the model. Recogniser
 * events arrive through the nested Sink and are fed to the engine under lock_, and the engine
 * calls back into heard, settled and markEnd. A purse weighs spending against the monthly
 * ceilings, and either stop or the recogniser ceiling ends both threads, drains the sockets and
 * closes the reply in hand.
 */
#include "kelvane/plugins/realtime/session.h"

#include <algorithm>
#include <utility>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/core/speech/recogniser_catalogue.h"

namespace kelvane::plugins::realtime {
namespace {

using std::chrono::milliseconds;
// One reader tick; listened time grows by exactly this much on each pass, so it counts ticks
// rather than wall-clock time.
constexpr milliseconds kTick{50};
constexpr char kSource[] = "realtime";

void trace(std::string_view message) {
    core::Logger::instance().log(core::LogLevel::trace, kSource, message);
}

const char* yesNo(bool value) {
    return value ? "yes" : "no";
}

bool endedByUs(core::TurnBoundary boundary) {
    return boundary == core::TurnBoundary::silence || boundary == core::TurnBoundary::ours ||
           boundary == core::TurnBoundary::overlong;
}

// Turns a sample count into milliseconds at the wire rate, taking 16000 when the rate is 0; for
// example, 32000 samples at 16000 give 2000 ms.
std::uint64_t millisOf(std::uint64_t samples, std::uint32_t rate) {
    return samples * 1000 / (rate == 0 ? 16000 : rate);
}

}  // namespace

Session::Session(Opening opening, std::unique_ptr<core::IStreamingAsr> recogniser, Ask ask, Listener listener)
    : opening_(std::move(opening)),
      recogniser_(std::move(recogniser)),
      ask_(std::move(ask)),
      listener_(std::move(listener)),
      purse_(opening_.spend) {
    // Hands the purse this month's earlier spending from the opening, for both the recogniser and
    // the model.
    purse_.thisMonth(opening_.recogniserSpentThisMonth, opening_.modelSpentThisMonth);
    // The engine is built before any refusal check, so the report methods still find it on a
    // refused session; its callbacks carry a question to ask, a settled turn and a request to end
    // a turn on a voice.
    engine_ = std::make_unique<core::TurnEngine>(
        opening_.rules, [this](const core::AskedTurns& question) { heard(question); },
        [this](const core::AsrTurn& turn, std::size_t index) { settled(turn, index); },
        [this](core::Voice voice) { markEnd(voice); });

    // A refusal starts no thread and opens no session, so the destructor's stop has nothing to
    // join or drain.
    if (!recogniser_ || opening_.far == nullptr) {
        refused("no recogniser, or nothing to listen to");
        return;
    }
    const auto capabilities = recogniser_->capabilities(opening_.endpoint);
    // An empty result means no wire format fits the ring rate, as with an Opus-only recogniser in
    // the tests.
    const auto wire = core::wireFor(capabilities, opening_.ringRate);
    if (!wire) {
        refused("this recogniser takes no audio this build can produce");
        return;
    }
    core::StreamingOptions options;
    options.language = opening_.language;
    // Translation is requested only when the recogniser reports that it translates; otherwise the
    // target stays empty.
    options.translateTo = capabilities.translates ? opening_.intoLanguage : std::string();
    options.voice = core::Voice::far;
    options.wire = *wire;
    options.words = true;
    options.diarise = capabilities.diarisation;
    options.params = opening_.endpoint.params;
    // Kept for the per-second trace, which converts sample counts to milliseconds at this rate.
    sampleRate_ = wire->sampleRate == 0 ? 16000 : wire->sampleRate;

    sink_ = std::make_unique<Sink>(*this);
    // Sink::finished waits for this many results before it reports the end of the session.
    sideCount_ = opening_.near != nullptr ? 2 : 1;
    // Lets an open recogniser session see that stop has begun.
    const core::CancelPredicate cancelled = [this] { return stopping_.load(); };
    farSession_ = recogniser_->open(opening_.endpoint, options, *sink_, cancelled);
    farReader_ = std::make_unique<core::RealtimeReader>(*opening_.far, opening_.ringRate, *wire,
                                                        capabilities.shortestSend);
    auto& logger = core::Logger::instance();
    if (opening_.near != nullptr) {
        auto nearOptions = options;
        nearOptions.voice = core::Voice::near;
        nearSession_ = recogniser_->open(opening_.endpoint, nearOptions, *sink_, cancelled);
        // If the near session could not open, only the far side will finish; the near reader is
        // still made, but it is never pumped or flushed without a session.
        if (!nearSession_) sideCount_ = 1;
        nearReader_ = std::make_unique<core::RealtimeReader>(*opening_.near, opening_.ringRate, *wire,
                                                             capabilities.shortestSend);
        logger.log(core::LogLevel::info, kSource,
                   "both sides are being recognised, which is two sessions on this recogniser and twice its bill");
    }
    const auto& rules = opening_.rules;
    const std::string silence = std::to_string(rules.silence.count());
    const std::string idle = std::to_string(rules.idle.count());
    const std::string join = std::to_string(rules.join.count());
    const std::string joinWords = std::to_string(rules.joinWords);
    const core::LogAttribute attributes[] = {
        {"assistant", opening_.prompt.name},
        {"turns", core::toString(rules.policy)},
        {"provider_marks", yesNo(rules.providerMarks)},
        {"silence_ms", silence},
        {"idle_ms", idle},
        {"join_ms", join},
        {"join_words", joinWords},
        {"asks_a_model", yesNo(rules.asksAModel)},
        {"sides", nearSession_ ? "near+far" : "far"},
    };
    logger.log(core::LogLevel::info, kSource, "the prompter is listening", attributes);

    // Set before the threads start; conclude, stop and the last Sink::finished clear it.
    active_ = true;
    reader_ = std::thread([this] { read(); });
    modelThread_ = std::thread([this] { askTheModel(); });
}

Session::~Session() {
    stop();
}

// Reports trouble recogniser-refused with an empty detail, then a finished result with status
// unsupported that carries the reason.
bool Session::refused(const std::string& why) {
    if (listener_.trouble) listener_.trouble("recogniser-refused", "");
    if (listener_.finished) {
        core::AsrResult result;
        result.status = core::AsrStatus::unsupported;
        result.error = why;
        listener_.finished(std::move(result));
    }
    return false;
}

// ---- questions -------------------------------------------------------------------------------------------

void Session::heard(const core::AskedTurns& question) {
    // Inside a turn-engine call: the lock is held.
    if (modelStopped_.load()) return;
    // A newer question overwrites one the model thread has not taken yet, so only the latest is
    // asked, while asked_ counts both.
    pending_ = question;
    ++asked_;
    questionReady_.notify_all();
}

// Turns ended by a silence, ours or overlong boundary are reported to that voice's recogniser
// session, but not once stopping has begun. The listener then gets the turn shifted by offsetMs: a
// start of 2000 ms with an offset of 90000 is reported as 92000.
void Session::settled(const core::AsrTurn& turn, std::size_t index) {
    if (endedByUs(turn.boundary) && !stopping_.load()) {
        if (auto* session = sessionOf(turn.voice)) session->turnEnded();
    }
    if (listener_.turn) {
        auto moved = turn;
        moved.start += milliseconds(opening_.offsetMs);
        moved.end += milliseconds(opening_.offsetMs);
        listener_.turn(std::move(moved), index);
    }
}

// This is the engine's request to end a turn on a voice; it is ignored while stopping, when the
// sockets are being drained.
void Session::markEnd(core::Voice voice) {
    if (stopping_.load()) return;
    if (auto* session = sessionOf(voice)) session->turnEnded();
}

// Any voice other than near maps to the far session. The near pointer may be null, and the callers
// check for it.
core::IStreamingAsrSession* Session::sessionOf(core::Voice voice) const {
    return voice == core::Voice::near ? nearSession_.get() : farSession_.get();
}

void Session::askNow() {
    std::lock_guard held(lock_);
    if (engine_) engine_->askNow();
}

std::uint64_t Session::asked() const {
    std::lock_guard held(lock_);
    return asked_;
}

// The compare-exchange lets exactly one caller, from either the reader or the model thread, set
// modelStopped_ and report the trouble; from then on heard drops new questions.
void Session::tellModelCeilingOnce(const std::string& trouble) {
    bool expected = false;
    if (modelStopped_.compare_exchange_strong(expected, true) && listener_.trouble) listener_.trouble(trouble, "");
}

// Entered with lock_ held and returns with it held; the lock is released only around the listener
// call.
bool Session::modelMayBeAsked(std::unique_lock<std::mutex>& held) {
    // The reader looks at the purse once a second; an answer may have crossed the ceiling since, so the
    // verdict is taken again right before paying for another call.
    if (modelStopped_.load()) return false;
    if (purse_.verdict() == core::RealtimeSpend::fine) return true;
    const std::string trouble(purse_.trouble());
    held.unlock();
    tellModelCeilingOnce(trouble);
    held.lock();
    return false;
}

void Session::askTheModel() {
    for (;;) {
        std::unique_lock held(lock_);
        questionReady_.wait(held, [this] { return pending_.has_value() || stopping_.load(); });
        // Woken by stop with nothing pending, the thread leaves; a question still pending when
        // stop comes is handled first.
        if (!pending_) return;
        core::AskedTurns question = std::move(*pending_);
        pending_.reset();
        // With no ask function, a template that asks no model, or a spent budget, the question is
        // dropped and the engine is released at once so it can put the next one.
        const bool asking = ask_ && opening_.rules.asksAModel && modelMayBeAsked(held);
        if (!asking) {
            if (engine_) engine_->answered();
            continue;
        }
        held.unlock();

        core::PromptContext context;
        context.language = opening_.language;
        context.reply = question.text;
        context.conversation = question.context;
        const auto prompt = core::renderPrompt(opening_.prompt, context, opening_.interfaceLanguage);
        // The call runs without lock_, so the reader and the sink keep going; the cancel predicate
        // lets stop cut it short.
        const auto answer = ask_(prompt, [this] { return stopping_.load(); });

        // Records the cost, then releases the engine so it can put its next question.
        held.lock();
        purse_.modelSpent(answer.costMicros);
        if (engine_) engine_->answered();
        held.unlock();

        if (!answer.ok) {
            // A failed call during stop follows from the cancel predicate and is not reported.
            if (!stopping_.load() && listener_.trouble) listener_.trouble("model-refused", answer.content);
        } else if (listener_.answered && !question.indices.empty()) {
            // The answer is placed at the offset plus the start of the first asked turn, or at the
            // bare offset when no turns came with the question; the first and last indices name
            // the replies it covers.
            const auto first = question.turns.empty() ? milliseconds(0) : question.turns.front().start;
            listener_.answered(answer.content, question.indices.front(), question.indices.back(),
                               milliseconds(opening_.offsetMs) + first);
        }
        if (stopping_.load()) return;
    }
}

// ---- the reader --------------------------------------------------------------------------------------------

void Session::read() {
    // Deadlines come from the steady clock, and one tick is added after each sleep.
    const auto start = std::chrono::steady_clock::now();
    auto deadline = start + kTick;
    while (!stopping_.load()) {
        if (farSession_) {
            const auto pumped = farReader_->pump(*farSession_);
            // Here the near side is pumped alongside the far session; the branch below pumps it
            // alone when there is no far session.
            if (nearReader_ && nearSession_) nearReader_->pump(*nearSession_);
            // A loss under one millisecond is neither counted nor reported.
            if (pumped.lostMs >= milliseconds(1)) {
                {
                    std::lock_guard held(lock_);
                    lostMs_ += pumped.lostMs.count();
                }
                if (listener_.gap) listener_.gap(pumped.lostAtMs, pumped.lostMs);
            }
        } else if (nearReader_ && nearSession_) {
            nearReader_->pump(*nearSession_);
        }
        std::int64_t now = 0;
        {
            std::lock_guard held(lock_);
            // listenedMs_ grows by 50 on each pass whatever the real time taken, and the engine
            // and the purse both see this count as now.
            listenedMs_ += kTick.count();
            now = listenedMs_;
            if (engine_) engine_->now(milliseconds(now));
            purse_.listenedFor(milliseconds(now));
        }
        if (farSession_) farReader_->quiet(*farSession_, milliseconds(now));
        if (nearReader_ && nearSession_) nearReader_->quiet(*nearSession_, milliseconds(now));
        // Listened time is a multiple of 50 counted from zero, so this holds on every twentieth
        // tick: at 1000, 2000 and so on.
        if (now % 1000 == 0) {
            traceTheSecond();
            // The recogniser ceiling has already flushed and concluded, so the loop returns
            // without the flush below.
            if (keepWithinTheMonth()) return;
        }
        // A fixed-rate schedule: a late tick does not move the later deadlines.
        std::this_thread::sleep_until(deadline);
        deadline += kTick;
    }
    // Sends on whatever the readers still hold once stop has ended the loop.
    flushTheReaders();
}

void Session::traceTheSecond() {
    auto& logger = core::Logger::instance();
    // Skips building the line unless trace messages are kept.
    if (logger.level() < core::LogLevel::trace) return;
    std::int64_t listened = 0;
    {
        std::lock_guard held(lock_);
        listened = listenedMs_;
    }
    // Counts only: no text heard or asked reaches this line.
    std::string line = "audio sent " + std::to_string(millisOf(farReader_->sentSamples(), sampleRate_)) +
                       " ms + " + std::to_string(millisOf(farReader_->quietSamples(), sampleRate_)) +
                       " ms of silence, against " + std::to_string(listened) + " ms listened, far";
    if (nearReader_) {
        line += "; near " + std::to_string(millisOf(nearReader_->sentSamples(), sampleRate_)) + " ms + " +
                std::to_string(millisOf(nearReader_->quietSamples(), sampleRate_)) + " ms";
    }
    logger.log(core::LogLevel::trace, kSource, line);
}

// Runs once per listened second from the reader. It snapshots the purse under lock_, then calls
// the listeners with the lock released, and returns true only when the recogniser ceiling is
// reached, which tells the reader to leave.
bool Session::keepWithinTheMonth() {
    core::RealtimeSpend verdict;
    core::RealtimeSpent spent;
    std::int64_t perMinute = 0;
    std::string trouble;
    {
        std::lock_guard held(lock_);
        verdict = purse_.verdict();
        spent = purse_.spent();
        perMinute = opening_.spend.recogniserMicrosPerMinute;
        trouble = std::string(purse_.trouble());
    }
    // The last flag is true when the per-minute recogniser price is below one micro.
    if (listener_.spent) listener_.spent(spent.recogniserThisSession, spent.modelThisSession, perMinute < 1);
    // Over the model ceiling only: the model stops being asked, but listening goes on.
    if (verdict == core::RealtimeSpend::modelOnly) {
        tellModelCeilingOnce(trouble);
        return false;
    }
    if (verdict != core::RealtimeSpend::stop) return false;
    if (listener_.trouble) listener_.trouble(trouble, "");
    core::Logger::instance().log(core::LogLevel::info, kSource,
                                 "the recogniser's monthly ceiling is reached; stopping at the end of this reply");
    bool expected = false;
    // The first thread to set stopping_ concludes. If stop got there first, this thread only
    // returns, and stop concludes after joining it.
    if (stopping_.compare_exchange_strong(expected, true)) {
        questionReady_.notify_all();
        flushTheReaders();
        conclude();
    }
    return true;
}

void Session::flushTheReaders() {
    if (farReader_ && farSession_) farReader_->flush(*farSession_);
    if (nearReader_ && nearSession_) nearReader_->flush(*nearSession_);
}

// Drains the near socket on its own thread while the far one drains here, so the two waits
// overlap; the reply still in hand is then put to the engine with askNow.
void Session::conclude() {
    std::thread nearDrain;
    if (nearSession_) {
        nearDrain = std::thread([this] {
            trace("concluding: draining the near socket");
            nearSession_->drain();
        });
    }
    if (farSession_) {
        trace("concluding: draining the far socket");
        farSession_->drain();
    }
    if (nearDrain.joinable()) nearDrain.join();
    trace("concluding: both sockets have finished");
    trace("concluding: closing the reply in hand");
    {
        std::lock_guard held(lock_);
        if (engine_) engine_->askNow();
    }
    active_ = false;
}

void Session::stop() {
    // Serialises stop calls, so a second caller waits until the first has finished.
    std::lock_guard serial(stopLock_);
    // Only the call that sets stopping_ may conclude, so a repeated stop, or one that follows the
    // recogniser ceiling, does not drain again.
    const bool first = !stopping_.exchange(true);
    trace(first ? "stopping: this is the caller that will conclude" : "stopping: already leaving");
    {
        // Taken so the model thread cannot miss the wake between its check and its wait.
        std::lock_guard held(lock_);
    }
    questionReady_.notify_all();
    // The reader leaves its loop on stopping_ and flushes before this join returns.
    if (reader_.joinable()) reader_.join();
    trace("stopping: the reader has finished and flushed what it was holding");
    // Sockets are drained only after the reader has been joined, so no audio is pumped after the
    // drain.
    if (first && (farSession_ || nearSession_)) {
        conclude();
        trace("stopping: the sockets have been told there is no more audio");
    }
    // The model thread is joined last, after the sockets are drained and the reply in hand is
    // closed.
    if (modelThread_.joinable()) modelThread_.join();
    trace("stopping: the model thread has finished");
    active_ = false;
}

void Session::forget() {
    std::lock_guard held(lock_);
    if (engine_) engine_->forget();
}

// ---- reports -----------------------------------------------------------------------------------------------

milliseconds Session::listenedFor() const {
    std::lock_guard held(lock_);
    return milliseconds(listenedMs_);
}

milliseconds Session::lost() const {
    std::lock_guard held(lock_);
    return milliseconds(lostMs_);
}

std::size_t Session::turns() const {
    std::lock_guard held(lock_);
    // Counts the engine's replies, and gives zero when there is no engine.
    return engine_ ? engine_->replies().size() : 0;
}

std::vector<core::AsrTurn> Session::replies() const {
    std::lock_guard held(lock_);
    if (!engine_) return {};
    auto replies = engine_->replies();
    for (auto& turn : replies) {
        // Only replies are shifted by offsetMs; readings keep the engine's own times.
        turn.start += milliseconds(opening_.offsetMs);
        turn.end += milliseconds(opening_.offsetMs);
    }
    return replies;
}

std::vector<core::TurnReading> Session::readings() const {
    std::lock_guard held(lock_);
    return engine_ ? engine_->readings() : std::vector<core::TurnReading>{};
}

core::RealtimeSpent Session::spent() const {
    std::lock_guard held(lock_);
    auto spent = purse_.spent();
    // A cost reported by the recogniser replaces the purse's own figure once it is above zero; the
    // latest report wins, so 1500 followed by 1200 reads 1200.
    if (reportedRecogniserMicros_ > 0) spent.recogniserThisSession = reportedRecogniserMicros_;
    return spent;
}

// ---- what the recogniser tells -----------------------------------------------------------------------------

void Session::Sink::listening() {
    if (session_.listener_.listening) session_.listener_.listening();
}

void Session::Sink::partial(const core::AsrPartial& partial) {
    auto tidied = partial;
    // The engine gets the tidied text, but the listener gets the engine's whole line in hand for
    // that voice and the time it began, falling back to the partial alone when there is no engine.
    tidied.text = core::tidiedLine(partial.text);
    std::string line = tidied.text;
    milliseconds began = partial.start;
    {
        std::lock_guard held(session_.lock_);
        if (session_.engine_) {
            session_.engine_->heard(tidied);
            began = session_.engine_->lineBeganAt(partial.voice);
            line = session_.engine_->lineInHand(partial.voice);
        }
    }
    // The listener is told outside lock_.
    if (session_.listener_.said)
        session_.listener_.said(partial.voice, std::move(line), began + milliseconds(session_.opening_.offsetMs));
}

void Session::Sink::turn(const core::AsrTurn& turn) {
    std::lock_guard held(session_.lock_);
    if (session_.engine_) session_.engine_->heard(turn);
}

void Session::Sink::gap(milliseconds at, milliseconds length) {
    {
        std::lock_guard held(session_.lock_);
        // Gaps reported by the recogniser add to the same lost total as the gaps the reader finds.
        session_.lostMs_ += length.count();
    }
    if (session_.listener_.gap) session_.listener_.gap(at, length);
}

void Session::Sink::spent(std::int64_t costMicros) {
    std::lock_guard held(session_.lock_);
    // Overwrites rather than adds, so each report is taken as the session total.
    session_.reportedRecogniserMicros_ = costMicros;
}

void Session::Sink::finished(const core::AsrResult& result) {
    // fetch_add returns the count before this side, so n is 1 for the first finish and 2 for the
    // second.
    const auto n = session_.finishedSides_.fetch_add(1) + 1;
    // An ok or cancelled result is not trouble; any other status is reported with its error, even
    // while other sides are still running.
    const bool refused = result.status != core::AsrStatus::ok && result.status != core::AsrStatus::cancelled;
    if (refused && session_.listener_.trouble) session_.listener_.trouble("recogniser-refused", result.error);
    // Only the last side to finish reports a result and clears active_. With two sides, an
    // unavailable first result gives only trouble, and the later result is the one reported.
    if (n >= static_cast<std::int32_t>(session_.sideCount_)) {
        if (session_.listener_.finished) session_.listener_.finished(result);
        session_.active_ = false;
    }
}

}  // namespace kelvane::plugins::realtime
