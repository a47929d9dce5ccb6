/*
 * Backs the recogniser and chat-model provider editors: listing, saving, removing and testing
 * provider configs. Every action runs as a store job through storage.withRecordings. A save or
 * removal updates the config and its credential, then reloads the affected lists, which are spread
 * over several view models in one GUI task. A test finds its secret in the store job and then runs
 * the probe on a detached thread, so a slow endpoint does not hold up the store job. The outcome
 * is queued back with its test number, and stillRunning is checked both before a test starts and
 * before an outcome is posted.
 */
#include "kelvane/app/processing/provider_hooks.h"

#include <QMetaObject>
#include <QPointer>

#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "kelvane/app/automations/automations_view_model.h"
#include "kelvane/app/processing/artifact_job_hooks.h"
#include "kelvane/app/processing/provider_factories.h"
#include "kelvane/app/processing/template_hooks.h"
#include "kelvane/app/providers/providers_view_model.h"
#include "kelvane/app/reading/artifacts_view_model.h"
#include "kelvane/app/reading/transcript_view_model.h"
#include "kelvane/core/ai/llm_provider.h"
#include "kelvane/core/ai/provider_config.h"
#include "kelvane/core/ai/provider_store.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/speech/recognition.h"
#include "kelvane/core/speech/websocket.h"
#include "kelvane/plugins/storage/storage_access.h"
#include "kelvane/secrets/credential_store.h"

namespace kelvane::ui {

namespace {

// The same key format that ProviderFactories::providerSecret reads.
std::string keyOf(const std::string& id) {
    return "provider:" + id;
}

// Pairs of id and display name, in list order.
QList<QPair<QString, QString>> namesOf(const std::vector<core::ProviderConfig>& list) {
    QList<QPair<QString, QString>> names;
    for (const auto& p : list) names.append({QString::fromStdString(p.id), QString::fromStdString(p.name)});
    return names;
}

}  // namespace

// When no stillRunning flag is passed in, a new one set to true is made, so the checks always have
// a flag to read. keepAlive is never read here. Holding it ties its lifetime to this object, which
// the detached test threads also hold.
struct ProviderHooks::Shared : std::enable_shared_from_this<Shared> {
    explicit Shared(ProviderParts& parts)
        : storage(parts.storage),
          factories(std::move(parts.factories)),
          credentials(std::move(parts.credentials)),
          keepAlive(std::move(parts.keepAlive)),
          stillRunning(parts.stillRunning ? std::move(parts.stillRunning)
                                          : std::make_shared<std::atomic<bool>>(true)),
          recognisers(&parts.recognisers),
          models(&parts.models),
          automations(&parts.automations),
          transcript(&parts.transcript),
          artifacts(&parts.artifacts),
          templates(parts.templates),
          answers(parts.answers),
          context(parts.context) {}

    void toGui(std::function<void()> work) const {
        QMetaObject::invokeMethod(&context, std::move(work), Qt::QueuedConnection);
    }

    // ok is false when there is no store or the listing did not succeed. Only the recogniser
    // editor is told ok; the automation and transcript views get the list either way.
    void reloadRecognisers() {
        storage.withRecordings([self = shared_from_this()](core::IRecordingStore&) {
            std::vector<core::ProviderConfig> list;
            auto* store = self->storage.providers();
            const bool ok = store != nullptr && store->providers(core::ProviderKind::asr, list) == core::StoreStatus::ok;
            self->toGui([self, list = std::move(list), ok] {
                if (self->automations) self->automations->showRecognisers(list);
                if (self->recognisers) self->recognisers->showProviders(list, ok);
                if (self->transcript) self->transcript->setProviderNames(namesOf(list));
            });
        });
    }
    void reloadModels() {
        storage.withRecordings([self = shared_from_this()](core::IRecordingStore&) {
            std::vector<core::ProviderConfig> list;
            auto* store = self->storage.providers();
            const bool ok = store != nullptr && store->providers(core::ProviderKind::llm, list) == core::StoreStatus::ok;
            self->toGui([self, list = std::move(list), ok] {
                if (self->automations) self->automations->showModels(list);
                if (self->artifacts) self->artifacts->setProviderNames(namesOf(list));
                if (self->models) self->models->showProviders(list, ok);
            });
        });
        // Called on the calling thread right after queuing the job, not inside the store job.
        answers.reloadArtifactChoices();
    }
    void reloadAfter(core::ProviderKind kind) {
        // An asr kind reloads only the recognisers. Every other kind reloads the models and then
        // the templates.
        if (kind == core::ProviderKind::asr) return reloadRecognisers();
        reloadModels();
        templates.reloadTemplates();
    }

