#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"
#include "kelvane/core/services/webhook_dispatcher.h"
#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/http/transports/httplib_webhook_transport.h"
#include "kelvane/plugins/integration/api_host.h"
#include "kelvane/plugins/integration/outbound_events.h"

namespace kelvane::plugins::integration {

// The plugin "integration": the local API host's router as "integration.routes" and the webhook sender as
// "integration.events". The main program makes it, adds it to the container and hands it the "api" and
// "webhooks" settings.
class IntegrationPlugin final : public container::IPlugin {
public:
    // The webhook sender. Its settings, names and dispatcher are shared by the container's thread
    // (initialize, leaving) and whichever thread posts, so one lock guards them all.
    class Outbound final : public IOutboundEvents {
    public:
        explicit Outbound(core::IWebhookTransport& transport);
        ~Outbound() override;

        void declare(std::string event) override;
        std::vector<std::string> declared() const override;
        bool wanted(std::string_view event) const override;
        void post(core::WebhookRequest request) override;

        // Replaces the kept settings only.
        void setSettings(core::WebhookSettings settings);
        // Makes a dispatcher when there is none.
        void start();
        // Drops the dispatcher; what still waits in it is dropped with it.
        void stop();

    private:
        core::IWebhookTransport& transport_;
        mutable std::mutex lock_;
        // Held and destroyed under the lock, so a post in flight never reaches one being destroyed.
        std::unique_ptr<core::WebhookDispatcher> dispatcher_;
        core::WebhookSettings settings_;
        std::vector<std::string> declared_;
    };

    explicit IntegrationPlugin(ApiHost::TokenFunction token);
    ~IntegrationPlugin() override;
    IntegrationPlugin(const IntegrationPlugin&) = delete;
    IntegrationPlugin& operator=(const IntegrationPlugin&) = delete;

    // Offers "integration.routes", then "integration.events"; makes a new dispatcher after a `leaving`.
    bool initialize(container::PluginContext& context, std::string& error) override;
    // Stops the server and the dispatcher.
    void leaving() override;

    void applyApi(const core::ApiSettings& settings);
    void applyWebhooks(core::WebhookSettings settings);

    // For the program's own wiring and the tests.
    ApiHost& api() { return api_; }
    Outbound& outbound() { return outbound_; }

private:
    ApiHost api_;
    http::HttplibTransport transport_;
    Outbound outbound_;
};

// "integration", "Integration", at the program's version; optional, with an interface, depends on nothing.
container::Manifest integrationManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest integrationManifest(std::string_view versionText);

}  // namespace kelvane::plugins::integration
