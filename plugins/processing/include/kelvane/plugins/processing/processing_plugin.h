#pragma once

#include <string>
#include <string_view>

#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"
#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/automation_store.h"
#include "kelvane/core/ai/usage_store.h"

namespace kelvane::plugins::processing {

// The plugin "processing": declares the tables of prompt templates, automation rules, generated artifacts
// and the usage ledger, asks for the shipped prompts, and hands the storage plugin's stores on as
// "processing.templates", "processing.automations", "processing.artifacts" and "processing.usage". It holds
// no data and no thread; the stores belong to the storage plugin.
class ProcessingPlugin final : public container::IPlugin {
public:
    ProcessingPlugin() = default;
    ~ProcessingPlugin() override;

    // Refuses without "storage.access", when a store is missing, or at the first offer the registry
    // refuses; the declaration and the seeding are queued before any refusal but the first.
    bool initialize(container::PluginContext& context, std::string& error) override;

private:
    core::ITemplateStore* templates_ = nullptr;
    core::IAutomationStore* automations_ = nullptr;
    core::IArtifactStore* artifacts_ = nullptr;
    core::IUsageStore* usage_ = nullptr;
};

// "processing", "Processing", at the program's version; requires "storage" and "transcription", suggests
// "taxonomy"; it has an interface.
container::Manifest processingManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest processingManifest(std::string_view versionText);

}  // namespace kelvane::plugins::processing
