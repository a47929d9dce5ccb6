/*
 * Tests how a prompt template and a call's context are planned into requests for a model with a
 * given window. planGeneration renders the whole transcript as one step, or cuts it at line breaks
 * into numbered parts whose answers foldAnswers later merges, or fails with a stated reason.
 * answerRoomFor gives the answer allowance for a rendered prompt. The helpers build contexts and
 * windows of exactly known size, on the estimate's rule that three bytes of transcript make one
 * token and a line break one more.
 */
#include "kelvane/core/ai/generation_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kelvane/core/ai/llm_text.h"

using namespace kelvane::core;

namespace {

PromptTemplate summaryTemplate(std::string body = "Summarise this call.\n{{transcript}}") {
    PromptTemplate prompt;
    prompt.system = "You read telephone calls.";
    prompt.body = std::move(body);
    prompt.languagePolicy = LanguagePolicy::interface;
    return prompt;
}

// The answer limit is 4096 tokens unless a case sets its own.
LlmCapabilities window(std::int32_t contextTokens, std::int32_t outputTokens = 4096) {
    LlmCapabilities capabilities;
    capabilities.contextTokens = contextTokens;
    capabilities.outputTokens = outputTokens;
    return capabilities;
}

// The floor is the least answer allowed for, and reserve is the share of the window held back; the
// default 0.1 holds back 819 of 8192.
FoldBudget budget(std::int32_t floor, double reserve) {
    FoldBudget made;
    made.answerFloor = floor;
    made.reserve = reserve;
    return made;
}

// Estimates the whole rendered prompt, system and user messages together, in English.
int estimateOf(const PromptTemplate& prompt, const PromptContext& context) {
    return estimateTokens(renderPrompt(prompt, context, "en").messages);
}

// A context whose one-line transcript makes the filled prompt's estimate exactly `tokens`.
PromptContext contextEstimatedAt(const PromptTemplate& prompt, int tokens) {
    PromptContext context;
    // bare is the cost of the filled template with no transcript, and the shortfall is made up in
    // transcript bytes.
    const int bare = estimateOf(prompt, context);
    // Three bytes more of the user's text are one token more.
    context.transcript.assign(static_cast<std::size_t>(3 * (tokens - bare)), 'a');
    EXPECT_EQ(estimateOf(prompt, context), tokens);
    return context;
}

// A line weighing `weight` tokens, its line break included.
std::string lineWeighing(int weight, char fill = 'w') {
    // For a weight of 40 this is 117 bytes, or 39 tokens, plus one for the break.
    return std::string(static_cast<std::size_t>(3 * (weight - 1)), fill);
}

// The messages as "role: text", to compare whole prompts.
std::vector<std::string> shown(const std::vector<LlmMessage>& messages) {
    std::vector<std::string> lines;
    for (const LlmMessage& m : messages) lines.push_back(std::string(toString(m.role)) + ": " + m.text);
    return lines;
}

std::string userOf(const RenderedPrompt& prompt) {
    return prompt.messages.empty() ? "<none>" : prompt.messages.back().text;
}

TEST(GenerationPlan, ThePromptThatJustFitsIsOneStepWithTheFloorForItsAnswer) {
    const PromptTemplate prompt = summaryTemplate();
    const LlmCapabilities caps = window(8192, 4096);
    const FoldBudget defaults;
    // 8192 - 1024 - 819 leaves 6349 tokens for a prompt.
    for (const auto& [tokens, allowance] : std::vector<std::pair<int, int>>{{6349, 1024}, {2000, 4096}}) {
        // At 6349 the allowance is 8192 - 819 - 6349 = 1024, exactly the floor; at 2000 the 5373
        // left is capped at the answer limit of 4096.
        const PromptContext context = contextEstimatedAt(prompt, tokens);
        const GenerationPlan plan = planGeneration(prompt, context, caps, "en", defaults);
        ASSERT_TRUE(plan.usable()) << plan.failure;
        ASSERT_EQ(plan.steps.size(), 1u);
        EXPECT_FALSE(plan.folded);
        EXPECT_EQ(plan.steps[0].part, 1);
        EXPECT_EQ(plan.steps[0].of, 1);
        EXPECT_EQ(plan.steps[0].firstLine, 0);
        EXPECT_EQ(plan.steps[0].lastLine, 1);
        // A single step is exactly the ordinary rendering of the template.
        EXPECT_EQ(shown(plan.steps[0].prompt.messages), shown(renderPrompt(prompt, context, "en").messages));
        EXPECT_EQ(answerRoomFor(plan.steps[0].prompt, caps, defaults), allowance) << tokens;
    }
    // One token more no longer fits in one request.
    const GenerationPlan over = planGeneration(prompt, contextEstimatedAt(prompt, 6350), caps, "en", defaults);
    EXPECT_NE(over.steps.size(), 1u);
}

TEST(GenerationPlan, ImpossiblePlansSayWhy) {
    struct Case {
        std::string what;
        PromptTemplate prompt;
        PromptContext context;
        LlmCapabilities caps;
        std::string failure;
    };
    PromptContext nearOnly;
    nearOnly.transcriptNear = std::string(30000, 'n');
    PromptContext someLines;
    someLines.transcript = "one\ntwo\nthree";
    PromptTemplate longSystem = summaryTemplate();
    longSystem.system = std::string(30000, 's');
    // Each case fails for its own reason. Only the first unknown placeholder is named. A window of
    // 1024 loses 1024 to the floor and 102 to the reserve. 30000 bytes of system text come to
    // about 10000 tokens on their own. Text only on the near side leaves no transcript lines to
    // plan.
    const std::vector<Case> cases = {
        {"an unknown placeholder, even with nothing to read", summaryTemplate("{{transcript}} {{weather}} {{mood}}"),
         {}, window(8192), "the prompt uses something that is not a placeholder: weather"},
        {"a window of 1024 leaves nothing after 1024 and 102", summaryTemplate(), someLines, window(1024),
         "the model's window has no room left for a prompt once the answer is allowed for"},
        {"the template alone is longer than the window", longSystem, someLines, window(8192),
         "the prompt is longer than the model's window before any of the conversation is added to it"},
        {"only one side's text, and no lines to cut", summaryTemplate("{{transcript.near}}"), nearOnly, window(8192),
         "there is nothing to read"},
    };
    for (const Case& c : cases) {
        // Every failure leaves no steps and reports neither folded nor usable.
        const GenerationPlan plan = planGeneration(c.prompt, c.context, c.caps, "en", FoldBudget{});
        EXPECT_EQ(plan.failure, c.failure) << c.what;
        EXPECT_TRUE(plan.steps.empty()) << c.what;
        EXPECT_FALSE(plan.folded) << c.what;
        EXPECT_FALSE(plan.usable()) << c.what;
    }
}

TEST(GenerationPlan, TheFloorAndTheReserveAreHeldWithinTheirBounds) {
    const PromptTemplate prompt = summaryTemplate();
    struct Case {
        FoldBudget budget;
        int room;  // the largest prompt planned as one step in a window of 1000
    };
    // A floor of 0 counts as 1; a reserve of -1 as 0 and one of 0.9 as 0.5.
    for (const Case& c : {Case{budget(0, -1), 999}, Case{budget(0, 0.9), 499}, Case{budget(100, 0.1), 800}}) {
        // Worked rooms in a window of 1000: 1000 - 1 - 0 = 999, 1000 - 1 - 500 = 499, and 1000 -
        // 100 - 100 = 800.
        const LlmCapabilities caps = window(1000, 50);
        const GenerationPlan fits = planGeneration(prompt, contextEstimatedAt(prompt, c.room), caps, "en", c.budget);
        EXPECT_EQ(fits.steps.size(), 1u) << c.room;
        const GenerationPlan over = planGeneration(prompt, contextEstimatedAt(prompt, c.room + 1), caps, "en", c.budget);
        EXPECT_NE(over.steps.size(), 1u) << c.room;
    }
    // The same bounds in the allowance: a floor of 0 still allows one token.
    const PromptContext full = contextEstimatedAt(prompt, 990);
    const RenderedPrompt rendered = renderPrompt(prompt, full, "en");
    EXPECT_EQ(answerRoomFor(rendered, window(1000, 50), budget(0, -1)), 10);
    EXPECT_EQ(answerRoomFor(rendered, window(1000, 50), budget(0, 0.9)), 1);
    EXPECT_EQ(answerRoomFor(rendered, window(1000, 50), budget(20, 0.9)), 20);
}

TEST(GenerationPlan, LinesAreCountedAtLineBreaks) {
    const PromptTemplate prompt = summaryTemplate();
    // A closing line break adds no line, an empty line between two others counts, and a lone break
    // is one empty line.
    for (const auto& [text, lines] : std::vector<std::pair<std::string, int>>{
             {"", 0}, {"one", 1}, {"one\ntwo\nthree", 3}, {"one\ntwo\nthree\n", 3}, {"one\n\nthree", 3}, {"\n", 1}}) {
        PromptContext context;
        context.transcript = text;
        const GenerationPlan plan = planGeneration(prompt, context, window(8192), "en", FoldBudget{});
        ASSERT_EQ(plan.steps.size(), 1u) << text;
        EXPECT_EQ(plan.steps[0].firstLine, 0) << text;
        EXPECT_EQ(plan.steps[0].lastLine, lines) << text;
    }
}

// A window whose room for lines is exactly `roomForLines` with no reserve and a floor of 1.
LlmCapabilities windowWithRoomForLines(const PromptTemplate& prompt, const PromptContext& context, int roomForLines) {
    PromptContext bare = context;
    bare.transcript.clear();
    bare.transcriptNear.clear();
    bare.transcriptFar.clear();
    // Clearing all three transcript texts leaves the cost of everything else; the 1 added is the
    // answer floor.
    return window(roomForLines + estimateOf(prompt, bare) + 1);
}

TEST(GenerationPlan, LinesAreGatheredGreedilyIntoParts) {
    // Every placeholder, so a part that lost any other fact of the conversation would show.
    PromptTemplate prompt = summaryTemplate(
        "{{transcript}}\nNear: {{transcript.near}} Far: {{transcript.far}}|{{duration}}|{{direction}}|{{party}}|"
        "{{account}}|{{language}}|{{categories}}|{{tags}}|{{red_flags}}|{{question}}|{{artifact:summary}}|"
        "{{reply}}|{{conversation}}");
    prompt.instructions = {"be-kind"};
    const std::vector<std::string> lines = {lineWeighing(40, 'a'), lineWeighing(40, 'b'), lineWeighing(40, 'c'),
                                            lineWeighing(10, 'd')};
    PromptContext context;
    context.transcript = lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + lines[3];
    context.transcriptNear = "only in the whole";
    context.transcriptFar = "this too";
    context.durationMs = 61000;
    context.direction = "incoming";
    context.party = "Anna";
    context.account = "acc";
    context.language = "de";
    context.reply = "r";
    context.conversation = "c";
    TaxonomyEntry entry;
    entry.code = "x-code";
    entry.title = "X";
    context.categories = {entry};
    context.tags = {entry};
    context.redFlags = {entry};
    // categories, tags and redFlags already hold copies, so changing entry now shapes only the
    // instruction, whose description reaches the system message.
    entry.kind = TaxonomyKind::instruction;
    entry.code = "be-kind";
    entry.description = "Be kind.";
    context.instructions = {entry};
    context.artifacts = {{"summary", "earlier"}};
    context.question = "q?";
    const LlmCapabilities caps = windowWithRoomForLines(prompt, context, 100);

    // Reserve 0 and floor 1 make the room for lines exactly the 100 set above.
    const GenerationPlan plan = planGeneration(prompt, context, caps, "en", budget(1, 0));
    ASSERT_TRUE(plan.usable()) << plan.failure;
    EXPECT_TRUE(plan.folded);
    ASSERT_EQ(plan.steps.size(), 2u);
    const std::vector<std::string> parts = {lines[0] + "\n" + lines[1], lines[2] + "\n" + lines[3]};
    for (std::size_t k = 0; k < 2; ++k) {
        const GenerationStep& step = plan.steps[k];
        EXPECT_EQ(step.part, int(k) + 1);
        EXPECT_EQ(step.of, 2);
        EXPECT_EQ(step.firstLine, int(2 * k) + 1);
        EXPECT_EQ(step.lastLine, int(2 * k) + 2);
        // Each part renders like the whole call with the transcript cut to the part's lines and
        // the near and far sides emptied; every other fact stays.
        PromptContext expected = context;
        expected.transcript = parts[k];
        expected.transcriptNear.clear();
        expected.transcriptFar.clear();
        EXPECT_EQ(shown(step.prompt.messages), shown(renderPrompt(prompt, expected, "en").messages));
        // 61000 ms shows as 1:01, and the emptied near and far leave two spaces after Near:.
        EXPECT_EQ(userOf(step.prompt).substr(0, parts[k].size() + 18), parts[k] + "\nNear:  Far: |1:01");
        EXPECT_NE(step.prompt.messages.front().text.find("Be kind."), std::string::npos);
    }
}

// Lines of every length over a long call: empty ones, runs of short ones several to a 64-byte block, ones
// longer than a block, and a call longer than the stretches it is looked through in (64 KiB), with and
// without a closing line break.
TEST(GenerationPlan, ALongCallIsCutAtTheLineWhereEachPartIsFull) {
    const PromptTemplate prompt = summaryTemplate();
    std::vector<std::string> lines;
    for (std::size_t i = 0; lines.size() < 6000; ++i) {
        // Lengths are chosen by the index's remainders: empty lines, one to three bytes, 150 to
        // 246 bytes, or 20 to 80 bytes.
        std::size_t length = i % 7 == 0    ? 0
                             : i % 5 == 0  ? 1 + i % 3
                             : i % 11 == 0 ? 150 + i % 97
                                           : 20 + i % 61;
        if (i % 400 < 12) length = i % 2;  // a dozen line breaks within a few bytes
        lines.push_back(std::string(length, static_cast<char>('a' + i % 26)));
    }
    lines.back() = "the last";  // an empty one after a closing line break would be no line
    for (const bool closingBreak : {false, true}) {
        SCOPED_TRACE(closingBreak);
        PromptContext context;
        for (std::size_t i = 0; i < lines.size(); ++i) context.transcript += (i == 0 ? "" : "\n") + lines[i];
        if (closingBreak) context.transcript += "\n";
        // More than three 64 KiB stretches, so the cutting must carry across several of them.
        ASSERT_GT(context.transcript.size(), 3u * 64 * 1024);
        const int roomForLines = 500;
        const GenerationPlan plan = planGeneration(
            prompt, context, windowWithRoomForLines(prompt, context, roomForLines), "en", budget(1, 0));
        ASSERT_TRUE(plan.usable()) << plan.failure;

        int nextLine = 1;
        for (const GenerationStep& step : plan.steps) {
            EXPECT_EQ(step.of, static_cast<int>(plan.steps.size()));
            ASSERT_EQ(step.firstLine, nextLine);
            std::string stretch;
            int weight = 0;
            for (int line = step.firstLine; line <= step.lastLine; ++line) {
                stretch += (line == step.firstLine ? "" : "\n") + lines[line - 1];
                // Each line weighs its estimate plus one for its break, the same rule the plan
                // fills parts by.
                weight += estimateTokens(lines[line - 1]) + 1;
            }
            EXPECT_LE(weight, roomForLines);
            // Full: the next line would not have fitted.
            if (step.lastLine < static_cast<int>(lines.size())) {
                EXPECT_GT(weight + estimateTokens(lines[step.lastLine]) + 1, roomForLines) << step.part;
            }
            const std::string user = userOf(step.prompt);
            // The part's lines end the user message, because the body ends in the transcript. Even
            // the last part carries no closing break.
            EXPECT_EQ(user.substr(user.size() - stretch.size()), stretch) << step.part;
            nextLine = step.lastLine + 1;
        }
        // Parts follow one another with no gap or overlap and reach the last line.
        EXPECT_EQ(nextLine, static_cast<int>(lines.size()) + 1);
    }
}

// Small lines weigh 10. Wherever it sits, a line of exactly 100 fills a room of 100 alone in its
// own part, while a line of 101 fails the whole plan.
TEST(GenerationPlan, ALineMayFillARoomOfItsOwnButNotOverflowIt) {
    const PromptTemplate prompt = summaryTemplate();
    const std::string small = lineWeighing(10);
    for (std::size_t at = 0; at < 3; ++at) {
        for (const int weight : {100, 101}) {
            std::vector<std::string> lines = {small, small, small};
            lines[at] = lineWeighing(weight, 'x');
            PromptContext context;
            context.transcript = lines[0] + "\n" + lines[1] + "\n" + lines[2];
            const GenerationPlan plan =
                planGeneration(prompt, context, windowWithRoomForLines(prompt, context, 100), "en", budget(1, 0));
            if (weight == 100) {
                ASSERT_TRUE(plan.usable()) << at << ": " << plan.failure;
                const auto alone = std::find_if(plan.steps.begin(), plan.steps.end(), [&](const GenerationStep& s) {
                    return s.firstLine == int(at) + 1;
                });
                ASSERT_NE(alone, plan.steps.end()) << at;
                EXPECT_EQ(alone->lastLine, int(at) + 1) << at;
            } else {
                EXPECT_EQ(plan.failure, "one turn of the conversation is longer than the model will read at once")
                    << at;
                EXPECT_TRUE(plan.steps.empty());
            }
        }
    }
}

// foldAnswers drops the template's body and writes fixed text, then each part's answer under a
// heading numbered part k of n.
TEST(GenerationPlan, TheFoldingPromptListsThePartsAfterItsFixedText) {
    PromptTemplate prompt = summaryTemplate("{{transcript}} is replaced");
    prompt.shape = AnswerShape::list;
    prompt.kind = ArtifactKind::actionItems;
    PromptContext context;
    context.transcript = "[0 ms] Caller: hello";
    context.party = "Anna";

    // Answers are copied as they are, so a placeholder inside one stays unfilled.
    const RenderedPrompt folded =
        foldAnswers(prompt, {"Call the bank.", "Send the {{transcript}} contract."}, context, "de");
    ASSERT_TRUE(folded.usable());
    const std::string expected =
        "Below are answers about consecutive parts of one telephone call, in order. They are not separate calls. "
        "Produce a single answer of the same kind about the call as a whole, under the same rules the parts were "
        "answered under, including how often a thing may appear in it. Where several parts say the same thing, "
        "that is one entry and not several; where they disagree, follow the later part.\n"
        "\n--- part 1 of 2 ---\nCall the bank.\n"
        "\n--- part 2 of 2 ---\nSend the {{transcript}} contract.\n";
    EXPECT_EQ(userOf(folded), expected);
    // The system text asks for the same shape in the same language as the parts.
    ASSERT_EQ(folded.messages.size(), 2u);
    // The system message is the one the template renders in the same language, so the shape asked
    // for carries over.
    EXPECT_EQ(shown(folded.messages)[0], shown(renderPrompt(prompt, context, "de").messages)[0]);
}

TEST(GenerationPlan, TheAllowanceStaysBetweenTheFloorAndTheAnswerLimit) {
    const PromptTemplate prompt = summaryTemplate();
    for (const int output : {0, 1, 300, 1024, 4096, 9000}) {
        for (const int tokens : {100, 3000, 6349, 7000, 8192, 20000}) {
            const RenderedPrompt rendered = renderPrompt(prompt, contextEstimatedAt(prompt, tokens), "en");
            const int allowance = answerRoomFor(rendered, window(8192, output), FoldBudget{});
            // With no answer limit there is no allowance at all.
            if (output <= 0) {
                EXPECT_EQ(allowance, 0);
                continue;
            }
            EXPECT_LE(allowance, output) << output << " " << tokens;
            EXPECT_GE(allowance, std::min(output, 1024)) << output << " " << tokens;
            // Worked: output 300 with a 7000-token prompt leaves 373, held to 300; output 4096
            // with 20000 tokens leaves less than nothing, lifted to the floor of 1024.
            EXPECT_EQ(allowance, std::clamp(8192 - 819 - tokens, std::min(output, 1024), output));
        }
    }
}

}  // namespace
