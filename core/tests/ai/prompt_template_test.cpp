/*
 * Checks the prompt-template helpers: the text form of each enum and parsing it back, the
 * catalogue of shipped templates, the predicates that classify a template by its kind and body,
 * and finding a shipped template by code and language. The catalogue is built for a language code,
 * and codes with no document of their own, such as "xx" and "de", get the same English entries.
 * The predicate test makes each template with a local helper that sets only the kind and the body,
 * so the outcomes depend on those two fields alone.
 */
#include "kelvane/core/ai/prompt_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelvane::core;

TEST(PromptTemplates, TextsAreSnakeCaseWithTheirFallbacks) {
    EXPECT_EQ(toString(ArtifactKind::superSummary), "super_summary");
    EXPECT_EQ(toString(ArtifactKind::redFlags), "red_flags");
    EXPECT_EQ(toString(AnswerShape::moments), "moments");
    EXPECT_EQ(toString(LanguagePolicy::asSpoken), "as_spoken");
    EXPECT_EQ(toString(RealtimeMode::knowledge), "knowledge");
    EXPECT_EQ(toString(TurnPolicy::manual), "manual");

    // Values outside each enum still turn into text, each enum with its own fallback word:
    // artifact kind 13 reads "custom", answer shape 9 reads "plain", language policy 3 reads
    // "as_spoken", realtime mode -1 reads "subtitles" and turn policy 3 reads "provider".
    EXPECT_EQ(toString(static_cast<ArtifactKind>(13)), "custom");
    EXPECT_EQ(toString(static_cast<AnswerShape>(9)), "plain");
    EXPECT_EQ(toString(static_cast<LanguagePolicy>(3)), "as_spoken");
    EXPECT_EQ(toString(static_cast<RealtimeMode>(-1)), "subtitles");
    EXPECT_EQ(toString(static_cast<TurnPolicy>(3)), "provider");

    // Artifact kinds 0 to 12 and answer shapes 0 to 8 must each parse back to the same value from
    // their own text.
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(parseArtifactKind(toString(static_cast<ArtifactKind>(i))), static_cast<ArtifactKind>(i));
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(parseAnswerShape(toString(static_cast<AnswerShape>(i))), static_cast<AnswerShape>(i));
    // Parsing compares the text exactly, so a change of case ("Plain") or a hyphen in place of the
    // underscore ("super-summary") gives an empty result.
    EXPECT_FALSE(parseAnswerShape("Plain"));
    EXPECT_FALSE(parseArtifactKind("super-summary"));
    EXPECT_EQ(parseLanguagePolicy("fixed"), LanguagePolicy::fixed);
    EXPECT_EQ(parseRealtimeMode("translate"), RealtimeMode::translate);
    EXPECT_EQ(parseTurnPolicy("silence"), TurnPolicy::silence);
}

TEST(PromptTemplates, ShippedOnesArePositionedInCatalogueOrder) {
    // "xx" is a language code with no document, so the English catalogue is expected: 15 entries
    // whose position equals their index, all built in, enabled, at version 1, with an empty id and
    // the interface language policy.
    const auto templates = shippedTemplates("xx");
    ASSERT_EQ(templates.size(), 15u);
    for (std::size_t i = 0; i < templates.size(); ++i) {
        EXPECT_EQ(templates[i].position, static_cast<int>(i));
        EXPECT_TRUE(templates[i].builtIn);
        EXPECT_TRUE(templates[i].enabled);
        EXPECT_EQ(templates[i].version, 1);
        EXPECT_TRUE(templates[i].id.empty());
        EXPECT_EQ(templates[i].languagePolicy, LanguagePolicy::interface) << templates[i].code;
    }
    EXPECT_EQ(templates[0].code, "summary");
    EXPECT_EQ(templates[1].kind, ArtifactKind::superSummary);
    EXPECT_EQ(templates[8].body, "{{question}}\n\n{{transcript}}");
    EXPECT_EQ(templates[9].shape, AnswerShape::rubric);

    // Entries 11 to 13 are the realtime ones: subtitles has an empty body and is marked near,
    // translate is not near and fills {{language}} and {{reply}}, and entry 13 runs in prompt
    // mode.
    const auto& subtitles = templates[11];
    EXPECT_EQ(subtitles.code, "rt-subtitles");
    EXPECT_TRUE(subtitles.body.empty());
    EXPECT_TRUE(subtitles.realtimeNear);
    const auto& translate = templates[12];
    EXPECT_EQ(translate.realtimeMode, RealtimeMode::translate);
    EXPECT_FALSE(translate.realtimeNear);
    EXPECT_EQ(translate.body, "Translate into {{language}}:\n\n{{reply}}");
    EXPECT_EQ(templates[13].realtimeMode, RealtimeMode::prompt);
}

