/*
 * Queues and runs language-model jobs that turn a recording's transcript and a prompt template
 * into a stored artifact. generate checks that processing is armed and resolves the recording,
 * template and provider, using the template's provider or else the default LLM provider. It then
 * posts a job unless the pending check reports one already waiting for the same recording and
 * template. The runner reaches run through the handler that attach installs; run takes one
 * settings snapshot and hands the job to an Attempt, which saves a running artifact, asks the
 * model once per planned step (plus a folding request when the plan is folded), records the spend
 * of each answer and saves the artifact as done or failed. After a done save, applyDigest writes
 * the answer back into the recording or taxonomy, and announce reports each state change to the
 * watcher.
 */
#include "kelvane/core/ai/generation_service.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "generation_log.h"
#include "kelvane/core/ai/exchange_log.h"
#include "kelvane/core/ai/generation_plan.h"
#include "kelvane/core/ai/provider_store.h"
#include "kelvane/core/ai/taxonomy_store.h"
#include "kelvane/core/ai/transcript_turns.h"
#include "kelvane/core/ai/usage.h"
#include "kelvane/core/ai/usage_store.h"
#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/core/speech/transcript_store.h"

namespace kelvane::core {

namespace {

// Fixed error texts: kNotWritten covers both the first running save and the final done save, and
// kCostNotWritten covers a usage record that failed.
constexpr std::string_view kNotWritten = "the answer could not be written down";
constexpr std::string_view kCostNotWritten = "the cost of an answer could not be written down";
constexpr std::string_view kCancelled = "cancelled";
constexpr std::string_view kNotBroughtTogether = "the parts could not be brought together";
constexpr std::string_view kFoldTooLarge =
    "the parts' answers are longer together than one answer may be: raise the model's answer limit, or ask "
    "the prompt for less";
// Every endpoint built by endpointFor gets this request timeout in seconds.
constexpr std::int64_t kTimeoutSeconds = 120;

// The job's parameters: empty for no question, else {"question":"..."}.
std::string paramsFor(const std::string& question) {
    // With no question, no parameters string is stored at all; questionIn then reads it back as an
    // empty question, since parsing fails.
    if (question.empty()) return {};
    // Compact output; the replace handler substitutes invalid UTF-8 in the question instead of
    // throwing.
    return nlohmann::json{{"question", question}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The question the parameters hold; empty for anything but an object with a string "question".
std::string questionIn(const std::string& params) {
    // Parsing without exceptions turns malformed or empty text into a discarded value, so bad
    // parameters just mean no question.
    const auto document = nlohmann::json::parse(params, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return {};
    const auto member = document.find("question");
    if (member == document.end() || !member->is_string()) return {};
    return member->get<std::string>();
}

// The configuration's way to the model, the template's parameters laid over its own.
LlmEndpoint endpointFor(const ProviderConfig& config, const PromptTemplate& tpl, std::string secret) {
    LlmEndpoint endpoint;
    endpoint.address = config.endpoint;
    endpoint.model = config.model;
    endpoint.region = config.region;
    endpoint.params = config.params;
    endpoint.secret = std::move(secret);
    endpoint.timeoutSeconds = kTimeoutSeconds;
    // Template parameters override the configuration's by name and are appended otherwise; e.g.
    // config {temperature=0.2} with template {temperature=0.7, top_p=0.9} gives {temperature=0.7,
    // top_p=0.9}.
    for (const auto& [name, value] : tpl.params) {
        const auto same = std::find_if(endpoint.params.begin(), endpoint.params.end(),
                                       [&](const auto& pair) { return pair.first == name; });
        if (same != endpoint.params.end())
            same->second = value;
        else
            endpoint.params.emplace_back(name, value);
    }
    return endpoint;
}

// Linear search by code; the returned pointer points into entries and is null when no code
// matches.
const TaxonomyEntry* entryFor(const std::vector<TaxonomyEntry>& entries, const std::string& code) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.code == code; });
    return found == entries.end() ? nullptr : &*found;
}

// Sums in 64 bits, then clamps to the int32 range from zero up; e.g. 2,147,483,000 + 1,000 gives
// 2,147,483,647, and a negative total gives 0.
std::int32_t addTokens(std::int32_t sum, std::int32_t more) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{sum} + more, 0,
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Saturating add: on overflow the result sticks at the int64 maximum when more is positive, and at
// the minimum otherwise.
std::int64_t addMicros(std::int64_t sum, std::int64_t more) {
    std::int64_t total = 0;
    if (__builtin_add_overflow(sum, more, &total))
        return more > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return total;
}

}  // namespace

// One run of one job: the records it read, the artifact it makes and the model it asks.
class GenerationService::Attempt {
public:
    // Holds references to the job and the cancel predicate; run keeps them alive by building the
    // Attempt as a temporary for a single call.
    Attempt(GenerationService& service, const Job& job, const JobRunner::CancelPredicate& cancelled)
        : service_(service), job_(job), cancelled_(cancelled) {}

