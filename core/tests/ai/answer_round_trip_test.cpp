/*
 * Renders each shipped template that has a structured shape against one fixed call context, pairs
 * it with a canned reply, reads that reply back with readAnswer and renders the result.
 * transcriptOf joins the prompt messages, reply, problem, structured JSON and rendered text into
 * one labelled text. goldenPath and readFile then locate and load the stored copy to compare
 * against. The test also demands a scripted reply for every such template and a total that matches
 * the scripted set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "kelvane/core/ai/answer.h"
#include "kelvane/core/ai/prompt_rendering.h"

// Each shipped template with a structured shape, rendered, answered by a scripted model and read back,
// compared with the texts kept in tests/ai/golden. KELVANE_WRITE_GOLDEN=1 writes them afresh instead.
using namespace kelvane::core;

namespace {

// The path is built under KELVANE_SOURCE_DIR, or under the working directory when that variable is
// unset; for code "qa" it ends in /core/tests/ai/golden/qa.txt.
std::string goldenPath(const std::string& code) {
    const char* root = std::getenv("KELVANE_SOURCE_DIR");
    return std::string(root == nullptr ? "." : root) + "/core/tests/ai/golden/" + code + ".txt";
}

std::string readFile(const std::string& path) {
    // Binary mode keeps line endings byte for byte, so the comparison does not depend on the
    // platform; a file that cannot be opened reads as empty text and the comparison then fails.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every field is fixed so that repeated runs render the same prompt; changing any value here
// changes every golden file at once.
PromptContext fixedContext() {
    PromptContext context;
    context.transcript =
        "[0:00] Them: Hello, this is Maria from Nordlicht Travel.\n"
        "[0:04] Us: Hi Maria. We still have not had the refund for the cancelled trip to Porto.\n"
        "[0:11] Them: I am sorry. I can send it by Friday, and I will email the voucher today.\n"
        "[0:19] Us: If it is not here by Friday I will go to the consumer office.\n"
        "[0:25] Them: Understood. Anything else?\n"
        "[0:27] Us: No, thank you.\n";
    context.transcriptNear = "[0:04] Us: ...";
    context.transcriptFar = "[0:00] Them: ...";
    context.durationMs = 31500;
    context.direction = "outgoing";
    context.party = "Nordlicht Travel";
    context.account = "work";
    context.language = "de";
    context.question = "When will the refund arrive?";
    context.artifacts["summary"] = "A refund for a cancelled trip was promised by Friday.";
    // Starter entries are moved into the list that matches their kind; the switch has no default,
    // so an entry of any other kind would be dropped without notice.
    for (TaxonomyEntry& entry : starterTaxonomy("en")) {
        switch (entry.kind) {
            case TaxonomyKind::category:
                context.categories.push_back(std::move(entry));
                break;
            case TaxonomyKind::tag:
                context.tags.push_back(std::move(entry));
                break;
            case TaxonomyKind::redFlag:
                context.redFlags.push_back(std::move(entry));
                break;
            case TaxonomyKind::instruction:
                context.instructions.push_back(std::move(entry));
                break;
        }
    }
    return context;
}

// What a model might send back for each template: the JSON wrapped in prose and a code fence.
std::string scriptedReply(const std::string& code) {
    static const std::map<std::string, std::string> json = {
        {"action-items",
         R"({"items": [{"text": "Send the refund", "owner": "Maria", "due": "Friday"},
                       {"text": "Email the voucher", "owner": "Maria", "due": "today"}]})"},
        {"topics",
         R"({"items": ["Refund for the Porto trip", {"text": "Voucher", "owner": "", "due": ""}]})"},
        {"entities",
         R"({"people": ["Maria"], "companies": ["Nordlicht Travel"], "places": ["Porto"], "dates": ["Friday"],
             "amounts": [], "references": []})"},
        {"categorise", R"({"labels": [{"code": "support", "confidence": 0.8}]})"},
        {"tags", R"({"labels": [{"code": "complaint", "confidence": 0.9}, "callback"]})"},
        {"red-flags",
         R"({"flags": [{"code": "promise-made", "severity": "medium", "evidence": "I can send it by Friday",
                        "at_ms": 11000},
                       {"code": "churn-risk", "severity": "high", "evidence": "I will go to the consumer office",
                        "at_ms": 19000}]})"},
        {"qa",
         R"({"answer": "By Friday.", "citations": [{"at_ms": 11000, "quote": "I can send it by Friday"}]})"},
        {"sales-quality",
         R"({"overall": 2, "rationale": "This was a support call more than a sale.",
             "criteria": [{"name": "greeting", "verdict": "pass", "note": "She said who she was."},
                          {"name": "discovery", "verdict": "n/a", "note": ""},
                          {"name": "objections", "verdict": "weak", "note": "The threat was only noted."},
                          {"name": "value", "verdict": "n/a", "note": ""},
                          {"name": "next-step", "verdict": "pass", "note": "Refund by Friday."}]})"},
        {"support-quality",
         R"({"overall": 4, "rationale": "The problem was dealt with and a date was given.",
             "criteria": [{"name": "greeting", "verdict": "pass", "note": ""},
                          {"name": "understanding", "verdict": "pass", "note": "She knew the case at once."},
                          {"name": "resolution", "verdict": "pass", "note": "Refund by Friday, voucher today."},
                          {"name": "tone", "verdict": "pass", "note": ""},
                          {"name": "close", "verdict": "weak", "note": "No check that the caller was content."}]})"},
    };
    // An unknown code gives an empty string, which the test asserts against; known codes get prose
    // and a fenced block around the JSON, so readAnswer must dig the JSON out of a chatty reply.
    const auto found = json.find(code);
    return found == json.end() ? std::string()
                               : "Here is the answer you asked for.\n\n```json\n" + found->second +
                                     "\n```\n\nLet me know if you need more.";
}

std::string transcriptOf(const PromptTemplate& prompt) {
    // Messages are written under a role header in rendered order, so any change to prompt wording,
    // role or order shows up as a golden difference.
    const RenderedPrompt rendered = renderPrompt(prompt, fixedContext(), "en");
    std::string text;
    for (const LlmMessage& message : rendered.messages)
        text += "=== " + std::string(toString(message.role)) + "\n" + message.text + "\n";
    const std::string reply = scriptedReply(prompt.code);
    // The template's own shape chooses the reading rules, so changing a template's shape changes
    // how the same reply is read and what is written below.
    const Answer answer = readAnswer(prompt.shape, reply);
    text += "=== reply\n" + reply + "\n";
    text += "=== problem\n" + answer.problem + "\n";
    text += "=== structured\n" + answer.structured + "\n";
    // Default words are passed, so codes, verdicts and severities appear raw rather than titled or
    // translated.
    text += "=== rendered\n" + renderAnswer(answer, {}) + "\n";
    return text;
}

}  // namespace

TEST(AnswerRoundTrip, ShippedTemplatesMatchTheirGoldenTexts) {
    // Only the presence of KELVANE_WRITE_GOLDEN is tested, so any value, even 0 or empty, switches
    // to writing.
    const bool write = std::getenv("KELVANE_WRITE_GOLDEN") != nullptr;
    int compared = 0;
    for (const PromptTemplate& prompt : shippedTemplates("en")) {
        if (!isStructured(prompt.shape)) continue;
        SCOPED_TRACE(prompt.code);
        // Checked before rendering, so a structured template without a scripted reply fails with a
        // clear message rather than as a golden mismatch.
        ASSERT_FALSE(scriptedReply(prompt.code).empty());
        const std::string text = transcriptOf(prompt);
        const std::string path = goldenPath(prompt.code);
        // The temporary stream is closed at the end of this statement, so the read below sees the
        // fresh text and the comparison passes in writing mode.
        if (write) std::ofstream(path, std::ios::binary) << text;
        EXPECT_EQ(text, readFile(path));
        // Both finds agree only when the header is followed directly by a blank line, that is,
        // when the problem is empty; any problem text makes the first find return npos.
        EXPECT_EQ(text.find("=== problem\n\n"), text.find("=== problem")) << "the reply was read";
        ++compared;
    }
    // Nine equals the number of entries in scriptedReply, so adding or removing a structured
    // shipped template without updating the script fails here.
    EXPECT_EQ(compared, 9);
}
