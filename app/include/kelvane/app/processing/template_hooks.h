#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kelvane::core {
class GenerationService;
struct PromptTemplate;
struct Transcript;
}  // namespace kelvane::core

namespace kelvane::plugins::storage {
class IStorageAccess;
}

namespace kelvane::ui {

class ArtifactJobHooks;
class DictionaryHooks;
class PrompterViewModel;
class TemplatesViewModel;

// What the template hooks work with, all borrowed but the streaming flag, which the prompter's
// availability check shares.
struct TemplateParts {
    plugins::storage::IStorageAccess& storage;
    TemplatesViewModel& templates;
    PrompterViewModel& prompter;
    ArtifactJobHooks& artifacts;       // the answer view's choices follow the templates
    DictionaryHooks& dictionaries;     // the rules follow a restore
    core::GenerationService& generation;  // the preview renders in its interface language
    std::string interfaceLanguage;     // whose shipped templates count as the originals
    std::shared_ptr<std::atomic<bool>> streaming;  // whether a configured recogniser can stream
    std::function<void()> prompterAvailability;    // GUI thread; may be empty
    QObject& context;
};

// A live template's preview: the reply is the far side's latest words, held back; the conversation is at
// most the last six lines before it. Exposed for its tests.
struct LiveExcerpt {
    std::string conversation;
    std::string reply;
};
LiveExcerpt liveExcerptOf(const core::Transcript& transcript);

// The prompt template editor over the stores: every change is a store job followed by the reloads of the
// templates and of the answer view's choices; the reload feeds the editor, the prompter and the streaming
// flag; the preview fills a draft from the newest transcribed conversation.
class TemplateHooks {
public:
    explicit TemplateHooks(TemplateParts parts);
    ~TemplateHooks();
    TemplateHooks(const TemplateHooks&) = delete;
    TemplateHooks& operator=(const TemplateHooks&) = delete;

    // GUI thread: installs the hooks, which loads the lists once.
    void wire();

    // The hooks; each queues one store job. Any thread.
    void saveTemplate(core::PromptTemplate prompt);
    void deleteTemplate(const QString& id);
    void previewTemplate(core::PromptTemplate draft);
    void reloadTemplates();
    void restoreBuiltIns();
    void reorderTemplates(std::vector<std::pair<std::string, int>> order);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace kelvane::ui
