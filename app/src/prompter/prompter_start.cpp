// Starting a live prompter session: the choice of prompt, recogniser and model on the storage thread, then
// the opening on the engine thread.
#include <algorithm>
#include <utility>

#include "kelvane/app/prompter/prompter_rules.h"
#include "kelvane/app/prompter/prompter_sessions.h"
#include "kelvane/app/prompter/prompter_view_model.h"
#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/pipeline_engine.h"
#include "kelvane/core/ai/provider_knobs.h"
#include "kelvane/core/ai/provider_store.h"
#include "kelvane/core/ai/usage.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/core/speech/recogniser_catalogue.h"
#include "kelvane/http/streaming/streaming_recognisers.h"
#include "kelvane/plugins/capture/capture_control.h"
#include "kelvane/plugins/storage/storage_access.h"
#include "prompter_state.h"

namespace kelvane::ui {
namespace {

using plugins::realtime::Session;

// The knob's text is turned into a number by prompterKnob, so non-numeric text gives the fallback
// and anything below 1 gives 0.
std::int64_t knob(const core::ProviderConfig& provider, std::string_view name, std::int64_t fallback) {
    const auto knobs = core::knobsFor(core::ProviderKind::asr, provider.type);
    return prompterKnob(core::knobValue(provider.params, knobs, name), fallback);
}

std::string recogniserAddress(const core::ProviderConfig& provider) {
    // The address is chosen in this order: an explicit realtime endpoint, then a built-in live
    // address for the type, then the ordinary endpoint, but only for types that run on this
    // machine. Otherwise it is empty.
    if (!provider.realtimeEndpoint.empty()) return provider.realtimeEndpoint;
    if (const auto live = core::liveAddressFor(provider.type); !live.empty()) return std::string(live);
    if (core::runsOnThisMachine(provider.type)) return provider.endpoint;
    return {};
}

std::optional<std::int64_t> plus(std::optional<std::int64_t> sum, std::int64_t more) {
    // An unknown sum stays unknown, and negative additions count as 0. For example, 500 plus -20
    // stays 500, while 500 plus 30 gives 530.
    if (!sum) return sum;
    return *sum + std::max<std::int64_t>(more, 0);
}

}  // namespace

// ---- first half: choosing (storage thread) ----------------------------------------------------------------

void PrompterSessions::startOnStore(const QString& templateId) {
    auto& storage = parts_.storage;
    const std::string id = templateId.toStdString();
    std::vector<core::PromptTemplate> prompts;
    // A failed template read leaves the list empty, which ends in the refusal below.
    if (auto* store = storage.templates()) (void)store->templates(prompts);
    const auto prompt = std::find_if(prompts.begin(), prompts.end(), [&](const auto& p) { return p.id == id; });
    if (prompt == prompts.end()) {
        refuse("there is no prompt with the chosen name");
        return;
    }

    std::vector<core::ProviderConfig> recognisers;
    std::vector<core::ProviderConfig> models;
    if (auto* store = storage.providers()) {
        (void)store->providers(core::ProviderKind::asr, recognisers);
        (void)store->providers(core::ProviderKind::llm, models);
    }
    // Only enabled recognisers whose type can stream are eligible.
    const auto chosen = core::recogniserForPrompter(recognisers, prompt->asrProviderId, [](const core::ProviderConfig& p) {
        return p.enabled && http::canStream(p.type);
    });
    if (chosen.provider == nullptr) {
        const std::string why =
            chosen.choice == core::RecogniserChoice::unavailable ? "recogniser-unavailable" : "no-recogniser";
        const core::LogAttribute attributes[] = {{"why", why}, {"prompt", prompt->id}};
        turnAway(why, attributes);
        return;
    }

    Choice choice;
    choice.prompt = *prompt;
    choice.recogniser = *chosen.provider;
    // There may be no model, in which case the session gets no asker.
    choice.model = prompterModelFor(models, prompt->providerId);

    RealtimeSettings realtime;
    {
        std::lock_guard held(settingsLock_);
        // Copied under the lock, then used unlocked.
        realtime = realtime_;
    }
    choice.spend.recogniserCeilingMicros = realtime.monthlyRecogniserMicros;
    choice.spend.modelCeilingMicros = realtime.monthlyModelMicros;
    choice.spend.recogniserMicrosPerMinute = choice.recogniser.realtimePriceMicros;
    choice.currency = realtime.currency;
    // This month's spend counts only against a ceiling; without one nothing is read.
    if (realtime.monthlyRecogniserMicros > 0 || realtime.monthlyModelMicros > 0) {
        // The ended-session tallies are snapshotted before the log is read. openOnEngine later
        // adds what ended since then. For example: log 4000, snapshot 1000 and ended 1500 at
        // opening give 4500.
        choice.loggedRecogniser = loggedRecogniser_.load();
        choice.loggedModel = loggedModel_.load();
        core::RealtimeMonthSpend month;
        auto* log = storage.realtimeSessions();
        if (log != nullptr &&
            log->realtimeSpendSince(core::startOfMonth(std::chrono::system_clock::now()), month) ==
                core::StoreStatus::ok) {
            choice.recogniserEarlier = month.recogniserMicros;
            choice.modelEarlier = month.modelMicros;
        } else {
            // Unknown spend fails closed: the purse counts the ceiling as reached.
            choice.recogniserEarlier.reset();
            choice.modelEarlier.reset();
        }
    } else {
        // With no ceiling, the earlier spend is a known 0 rather than unknown.
        choice.recogniserEarlier = 0;
        choice.modelEarlier = 0;
    }
    // The choice moves into the engine post, and the second half runs there.
    parts_.engine.post([this, choice = std::move(choice)] { openOnEngine(choice); });
}

// ---- the model-asking function ----------------------------------------------------------------------------

Session::Ask PrompterSessions::askerFor(const core::ProviderConfig& model) {
    std::shared_ptr<core::ILlmProvider> provider = parts_.providers.chatModel ? parts_.providers.chatModel(model) : nullptr;
    // Without a chat model, the Ask stays empty.
    if (!provider) return {};
    core::LlmEndpoint endpoint;
    endpoint.address = model.endpoint;
    endpoint.model = model.model;
    endpoint.region = model.region;
    endpoint.params = model.params;
    if (model.hasSecret && parts_.providers.secret) endpoint.secret = parts_.providers.secret(model.id);
    endpoint.timeoutSeconds = 20;
    // Prices are captured so that each answer's cost comes from its own token usage.
    return [provider, endpoint, in = model.inPriceMicros, out = model.outPriceMicros](
               const core::RenderedPrompt& prompt, const core::CancelPredicate& cancelled) {
        const core::LlmAnswer answer = provider->ask(endpoint, prompt.messages, core::LlmOptions{}, cancelled);
        auto& logger = core::Logger::instance();
        // The words of a conversation stay out of every log but the most talkative.
        if (logger.level() >= core::LogLevel::trace) {
            logger.log(core::LogLevel::trace, kPrompterSource, "model → " + answer.request);
            logger.log(core::LogLevel::trace, kPrompterSource, "model ← " + answer.response);
        }
        const bool ok = answer.status == core::LlmStatus::ok;
        // On failure the error text takes the answer's place with ok false, and the cost is still
        // counted.
        return Session::Answered{ok, ok ? answer.text : answer.error, core::costMicros(answer.usage, in, out)};
    };
}

// ---- second half: opening (engine thread) -----------------------------------------------------------------

void PrompterSessions::openOnEngine(const Choice& choice) {
    // What the ended session spent is counted through the ended-sessions tally below.
    (void)endOnEngine();
    auto& engine = *engine_;
    auto& phone = parts_.engine;
    RehearsalState& rehearsal = *parts_.rehearsal;

    const std::vector<core::CallInfo> calls = phone.calls();
    std::vector<std::string> keys;
    for (const auto& call : calls) keys.push_back(call.id);

    plugins::capture::ICaptureControl* capture = parts_.capture ? parts_.capture() : nullptr;
    plugins::capture::ICaptureControl::State captureState;
    if (capture != nullptr) captureState = capture->state();
    // A capture counts only when there are no calls; calls take precedence.
    const bool captured = calls.empty() && capture != nullptr && captureState.recording;
    const bool rehearsing = rehearsal.rehearsing.load();

    // The checks run in this order: a rehearsal must have a ready feed, otherwise a call or
    // capture must exist, and then a call must be active.
    if (rehearsing && !rehearsal.feed.ready()) {
        refuse("there is nothing loaded to rehearse against");
        return;
    }
    if (!rehearsing && calls.empty() && !captured) {
        refuse("there is no conversation to listen to");
        return;
    }
    if (!rehearsing && !captured &&
        std::none_of(calls.begin(), calls.end(), [](const auto& c) { return c.state == core::CallState::active; })) {
        core::Logger::instance().log(core::LogLevel::info, kPrompterSource,
                                     "the prompter is waiting for the call to be answered");
        // With calls but none active, the prompter only marks itself waiting and opens nothing.
        toGui([](PrompterViewModel& view) { view.setWaiting(true); });
        return;
    }

    // Which conversation this is.
    std::string callUuid;
    std::string captureId;
    std::string seanceId;
    if (captured) {
        captureId = captureState.recordingId;
    } else if (!calls.empty()) {
        callUuid = calls.front().uuid;
        seanceId = calls.front().seanceId;
    }

    // Consent: the far side must have been told where the recording's posture tells it.
    if (!rehearsing && !captured) {
        bool told = false;
        bool anyRecording = false;
        auto posture = static_cast<core::ConsentPosture>(consent_.load());
        for (const auto& state : phone.recordingStates()) {
            if (!state.recording) continue;
            // Consent comes from the first recording's posture, which overrides the stored
            // setting. Told becomes true if any call of any recording was announced. With nothing
            // recording, the stored posture stands and told stays false.
            if (!anyRecording) posture = state.consent;
            anyRecording = true;
            for (const auto& call : state.calls) told = told || phone.announced(call);
        }
        const auto refused = core::promptingAllowed(posture, told);
        if (refused != core::PromptingRefused::none) {
            const std::string why(core::toString(refused));
            const core::LogAttribute attributes[] = {
                {"why", why},
                {"posture", core::toString(posture)},
                {"from", anyRecording ? "the recorder's own" : "nothing is recording"},
                {"announced", told ? "yes" : "no"},
            };
            turnAway(why, attributes);
            return;
        }
    }

    // A capture needs no listening key; each call session gets a fresh "realtime:" key.
    engine.listeningKey = captured ? std::string() : "realtime:" + core::makeUuid();
    // State is cleared only when the conversation changes. Restarting on the same call keeps its
    // turns and answers, and numbering continues: after 12 turns, turnBase is 12.
    if (callUuid != engine.callUuid || captureId != engine.captureRecordingId) clearState();
    engine.callUuid = callUuid;
    engine.captureRecordingId = captureId;
    engine.usedTemplate = choice.prompt;
    engine.recogniser = choice.recogniser;
    engine.model = choice.model;
    engine.seanceId = seanceId;
    engine.currency = choice.currency;
    engine.turnBase = engine.turns.size();

    // What to listen to.
    core::RecordingFeed* feed = nullptr;
    if (!rehearsing) {
        // Each failure path below clears listeningKey and, once the phone feed was taken, stops
        // listening on it.
        feed = captured ? capture->listenTo() : phone.listenTo(engine.listeningKey, keys);
        if (feed == nullptr) {
            refuse("there is nothing to listen to on this conversation");
            engine.listeningKey.clear();
            return;
        }
    }

    const auto& provider = choice.recogniser;
    std::unique_ptr<core::IStreamingAsr> recogniser =
        parts_.providers.streaming ? parts_.providers.streaming(provider.type) : nullptr;
    if (!recogniser) {
        refuse("this build cannot open a live session of type " + provider.type);
        if (!engine.listeningKey.empty()) phone.stopListening(engine.listeningKey);
        engine.listeningKey.clear();
        return;
    }
    const core::StreamingCapabilities capabilities = recogniser->capabilities(core::AsrEndpoint{});

    std::string language;
    {
        std::lock_guard held(settingsLock_);
        language = languageCode_;
    }
    Session::Opening opening;
    opening.prompt = choice.prompt;
    opening.endpoint.address = recogniserAddress(provider);
    if (provider.hasSecret && parts_.providers.secret) opening.endpoint.secret = parts_.providers.secret(provider.id);
    opening.endpoint.model = provider.realtimeModel;
    opening.endpoint.region = provider.region;
    opening.endpoint.params = provider.params;
    if (rehearsing) {
        rehearsal.feed.rewind();
        opening.far = rehearsal.feed.farListening();
        opening.near = choice.prompt.realtimeNear ? rehearsal.feed.nearListening() : nullptr;
        // A rehearsal feed is always read at 16000 Hz; live feeds report their own rate.
        opening.ringRate = 16000;
    } else {
        opening.far = feed->farListening();
        opening.near = choice.prompt.realtimeNear ? feed->nearListening() : nullptr;
        opening.ringRate = feed->sampleRate();
    }
    opening.rules.policy = choice.prompt.turnPolicy;
    opening.rules.providerMarks = capabilities.marksTurns;
    opening.rules.markOnTheWire = capabilities.takesTurnEnds;
    opening.rules.asksAModel = core::wantsAModel(choice.prompt);
    // The defaults are 2500 ms idle, 3000 ms join and 50 words.
    opening.rules.idle = std::chrono::milliseconds(knob(provider, "turn_idle_ms", 2500));
    opening.rules.join = std::chrono::milliseconds(knob(provider, "turn_join_ms", 3000));
    opening.rules.longestWords = static_cast<std::uint64_t>(knob(provider, "turn_longest_words", 50));
    opening.rules.language = language;
    opening.interfaceLanguage = language;
    opening.language = provider.language;
    opening.intoLanguage =
        choice.prompt.languagePolicy == core::LanguagePolicy::fixed ? choice.prompt.language : std::string();
    engine.intoLanguage = opening.intoLanguage;
    // The month's ceilings bind: the log's sums, and what sessions ended since they were read.
    opening.spend = choice.spend;
    opening.recogniserSpentThisMonth = choice.recogniserEarlier;
    opening.modelSpentThisMonth = choice.modelEarlier;
    // Spend that ended after startOnStore read the log is added here, and unknown spend stays
    // unknown.
    if (choice.spend.recogniserCeilingMicros > 0 || choice.spend.modelCeilingMicros > 0) {
        opening.recogniserSpentThisMonth =
            plus(choice.recogniserEarlier, endedRecogniser_.load() - choice.loggedRecogniser);
        opening.modelSpentThisMonth = plus(choice.modelEarlier, endedModel_.load() - choice.loggedModel);
    }
    if (captured) {
        opening.offsetMs = captureState.elapsedMs;
    } else {
        // The offset is the capture's elapsed time, or else the first call's recording time, or
        // else 0.
        opening.offsetMs = keys.empty() ? 0 : phone.elapsed(keys.front()).count();
    }

    Session::Ask ask = choice.model ? askerFor(*choice.model) : Session::Ask{};
    engine.startedAt = std::chrono::system_clock::now();
    engine.session = std::make_unique<Session>(std::move(opening), std::move(recogniser), std::move(ask),
                                               listenerFor(engine.turnBase));
    // Rehearsal playback resumes only after the session exists, with the feed rewound above.
    if (rehearsing) phone.resumePlaying(std::string(kRehearsalPlaybackKey));
}

}  // namespace kelvane::ui
