/*
 * Wires the integration plugin: an ApiHost for the local API, and an Outbound that queues webhook
 * requests into a WebhookDispatcher over the plugin's HTTP transport. initialize makes sure a
 * dispatcher exists, then offers the router and the sender as two services. leaving switches the
 * API server off and drops the dispatcher, so posts are discarded until a later start. Outbound
 * keeps its settings, declared names and dispatcher under one mutex, but destroys a dispatcher
 * outside that mutex.
 */
#include "kelvane/plugins/integration/integration_plugin.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "kelvane/core/runtime/version.h"

namespace kelvane::plugins::integration {

namespace {

constexpr char kRoutes[] = "integration.routes";
constexpr char kEvents[] = "integration.events";
constexpr container::Version kServiceVersion{1, 0, 0};

// Made fresh for every dispatcher: 64 as maxQueued and 3 as attempts. The backoff gets two
// durations, 500 ms and 10000 ms, and two factors, in its field order.
core::WebhookPolicy webhookPolicy() {
    core::WebhookPolicy policy;
    policy.maxQueued = 64;
    policy.attempts = 3;
    policy.backoff = {std::chrono::milliseconds(500), std::chrono::milliseconds(10000), 2.0, 0.2};
    return policy;
}

}  // namespace

// A dispatcher exists from construction, so a post reaches one even before initialize has run.
IntegrationPlugin::Outbound::Outbound(core::IWebhookTransport& transport) : transport_(transport) {
    start();
}

// outbound_ is declared after the plugin's transport_, so it is destroyed first. This stop
// therefore ends the dispatcher before the transport it sends through goes.
IntegrationPlugin::Outbound::~Outbound() {
    stop();
}

void IntegrationPlugin::Outbound::declare(std::string event) {
    std::lock_guard lock(lock_);
    // A linear search keeps declared_ in first-declared order: declaring a, b, a leaves [a, b].
    if (event.empty() || std::find(declared_.begin(), declared_.end(), event) != declared_.end()) return;
    declared_.push_back(std::move(event));
}

std::vector<std::string> IntegrationPlugin::Outbound::declared() const {
    std::lock_guard lock(lock_);
    return declared_;
}

bool IntegrationPlugin::Outbound::wanted(std::string_view event) const {
    std::lock_guard lock(lock_);
    // All three tests read one settings value under the lock, so a concurrent setSettings is seen
    // either whole or not at all.
    return settings_.enabled && !settings_.url.empty() && settings_.wants(event);
}

void IntegrationPlugin::Outbound::post(core::WebhookRequest request) {
    // The dispatcher's post only queues, so holding the lock here costs no network wait. Nothing of the
    // request is logged: its address and header may carry secrets.
    std::lock_guard lock(lock_);
    if (dispatcher_) dispatcher_->post(std::move(request));
}

void IntegrationPlugin::Outbound::setSettings(core::WebhookSettings settings) {
    std::lock_guard lock(lock_);
    settings_ = std::move(settings);
}

void IntegrationPlugin::Outbound::start() {
    std::lock_guard lock(lock_);
    // A second start while a dispatcher lives keeps that dispatcher and whatever waits in it.
    if (!dispatcher_) dispatcher_ = std::make_unique<core::WebhookDispatcher>(transport_, webhookPolicy(), nullptr);
}

void IntegrationPlugin::Outbound::stop() {
    std::unique_ptr<core::WebhookDispatcher> gone;
    {
        std::lock_guard lock(lock_);
        gone = std::move(dispatcher_);
    }
    // Destroyed outside the lock: it waits for a send under way, and posts meanwhile find no dispatcher.
    gone.reset();
}

// Members build in declaration order. api_ takes the token function, transport_ gets a five-second
// duration, then outbound_ binds to transport_ and makes its dispatcher.
IntegrationPlugin::IntegrationPlugin(ApiHost::TokenFunction token)
    : api_(std::move(token)), transport_(std::chrono::seconds(5)), outbound_(transport_) {}

IntegrationPlugin::~IntegrationPlugin() = default;

bool IntegrationPlugin::initialize(container::PluginContext& context, std::string& error) {
    // Needed after a leaving, because stop left outbound_ without a dispatcher. If the routes
    // offer is refused, the events offer is never tried.
    outbound_.start();
    if (!context.offer<core::ApiRouter>(kRoutes, kServiceVersion, &api_.router())) {
        error = std::string("something else already offers ") + kRoutes;
        return false;
    }
    if (!context.offer<IOutboundEvents>(kEvents, kServiceVersion, &outbound_)) {
        error = std::string("something else already offers ") + kEvents;
        return false;
    }
    return true;
}

void IntegrationPlugin::leaving() {
    // Default settings are not enabled, so apply stops the server (port() then reads 0). It also
    // clears the kept switched-off areas.
    api_.apply(core::ApiSettings{});
    outbound_.stop();
}

void IntegrationPlugin::applyApi(const core::ApiSettings& settings) {
    api_.apply(settings);
}

void IntegrationPlugin::applyWebhooks(core::WebhookSettings settings) {
    // Only stored: the running dispatcher is not told, and wanted reads the new values at its next
    // call.
    outbound_.setSettings(std::move(settings));
}

container::Manifest integrationManifest() {
    return integrationManifest(core::versionString());
}

container::Manifest integrationManifest(std::string_view versionText) {
    return container::Manifest{
        .id = "integration",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Integration",
        .summary = "The local API, and telling another system about calls",
        .requires_ = {},
        .suggests = {},
        .required = false,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::integration