    // In a store job: the secret a test may send. A typed token goes as typed; otherwise the stored one,
    // but only to the address it was stored with: an edited address needs the token typed again.
    std::string tokenFor(const core::ProviderConfig& draft, const std::string& typed) const {
        // With an empty typed token, a draft that has an id and a stored config with the same
        // endpoint and type gets the stored secret. A change to either field gives an empty
        // secret, and so does a failed lookup or fetch. A draft with no id, or no credential
        // store, just gets the typed value back.
        if (!typed.empty() || draft.id.empty() || !credentials) return typed;
        core::ProviderConfig stored;
        auto* store = storage.providers();
        if (store == nullptr || store->provider(draft.id, stored) != core::StoreStatus::ok) return {};
        if (stored.endpoint != draft.endpoint || stored.type != draft.type) return {};
        std::string secret;
        if (credentials->fetch(keyOf(draft.id), secret) != secrets::SecretStatus::ok) return {};
        return secret;
    }

    // Starts `work` detached; false when no thread could be started.
    static bool detach(std::function<void()> work) {
        try {
            // std::thread throws std::system_error when no thread can be created, which is turned
            // into false here.
            std::thread(std::move(work)).detach();
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    void showRecogniserOutcome(core::AsrProbe outcome, quint64 test) {
        // Once the flag is false the outcome is dropped, and nothing is queued to the GUI.
        if (!stillRunning->load()) return;
        toGui([model = recognisers, outcome = std::move(outcome), test] {
            // The editor gets back the test number it gave when it started the test.
            if (model) model->showTestOutcome(outcome, test);
        });
    }
    void showModelOutcome(core::LlmProbe outcome, quint64 test) {
        if (!stillRunning->load()) return;
        toGui([model = models, outcome = std::move(outcome), test] {
            if (model) model->takeTestResult(outcome, test);
        });
    }

    plugins::storage::IStorageAccess& storage;
    const std::shared_ptr<const ProviderFactories> factories;
    const std::shared_ptr<secrets::ICredentialStore> credentials;
    const std::shared_ptr<void> keepAlive;
    // Shared flag. Once it is false, no test starts, and none that is already running posts its
    // outcome.
    const std::shared_ptr<std::atomic<bool>> stillRunning;
    const QPointer<ProvidersViewModel> recognisers;
    const QPointer<ProvidersViewModel> models;
    const QPointer<AutomationsViewModel> automations;
    const QPointer<TranscriptViewModel> transcript;
    const QPointer<ArtifactsViewModel> artifacts;
    TemplateHooks& templates;
    ArtifactJobHooks& answers;
    QObject& context;
};

ProviderHooks::ProviderHooks(ProviderParts parts) : shared_(std::make_shared<Shared>(parts)) {}

ProviderHooks::~ProviderHooks() = default;

// The kind is forced on save because each editor's drafts belong to one kind only. The bool passed
// to removeProvider picks which lists reload. Both lists are loaded once when wiring.
void ProviderHooks::wire() {
    if (ProvidersViewModel* editor = shared_->recognisers)
        editor->setActions(
            [this](core::ProviderConfig draft, QString token) {
                draft.kind = core::ProviderKind::asr;
                saveProvider(std::move(draft), token);
            },
            [this](const QString& id) { removeProvider(id, false); },
            [this](core::ProviderConfig draft, QString token, quint64 test) {
                testRecogniser(std::move(draft), token, test);
            },
            [this] { reloadRecognisers(); });
    if (ProvidersViewModel* editor = shared_->models)
        editor->setActions(
            [this](core::ProviderConfig draft, QString token) {
                draft.kind = core::ProviderKind::llm;
                saveProvider(std::move(draft), token);
            },
            [this](const QString& id) { removeProvider(id, true); },
            [this](core::ProviderConfig draft, QString token, quint64 test) {
                testModel(std::move(draft), token, test);
            },
            [this] { reloadModels(); });
    reloadRecognisers();
    reloadModels();
}

// Both editors get the same country.
void ProviderHooks::applyCountry(const QString& country) {
    if (shared_->recognisers) shared_->recognisers->setCountry(country);
    if (shared_->models) shared_->models->setCountry(country);
}

void ProviderHooks::saveProvider(core::ProviderConfig draft, const QString& token) {
    shared_->storage.withRecordings([self = shared_, draft = std::move(draft),
                                     token = token.toStdString()](core::IRecordingStore&) mutable {
        auto* store = self->storage.providers();
        // If the config fails to save, the job stops here: no key is written and no list is
        // reloaded.
        if (store == nullptr || store->save(draft) != core::StoreStatus::ok) return;
        // An empty token leaves any stored key as it is.
        if (!token.empty() && self->credentials) self->credentials->store(keyOf(draft.id), token);
        // The job's copy of the token is overwritten once it has been stored.
        std::fill(token.begin(), token.end(), '\0');
        self->reloadAfter(draft.kind);
    });
}

void ProviderHooks::removeProvider(const QString& id, bool model) {
    shared_->storage.withRecordings([self = shared_, id = id.toStdString(), model](core::IRecordingStore&) {
        auto* store = self->storage.providers();
        // A missing store counts as unavailable, so the key is kept.
        const auto status = store != nullptr ? store->removeProvider(id) : core::StoreStatus::unavailable;
        // A provider that stays listed keeps its key.
        if ((status == core::StoreStatus::ok || status == core::StoreStatus::missing) && self->credentials)
            self->credentials->erase(keyOf(id));
        // The lists are reloaded whatever the removal status was.
        self->reloadAfter(model ? core::ProviderKind::llm : core::ProviderKind::asr);
    });
}

void ProviderHooks::testRecogniser(core::ProviderConfig draft, const QString& token, quint64 test) {
    shared_->storage.withRecordings([self = shared_, draft = std::move(draft), typed = token.toStdString(),
                                     test](core::IRecordingStore&) mutable {
        core::AsrEndpoint endpoint;
        endpoint.address = draft.endpoint;
        endpoint.model = draft.model;
        endpoint.region = draft.region;
        endpoint.params = draft.params;
        // Recogniser tests use kRecogniserTestSeconds as their timeout, and model tests use
        // kModelTestSeconds.
        endpoint.timeoutSeconds = kRecogniserTestSeconds;
        // Checked before the secret is read, so no secret is looked up once the flag is false.
        if (!self->stillRunning->load()) return;
        endpoint.secret = self->tokenFor(draft, typed);
        std::fill(typed.begin(), typed.end(), '\0');
        // The thread gets its own copies of draft and endpoint, the secret included, and only the
        // thread's copy of the secret is zeroed once it has been used.
        const bool started = Shared::detach([self, draft, endpoint, test]() mutable {
            core::AsrProbe outcome;
            const auto recogniser = self->factories ? self->factories->recogniserFor(draft) : nullptr;
            if (recogniser) {
                outcome = recogniser->probe(endpoint);
            } else {
                outcome.ok = false;
                outcome.status = core::AsrStatus::unsupported;
                outcome.message = "this build does not know that kind of recogniser";
            }
            // Built only so the address can be logged with redacted().
            core::WebSocketEndpoint shown;
            shown.url = endpoint.address;
            shown.secret = endpoint.secret;
            core::Logger::instance().log(core::LogLevel::info, "ui",
                                         "a recogniser was tested: " + draft.type + " at " + shown.redacted() +
                                             (outcome.ok ? " answered" : " refused") + ", offering " +
                                             std::to_string(outcome.models.size()) + " model(s)");
            std::fill(endpoint.secret.begin(), endpoint.secret.end(), '\0');
            self->showRecogniserOutcome(std::move(outcome), test);
        });
        // When no thread can be started, a failure outcome is still posted, so the editor always
        // gets an answer for this test number.
        if (!started) {
            core::AsrProbe outcome;
            outcome.status = core::AsrStatus::unavailable;
            outcome.message = "the test could not be started";
            self->showRecogniserOutcome(std::move(outcome), test);
        }
    });
}

// Follows the same steps as testRecogniser, but uses the chat-model factory and a failed, rather
// than unavailable, status when no thread can be started.
void ProviderHooks::testModel(core::ProviderConfig draft, const QString& token, quint64 test) {
    shared_->storage.withRecordings([self = shared_, draft = std::move(draft), typed = token.toStdString(),
                                     test](core::IRecordingStore&) mutable {
        core::LlmEndpoint endpoint;
        endpoint.address = draft.endpoint;
        endpoint.model = draft.model;
        endpoint.region = draft.region;
        endpoint.params = draft.params;
        endpoint.timeoutSeconds = kModelTestSeconds;
        if (!self->stillRunning->load()) return;
        endpoint.secret = self->tokenFor(draft, typed);
        std::fill(typed.begin(), typed.end(), '\0');
        const bool started = Shared::detach([self, draft, endpoint, test]() mutable {
            core::LlmProbe outcome;
            const auto model = self->factories ? self->factories->chatModelFor(draft) : nullptr;
            if (model) {
                outcome = model->probe(endpoint);
            } else {
                outcome.ok = false;
                outcome.status = core::LlmStatus::unsupported;
                outcome.error = "this build does not know that kind of model";
            }
            std::fill(endpoint.secret.begin(), endpoint.secret.end(), '\0');
            self->showModelOutcome(std::move(outcome), test);
        });
        if (!started) {
            core::LlmProbe outcome;
            outcome.status = core::LlmStatus::failed;
            outcome.error = "the test could not be started";
            self->showModelOutcome(std::move(outcome), test);
        }
    });
}

// Forwards to Shared, so the reload runs as a store job with its own hold on Shared.
void ProviderHooks::reloadRecognisers() {
    shared_->reloadRecognisers();
}

void ProviderHooks::reloadModels() {
    shared_->reloadModels();
}

}  // namespace kelvane::ui
