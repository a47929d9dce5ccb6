/*
 * Tests for TemplateHooks: how saving affects a shipped template's mark, the order of reloads
 * after restoring built-ins, which recognisers the template editor is offered and the streaming
 * flag derived from them, how a preview is built from the newest transcript, and liveExcerptOf.
 * The fixture builds ArtifactJobHooks and DictionaryHooks first, because TemplateHooks takes
 * references to both. It also hands TemplateHooks a streaming flag and an availability callback.
 * Each observed signal and the callback append a word to `order`, so a test can compare the exact
 * sequence of reloads.
 */
#include "kelvane/app/processing/template_hooks.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/app/automations/automations_view_model.h"
#include "kelvane/app/dictionaries/taxonomy_view_model.h"
#include "kelvane/app/jobs/jobs_view_model.h"
#include "kelvane/app/processing/artifact_job_hooks.h"
#include "kelvane/app/processing/dictionary_hooks.h"
#include "kelvane/app/prompter/prompter_view_model.h"
#include "kelvane/app/reading/artifacts_view_model.h"
#include "kelvane/app/reading/transcript_view_model.h"
#include "kelvane/app/templates/templates_view_model.h"
#include "kelvane/container/host.h"
#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/speech/speaker_words.h"
#include "kelvane/core/speech/transcript.h"
#include "kelvane/core/speech/transcript_store.h"
#include "processing_support.h"

namespace {

using namespace processing_test;
using kelvane::core::PromptTemplate;
using kelvane::core::StoreStatus;

struct TemplateHooks : ServicesFixture {
    void SetUp() override {
        ServicesFixture::SetUp();
        answers = std::make_unique<kelvane::ui::ArtifactJobHooks>(kelvane::ui::ArtifactJobParts{
            access, *generation, *runner, *pipeline, artifacts, jobs, transcript, model, taxonomy, dashboard,
            LibraryFixture::hooks, {}, context});
        dictionaries = std::make_unique<kelvane::ui::DictionaryHooks>(kelvane::ui::DictionaryParts{
            access, container, taxonomy, automations, templates, LibraryFixture::hooks, context});
        // The callback and the three signal connections below each record one word, which
        // RestoringReloadsTemplatesThenChoicesThenRules compares as a sequence.
        hooks = std::make_unique<kelvane::ui::TemplateHooks>(kelvane::ui::TemplateParts{
            access, templates, prompter, *answers, *dictionaries, *generation, "en", streaming,
            [this] { heard("availability"); }, context});
        QObject::connect(&templates, &kelvane::ui::TemplatesViewModel::rowsChanged, [this] { heard("templates"); });
        QObject::connect(&artifacts, &kelvane::ui::ArtifactsViewModel::choicesChanged, [this] { heard("choices"); });
        QObject::connect(&automations, &kelvane::ui::AutomationsViewModel::promptsChanged, [this] { heard("rules"); });
    }
    void TearDown() override {
        hooks.reset();
        dictionaries.reset();
        answers.reset();
        ServicesFixture::TearDown();
    }
    void heard(const char* what) { order.emplace_back(what); }
    // Uses EXPECT, so a failed read is reported and a default-constructed template comes back.
    PromptTemplate storedTemplate(const std::string& id) {
        PromptTemplate t;
        EXPECT_EQ(host.templates()->prompt(id, t), StoreStatus::ok);
        return t;
    }
    // The ASSERT only leaves this helper on failure; the calling test carries on.
    void keepRecogniser(const std::string& type) {
        kelvane::core::ProviderConfig asr;
        asr.kind = kelvane::core::ProviderKind::asr;
        asr.type = type;
        asr.name = type;
        ASSERT_EQ(host.providers()->save(asr), StoreStatus::ok);
    }

