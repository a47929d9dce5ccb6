// The integration and about pages of the settings view model: webhooks, the local API, updates, and the
// two tokens, which pass straight to their keepers and are never held here.
#include <QString>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/services/webhook_events.h"
#include "kelvane/core/services/webhook_placeholders.h"

namespace kelvane::ui {

namespace {

constexpr std::string_view kMaskedPassword = "********";
constexpr int kLowestApiPort = 1024;
constexpr int kHighestApiPort = 65535;

// Where the password of a "scheme://user:password@host" address stands: its first byte and length.
std::optional<std::pair<std::size_t, std::size_t>> passwordIn(std::string_view address) {
    const auto scheme = address.find("://");
    if (scheme == std::string_view::npos) return std::nullopt;
    const std::size_t start = scheme + 3;
    const std::string_view authority = address.substr(start, address.find_first_of("/?#", start) - start);
    const auto at = authority.rfind('@');
    if (at == std::string_view::npos) return std::nullopt;
    const auto colon = authority.substr(0, at).find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    return std::pair{start + colon + 1, at - colon - 1};
}

// The address as the window shows it: a password reads as ********.
std::string masked(std::string address) {
    if (const auto password = passwordIn(address); password && password->second > 0)
        address.replace(password->first, password->second, kMaskedPassword);
    return address;
}

// A typed address whose password is exactly ******** gets the held address's password back.
std::string restored(std::string typed, const std::string& held) {
    const auto password = passwordIn(typed);
    const auto heldPassword = passwordIn(held);
    if (password && heldPassword && std::string_view(typed).substr(password->first, password->second) == kMaskedPassword)
        typed.replace(password->first, password->second, held, heldPassword->first, heldPassword->second);
    return typed;
}

std::string settingsIntegrationTrimmed(const std::string& text) { return QString::fromStdString(text).trimmed().toStdString(); }

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Wanted removes the name from the list, unwanted appends it; false when the list already says so.
bool editSwitchedOff(std::vector<std::string>& list, const std::string& name, bool wanted) {
    const auto held = std::find(list.begin(), list.end(), name);
    if (wanted == (held == list.end())) return false;
    if (wanted)
        list.erase(held);
    else
        list.push_back(name);
    return true;
}

// Trimmed, folded into one line and handed over; the text is wiped from this frame afterwards.
void handOver(const std::function<void(QString)>& keeper, const QString& token) {
    if (!keeper) return;
    std::string line = core::asOneLine(token.trimmed().toStdString());
    keeper(QString::fromStdString(line));
    std::fill(line.begin(), line.end(), '\0');
}

}  // namespace

QString SettingsViewModel::webhookUrl() const { return QString::fromStdString(masked(webhooks_.url)); }

QString SettingsViewModel::webhookTemplate() const { return QString::fromStdString(masked(webhooks_.urlTemplate)); }

QString SettingsViewModel::postName() { return fromView(core::toString(core::HttpMethod::post)); }

QString SettingsViewModel::getName() { return fromView(core::toString(core::HttpMethod::get)); }

QStringList SettingsViewModel::webhookPlaceholders() {
    QStringList names;
    for (const auto name : core::webhookPlaceholders()) names.push_back(fromView(name));
    return names;
}

// Worked out on the shown text, so nothing of a password can reach the list.
QStringList SettingsViewModel::webhookTemplateProblems() const {
    QStringList names;
    for (const auto& name : core::unknownPlaceholders(masked(webhooks_.urlTemplate)))
        names.push_back(QString::fromStdString(name));
    return names;
}

bool SettingsViewModel::webhookWants(const QString& event) const {
    const auto& silenced = webhooks_.silenced;
    return std::find(silenced.begin(), silenced.end(), event.toStdString()) == silenced.end();
}

bool SettingsViewModel::apiServes(const QString& resource) const {
    const auto& disabled = api_.disabled;
    return std::find(disabled.begin(), disabled.end(), resource.toStdString()) == disabled.end();
}

QString SettingsViewModel::apiAddress() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(static_cast<int>(api_.port));
}

void SettingsViewModel::webhooksEdited() {
    ++webhookRevision_;
    Q_EMIT webhooksChanged();
}