    JobOutcome run(const Settings& settings);

private:
    // The failed outcome, logged with its text.
    JobOutcome failure(std::string_view error, bool retry) const {
        JobOutcome outcome;
        // Used for failures before any artifact exists: it touches no store, only masks the
        // secret, logs and returns.
        outcome.error = withoutSecret(std::string(error), endpoint_.secret);
        outcome.retry = retry;
        generation_log::line(LogLevel::warning, outcome.error, {{"again", retry ? "yes" : "no"}});
        return outcome;
    }
    // The artifact stored as failed and announced; the outcome carries the same text.
    JobOutcome fail(LlmStatus status, std::string_view error, bool retry);
    // Whether to retry is left to worthRetrying for the given status.
    JobOutcome fail(LlmStatus status, std::string_view error) { return fail(status, error, worthRetrying(status)); }
    // One request with its answer spent and kept; a failed outcome when its cost could not be written down.
    std::optional<JobOutcome> ask(const RenderedPrompt& prompt, int part, int of, LlmAnswer& answer);
    // Adds one answer's tokens and cost to the artifact's totals and writes a usage entry; returns
    // the ledger's status.
    StoreStatus spend(const LlmAnswer& answer);
    // Stores the raw exchange for this part and logs any parameters the provider dropped.
    void keep(const LlmAnswer& answer, int part, int of) const;
    // The answer as untrusted text, and without the secret anywhere a record could take it from.
    void scrub(LlmAnswer& answer) const;
    std::string withoutSecret(std::string text, std::string_view secret) const;
    Artifact artifactFor(const Recording& recording, const Transcript& transcript, const PromptTemplate& tpl,
                         const PromptContext& context, const GenerationPlan& plan,
                         const std::string& interfaceLanguage) const;