    kelvane::container::Host container{nullptr};
    kelvane::ui::ArtifactsViewModel artifacts;
    kelvane::ui::JobsViewModel jobs;
    kelvane::ui::TranscriptViewModel transcript;
    kelvane::ui::TaxonomyViewModel taxonomy;
    kelvane::ui::AutomationsViewModel automations;
    kelvane::ui::TemplatesViewModel templates;
    kelvane::ui::PrompterViewModel prompter;
    // Starts true. OnlyRecognisersThatStreamAreOffered shows the hooks set it to false when no
    // stored recogniser can stream.
    std::shared_ptr<std::atomic<bool>> streaming = std::make_shared<std::atomic<bool>>(true);
    std::vector<std::string> order;
    std::unique_ptr<kelvane::ui::ArtifactJobHooks> answers;
    std::unique_ptr<kelvane::ui::DictionaryHooks> dictionaries;
    std::unique_ptr<kelvane::ui::TemplateHooks> hooks;
};

TEST_F(TemplateHooks, AShippedTemplateKeepsItsMarkOnlyWhileUnchanged) {
    host.seedShippedPrompts();
    ASSERT_TRUE(settle());
    std::vector<PromptTemplate> all;
    ASSERT_EQ(host.templates()->templates(all), StoreStatus::ok);
    PromptTemplate shipped;
    for (const auto& t : all)
        if (t.builtIn && !t.code.empty() && kelvane::core::shippedTemplate(t.code, "en")) shipped = t;
    ASSERT_FALSE(shipped.id.empty());
    hooks->wire();
    ASSERT_TRUE(settle());

    hooks->saveTemplate(shipped);
    ASSERT_TRUE(settle());
    // Saving a shipped template with no change keeps builtIn set.
    EXPECT_TRUE(storedTemplate(shipped.id).builtIn);

    auto edited = shipped;
    // A single added character is enough to count as changed and clear the mark.
    edited.system += ".";
    hooks->saveTemplate(edited);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(storedTemplate(shipped.id).builtIn);
    EXPECT_EQ(storedTemplate(shipped.id).system, edited.system);
}

TEST_F(TemplateHooks, RestoringReloadsTemplatesThenChoicesThenRules) {
    hooks->wire();
    ASSERT_TRUE(settle());
    order.clear();
    hooks->restoreBuiltIns();
    ASSERT_TRUE(settle());
    // Availability is reported first, then templates, choices and rules reload in that order.
    EXPECT_EQ(order, (std::vector<std::string>{"availability", "templates", "choices", "rules"}));
}

TEST_F(TemplateHooks, OnlyRecognisersThatStreamAreOffered) {
    keepRecogniser("batch-only");  // a type nobody can stream
    QSignalSpy recognisers(&templates, &kelvane::ui::TemplatesViewModel::recognisersChanged);
    hooks->wire();  // the editor asks for its lists once
    ASSERT_TRUE(settle());
    // The editor's list is sent once by wire(); "batch-only" is not offered, so only "Default"
    // remains and the flag drops to false.
    EXPECT_EQ(recognisers.count(), 1);
    EXPECT_FALSE(streaming->load());
    EXPECT_EQ(templates.recognisers().size(), 1);  // only "Default"

    keepRecogniser("vosk");
    hooks->reloadTemplates();
    ASSERT_TRUE(settle());
    EXPECT_EQ(recognisers.count(), 2);
    // Adding "vosk" and reloading sends the list again, with two entries, and sets the flag back
    // to true.
    EXPECT_TRUE(streaming->load());
    EXPECT_EQ(templates.recognisers().size(), 2);
}

TEST_F(TemplateHooks, APreviewIsBuiltFromTheNewestTranscribedConversation) {
    hooks->wire();
    ASSERT_TRUE(settle());
    QSignalSpy previews(&templates, &kelvane::ui::TemplatesViewModel::previewChanged);
    PromptTemplate draft;
    draft.name = "Try";
    draft.system = "Be brief.";
    draft.body = "Party {{party}}: {{transcript}} {{reply}}";

    hooks->previewTemplate(draft);
    ASSERT_TRUE(settle());
    EXPECT_EQ(previews.count(), 1);
    EXPECT_EQ(templates.previewProblem(),
              "Nothing has been transcribed yet, so there is nothing to try this against.");
    EXPECT_TRUE(templates.preview().isEmpty());
    EXPECT_TRUE(templates.previewSource().isEmpty());

    auto r = library_test::recording("r1");
    // Clearing the remote number leaves {{party}} empty, which gives "Party : " in the preview and
    // ", no number." at the end of its source line.
    r.remote_number.clear();
    keep(r);
    kelvane::core::Transcript t;
    t.recording_id = "r1";
    t.status = kelvane::core::TranscriptStatus::done;
    t.is_primary = true;
    t.detected_language = "en";
    kelvane::core::TranscriptSegment near, far;
    near.voice = "near";
    near.text = "Hello there";
    far.ordinal = 1;
    far.voice = "far";
    far.text = "We agree";
    t.segments = {near, far};
    ASSERT_EQ(host.transcripts()->save(t), StoreStatus::ok);

    hooks->previewTemplate(draft);
    ASSERT_TRUE(settle());
    EXPECT_EQ(previews.count(), 2);
    EXPECT_TRUE(templates.previewProblem().isEmpty());
    EXPECT_TRUE(templates.preview().startsWith("SYSTEM\nBe brief."));
    EXPECT_TRUE(templates.preview().contains("\n\nUSER\nParty : "));
    EXPECT_TRUE(templates.preview().contains("We agree"));
    EXPECT_TRUE(templates.preview().endsWith("\n\n"));
    EXPECT_TRUE(templates.previewSource().startsWith("Built from the most recent transcribed conversation: "));
    EXPECT_TRUE(templates.previewSource().endsWith(", no number."));
}

// liveExcerptOf splits a transcript into a held-back reply and the conversation before it.
TEST(LiveExcerpt, TheFarSidesLatestWordsAreHeldBackAsTheReply) {
    const auto segment = [](const char* voice, const char* text) {
        kelvane::core::TranscriptSegment s;
        s.voice = voice;
        s.text = text;
        return s;
    };
    kelvane::core::Transcript t;
    t.detected_language = "en";
    // Traced: the last segment not spoken by near is "seven" (mixed), which becomes the reply. The
    // empty near segment is dropped. Of the seven lines left, only the last six (two to eight) are
    // kept, each labelled with its speaker word.
    t.segments = {segment("near", "one"), segment("far", "two"),  segment("near", ""),
                  segment("far", "three"), segment("near", "four"), segment("near", "five"),
                  segment("far", "six"),   segment("mixed", "seven"), segment("near", "eight")};
    const auto excerpt = kelvane::ui::liveExcerptOf(t);
    EXPECT_EQ(excerpt.reply, "seven");
    const std::string near(kelvane::core::speakerWord(kelvane::core::Voice::near, "en"));
    const std::string far(kelvane::core::speakerWord(kelvane::core::Voice::far, "en"));
    EXPECT_EQ(excerpt.conversation, far + ": two\n\n" + far + ": three\n\n" + near + ": four\n\n" + near + ": five\n\n" + far +
                                        ": six\n\n" + near + ": eight");
    // Fewer than six lines other than the reply: all of them.
    t.segments = {segment("near", "hi")};
    // A transcript with only a near line has no reply, and its one line is the whole conversation.
    EXPECT_EQ(kelvane::ui::liveExcerptOf(t).reply, "");
    EXPECT_EQ(kelvane::ui::liveExcerptOf(t).conversation, near + ": hi");
}

}  // namespace
