#pragma once

#include <string>
#include <string_view>

#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"
#include "kelvane/core/ai/taxonomy_store.h"
#include "kelvane/plugins/taxonomy/dictionary_announcer.h"

namespace kelvane::plugins::taxonomy {

// The plugin "taxonomy": declares the table of dictionary entries (categories, tags, red flags,
// instructions), asks for the shipped dictionaries, and hands the storage plugin's dictionary store on as
// "taxonomy.store", then announces dictionary changes on the bus as "taxonomy.announcer". It holds no data
// and no thread; the store belongs to the storage plugin.
class TaxonomyPlugin final : public container::IPlugin, public IDictionaryAnnouncer {
public:
    TaxonomyPlugin() = default;
    ~TaxonomyPlugin() override;

    // Refuses without "storage.access", without a dictionary store, or when the name is taken; the
    // declaration and the seeding are queued before any refusal but the first.
    bool initialize(container::PluginContext& context, std::string& error) override;

    // Nothing before the first initialize: there is no bus to publish on yet.
    void announceChange() override;

private:
    core::ITaxonomyStore* store_ = nullptr;
    // Set by initialize before the announcer is offered, so whoever finds the service sees it.
    container::PluginContext* context_ = nullptr;
};

// "taxonomy", "Dictionaries", at the program's version; requires "storage"; it has an interface.
container::Manifest taxonomyManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest taxonomyManifest(std::string_view versionText);

}  // namespace kelvane::plugins::taxonomy
