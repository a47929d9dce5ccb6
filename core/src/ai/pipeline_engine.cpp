/*
 * Decides which automation rule acts next on a recording. advance copies the settings and action
 * callbacks, checks the monthly spend ceiling and any work already pending, then walks the enabled
 * rules in stored order. Rules that already ran are skipped, unless a stop rule ran. Rules whose
 * conditions fail are passed over. The first rule that holds is noted as run and then acts:
 * transcribe or generate queue work and end the walk, while tag applies and walks on. Run records
 * keep a rule from firing twice on a recording; rerun forgets them.
 */
#include "kelvane/core/ai/pipeline_engine.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <set>
#include <span>
#include <vector>

#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/automation_store.h"
#include "kelvane/core/ai/taxonomy_store.h"
#include "kelvane/core/ai/usage_store.h"
#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/core/speech/transcript_store.h"

namespace kelvane::core {

namespace {

void pipelineEngineLogLine(LogLevel level, std::string_view message, std::initializer_list<LogAttribute> attributes) {
    Logger::instance().log(level, "pipeline", message,
                           std::span<const LogAttribute>(attributes.begin(), attributes.size()));
}

const std::string& ruleName(const Automation& rule) {
    // Logs name a rule by its code, or by its id when it has none.
    return rule.code.empty() ? rule.id : rule.code;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // Rounds toward minus infinity: floorDiv(-1, 400) is -1, where plain division gives 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days from 1970-01-01 to the civil date, proleptic Gregorian, eras of 400 years from 0000-03-01.
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // January and February count as the end of the previous year, so the leap day falls on the
    // last day of the computed year.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = floorDiv(year, 400);
    const std::int64_t yoe = year - era * 400;
    // With March as month 0, (153*m+2)/5 gives the days before month m; m=10 gives 306.
    const std::int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t tokensOf(const UsageTotals& totals) {
    std::int64_t sum = 0;
    // A sum that overflows is clamped to the largest or smallest value, so a ceiling comparison
    // still works.
    if (__builtin_add_overflow(totals.promptTokens, totals.answerTokens, &sum))
        return totals.promptTokens > 0 ? std::numeric_limits<std::int64_t>::max()
                                       : std::numeric_limits<std::int64_t>::min();
    return sum;
}

}  // namespace

std::chrono::system_clock::time_point startOfMonth(std::chrono::system_clock::time_point time) {
    const std::tm parts = utcParts(time);
    const std::int64_t days = daysFromCivil(std::int64_t{parts.tm_year} + 1900, parts.tm_mon + 1, 1);
    // Whole days times 86400 seconds gives midnight UTC on the first of the month.
    return std::chrono::system_clock::time_point(std::chrono::seconds(days * 86400));
}

PipelineEngine::PipelineEngine(IRecordingStore& recordings, ITranscriptStore& transcripts, ITaxonomyStore& taxonomy,
                               IAutomationStore& automations, ITemplateStore& templates, IUsageStore& usage,
                               WallClock clock)
    : recordings_(recordings),
      transcripts_(transcripts),
      taxonomy_(taxonomy),
      automations_(automations),
      templates_(templates),
      usage_(usage),
      clock_(clock ? std::move(clock) : defaultWallClock()) {}

void PipelineEngine::setActions(QueueTranscription transcribe, QueueGeneration generate, UnfinishedWork unfinished) {
    std::lock_guard lock(settingsLock_);
    transcribe_ = std::move(transcribe);
    generate_ = std::move(generate);
    unfinished_ = std::move(unfinished);
}

void PipelineEngine::setSettings(Settings settings) {
    Watcher watcher;
    {
        std::lock_guard lock(settingsLock_);
        settings_ = settings;
        // The watcher is called after the lock is released, so it can call settings() without
        // deadlock.
        watcher = watcher_;
    }
    if (watcher) watcher();
}

PipelineEngine::Settings PipelineEngine::settings() const {
    std::lock_guard lock(settingsLock_);
    return settings_;
}

void PipelineEngine::watch(Watcher watcher) {
    std::lock_guard lock(settingsLock_);
    watcher_ = std::move(watcher);
}

StoreStatus PipelineEngine::rerun(const std::string& recordingId) {
    return automations_.forgetRuns(recordingId);
}

PipelineEngine::Spend PipelineEngine::spend() const {
    StoreStatus ledger = StoreStatus::ok;
    return spendUnder(settings(), ledger);
}

PipelineEngine::Spend PipelineEngine::spendUnder(const Settings& settings, StoreStatus& ledger) const {
    Spend spent;
    UsageTotals totals;
    // ledger hands the read status back, so advance can tell an unreadable ledger from a real
    // overrun.
    ledger = usage_.usageSince(startOfMonth(clock_()), totals);
    // A ceiling of zero or less means no ceiling.
    const bool costCeiling = settings.monthlyCeilingMicros > 0;
    const bool tokenCeiling = settings.monthlyCeilingTokens > 0;
    if (ledger != StoreStatus::ok) {
        // What cannot be read may already be over the ceiling: a set ceiling counts as reached.
        spent.costReached = costCeiling;
        spent.tokensReached = tokenCeiling;
        spent.reached = costCeiling || tokenCeiling;
        return spent;
    }
    spent.totals = totals;
    spent.costReached = costCeiling && totals.costMicros >= settings.monthlyCeilingMicros;
    spent.tokensReached = tokenCeiling && tokensOf(totals) >= settings.monthlyCeilingTokens;
    spent.reached = spent.costReached || spent.tokensReached;
    return spent;
}

std::string PipelineEngine::templateIdFor(const std::string& code) const {
    // Returns the first enabled template with the code. An empty code, an unreadable list or no
    // match all give an empty id, which advance treats as missing.
    if (code.empty()) return {};
    std::vector<PromptTemplate> templates;
    if (templates_.templates(templates) != StoreStatus::ok) return {};
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [&](const PromptTemplate& t) { return t.code == code && t.enabled; });
    return found == templates.end() ? std::string() : found->id;
}

StoreStatus PipelineEngine::factsFor(const std::string& recordingId, PipelineFacts& facts) const {
    Recording recording;
    if (const auto status = recordings_.recording(recordingId, recording); status != StoreStatus::ok) return status;
    facts.recordingId = recording.id;
    facts.direction = recording.direction;
    facts.account = recording.account_id;
    facts.source = recording.source;
    facts.category = recording.category_code;
    facts.language = recording.content_language;
    // Truncated to whole seconds: 90500 ms gives 90.
    facts.durationSeconds = recording.duration_ms / 1000;
    facts.number = recording.remote_number;

    std::vector<RecordingTag> tags;
    // Tags or flags that cannot be read are simply left out of the facts.
    if (taxonomy_.tags(recordingId, tags) == StoreStatus::ok)
        for (const auto& tag : tags) facts.tags.push_back(tag.code);
    std::vector<RedFlagHit> flags;
    if (taxonomy_.redFlags(recordingId, flags) == StoreStatus::ok)
        for (const auto& flag : flags)
            if (!flag.dismissed) facts.redFlags.push_back(flag.flagCode);

    // Falls back to the primary transcript's language, the detected one before the requested one.
    if (facts.language.empty()) {
        Transcript transcript;
        if (transcripts_.primaryTranscript(recordingId, transcript) == StoreStatus::ok)
            facts.language =
                transcript.detected_language.empty() ? transcript.requested_language : transcript.detected_language;
    }
    // The epoch means the start was never set: its hour is unknown rather than midnight of 1970.
    facts.hour = recording.started_at == std::chrono::system_clock::time_point{}
                     ? -1
                     : localParts(recording.started_at).tm_hour;
    return StoreStatus::ok;
}

void PipelineEngine::advance(const std::string& recordingId) {
    if (recordingId.empty()) return;
    // Whole walks never overlap, so two calls cannot both find a rule unrun.
    std::lock_guard walk(walk_);
    Settings settings;
    QueueTranscription transcribe;
    QueueGeneration generate;
    UnfinishedWork unfinished;
    {
        // Copied under the lock, so callbacks and store calls run without holding it.
        std::lock_guard lock(settingsLock_);
        settings = settings_;
        transcribe = transcribe_;
        generate = generate_;
        unfinished = unfinished_;
    }
    const LogAttribute recording{"recording", recordingId};

    if (!settings.automatic) {
        pipelineEngineLogLine(LogLevel::debug, "nothing runs by itself; the switch is off", {recording});
        return;
    }
    StoreStatus ledger = StoreStatus::ok;
    const Spend spent = spendUnder(settings, ledger);
    if (spent.reached) {
        if (ledger != StoreStatus::ok) {
            pipelineEngineLogLine(LogLevel::warning, "the month's spending could not be read; nothing was queued",
                    {recording, {"status", toString(ledger)}});
        } else {
            const std::string cost = std::to_string(spent.totals.costMicros);
            pipelineEngineLogLine(LogLevel::info, "the month's ceiling has been reached; nothing was queued",
                    {recording, {"cost_micros", cost}});
        }
        return;
    }
    // The recording's own pending work holds the chain back until that work is done.
    if (unfinished && unfinished(recordingId)) {
        pipelineEngineLogLine(LogLevel::debug, "this conversation already has work of its own; the chain waits", {recording});
        return;
    }

    std::vector<Automation> rules;
    if (automations_.automations(rules) != StoreStatus::ok) {
        pipelineEngineLogLine(LogLevel::warning, "the rules could not be read", {recording});
        return;
    }
    std::vector<AutomationRun> runs;
    if (automations_.runsFor(recordingId, runs) != StoreStatus::ok) {
        pipelineEngineLogLine(LogLevel::warning, "what has already run could not be read", {recording});
        return;
    }
    std::set<std::string> ran;
    for (const auto& run : runs) ran.insert(run.automationId);
    PipelineFacts facts;
    if (factsFor(recordingId, facts) != StoreStatus::ok) {
        pipelineEngineLogLine(LogLevel::warning, "the conversation could not be read; no rule was considered", {recording});
        return;
    }

    for (const Automation& rule : rules) {
        if (!rule.enabled) continue;
        const LogAttribute named{"rule", ruleName(rule)};
        // A noted stop rule ends every later walk for this recording.
        if (ran.count(rule.id) > 0) {
            if (rule.action == Action::stop) {
                pipelineEngineLogLine(LogLevel::debug, "a rule stopped this chain earlier and it stays stopped", {recording, named});
                return;
            }
            continue;
        }
        if (!matches(rule.conditions, facts)) {
            pipelineEngineLogLine(LogLevel::debug, "a rule's conditions do not hold yet; passed over", {recording, named});
            continue;
        }
        if (rule.action == Action::generate) {
            Transcript transcript;
            const StoreStatus read = transcripts_.primaryTranscript(recordingId, transcript);
            // Returning here, rather than passing the rule over, keeps later rules from running
            // before this one.
            if (read != StoreStatus::ok || transcript.status != TranscriptStatus::done) {
                pipelineEngineLogLine(LogLevel::debug, "there is nothing to read yet; the chain waits",
                        {recording, named, {"transcript", toString(read)}});
                return;
            }
            if (transcript.word_count == 0) {
                pipelineEngineLogLine(LogLevel::info, "the transcript is empty; the chain stops here", {recording, named});
                return;
            }
        }
        const AutomationRun run{rule.id, recordingId, clock_(), {}};
        if (rule.action == Action::stop) {
            pipelineEngineLogLine(LogLevel::info, "a rule stopped the chain here", {recording, named});
            // A stop is noted whatever the store answers.
            automations_.noteRun(run);
            return;
        }
        // Noted before it acts, and only the call whose note was taken acts.
        if (automations_.noteRun(run) != StoreStatus::ok) continue;
        pipelineEngineLogLine(LogLevel::info, "a rule fired",
                {recording, named, {"action", toString(rule.action)}, {"prompt", rule.templateCode},
                 {"tag", rule.tagCode}});
        StoreStatus status = StoreStatus::ok;
        if (rule.action == Action::transcribe) {
            // With no transcribe callback set, the rule reports unavailable.
            status = transcribe ? transcribe(recordingId, {}, 0, rule.id) : StoreStatus::unavailable;
        } else if (rule.action == Action::tag) {
            // A tag rule without a tag code reports missing.
            status = rule.tagCode.empty() ? StoreStatus::missing
                                          : taxonomy_.setTag(recordingId, RecordingTag{rule.tagCode, TagSource::llm, {}});
        } else {
            const std::string templateId = templateIdFor(rule.templateCode);
            status = templateId.empty() ? StoreStatus::missing
                     : generate         ? generate(recordingId, templateId, {}, 0, rule.id)
                                        : StoreStatus::unavailable;
        }
        // The run stays noted even when the action fails, so it does not fire again by itself;
        // rerun clears the notes.
        if (status != StoreStatus::ok)
            pipelineEngineLogLine(LogLevel::warning, "a rule fired and nothing happened", {named, recording, {"status", toString(status)}});
        // Queued work ends the walk; the next walk waits for that work through the unfinished
        // check.
        if (rule.action != Action::tag) return;
    }
    pipelineEngineLogLine(LogLevel::debug, "every rule has run or been passed over; the chain is done", {recording});
}

}  // namespace kelvane::core
