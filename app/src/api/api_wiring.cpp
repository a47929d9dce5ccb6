/*
 * Builds the ApiDependencies bundle that registerApiHandlers receives, so each handler reaches
 * storage, the taxonomy and the engine only through these functions. The store, dictionary and
 * engine accessors take a piece of work and pass three things to askAndWait: a function that posts
 * a job to the resource, the work itself, and a time limit. Storage access checks that storage is
 * open twice, once before posting and again inside the posted job. The remaining fields read the
 * engine host and the settings controller directly. Everything captured by reference must outlive
 * the returned bundle.
 */
#include "kelvane/app/api/api_wiring.h"

#include <memory>

#include "kelvane/core/lines/registration.h"

namespace kelvane::ui {

namespace {

// True only for StoreStatus::ok. Any other status makes the accessors give no answer.
bool open(const plugins::storage::IStorageAccess& storage) { return storage.status() == core::StoreStatus::ok; }

}  // namespace

std::function<std::optional<std::string>(ApiDependencies::StoreWork)> storesThrough(
    plugins::storage::IStorageAccess& storage, std::chrono::milliseconds limit) {
    // Storage is captured by reference, so it must outlive the returned function.
    return [&storage, limit](ApiDependencies::StoreWork work) -> std::optional<std::string> {
        // When storage is closed, nothing is posted and the result is nullopt.
        if (!open(storage)) return std::nullopt;
        struct Stores {
            core::IContactStore* contacts = nullptr;
            core::ICallLog* log = nullptr;
        };
        // The holder is shared between the posting lambda, which fills it, and the work lambda,
        // which reads it. Both lambdas therefore see the same two pointers.
        auto stores = std::make_shared<Stores>();
        return askAndWait(
            [&storage, stores](std::function<void()> job) {
                storage.post([&storage, stores, job = std::move(job)](core::IContactStore& c, core::ICallLog& l) {
                    // Closed since the job was posted: no answer rather than a store that is not there.
                    if (!open(storage)) return;
                    // The pointers are stored before job() runs, so the work can dereference them
                    // when it is called from inside the job.
                    stores->contacts = &c;
                    stores->log = &l;
                    job();
                });
            },
            [stores, work = std::move(work)] { return work(*stores->contacts, *stores->log); }, limit);
    };
}

std::function<std::optional<std::string>(ApiDependencies::DictionaryWork)> dictionariesThrough(
    plugins::storage::IStorageAccess& storage, std::chrono::milliseconds limit) {
    return [&storage, limit](ApiDependencies::DictionaryWork work) -> std::optional<std::string> {
        // No answer when storage is closed or there is no taxonomy to work on.
        if (!open(storage) || storage.taxonomy() == nullptr) return std::nullopt;
        return askAndWait(
            [&storage](std::function<void()> job) {
                // The recording store is ignored. The call only serves to run the job through
                // storage, and the job runs only while storage is still open.
                storage.withRecordings([&storage, job = std::move(job)](core::IRecordingStore&) {
                    if (open(storage)) job();
                });
            },
            [&storage, work = std::move(work)] { return work(*storage.taxonomy()); }, limit);
    };
}

std::function<std::optional<std::string>(ApiDependencies::EngineWork)> engineThrough(PostFunction post,
                                                                                    std::chrono::milliseconds limit) {
    return [post = std::move(post), limit](ApiDependencies::EngineWork work) {
        return askAndWait(post, std::move(work), limit);
    };
}

ApiDependencies makeApiDependencies(ApiSources sources) {
    plugins::kelvane::EngineHost& engine = sources.engine;
    auto controller = sources.settingsController;
    ApiDependencies d;
    d.withStores = storesThrough(sources.storage);
    d.withDictionaries = dictionariesThrough(sources.storage);
    d.onEngine = engineThrough([&engine](std::function<void()> job) { engine.post(std::move(job)); });
    d.callController = [&engine]() -> core::CallController& { return *engine.callController; };
    // This lambda captures its own copy of the controller before the move into
    // d.settingsController, so it still holds a callable after that move.
    d.configuration = [&engine, controller]() -> const core::StoredConfiguration& {
        // An empty controller, or one that returns null, falls back to the engine's stored
        // configuration.
        core::SettingsController* settings = controller ? controller() : nullptr;
        return settings != nullptr ? settings->inEffect() : engine.storedConfiguration;
    };
    d.registrationState = [&engine](const std::string& id) {
        // Gives an empty string while the host has no engine.
        return engine.engine ? std::string(core::toString(engine.engine->registrationState(id))) : std::string();
    };
    d.settingsController = std::move(controller);
    d.contactsChanged = std::move(sources.contactsChanged);
    d.historyChanged = std::move(sources.historyChanged);
    d.refilePassword = [&engine](const std::string& from, const std::string& to) {
        engine.refilePassword({from, to});
    };
    return d;
}

void installApiRoutes(const container::ServiceRegistry& services, const ApiDependencies& dependencies) {
    // Handlers are registered only when the registry holds an ApiRouter under this name. Otherwise
    // the call does nothing.
    if (auto* router = services.find<core::ApiRouter>("integration.routes", {})) registerApiHandlers(*router, dependencies);
}

}  // namespace kelvane::ui
