/*
 * Turns a prompt template and a call's context into chat messages. renderPrompt first picks the
 * answer language. BodyFiller then fills the body in one pass over placeholder_walk, and any
 * unknown placeholder ends rendering with no messages, only the names recorded. Otherwise the
 * system text is built in a fixed order: the template's own text, the language instruction, the
 * shape instruction, then each extra instruction code. Pieces are separated by blank lines, and
 * context entries replace built-in texts. conversationBytes predicts how many bytes the transcript
 * placeholders will add to a body.
 */
#include "kelvane/core/ai/prompt_rendering.h"

#include <algorithm>
#include <array>
#include <optional>

#include "minutes_text.h"
#include "model_text.h"
#include "placeholder_walk.h"

namespace kelvane::core {
namespace {

// The list shown to callers as knownPlaceholders. "artifact:<kind>" is a pattern rather than a
// literal name, because valueOf matches the prefix and then the kind.
constexpr std::array<std::string_view, 15> kPlaceholders = {
    "transcript", "transcript.near", "transcript.far",  "duration",   "direction",
    "party",      "account",         "language",        "categories", "tags",
    "red_flags",  "question",        "artifact:<kind>", "reply",      "conversation"};

constexpr std::string_view kArtifactPrefix = "artifact:";
constexpr std::string_view kLanguageMark = "{language}";
// Longer texts are treated as no language at all.
constexpr std::size_t kLongestLanguageCode = 35;

constexpr std::string_view kLanguageNamed = "Write your answer in this language: {language}.";
constexpr std::string_view kAsSpokenNamed =
    "Write your answer in the same language the conversation was in, which is {language}.";
constexpr std::string_view kAsSpoken = "Write your answer in the same language the conversation was in.";

// A language from a recogniser, a stored row or the settings is taken only when it looks like a code
// ("de", "pt_BR", "zh-Hant"), since it is written into the system text; anything else is no language.
std::string_view languageCode(std::string_view text) {
    // The result is a view into the caller's text, so that text must outlive its use. Example:
    // "pt_BR" passes, but "en US" fails because of the space.
    if (text.empty() || text.size() > kLongestLanguageCode) return {};
    for (const char c : text)
        if (!model_text::isLetter(c) && !model_text::isDigit(c) && c != '-' && c != '_') return {};
    return text;
}

// The language the template's own policy names; nothing for as_spoken.
std::string_view policyLanguage(const PromptTemplate& prompt, std::string_view interfaceLanguage) {
    switch (prompt.languagePolicy) {
        case LanguagePolicy::interface:
            return languageCode(interfaceLanguage);
        case LanguagePolicy::fixed:
            return languageCode(prompt.language);
        // Covers as_spoken and any other policy value.
        default:
            return {};
    }
}

// The description of the first context entry with `code`, else the built-in text.
std::string_view instructionText(const PromptContext& context, std::string_view code,
                                 std::string_view builtIn) {
    // The first match wins. An entry with an empty description replaces the built-in text with
    // nothing.
    for (const TaxonomyEntry& entry : context.instructions)
        if (entry.code == code) return entry.description;
    return builtIn;
}

// Every "{language}" replaced left to right; what was put in is never looked at again.
std::string withLanguage(std::string_view text, std::string_view language) {
    std::string out;
    // Searching resumes in the source text, never in the output. With "German", "in {language},
    // {language}" becomes "in German, German", and a value that itself contains "{language}" is
    // left as written.
    for (std::size_t at = 0;;) {
        const std::size_t mark = text.find(kLanguageMark, at);
        if (mark == std::string_view::npos) {
            out.append(text.substr(at));
            return out;
        }
        out.append(text.substr(at, mark - at)).append(language);
        at = mark + kLanguageMark.size();
    }
}

void appendPiece(std::string& system, std::string_view piece) {
    if (piece.empty()) return;
    // The first piece goes in with no leading separator; every later piece gets a blank line
    // before it.
    if (!system.empty()) system += "\n\n";
    system += piece;
}

void addOnce(std::vector<std::string>& names, std::string_view name) {
    // A linear search keeps the order in which names were first seen and reports a repeated name
    // once.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

std::string languageInstruction(const PromptTemplate& prompt, const PromptContext& context,
                                std::string_view interfaceLanguage) {
    const std::string_view chosen = policyLanguage(prompt, interfaceLanguage);
    // A language named by policy wins over the spoken one. languageName turns a known code into
    // its English name and leaves an unknown code as it is.
    if (!chosen.empty())
        return withLanguage(instructionText(context, "language-named", kLanguageNamed), languageName(chosen));
    const std::string_view spoken = languageCode(context.language);
    if (!spoken.empty())
        return withLanguage(instructionText(context, "language-as-spoken-named", kAsSpokenNamed),
                            languageName(spoken));
    // Used when neither the policy nor the context gives a usable code.
    return std::string(instructionText(context, "language-as-spoken", kAsSpoken));
}

// The bytes `conversation` adds where `body` names it.
std::size_t conversationBytesIn(std::string_view body, const ConversationText& conversation) {
    std::size_t bytes = 0;
    // Each occurrence counts, so "{{transcript}}" written twice counts its size twice. An unclosed
    // "{{" ends the count just as it ends filling.
    placeholder_walk::walk(
        body, [](std::string_view) {},
        [&](std::string_view name) {
            if (name == "transcript") bytes += conversation.transcript.size();
            if (name == "transcript.near") bytes += conversation.transcriptNear.size();
            if (name == "transcript.far") bytes += conversation.transcriptFar.size();
            return true;
        });
    return bytes;
}

// Fills one body in a single pass: a value once written is never searched for placeholders.
class BodyFiller {
public:
    BodyFiller(const PromptContext& context, const ConversationText& conversation, std::string languageText)
        : context_(context), conversation_(conversation), languageText_(std::move(languageText)) {}

    std::string fill(std::string_view body, RenderedPrompt& rendered) {
        std::string filled;
        // The conversation is most of a long call's prompt: room for it at once, rather than copied as it grows.
        filled.reserve(body.size() + conversationBytesIn(body, conversation_));
        placeholder_walk::walk(
            body, [&filled](std::string_view text) { filled.append(text); },
            [&](std::string_view name) {
                std::string made;
                const std::optional<std::string_view> value = valueOf(name, made);
                if (!value) {
                    // The name is the trimmed one, so "{{ foo }}" is written back as "{{foo}}".
                    // renderPrompt discards this body anyway once any name is invalid.
                    addOnce(rendered.invalidPlaceholders, name);
                    filled.append("{{").append(name).append("}}");
                } else {
                    // An empty value is still filled in, but its name is reported so the caller
                    // can see it.
                    if (value->empty()) addOnce(rendered.emptyPlaceholders, name);
                    filled.append(*value);
                }
                return true;
            });
        return filled;
    }

private:
    // The value of a known placeholder (a computed one kept in `made`); nothing for any other name.
    std::optional<std::string_view> valueOf(std::string_view name, std::string& made) const {
        if (name == "transcript") return conversation_.transcript;
        if (name == "transcript.near") return conversation_.transcriptNear;
        if (name == "transcript.far") return conversation_.transcriptFar;
        if (name == "direction") return context_.direction;
        if (name == "party") return context_.party;
        if (name == "account") return context_.account;
        if (name == "language") return languageText_;
        if (name == "question") return context_.question;
        if (name == "reply") return context_.reply;
        if (name == "conversation") return context_.conversation;
        if (name == "duration") return made = minutes_text::minutesAndSeconds(context_.durationMs);
        if (name == "categories") return made = renderDictionary(context_.categories);
        if (name == "tags") return made = renderDictionary(context_.tags);
        if (name == "red_flags") return made = renderDictionary(context_.redFlags);
        if (!name.starts_with(kArtifactPrefix)) return std::nullopt;
        const std::string_view kind = name.substr(kArtifactPrefix.size());
        // A prefix followed by a kind that parseArtifactKind rejects counts as an unknown
        // placeholder.
        if (!parseArtifactKind(kind)) return std::nullopt;
        const auto found = context_.artifacts.find(std::string(kind));
        // A valid kind with no stored artifact gives an empty value, which is reported as empty
        // rather than invalid.
        return found != context_.artifacts.end() ? std::string_view(found->second) : std::string_view();
    }

    // These are references, so a BodyFiller must not outlive the context and conversation it was
    // built from; renderPrompt keeps it local.
    const PromptContext& context_;
    const ConversationText& conversation_;
    const std::string languageText_;
};

}  // namespace

std::size_t conversationBytes(const PromptTemplate& prompt, const PromptContext& context) {
    // Uses the same transcripts the three-argument renderPrompt passes, so the count matches what
    // that overload adds to the body.
    return conversationBytesIn(prompt.body, {context.transcript, context.transcriptNear, context.transcriptFar});
}

std::span<const std::string_view> knownPlaceholders() {
    // The span views a constexpr array, so it stays valid for the whole program.
    return kPlaceholders;
}

std::string answerLanguage(const PromptTemplate& prompt, const PromptContext& context,
                           std::string_view interfaceLanguage) {
    const std::string_view chosen = policyLanguage(prompt, interfaceLanguage);
    // A policy language that fails the code check falls back to the spoken language. The result is
    // a code, not a name, and is empty when neither source is usable.
    return std::string(chosen.empty() ? languageCode(context.language) : chosen);
}

RenderedPrompt renderPrompt(const PromptTemplate& prompt, const PromptContext& context,
                            std::string_view interfaceLanguage) {
    // The four-argument overload lets a caller pass conversation text other than the context's
    // own.
    return renderPrompt(prompt, context, {context.transcript, context.transcriptNear, context.transcriptFar},
                        interfaceLanguage);
}

RenderedPrompt renderPrompt(const PromptTemplate& prompt, const PromptContext& context,
                            const ConversationText& conversation, std::string_view interfaceLanguage) {
    RenderedPrompt rendered;
    const std::string language = answerLanguage(prompt, context, interfaceLanguage);
    // {{language}} is filled with the name, for example "German" for "de", and with nothing when
    // no language is known.
    BodyFiller filler(context, conversation, language.empty() ? std::string() : languageName(language));
    std::string body = filler.fill(prompt.body, rendered);
    // Any unknown placeholder yields no messages at all; only the invalid and empty lists are
    // filled.
    if (!rendered.invalidPlaceholders.empty()) return rendered;

    std::string system = prompt.system;
    appendPiece(system, languageInstruction(prompt, context, interfaceLanguage));
    appendPiece(system,
                instructionText(context, instructionCode(prompt.shape), shapeInstruction(prompt.shape)));
    const std::string_view spoken = languageCode(context.language);
    // Extra instructions come only from the context, since their built-in text is empty. Unlike
    // the language instruction, "{language}" here becomes the spoken code such as "de", or nothing
    // when there is none.
    for (const std::string& code : prompt.instructions)
        appendPiece(system, withLanguage(instructionText(context, code, {}), spoken));

    // The system message appears only when some piece had text. The user message with the filled
    // body always comes last.
    if (!system.empty()) rendered.messages.push_back({LlmRole::system, std::move(system)});
    rendered.messages.push_back({LlmRole::user, std::move(body)});
    return rendered;
}

}  // namespace kelvane::core