void SettingsViewModel::setWebhookText(std::string core::WebhookSettings::*field, const QString& wanted) {
    std::string text = wanted.toStdString();
    if (field != &core::WebhookSettings::headerName) text = restored(std::move(text), webhooks_.*field);
    if (webhooks_.*field == text) return;
    webhooks_.*field = std::move(text);
    webhooksEdited();
    // A template with names the webhooks do not know waits for a later edit before it is asked for.
    if (field == &core::WebhookSettings::urlTemplate && !webhookTemplateProblems().isEmpty()) return;
    askForWebhooks();
}

void SettingsViewModel::setWebhooksEnabled(bool wanted) {
    if (webhooks_.enabled == wanted) return;
    webhooks_.enabled = wanted;
    webhooksEdited();
    askForWebhooks();
}

void SettingsViewModel::setWebhookUrl(const QString& wanted) { setWebhookText(&core::WebhookSettings::url, wanted); }

void SettingsViewModel::setWebhookPost(bool wanted) {
    const auto method = wanted ? core::HttpMethod::post : core::HttpMethod::get;
    if (webhooks_.method == method) return;
    webhooks_.method = method;
    webhooksEdited();
    askForWebhooks();
}

void SettingsViewModel::setWebhookEvent(const QString& event, bool wanted) {
    if (!editSwitchedOff(webhooks_.silenced, event.toStdString(), wanted)) return;
    webhooksEdited();
    askForWebhooks();
}

void SettingsViewModel::setWebhookTemplate(const QString& wanted) {
    setWebhookText(&core::WebhookSettings::urlTemplate, wanted);
}

void SettingsViewModel::setWebhookHeaderName(const QString& wanted) {
    setWebhookText(&core::WebhookSettings::headerName, wanted);
}

void SettingsViewModel::setWebhookToken(const QString& token) { handOver(webhookTokenKeeper_, token); }

void SettingsViewModel::sendTestWebhook() {
    if (webhookTester_) webhookTester_();
}

void SettingsViewModel::askForWebhooks() {
    core::WebhookSettings wanted = webhooks_;
    wanted.url = settingsIntegrationTrimmed(wanted.url);
    wanted.urlTemplate = settingsIntegrationTrimmed(wanted.urlTemplate);
    wanted.headerName = settingsIntegrationTrimmed(wanted.headerName);
    ask(wanted, webhooksRequester_);
}

void SettingsViewModel::apiEdited() {
    ++apiRevision_;
    Q_EMIT apiChanged();
}

void SettingsViewModel::setApiEnabled(bool wanted) {
    if (api_.enabled == wanted) return;
    api_.enabled = wanted;
    apiEdited();
    askForApi();
}

void SettingsViewModel::setApiPort(int wanted) {
    if (wanted < kLowestApiPort || wanted > kHighestApiPort) {
        // Refused: the field shows the port in force again.
        Q_EMIT apiChanged();
        return;
    }
    if (api_.port == wanted) return;
    api_.port = static_cast<std::uint16_t>(wanted);
    apiEdited();
    askForApi();
}

void SettingsViewModel::setApiResource(const QString& resource, bool wanted) {
    if (!editSwitchedOff(api_.disabled, resource.toStdString(), wanted)) return;
    apiEdited();
    askForApi();
}

void SettingsViewModel::setApiToken(const QString& token) { handOver(apiTokenKeeper_, token); }

void SettingsViewModel::setAutomaticUpdates(bool wanted) {
    if (updates_.automatic == wanted) return;
    updates_.automatic = wanted;
    Q_EMIT updatesChanged();
    askForUpdates();
}

void SettingsViewModel::showWebhooks(core::WebhookSettings settings) {
    if (settings == webhooks_) return;
    webhooks_ = std::move(settings);
    webhooksEdited();
}

void SettingsViewModel::showApi(core::ApiSettings settings) {
    if (settings == api_) return;
    api_ = std::move(settings);
    apiEdited();
}

void SettingsViewModel::showUpdates(core::UpdateSettings settings) {
    if (settings == updates_) return;
    updates_ = std::move(settings);
    Q_EMIT updatesChanged();
}

void SettingsViewModel::setWebhookTokenStored(bool stored) {
    if (stored == webhookTokenStored_) return;
    webhookTokenStored_ = stored;
    Q_EMIT webhookTokenChanged();
}

void SettingsViewModel::setApiTokenStored(bool stored) {
    if (stored == apiTokenStored_) return;
    apiTokenStored_ = stored;
    Q_EMIT apiTokenChanged();
}

}  // namespace kelvane::ui