namespace {

// Every field other than kind and body keeps its default value.
PromptTemplate withBody(ArtifactKind kind, std::string body) {
    PromptTemplate prompt;
    prompt.kind = kind;
    prompt.body = std::move(body);
    return prompt;
}

}  // namespace

TEST(PromptTemplates, PredicatesFollowTheKindAndTheBody) {
    struct Case {
        ArtifactKind kind;
        std::string body;
        bool realtime;
        bool wantsModel;
        RealtimeMode mode;
        bool asks;
    };
    // The columns are kind, body, then the expected isRealtime, wantsAModel, modeFor and
    // asksAQuestion. A realtime template with an empty body needs no model and runs as subtitles,
    // while any non-empty body, even one space, needs a model and switches to prompt mode. A
    // summary needs a model even with an empty body. The question placeholder may have spaces and
    // tabs inside its braces, but the name must be exactly "question", and the placeholder must be
    // closed. An unclosed "{{" before it spoils the match, while a complete placeholder such as
    // {{x}} before it does not.
    const std::vector<Case> cases = {
        {ArtifactKind::realtime, "", true, false, RealtimeMode::subtitles, false},
        {ArtifactKind::realtime, "{{reply}}", true, true, RealtimeMode::prompt, false},
        {ArtifactKind::realtime, " ", true, true, RealtimeMode::prompt, false},
        {ArtifactKind::summary, "", false, true, RealtimeMode::subtitles, false},
        {ArtifactKind::qa, "{{question}}\n\n{{transcript}}", false, true, RealtimeMode::prompt, true},
        {ArtifactKind::qa, "Ask: {{ \tquestion\t }}", false, true, RealtimeMode::prompt, true},
        {ArtifactKind::qa, "{{questions}}", false, true, RealtimeMode::prompt, false},
        {ArtifactKind::qa, "{{Question}}", false, true, RealtimeMode::prompt, false},
        {ArtifactKind::qa, "{{transcript}} {{ question", false, true, RealtimeMode::prompt, false},
        {ArtifactKind::qa, "{{ a {{question}}", false, true, RealtimeMode::prompt, false},
        {ArtifactKind::qa, "{{x}}{{question}}", false, true, RealtimeMode::prompt, true},
        {ArtifactKind::qa, "question", false, true, RealtimeMode::prompt, false},
    };
    for (const Case& c : cases) {
        const PromptTemplate prompt = withBody(c.kind, c.body);
        EXPECT_EQ(isRealtime(prompt), c.realtime) << c.body;
        EXPECT_EQ(wantsAModel(prompt), c.wantsModel) << c.body;
        EXPECT_EQ(modeFor(prompt), c.mode) << c.body;
        EXPECT_EQ(asksAQuestion(prompt), c.asks) << c.body;
    }

    // Every shape from 1 to 9 counts as structured, including 9, which is one past the last shape
    // that round-trips above, so only plain is not structured.
    EXPECT_FALSE(isStructured(AnswerShape::plain));
    for (int shape = 1; shape <= 9; ++shape)
        EXPECT_TRUE(isStructured(static_cast<AnswerShape>(shape))) << shape;
}

TEST(PromptTemplates, ShippedTemplateIsFoundByItsExactCode) {
    // Only English is shipped so far: German, like any language without a document, reads it.
    const auto german = shippedTemplate("qa", "de");
    // The German lookup must give the same entry as the German catalogue: code "qa" at position 8
    // with the same name. Codes are matched exactly, so "QA" and the empty code find nothing.
    ASSERT_TRUE(german);
    EXPECT_EQ(german->code, "qa");
    EXPECT_EQ(german->position, 8);
    EXPECT_EQ(german->name, shippedTemplates("de")[8].name);
    EXPECT_FALSE(shippedTemplate("QA", "de"));
    EXPECT_FALSE(shippedTemplate("", "de"));

    // Lookup by code also finds realtime entries, with the same bodies the catalogue lists.
    const auto translate = shippedTemplate("rt-translate", "xx");
    ASSERT_TRUE(translate);
    EXPECT_EQ(translate->body, "Translate into {{language}}:\n\n{{reply}}");
    EXPECT_EQ(shippedTemplate("qa", "xx")->body, "{{question}}\n\n{{transcript}}");
}
