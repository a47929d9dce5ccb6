#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

namespace kelvane::core {
struct ProviderConfig;
}

namespace kelvane::secrets {
class ICredentialStore;
}

namespace kelvane::plugins::storage {
class IStorageAccess;
}

namespace kelvane::ui {

class ArtifactJobHooks;
class ArtifactsViewModel;
class AutomationsViewModel;
class ProviderFactories;
class ProvidersViewModel;
class TemplateHooks;
class TranscriptViewModel;

// What the providers editor's hooks work with. A connection test runs on a detached thread, so what it
// calls is shared: the factories, the credential store, whatever the factories borrow (`keepAlive`, e.g.
// the HTTP client) and the stop flag. The rest is borrowed and must outlive the queued work.
struct ProviderParts {
    plugins::storage::IStorageAccess& storage;
    std::shared_ptr<const ProviderFactories> factories;
    std::shared_ptr<secrets::ICredentialStore> credentials;  // may be empty: no token is kept
    std::shared_ptr<void> keepAlive;
    std::shared_ptr<std::atomic<bool>> stillRunning;  // false once shutdown began
    ProvidersViewModel& recognisers;                  // `providers`
    ProvidersViewModel& models;                       // `models`
    AutomationsViewModel& automations;
    TranscriptViewModel& transcript;
    ArtifactsViewModel& artifacts;
    TemplateHooks& templates;
    ArtifactJobHooks& answers;
    QObject& context;
};

// The recogniser and language-model editors over the provider store and the credential store: saves and
// removals as store jobs with their tokens under "provider:" + id, the lists spread to every view that
// names providers, and connection tests on threads of their own.
class ProviderHooks {
public:
    static constexpr int kRecogniserTestSeconds = 20;
    static constexpr int kModelTestSeconds = 30;

    explicit ProviderHooks(ProviderParts parts);
    ~ProviderHooks();
    ProviderHooks(const ProviderHooks&) = delete;
    ProviderHooks& operator=(const ProviderHooks&) = delete;

    // GUI thread: installs both editors' hooks and loads both lists once.
    void wire();
    // GUI thread: the country whose provider types both editors offer.
    void applyCountry(const QString& country);

    // The hooks; saves, removals and reloads queue store jobs, tests start a thread. Any thread.
    void saveProvider(core::ProviderConfig draft, const QString& token);
    void removeProvider(const QString& id, bool model);
    void testRecogniser(core::ProviderConfig draft, const QString& token, quint64 test);
    void testModel(core::ProviderConfig draft, const QString& token, quint64 test);
    void reloadRecognisers();
    void reloadModels();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace kelvane::ui
