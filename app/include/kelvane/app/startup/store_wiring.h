#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "kelvane/app/library/engine_player.h"
#include "kelvane/app/library/library_hooks.h"
#include "kelvane/app/processing/artifact_job_hooks.h"
#include "kelvane/app/processing/dictionary_hooks.h"
#include "kelvane/app/processing/provider_hooks.h"
#include "kelvane/app/processing/template_hooks.h"
#include "kelvane/app/processing/transcript_hooks.h"

namespace kelvane::ui {

class MainServices;
class PluginAssembly;
class ProgramModels;

// The window's pages that work against the stores, joined to them: the recordings library, answers and
// jobs, dictionaries and rules, prompt templates, transcripts and the providers editor. Made on the GUI
// thread after the services and before the job runner starts, in the order the hooks need each other; it
// must live until the window is gone, and the storage host must outlive the work it queued.
class StoreWiring {
public:
    struct Parts {
        PluginAssembly& assembly;
        plugins::storage::IStorageAccess& storage;
        ProgramModels& models;
        MainServices& services;
        QObject& context;  // lives on the GUI thread
        std::shared_ptr<std::atomic<bool>> stillRunning;
        std::string interfaceLanguage;
        std::function<void()> publishSpend;          // the month's spend to the settings window; may be empty
        std::function<void()> prompterAvailability;  // GUI thread; may be empty
    };

    explicit StoreWiring(Parts parts);
    StoreWiring(const StoreWiring&) = delete;
    StoreWiring& operator=(const StoreWiring&) = delete;

    LibraryHooks& library() { return *library_; }
    ILibraryPlayer& player() { return player_; }
    // Whether a configured recogniser can stream: the templates reload keeps it, the prompter reads it.
    std::shared_ptr<std::atomic<bool>> streaming() const { return streaming_; }
    // False when the services the pages need are missing (nothing but the library is wired then).
    bool complete() const { return providers_ != nullptr; }

private:
    EnginePlayer player_;
    std::shared_ptr<std::atomic<bool>> streaming_ = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<LibraryHooks> library_;
    std::unique_ptr<ArtifactJobHooks> answers_;
    std::unique_ptr<DictionaryHooks> dictionaries_;
    std::unique_ptr<TemplateHooks> templates_;
    std::unique_ptr<TranscriptHooks> transcripts_;
    std::unique_ptr<ProviderHooks> providers_;
};

}  // namespace kelvane::ui