    GenerationService& service_;
    const Job& job_;
    const JobRunner::CancelPredicate& cancelled_;
    // Filled by run from the provider store; its prices and currency price every answer.
    ProviderConfig config_;
    std::shared_ptr<ILlmProvider> provider_;
    // Empty until run builds it, so failures logged before that point mask no secret.
    LlmEndpoint endpoint_;
    LlmCapabilities capabilities_;
    // Answer floor and reserve, shared by planGeneration and every answerRoomFor call.
    FoldBudget budget_;
    // Kept across steps; ask recomputes maxTokens for each prompt.
    LlmOptions options_;
    // Running artifact whose token and cost totals grow with each ask.
    Artifact artifact_;
};

JobOutcome GenerationService::Attempt::run(const Settings& settings) {
    GenerationService& s = service_;
    // Checked again at run time because processing can be switched off after a job was queued;
    // retrying would not help.
    if (!s.armed()) return failure("the processing module is off", false);
    const ProviderMaker maker = s.maker_;
    if (!maker) return failure("this build cannot reach a language model", false);

    // Missing or unusable records are final failures: running the job again would find the same
    // state.
    Recording recording;
    if (s.recordings_.recording(job_.recordingId, recording) != StoreStatus::ok)
        return failure("the conversation is no longer there", false);
    Transcript transcript;
    if (s.transcripts_.primaryTranscript(job_.recordingId, transcript) != StoreStatus::ok)
        return failure("the conversation has not been transcribed yet", false);
    if (transcript.segments.empty()) return failure("the transcript is empty", false);
    PromptTemplate tpl;
    if (s.templates_.prompt(job_.templateId, tpl) != StoreStatus::ok)
        return failure("the prompt this was queued with is no longer there", false);
    if (s.providers_.provider(job_.providerId, config_) != StoreStatus::ok)
        return failure("the model this was queued with is no longer configured", false);
    if (!config_.enabled) return failure("the model this was queued with is switched off", false);
    provider_ = maker(config_);
    if (!provider_) return failure("this build does not know that kind of model", false);

    generation_log::line(LogLevel::info, "asking a model",
                         {{"recording", job_.recordingId},
                          {"prompt", tpl.code.empty() ? tpl.name : tpl.code},
                          {"kind", toString(tpl.kind)},
                          {"shape", toString(tpl.shape)},
                          {"model", config_.name.empty() ? config_.id : config_.name}});

    PromptContext context;
    // The only failure before the artifact exists that asks for a retry, since reading stores may
    // succeed later.
    if (s.contextFor(recording, transcript, context) != StoreStatus::ok)
        return failure("what the conversation already holds could not be read", true);
    // The question travels in the job's parameters, as written by paramsFor at queue time.
    context.question = questionIn(job_.params);

    const SecretLookup lookup = s.secretLookup_;
    // Without a lookup the secret is empty, and withoutSecret then leaves text untouched.
    endpoint_ = endpointFor(config_, tpl, lookup ? lookup(config_.id) : std::string());
    capabilities_ = provider_->capabilities(endpoint_);
    budget_.answerFloor = settings.answerFloor;
    // The floor is capped by the model's known output limit, then kept at least 1; e.g. settings
    // 2048 with outputTokens 1024 gives 1024, and settings 0 with an unknown limit gives 1.
    if (capabilities_.outputTokens > 0) budget_.answerFloor = std::min(budget_.answerFloor, capabilities_.outputTokens);
    budget_.answerFloor = std::max(budget_.answerFloor, 1);
    budget_.reserve = 0.1;

    const GenerationPlan plan = planGeneration(tpl, context, capabilities_, settings.interfaceLanguage, budget_);
    // A plan that cannot be used ends the job without a retry or any artifact.
    if (!plan.usable()) return failure(plan.failure, false);

    artifact_ = artifactFor(recording, transcript, tpl, context, plan, settings.interfaceLanguage);
    // The running artifact is saved before any request, so nothing is paid for when that save
    // fails and a retry is safe.
    if (s.artifacts_.save(artifact_) != StoreStatus::ok) return failure(kNotWritten, true);
    s.announce(artifact_);

    // JSON is requested for every shape except plain.
    options_.wantsJson = tpl.shape != AnswerShape::plain;
    std::vector<std::string> answers;
    for (const GenerationStep& step : plan.steps) {
        // Cancellation is checked before each step; the artifact is marked failed and the job may
        // run again.
        if (cancelled_ && cancelled_()) return fail(LlmStatus::cancelled, kCancelled, true);
        LlmAnswer answer;
        // ask returns an outcome only when the cost could not be recorded; model failures come
        // back in answer.status.
        if (auto stopped = ask(step.prompt, step.part, step.of, answer)) return std::move(*stopped);
        if (answer.status != LlmStatus::ok) return fail(answer.status, answer.error);
        answers.push_back(std::move(answer.text));
        // raw keeps only the latest response, and the model name is updated whenever the provider
        // reports one.
        artifact_.raw = std::move(answer.response);
        if (!answer.model.empty()) artifact_.model = answer.model;
    }

    // Unless the plan is folded, only the first step's answer is read.
    std::string text = answers.front();
    if (plan.folded) {
        const RenderedPrompt folding = foldAnswers(tpl, answers, context, settings.interfaceLanguage);
        if (!folding.usable()) return fail(LlmStatus::failed, kNotBroughtTogether);
        // The folding request is numbered one past the steps; e.g. 3 steps make it part 4 of 4.
        const int last = static_cast<int>(plan.steps.size()) + 1;
        LlmAnswer answer;
        if (auto stopped = ask(folding, last, last, answer)) return std::move(*stopped);
        // A folding answer that is too large gets its own message, naming the answer limit and
        // prompt length as causes.
        if (answer.status == LlmStatus::tooLarge) return fail(answer.status, kFoldTooLarge);
        if (answer.status != LlmStatus::ok) return fail(answer.status, answer.error);
        text = std::move(answer.text);
        artifact_.raw = std::move(answer.response);
    }

    const Answer read = readAnswer(tpl.shape, text);
    // A problem reading the answer marks the artifact malformed, and worthRetrying decides whether
    // to try again.
    if (!read.problem.empty()) return fail(LlmStatus::malformed, read.problem);

    artifact_.structured = read.structured;
    artifact_.content = renderAnswer(read, AnswerWords{});
    artifact_.status = ArtifactStatus::done;
    // The artifact carries the tokens and cost summed by spend across every ask.
    artifact_.completedAt = s.clock_();
    if (s.artifacts_.save(artifact_) != StoreStatus::ok) {
        // Tried once more as failed, so no artifact is left running for ever.
        artifact_.status = ArtifactStatus::failed;
        artifact_.error = kNotWritten;
        s.artifacts_.save(artifact_);
        s.announce(artifact_);
        return failure(kNotWritten, true);
    }

    // Read again: a person may have changed the recording while the model was asked, or removed it.
    if (Recording fresh; s.recordings_.recording(recording.id, fresh) == StoreStatus::ok)
        s.applyDigest(artifact_, read, fresh, context);
    s.announce(artifact_);

    // Counts are turned into strings for the log line's fields.
    const std::string chars = std::to_string(artifact_.content.size());
    const std::string tokensIn = std::to_string(artifact_.promptTokens);
    const std::string tokensOut = std::to_string(artifact_.answerTokens);
    const std::string cost = std::to_string(artifact_.costMicros);
    generation_log::line(LogLevel::info, "a model answered",
                         {{"recording", artifact_.recordingId},
                          {"prompt", tpl.code.empty() ? tpl.name : tpl.code},
                          {"kind", toString(artifact_.kind)},
                          {"chars", chars},
                          {"tokens_in", tokensIn},
                          {"tokens_out", tokensOut},
                          {"cost_micros", cost}});
    JobOutcome outcome;
    outcome.done = true;
    // The job's cost is the artifact's saturated total across all requests.
    outcome.costMicros = artifact_.costMicros;
    return outcome;
}

Artifact GenerationService::Attempt::artifactFor(const Recording& recording, const Transcript& transcript,
                                                 const PromptTemplate& tpl, const PromptContext& context,
                                                 const GenerationPlan& plan,
                                                 const std::string& interfaceLanguage) const {
    // Records what the request was made with, so the artifact still describes it if the template
    // or provider changes later.
    Artifact artifact;
    artifact.recordingId = recording.id;
    artifact.transcriptId = transcript.id;
    artifact.templateId = tpl.id;
    artifact.templateCode = tpl.code;
    artifact.templateName = tpl.name;
    artifact.templateVersion = tpl.version;
    artifact.providerId = config_.id;
    artifact.providerType = config_.type;
    artifact.model = config_.model;
    artifact.kind = tpl.kind;
    artifact.shape = tpl.shape;
    artifact.status = ArtifactStatus::running;
    artifact.language = answerLanguage(tpl, context, interfaceLanguage);
    // parts counts the planned steps only; the folding request is not included.
    artifact.parts = static_cast<std::int32_t>(plan.steps.size());
    artifact.requestedAt = service_.clock_();
    artifact.currency = config_.currency;
    artifact.question = context.question;
    return artifact;
}

JobOutcome GenerationService::Attempt::fail(LlmStatus status, std::string_view error, bool retry) {
    artifact_.status = ArtifactStatus::failed;
    artifact_.completedAt = service_.clock_();
    // An empty error falls back to the status name, and the secret is masked before the text is
    // stored.
    artifact_.error = withoutSecret(std::string(error.empty() ? toString(status) : error), endpoint_.secret);
    // The save result is ignored; the failure is announced and returned whether or not it was
    // written.
    service_.artifacts_.save(artifact_);
    service_.announce(artifact_);
    return failure(artifact_.error, retry);
}

std::optional<JobOutcome> GenerationService::Attempt::ask(const RenderedPrompt& prompt, int part, int of,
                                                          LlmAnswer& answer) {
    // The answer room is recomputed for each prompt, since parts and the folding request differ in
    // length.
    options_.maxTokens = answerRoomFor(prompt, capabilities_, budget_);
    answer = provider_->ask(endpoint_, prompt.messages, options_, cancelled_);
    // Scrubbed first, so neither the ledger, the exchange store nor the logs ever see the secret
    // or invalid UTF-8.
    scrub(answer);
    const StoreStatus spent = spend(answer);
    // The exchange is kept even when the usage record failed.
    keep(answer, part, of);
    if (spent == StoreStatus::ok) return std::nullopt;
    // Money the ledger does not know of would slip past the month's ceiling; asking again would pay again.
    generation_log::line(LogLevel::warning, kCostNotWritten,
                         {{"recording", artifact_.recordingId}, {"status", toString(spent)}});
    // Not retried, and the artifact is marked failed.
    return fail(LlmStatus::failed, kCostNotWritten, false);
}

StoreStatus GenerationService::Attempt::spend(const LlmAnswer& answer) {
    // Cost of this one answer at the configured per-token prices; the artifact's totals below
    // saturate instead of wrapping.
    const std::int64_t cost = costMicros(answer.usage, config_.inPriceMicros, config_.outPriceMicros);
    artifact_.promptTokens = addTokens(artifact_.promptTokens, answer.usage.inputTokens);
    artifact_.answerTokens = addTokens(artifact_.answerTokens, answer.usage.outputTokens);
    artifact_.costMicros = addMicros(artifact_.costMicros, cost);

    UsageEntry entry;
    entry.at = service_.clock_();
    entry.providerId = config_.id;
    entry.providerType = config_.type;
    // The model the provider reports is preferred over the configured one.
    entry.model = answer.model.empty() ? config_.model : answer.model;
    entry.kind = JobKind::generate;
    entry.jobId = job_.id;
    entry.recordingId = artifact_.recordingId;
    // The entry holds this answer's own numbers, not the artifact's running totals.
    entry.promptTokens = answer.usage.inputTokens;
    entry.answerTokens = answer.usage.outputTokens;
    entry.costMicros = cost;
    entry.currency = config_.currency;
    return service_.usage_.recordUsage(entry);
}

void GenerationService::Attempt::keep(const LlmAnswer& answer, int part, int of) const {
    // Request and response are stored under the artifact's id, tagged with the part number and
    // part count.
    exchange::keep(artifact_.id, part, of, answer.request, answer.response);
    // Each parameter the provider dropped and retried without is logged with its value.
    for (const auto& [name, value] : answer.learned)
        generation_log::line(LogLevel::info, "the model refused a parameter, so it was sent without it",
                             {{"provider", artifact_.providerId},
                              {"model", artifact_.model},
                              {"name", name},
                              {"value", value}});
}

void GenerationService::Attempt::scrub(LlmAnswer& answer) const {
    const std::string_view secret = endpoint_.secret;
    // Each of the five text fields is made valid UTF-8, then has the secret masked.
    for (std::string* text : {&answer.text, &answer.error, &answer.model, &answer.request, &answer.response})
        *text = withoutSecret(validUtf8(*text), secret);
    for (auto& [name, value] : answer.learned) {
        name = withoutSecret(validUtf8(name), secret);
        value = withoutSecret(validUtf8(value), secret);
    }
}

std::string GenerationService::Attempt::withoutSecret(std::string text, std::string_view secret) const {
    // An empty secret would match at every position, so the text is returned unchanged.
    if (secret.empty()) return text;
    static constexpr std::string_view kMask = "<redacted>";
    // The search resumes after the inserted mask, so a mask is never matched again; e.g. secret
    // "abc" in "xabcabc" gives "x<redacted><redacted>".
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kMask.size()))
        text.replace(at, secret.size(), kMask);
    return text;
}

