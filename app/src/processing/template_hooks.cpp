/*
 * Connects the templates screen and the live prompter to the stored prompt templates and
 * providers. Each action runs as a job on the storage's recording queue through Shared::job, whose
 * capture of shared_from_this keeps Shared alive until the job has run. Results go back to the
 * thread of the context object through the queued toGui. Saving, deleting, restoring and
 * reordering each end in afterChange, which queues fresh reads of the template lists. Preview
 * renders a draft against a stored transcribed recording, and liveExcerptOf builds the
 * conversation and reply that a realtime template is given.
 */
#include "kelvane/app/processing/template_hooks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>

#include <chrono>
#include <cstdint>
#include <deque>

#include "kelvane/app/processing/artifact_job_hooks.h"
#include "kelvane/app/processing/dictionary_hooks.h"
#include "kelvane/app/prompter/prompter_view_model.h"
#include "kelvane/app/templates/templates_view_model.h"
#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/automation_store.h"
#include "kelvane/core/ai/generation_service.h"
#include "kelvane/core/ai/prompt_rendering.h"
#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/ai/provider_store.h"
#include "kelvane/core/ai/taxonomy_store.h"
#include "kelvane/core/ai/transcript_turns.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/speech/recognition.h"
#include "kelvane/core/speech/speaker_words.h"
#include "kelvane/core/speech/transcript.h"
#include "kelvane/core/speech/transcript_store.h"
#include "kelvane/http/streaming/streaming_recognisers.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::ui {

namespace {

// Upper bound on the labelled lines kept in the conversation; the held reply line is not counted
// against it.
constexpr std::size_t kLiveLines = 6;

}  // namespace

// Turns the non-empty segments into lines labelled with the speaker word in the detected language,
// or in the requested one when none was detected. The last far or mixed line becomes the reply, as
// bare text, and the other lines, oldest dropped first, form the conversation. Example: near A,
// far B, near C gives reply B and a conversation of labelled A then labelled C.
LiveExcerpt liveExcerptOf(const core::Transcript& transcript) {
    const std::string& language =
        transcript.detected_language.empty() ? transcript.requested_language : transcript.detected_language;
    struct Line {
        bool far;
        std::string text;
        std::string said;
    };
    std::vector<Line> lines;
    for (const auto& segment : transcript.segments) {
        if (segment.text.empty()) continue;
        // A voice that does not parse counts as mixed, and mixed lines are treated as the far
        // side.
        const auto voice = core::parseVoice(segment.voice);
        const core::Voice side = voice ? voice->first : core::Voice::mixed;
        // The text field carries the label for the conversation; said keeps the bare words for the
        // reply.
        lines.push_back({side == core::Voice::far || side == core::Voice::mixed,
                         std::string(core::speakerWord(side, language)) + ": " + segment.text, segment.text});
    }
    LiveExcerpt excerpt;
    // The far side's latest words are what the prompter answers; what was said after them stays in order.
    std::size_t held = lines.size();
    // Counting down with i-- > 0 stops at index zero without the unsigned index wrapping around.
    for (std::size_t i = lines.size(); i-- > 0;)
        if (lines[i].far) {
            held = i;
            break;
        }
    // held equal to the size means no far or mixed line exists, so the reply stays empty and every
    // line may enter the conversation.
    if (held < lines.size()) excerpt.reply = lines[held].said;
    // Pointers into lines stay valid because lines is not resized after this point.
    std::deque<const std::string*> kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == held) continue;
        kept.push_back(&lines[i].text);
        // Trimming after each push keeps only the last kLiveLines lines; eight lines besides the
        // held one lose the first two.
        if (kept.size() > kLiveLines) kept.pop_front();
    }
    for (const auto* line : kept) {
        // The blank-line separator goes only between lines, so the text has no leading or trailing
        // separator.
        if (!excerpt.conversation.empty()) excerpt.conversation += "\n\n";
        excerpt.conversation += *line;
    }
    return excerpt;
}

struct TemplateHooks::Shared : std::enable_shared_from_this<Shared> {
    // Takes the parts by reference and moves its language, streaming flag and availability
    // callback out of it. When no flag is given, a private one starting at false is made, so
    // streaming is never null.
    explicit Shared(TemplateParts& parts)
        : storage(parts.storage),
          templates(&parts.templates),
          prompter(&parts.prompter),
          artifacts(parts.artifacts),
          dictionaries(parts.dictionaries),
          generation(parts.generation),
          interfaceLanguage(std::move(parts.interfaceLanguage)),
          streaming(parts.streaming ? std::move(parts.streaming) : std::make_shared<std::atomic<bool>>(false)),
          prompterAvailability(std::move(parts.prompterAvailability)),
          context(parts.context) {}

