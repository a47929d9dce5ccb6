#pragma once

#include <chrono>
#include <functional>

#include "kelvane/app/api/api_routes.h"
#include "kelvane/container/service_registry.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/plugins/storage/storage_access.h"

// The program's side of the API routes: the waiting members made from the storage service and the
// engine host, and the installer that puts the routes on the integration plugin's router.
namespace kelvane::ui {

// Jobs on the storage thread with the contact store and the call log. While the database is not open
// nothing is posted and the answer is "no answer"; a job that finds it closed when it runs does nothing.
std::function<std::optional<std::string>(ApiDependencies::StoreWork)> storesThrough(
    plugins::storage::IStorageAccess& storage, std::chrono::milliseconds limit = kApiPatience);
// Jobs on the storage thread with the dictionaries, under the same rule.
std::function<std::optional<std::string>(ApiDependencies::DictionaryWork)> dictionariesThrough(
    plugins::storage::IStorageAccess& storage, std::chrono::milliseconds limit = kApiPatience);
// Jobs through `post` (the engine host's).
std::function<std::optional<std::string>(ApiDependencies::EngineWork)> engineThrough(
    PostFunction post, std::chrono::milliseconds limit = kApiPatience);

// What the program hands over; the references outlive the routes (the integration plugin withdraws
// its router before the storage service and the engine host go).
struct ApiSources {
    plugins::kelvane::EngineHost& engine;
    plugins::storage::IStorageAccess& storage;
    std::function<core::SettingsController*()> settingsController;
    std::function<void()> contactsChanged;
    std::function<void()> historyChanged;
};

// The configuration the handlers read is the controller's applied one, the engine host's until the
// controller exists.
ApiDependencies makeApiDependencies(ApiSources sources);

// Registers the routes on "integration.routes" when it is offered; nothing otherwise. GUI thread.
void installApiRoutes(const container::ServiceRegistry& services, const ApiDependencies& dependencies);

}  // namespace kelvane::ui