// Without a clock the default wall clock is used.
GenerationService::GenerationService(IRecordingStore& recordings, ITranscriptStore& transcripts,
                                     ITemplateStore& templates, IArtifactStore& artifacts, IProviderStore& providers,
                                     ITaxonomyStore& taxonomy, IUsageStore& usage, JobRunner& runner, WallClock clock)
    : recordings_(recordings),
      transcripts_(transcripts),
      templates_(templates),
      artifacts_(artifacts),
      providers_(providers),
      taxonomy_(taxonomy),
      usage_(usage),
      runner_(runner),
      clock_(clock ? std::move(clock) : defaultWallClock()) {}

void GenerationService::setSettings(Settings settings) {
    // Settings are guarded by settingsLock_; a run reads them only once, through settings().
    std::lock_guard lock(settingsLock_);
    settings_ = std::move(settings);
}

void GenerationService::setInterfaceLanguage(std::string language) {
    std::lock_guard lock(settingsLock_);
    settings_.interfaceLanguage = std::move(language);
}

GenerationService::Settings GenerationService::settings() const {
    std::lock_guard lock(settingsLock_);
    // Returns a copy, so a running job keeps one snapshot while settings change.
    return settings_;
}

void GenerationService::setPendingCheck(PendingCheck check) {
    // Guarded by queueLock_, the same lock generate holds while checking and posting.
    std::lock_guard lock(queueLock_);
    pendingCheck_ = std::move(check);
}