    // Queued even when called on the context's own thread, so the work always runs later from its
    // event loop.
    void toGui(std::function<void()> work) const {
        QMetaObject::invokeMethod(&context, std::move(work), Qt::QueuedConnection);
    }
    // Inside a store job: the lists that show templates, each read in a job of its own behind this one.
    void afterChange() {
        reloadTemplates();
        artifacts.reloadArtifactChoices();
    }
    // The recording store passed to the job is not used; the work reaches the stores through
    // storage instead.
    void job(std::function<void(Shared&)> work) {
        storage.withRecordings(
            [self = shared_from_this(), work = std::move(work)](core::IRecordingStore&) { work(*self); });
    }

    // Reads the templates, the chat model providers and the speech recognisers in a store job, and
    // keeps only the recognisers that can stream. On the GUI thread the prompter is given the
    // templates before they are moved into the templates screen, so the order of the calls below
    // matters.
    void reloadTemplates() {
        job([](Shared& self) {
            std::vector<core::PromptTemplate> prompts;
            std::vector<core::ProviderConfig> models, recognisers, streaming;
            // A store that is absent leaves its list empty, and the screens are then shown empty
            // lists.
            if (auto* store = self.storage.templates()) store->templates(prompts);
            if (auto* store = self.storage.providers()) {
                store->providers(core::ProviderKind::llm, models);
                store->providers(core::ProviderKind::asr, recognisers);
            }
            for (auto& recogniser : recognisers)
                if (http::canStream(recogniser.type)) streaming.push_back(std::move(recogniser));
            self.toGui([self = self.shared_from_this(), prompts = std::move(prompts), models = std::move(models),
                        streaming = std::move(streaming)]() mutable {
                // The flag is set before the availability callback runs, so a callback that reads
                // it sees this reload's value.
                self->streaming->store(!streaming.empty());
                if (self->prompter) self->prompter->showTemplates(prompts);
                if (self->prompterAvailability) self->prompterAvailability();
                // A destroyed templates screen stops only the calls below; the prompter has
                // already been updated.
                if (!self->templates) return;
                self->templates->showModels(std::move(models));
                self->templates->showRecognisers(std::move(streaming));
                self->templates->showTemplates(std::move(prompts));
            });
        });
    }

    // Asks the library for one transcribed recording and renders the draft with that recording's
    // primary transcript, a fixed sample question and the taxonomy entries. The preview shows each
    // message as its role in capitals followed by its text, and source names the recording's start
    // time and party.
    void preview(core::PromptTemplate draft) {
        job([draft = std::move(draft)](Shared& self) {
            QString preview, problem, source;
            core::Recording newest;
            bool found = false;
            if (auto* recordings = self.storage.library()) {
                core::RecordingQuery query;
                query.limit = 1;
                query.transcribed = true;
                std::vector<core::Recording> page;
                if (recordings->recordings(query, page) == core::StoreStatus::ok && !page.empty()) {
                    newest = std::move(page.front());
                    found = true;
                }
            }
            // With no library, a failed query or no transcribed recording, only the problem text
            // is set and the preview and source stay empty.
            if (!found) {
                problem = QCoreApplication::translate(
                    "TemplatesViewModel", "Nothing has been transcribed yet, so there is nothing to try this against.");
            } else {
                core::Transcript primary;
                // The status is not checked; a failed read leaves primary empty and the preview is
                // rendered without transcript turns.
                if (auto* transcripts = self.storage.transcripts())
                    transcripts->primaryTranscript(newest.id, primary);
                core::PromptContext context;
                context.transcript = core::asTurns(primary);
                context.durationMs = newest.duration_ms;
                // The remote number stands in when the recording has no remote name; both empty
                // gives the translated "no number" further down.
                context.party = newest.remote_name.empty() ? newest.remote_number : newest.remote_name;
                context.language = primary.detected_language;
                context.question = "What was agreed?";
                if (auto* taxonomy = self.storage.taxonomy()) {
                    taxonomy->entries(core::TaxonomyKind::category, false, context.categories);
                    taxonomy->entries(core::TaxonomyKind::tag, false, context.tags);
                    taxonomy->entries(core::TaxonomyKind::redFlag, false, context.redFlags);
                    taxonomy->entries(core::TaxonomyKind::instruction, true, context.instructions);
                }
                // Only realtime drafts get the live conversation and reply, built in the same way
                // as during a live session.
                if (draft.kind == core::ArtifactKind::realtime) {
                    auto excerpt = liveExcerptOf(primary);
                    context.conversation = std::move(excerpt.conversation);
                    context.reply = std::move(excerpt.reply);
                }
                // The language comes from the generation service's settings, not from the
                // interfaceLanguage member.
                const auto rendered =
                    core::renderPrompt(draft, context, self.generation.settings().interfaceLanguage);
                std::string text;
                // A role named user becomes "USER", a newline, the message text and a blank line.
                for (const auto& message : rendered.messages) {
                    std::string role(core::toString(message.role));
                    // The cast to unsigned char keeps std::toupper defined for bytes above 127.
                    for (auto& c : role) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                    text += role + "\n" + message.text + "\n\n";
                }
                preview = QString::fromStdString(text);
                const auto started = QDateTime::fromMSecsSinceEpoch(
                    std::chrono::duration_cast<std::chrono::milliseconds>(newest.started_at.time_since_epoch())
                        .count());
                const QString party = context.party.empty()
                                          ? QCoreApplication::translate("TemplatesViewModel", "no number")
                                          : QString::fromStdString(context.party);
                source = QCoreApplication::translate("TemplatesViewModel",
                                                     "Built from the most recent transcribed conversation: %1, %2.")
                             .arg(QLocale().toString(started, QLocale::ShortFormat), party);
            }
            // Captures only the screen's QPointer, so a screen destroyed meanwhile makes the
            // result be dropped.
            self.toGui([model = self.templates, preview, problem, source] {
                if (model) model->showPreview(preview, problem, source);
            });
        });
    }

