/*
 * Keeps the API and webhook tokens in a credential store and mirrors whether each is stored into
 * the settings view model. install reports the current state and hands the model keepers and a
 * webhook tester. Each keep writes or erases the token and then re-reads the store, so the flag
 * shown follows what the store holds, not what the write returned. With no store, both flags read
 * false.
 */
#include "kelvane/app/services/token_keepers.h"

#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

TokenKeepers::TokenKeepers(secrets::ICredentialStore* store, SettingsViewModel& settings)
    : store_(store), settings_(&settings) {}

void TokenKeepers::install(std::function<void(std::function<void()>)> post, std::function<void()> sendTestEvent) {
    if (settings_ == nullptr) return;
    settings_->setApiTokenStored(isStored(kApiKey));
    settings_->setWebhookTokenStored(isStored(kWebhookKey));
    settings_->setApiTokenKeeper([this](const QString& token) { keepApiToken(token); });
    settings_->setWebhookTokenKeeper([this](const QString& token) { keepWebhookToken(token); });
    // The tester runs the test event through `post`, and does nothing when either callback is
    // missing.
    settings_->setWebhookTester([post = std::move(post), send = std::move(sendTestEvent)] {
        if (post && send) post(send);
    });
}

void TokenKeepers::keepApiToken(const QString& token) {
    const bool stored = keep(kApiKey, token, "the keyring would not keep the API token");
    if (settings_ != nullptr) settings_->setApiTokenStored(stored);
}

void TokenKeepers::keepWebhookToken(const QString& token) {
    const bool stored = keep(kWebhookKey, token, "the keyring would not keep the webhook token");
    if (settings_ != nullptr) settings_->setWebhookTokenStored(stored);
}

bool TokenKeepers::keep(const std::string& key, const QString& token, const char* refusal) {
    if (store_ == nullptr) {
        // Clearing a token with no store is silent; only a real token that cannot be kept is
        // logged.
        if (!token.isEmpty()) core::Logger::instance().log(core::LogLevel::warning, "ui", refusal);
        return false;
    }
    std::string secret = token.toStdString();
    // An empty token erases the key instead of storing an empty secret.
    const secrets::SecretStatus status = secret.empty() ? store_->erase(key) : store_->store(key, secret);
    // Overwrites the plain copy before it leaves scope.
    secret.assign(secret.size(), '\0');
    // notFound is accepted, so erasing a token that was never stored is not logged.
    if (status != secrets::SecretStatus::ok && status != secrets::SecretStatus::notFound)
        core::Logger::instance().log(core::LogLevel::warning, "ui", refusal);
    return isStored(key);
}

bool TokenKeepers::isStored(const std::string& key) const {
    if (store_ == nullptr) return false;
    std::string secret;
    const bool stored = store_->fetch(key, secret) == secrets::SecretStatus::ok;
    // Only success matters here, so the fetched secret is wiped at once.
    secret.assign(secret.size(), '\0');
    return stored;
}

}  // namespace kelvane::ui