void GenerationService::attach() {
    // The handler captures this, so the service must outlive the runner's use of it.
    runner_.handle(JobKind::generate,
                   [this](const Job& job, const JobRunner::CancelPredicate& cancelled) { return run(job, cancelled); });
}

void GenerationService::arm(bool on) {
    // exchange returns the previous state, so only a real change is logged.
    if (armed_.exchange(on) == on) return;
    generation_log::line(LogLevel::info,
                         on ? "Processing is on" : "Processing is off; nothing will be queued and nothing claimed will run",
                         {});
}

StoreStatus GenerationService::generate(const std::string& recordingId, const std::string& templateId,
                                        const std::string& providerId, int priority, const std::string& question,
                                        const std::string& automationId) {
    // A disarmed service queues nothing and reports missing.
    if (!armed()) return StoreStatus::missing;
    Recording recording;
    if (const StoreStatus read = recordings_.recording(recordingId, recording); read != StoreStatus::ok) return read;
    PromptTemplate tpl;
    if (const StoreStatus read = templates_.prompt(templateId, tpl); read != StoreStatus::ok) return read;
    // Provider choice order: the argument, then the template's provider, then the default LLM
    // provider.
    std::string provider = providerId.empty() ? tpl.providerId : providerId;
    if (provider.empty()) {
        ProviderConfig config;
        if (const StoreStatus found = providers_.defaultProvider(ProviderKind::llm, config); found != StoreStatus::ok)
            return found;
        provider = config.id;
    }

    Job job;
    job.kind = JobKind::generate;
    job.recordingId = recordingId;
    job.templateId = templateId;
    job.providerId = provider;
    job.priority = priority;
    job.automationId = automationId;
    job.params = paramsFor(question);
    // A double click, or the interface and the pipeline at once, must not pay for the same answer twice.
    std::lock_guard lock(queueLock_);
    // A job already pending for the same recording and template makes this call report busy
    // without posting.
    if (pendingCheck_ && pendingCheck_(recordingId, templateId)) return StoreStatus::busy;
    return runner_.post(job);
}

