/*
 * Holds the catalogue of provider types for each kind, recognisers and language models. Each entry
 * gives a type's suggested address and model, whether it has no model to choose, and the countries
 * it is limited to. The file also maps a type to its translated label. providerTypes picks a table
 * by kind, catalogueEntry searches that table, and typeLabel falls back to a generic
 * compatible-server label for any type it doesn't know.
 */
#include "kelvane/app/providers/provider_types.h"

#include <QCoreApplication>

namespace kelvane::ui {
namespace {

// The translation context used by the lookups. It matches the context given to QT_TRANSLATE_NOOP
// in kLabels, so the marked strings and the lookups meet.
constexpr const char* kProviderTypesContext = "ProvidersViewModel";
// A space-separated list of country codes. types() splits it on spaces and offers an entry
// carrying it only when the chosen country is in the list.
constexpr const char* kPostSoviet = "RU BY KZ UZ KG TJ TM AM AZ";

// Built on first use, so the tables need no static QString objects at load time.
const std::vector<ProviderTypeEntry>& recognisers() {
    // An empty address leaves no suggestion, and addressExample then falls back to a local
    // address. Only the entry whose fourth field is true has no model to choose.
    static const std::vector<ProviderTypeEntry> table{
        {"openai", "https://api.openai.com/v1", "gpt-4o-transcribe", false, ""},
        {"deepgram", "https://api.deepgram.com/v1", "nova-3", false, ""},
        {"elevenlabs", "https://api.elevenlabs.io/v1", "scribe_v1", false, ""},
        {"speechmatics", "https://asr.api.speechmatics.com/v2", "enhanced", false, ""},
        {"xai", "https://api.x.ai/v1", "", true, ""},
        {"yandex", "https://stt.api.cloud.yandex.net", "general", false, kPostSoviet},
        {"soniox", "https://api.soniox.com", "", false, ""},
        {"assemblyai", "https://api.assemblyai.com", "", false, ""},
        {"vosk", "", "", false, ""},
        {"whisper-live", "", "", false, ""},
        {"riva", "", "", false, ""},
    };
    return table;
}

const std::vector<ProviderTypeEntry>& languageModels() {
    // The "openai" entry here suggests a local server address rather than a public one.
    static const std::vector<ProviderTypeEntry> table{
        {"openai", "http://127.0.0.1:11434/v1", "qwen2.5:7b-instruct", false, ""},
        {"anthropic", "https://api.anthropic.com/v1", "claude-sonnet-4-20250514", false, ""},
        {"xai", "https://api.x.ai/v1", "grok-4.6", false, ""},
        {"yandex", "https://llm.api.cloud.yandex.net/v1", "yandexgpt/latest", false, kPostSoviet},
    };
    return table;
}

// Pairs a type with its untranslated label; the label is translated only when it is looked up.
struct Label {
    const char* type;
    const char* text;
};

// The labels both kinds share; "yandex" and the OpenAI-compatible fallback differ by kind.
constexpr Label kLabels[] = {
    {"deepgram", QT_TRANSLATE_NOOP("ProvidersViewModel", "Deepgram")},
    {"elevenlabs", QT_TRANSLATE_NOOP("ProvidersViewModel", "ElevenLabs (Scribe)")},
    {"speechmatics", QT_TRANSLATE_NOOP("ProvidersViewModel", "Speechmatics")},
    {"xai", QT_TRANSLATE_NOOP("ProvidersViewModel", "xAI (Grok)")},
    {"soniox", QT_TRANSLATE_NOOP("ProvidersViewModel", "Soniox")},
    {"assemblyai", QT_TRANSLATE_NOOP("ProvidersViewModel", "AssemblyAI")},
    {"vosk", QT_TRANSLATE_NOOP("ProvidersViewModel", "Vosk (on your own machine)")},
    {"whisper-live", QT_TRANSLATE_NOOP("ProvidersViewModel", "WhisperLive (on your own machine)")},
    {"riva", QT_TRANSLATE_NOOP("ProvidersViewModel", "NVIDIA Riva (on your own machine)")},
    {"anthropic", QT_TRANSLATE_NOOP("ProvidersViewModel", "Anthropic (Claude)")},
};

}  // namespace

const std::vector<ProviderTypeEntry>& providerTypes(core::ProviderKind kind) {
    return kind == core::ProviderKind::llm ? languageModels() : recognisers();
}

const ProviderTypeEntry* catalogueEntry(core::ProviderKind kind, const QString& type) {
    // Searches for the exact type string. It returns a pointer into a static table, which stays
    // valid for the rest of the run, or null for an unknown type.
    for (const ProviderTypeEntry& entry : providerTypes(kind))
        if (entry.type == type) return &entry;
    return nullptr;
}

QString typeLabel(core::ProviderKind kind, const QString& type) {
    const bool models = kind == core::ProviderKind::llm;
    // The one type whose label differs by kind is checked before the shared table.
    if (type == QLatin1String("yandex"))
        return models ? QCoreApplication::translate(kProviderTypesContext, "Yandex AI Studio (YandexGPT)")
                      : QCoreApplication::translate(kProviderTypesContext, "Yandex SpeechKit");
    for (const Label& label : kLabels)
        if (type == QLatin1String(label.type)) return QCoreApplication::translate(kProviderTypesContext, label.text);
    // Any type not found in the table, including "openai" and an empty type, gets this kind's
    // compatible-server label.
    return models ? QCoreApplication::translate(kProviderTypesContext, "OpenAI-compatible (Ollama, vLLM, OpenAI)")
                  : QCoreApplication::translate(kProviderTypesContext, "OpenAI-compatible (Whisper, OpenAI)");
}

}  // namespace kelvane::ui
