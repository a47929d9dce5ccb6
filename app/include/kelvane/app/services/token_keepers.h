#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <string>

#include "kelvane/secrets/credential_store.h"

namespace kelvane::ui {

class SettingsViewModel;

// The settings window's two secrets, the local API token and the webhook token, kept only in the credential
// store under "integration:api" and "integration:webhook"; the window only learns whether each is stored.
// GUI thread: the store's calls carry the store's own deadline, so a keeper waits at most that long.
class TokenKeepers {
public:
    static constexpr const char* kApiKey = "integration:api";
    static constexpr const char* kWebhookKey = "integration:webhook";

    // `store` may be null: nothing is then kept and no token counts as stored. Both are borrowed.
    TokenKeepers(secrets::ICredentialStore* store, SettingsViewModel& settings);

    // Tells the window whether each token is stored, then installs the two keepers and the webhook tester,
    // which hands `sendTestEvent` to `post` (the engine thread). Once, while wiring.
    void install(std::function<void(std::function<void()>)> post, std::function<void()> sendTestEvent);

    // An empty text erases the token; any other is stored. A refusal is logged naming the token, never its
    // value; the window is told whether one is stored as the store reports afterwards.
    void keepApiToken(const QString& token);
    void keepWebhookToken(const QString& token);

private:
    bool keep(const std::string& key, const QString& token, const char* refusal);
    bool isStored(const std::string& key) const;

    secrets::ICredentialStore* store_;
    QPointer<SettingsViewModel> settings_;
};

}  // namespace kelvane::ui