JobOutcome GenerationService::run(const Job& job, const JobRunner::CancelPredicate& cancelled) {
    // One snapshot serves the whole attempt, including the interface language for planning and
    // folding.
    const Settings taken = settings();
    return Attempt(*this, job, cancelled).run(taken);
}

StoreStatus GenerationService::contextFor(const Recording& recording, const Transcript& transcript,
                                          PromptContext& context) {
    // The whole transcript plus near-voice and far-voice views, so a prompt can use either side
    // alone.
    context.transcript = asTurns(transcript);
    context.transcriptNear = asTurns(transcript, Voice::near);
    context.transcriptFar = asTurns(transcript, Voice::far);
    context.durationMs = recording.duration_ms;
    // Any direction other than incoming counts as outgoing.
    context.direction = recording.direction == CallDirection::incoming ? "incoming" : "outgoing";
    // The remote name is used, or the number when the name is empty.
    context.party = recording.remote_name.empty() ? recording.remote_number : recording.remote_name;
    context.account = recording.account_id;
    context.language =
        transcript.detected_language.empty() ? transcript.requested_language : transcript.detected_language;
    // Taxonomy read statuses are ignored; a failed read leaves that list as it is. The flag is
    // true only for instructions.
    taxonomy_.entries(TaxonomyKind::category, false, context.categories);
    taxonomy_.entries(TaxonomyKind::tag, false, context.tags);
    taxonomy_.entries(TaxonomyKind::redFlag, false, context.redFlags);
    taxonomy_.entries(TaxonomyKind::instruction, true, context.instructions);

    ArtifactQuery query;
    query.recordingId = recording.id;
    std::vector<Artifact> earlier;
    // A failed listing fails the whole context; emplace keeps the first artifact per kind, so
    // later, older ones are skipped.
    if (const StoreStatus listed = artifacts_.artifacts(query, earlier); listed != StoreStatus::ok) return listed;
    // Newest first: the newest finished answer of each kind is the one offered.
    for (Artifact& artifact : earlier)
        if (artifact.status == ArtifactStatus::done && !artifact.content.empty())
            context.artifacts.emplace(std::string(toString(artifact.kind)), std::move(artifact.content));
    return StoreStatus::ok;
}

