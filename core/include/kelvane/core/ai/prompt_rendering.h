#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/llm_request.h"
#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/ai/taxonomy.h"

// Filling a template with the facts of one conversation. Transcripts, names, live replies and earlier
// answers come from outside: they are put into the user text once and never searched again, and
// never reach the system text. A language reaches the system text only as a code.
namespace kelvane::core {

struct PromptContext {
    std::string transcript;  // the whole conversation as turns
    std::string transcriptNear;
    std::string transcriptFar;
    std::int64_t durationMs = 0;
    std::string direction;  // "incoming" or "outgoing"
    std::string party;      // the far party's name, else its number
    std::string account;
    std::string language;      // the conversation's language code
    std::string reply;         // live: what the other side has just said
    std::string conversation;  // live: the conversation so far
    std::vector<TaxonomyEntry> categories;
    std::vector<TaxonomyEntry> tags;
    std::vector<TaxonomyEntry> redFlags;
    std::vector<TaxonomyEntry> instructions;       // entries that reword the built-in instructions
    std::map<std::string, std::string> artifacts;  // earlier results by artifact kind text
    std::string question;
};

struct RenderedPrompt {
    std::vector<LlmMessage> messages;              // at most one system message, then the user message
    std::vector<std::string> invalidPlaceholders;  // names that are no placeholder, each once
    std::vector<std::string> emptyPlaceholders;    // placeholders filled with nothing, each once

    bool usable() const { return invalidPlaceholders.empty() && !messages.empty(); }
};

// The conversation's renderings as a prompt is filled with them, borrowed.
struct ConversationText {
    std::string_view transcript;
    std::string_view transcriptNear;
    std::string_view transcriptFar;
};

// The request for `prompt` over `context`; `interfaceLanguage` serves the interface policy. A template
// naming anything that is no placeholder gives no messages, only the names.
RenderedPrompt renderPrompt(const PromptTemplate& prompt, const PromptContext& context,
                            std::string_view interfaceLanguage);
// The same with `conversation` in place of the context's own renderings, which are not looked at: a plan
// fills each part of a long call in without copying it first.
RenderedPrompt renderPrompt(const PromptTemplate& prompt, const PromptContext& context,
                            const ConversationText& conversation, std::string_view interfaceLanguage);

// The bytes the conversation's renderings (transcript, transcript.near, transcript.far) add to the user text
// `renderPrompt` fills from `prompt`: a plan weighs a long call's prompt by it without filling the call in.
std::size_t conversationBytes(const PromptTemplate& prompt, const PromptContext& context);

// The names a body may use, in the order the template editor lists them.
std::span<const std::string_view> knownPlaceholders();

// The language code the answer is to be written in, by the template's policy, else the conversation's;
// empty when none is known. Text that is no language code counts as none.
std::string answerLanguage(const PromptTemplate& prompt, const PromptContext& context,
                           std::string_view interfaceLanguage);

// The English name of one of 36 language codes, else the code itself.
std::string languageName(std::string_view code);

// The built-in instruction for answering in `shape`; empty for moments.
std::string_view shapeInstruction(AnswerShape shape);
// The code of the instruction entry that rewords it: "shape-plain", "shape-list", … "shape-json";
// "shape-plain" for moments and any value beyond them.
std::string_view instructionCode(AnswerShape shape);

// One line per entry that is not retired: the code, " — " and the title, ": " and the description.
std::string renderDictionary(const std::vector<TaxonomyEntry>& entries);

}  // namespace kelvane::core