    plugins::storage::IStorageAccess& storage;
    const QPointer<TemplatesViewModel> templates;
    const QPointer<PrompterViewModel> prompter;
    ArtifactJobHooks& artifacts;
    DictionaryHooks& dictionaries;
    core::GenerationService& generation;
    const std::string interfaceLanguage;
    const std::shared_ptr<std::atomic<bool>> streaming;
    const std::function<void()> prompterAvailability;
    QObject& context;
};

TemplateHooks::TemplateHooks(TemplateParts parts) : shared_(std::make_shared<Shared>(parts)) {}

TemplateHooks::~TemplateHooks() = default;

// Returns without wiring when the templates screen is gone. Each action captures this, so these
// hooks must outlive the screen's use of the actions.
void TemplateHooks::wire() {
    TemplatesViewModel* model = shared_->templates;
    if (model == nullptr) return;
    model->setActions([this](core::PromptTemplate prompt) { saveTemplate(std::move(prompt)); },
                      [this](const QString& id) { deleteTemplate(id); },
                      [this](core::PromptTemplate draft) { previewTemplate(std::move(draft)); },
                      [this] { reloadTemplates(); }, [this] { restoreBuiltIns(); },
                      [this](std::vector<std::pair<std::string, int>> order) { reorderTemplates(std::move(order)); });
}

void TemplateHooks::saveTemplate(core::PromptTemplate prompt) {
    shared_->job([prompt = std::move(prompt)](Shared& self) mutable {
        // A shipped template the person edited stops counting as shipped.
        if (prompt.builtIn && !prompt.code.empty()) {
            // The shipped copy is looked up in the interface language; when none is found the
            // built-in flag is kept.
            const auto shipped = core::shippedTemplate(prompt.code, self.interfaceLanguage);
            if (shipped && (shipped->body != prompt.body || shipped->system != prompt.system))
                prompt.builtIn = false;
        }
        // The save status is not checked; afterChange reloads the lists either way.
        if (auto* store = self.storage.templates()) store->save(prompt);
        self.afterChange();
    });
}

void TemplateHooks::deleteTemplate(const QString& id) {
    // The id is turned into a std::string before queuing, so the QString is not read on the store
    // thread.
    shared_->job([id = id.toStdString()](Shared& self) {
        if (auto* store = self.storage.templates()) store->removeTemplate(id);
        self.afterChange();
    });
}

void TemplateHooks::previewTemplate(core::PromptTemplate draft) {
    shared_->preview(std::move(draft));
}

void TemplateHooks::reloadTemplates() {
    shared_->reloadTemplates();
}

// Restores the shipped templates and automations, then reloads the template lists and the
// dictionary rules.
void TemplateHooks::restoreBuiltIns() {
    shared_->job([](Shared& self) {
        if (auto* store = self.storage.templates()) store->restoreShippedTemplates();
        if (auto* store = self.storage.automations()) store->restoreShippedAutomations();
        self.afterChange();
        self.dictionaries.reloadRules();
    });
}

void TemplateHooks::reorderTemplates(std::vector<std::pair<std::string, int>> order) {
    shared_->job([order = std::move(order)](Shared& self) {
        // Narrows each position from int to std::int32_t for the store.
        std::vector<std::pair<std::string, std::int32_t>> positions(order.begin(), order.end());
        if (auto* store = self.storage.templates()) store->orderTemplates(positions);
        self.afterChange();
    });
}

}  // namespace kelvane::ui