void GenerationService::applyDigest(const Artifact& artifact, const Answer& answer, Recording& recording,
                                    const PromptContext& context) {
    // Only the kinds listed here change anything; each kind writes back to its own place.
    switch (artifact.kind) {
        case ArtifactKind::superSummary:
            // The summary overwrites the recording's previous one.
            recording.super_summary = artifact.content;
            recordings_.save(recording);
            return;
        case ArtifactKind::categorise: {
            // Codes not in the dictionary are offered as suggestions and never applied.
            suggest(artifact, TaxonomyKind::category, unknownCodes(answer.labels, context.categories));
            const AnswerLabel* best = nullptr;
            // The known label with the highest confidence wins, unset confidence counting as 0;
            // ties keep the earlier label. E.g. A 0.4, B unset, unknown C 0.9 gives A.
            for (const AnswerLabel& label : answer.labels)
                if (entryFor(context.categories, label.code) != nullptr &&
                    (best == nullptr || label.confidence.value_or(0) > best->confidence.value_or(0)))
                    best = &label;
            if (best == nullptr) return;
            recording.category_code = best->code;
            recordings_.save(recording);
            return;
        }
        case ArtifactKind::tags:
            suggest(artifact, TaxonomyKind::tag, unknownCodes(answer.labels, context.tags));
            // Tags this template set earlier are cleared first, so a rerun replaces them rather
            // than adding to them.
            taxonomy_.clearTagsFrom(artifact.recordingId, artifact.templateCode);
            for (const AnswerLabel& label : answer.labels) {
                if (entryFor(context.tags, label.code) == nullptr) continue;
                RecordingTag tag;
                tag.code = label.code;
                tag.source = TagSource::llm;
                tag.artifactId = artifact.id;
                taxonomy_.setTag(artifact.recordingId, tag);
            }
            return;
        case ArtifactKind::redFlags:
            suggest(artifact, TaxonomyKind::redFlag, unknownCodes(answer.flags, context.redFlags));
            // Red flags this template raised earlier are cleared the same way before the new hits
            // are saved.
            taxonomy_.clearRedFlagsFrom(artifact.recordingId, artifact.templateCode);
            for (const AnswerFlag& flag : answer.flags) {
                const TaxonomyEntry* entry = entryFor(context.redFlags, flag.code);
                if (entry == nullptr) continue;
                RedFlagHit hit;
                hit.recordingId = artifact.recordingId;
                hit.artifactId = artifact.id;
                hit.flagCode = flag.code;
                // A model that did not judge leaves medium; the dictionary then knows better.
                hit.severity = flag.severity == Severity::medium && entry->severity ? *entry->severity : flag.severity;
                hit.evidence = flag.evidence;
                hit.atMs = flag.atMs;
                hit.createdAt = clock_();
                taxonomy_.saveRedFlag(hit);
            }
            return;
        case ArtifactKind::score:
            // Without a score in the answer the recording is left unchanged.
            if (!answer.score) return;
            recording.score = *answer.score;
            recordings_.save(recording);
            return;
        default:
            return;
    }
}

void GenerationService::suggest(const Artifact& artifact, TaxonomyKind kind, const std::vector<std::string>& codes) {
    // One suggestion is saved per unknown code, tied to this recording and artifact.
    for (const std::string& code : codes) {
        CodeSuggestion suggestion;
        suggestion.kind = kind;
        suggestion.code = code;
        suggestion.recordingId = artifact.recordingId;
        suggestion.artifactId = artifact.id;
        suggestion.lastAt = clock_();
        artifacts_.suggestCode(suggestion);
    }
}

void GenerationService::announce(const Artifact& artifact) const {
    // The watcher, when set, is called with the artifact; the change is also logged at debug
    // level.
    if (const Watcher watcher = watcher_; watcher) watcher(artifact);
    generation_log::line(LogLevel::debug, "an artefact changed state",
                         {{"recording", artifact.recordingId},
                          {"kind", toString(artifact.kind)},
                          {"status", toString(artifact.status)}});
}

}  // namespace kelvane::core
