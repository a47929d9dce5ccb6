/*
 * Creates the settings document for the default settings file with core::restrictToOwner, has it
 * adopt older documents under core::kOlderDocumentOwner, then loads it.
 */
#include "kelvane/cli/common/settings_file.h"

#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/config_store.h"

namespace kelvane::cli {

std::unique_ptr<container::Settings> loadSettingsDocument(container::SettingsStatus& status) {
    auto document = std::make_unique<container::Settings>(core::defaultSettingsFile(), core::restrictToOwner);
    document->adoptOlderDocumentsAs(std::string(core::kOlderDocumentOwner));
    // The document is returned whatever load reports; the caller reads status for the outcome.
    status = document->load();
    return document;
}

}  // namespace kelvane::cli
