#include "kelvane/plugins/processing/processing_plugin.h"

#include "kelvane/plugins/processing/collections.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::plugins::processing {
namespace {

constexpr container::Version kServiceVersion{1, 0, 0};

}  // namespace

ProcessingPlugin::~ProcessingPlugin() = default;

bool ProcessingPlugin::initialize(container::PluginContext& context, std::string& error) {
    auto* access = context.find<storage::IStorageAccess>("storage.access", {});
    if (!access) {
        error = "the storage service is not there";
        return false;
    }
    // Both queued to the storage thread; what the database makes of them is the storage side's to report.
    access->declareCollections(std::string(kCollectionOwner), kCollectionVersion,
                               std::string(collectionsDdl()));
    access->seedShippedPrompts();

    auto* templates = access->templates();
    auto* automations = access->automations();
    auto* artifacts = access->artifacts();
    auto* usage = access->usage();
    if (!templates || !automations || !artifacts || !usage) {
        error = "the store offers no template, rule, artefact or ledger repository";
        return false;
    }
    templates_ = templates;
    automations_ = automations;
    artifacts_ = artifacts;
    usage_ = usage;

    // The first refused offer ends the sequence; the container withdraws what was offered before it.
    if (!context.offer("processing.templates", kServiceVersion, templates_) ||
        !context.offer("processing.automations", kServiceVersion, automations_) ||
        !context.offer("processing.artifacts", kServiceVersion, artifacts_) ||
        !context.offer("processing.usage", kServiceVersion, usage_)) {
        error = "something else already offers one of the processing services";
        return false;
    }
    return true;
}

}  // namespace kelvane::plugins::processing
