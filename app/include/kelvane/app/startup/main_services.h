#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kelvane/app/services/telemetry_wiring.h"
#include "kelvane/app/startup/start_clock.h"
#include "kelvane/container/service_registry.h"
#include "kelvane/core/ai/job_runner.h"
#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/contacts/contact_book.h"
#include "kelvane/core/runtime/progress_store.h"
#include "kelvane/core/runtime/telemetry_store.h"
#include "kelvane/core/services/telemetry_service.h"
#include "kelvane/core/services/update_service.h"
#include "kelvane/core/services/webhook_notifier.h"
#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/core/speech/transcription_service.h"
#include "kelvane/http/transports/httplib_http_client.h"
#include "kelvane/http/transports/httplib_update_transport.h"
#include "kelvane/http/transports/nghttp2_grpc_transport.h"
#include "kelvane/http/transports/openssl_signatures.h"
#include "kelvane/http/websocket/beast_websocket_factory.h"
#include "kelvane/plugins/integration/outbound_events.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/plugins/storage/storage_access.h"

// The core services the graphical program keeps itself, built on the storage service once the plugins have
// started: call history, webhooks, telemetry, updates, the job queue with transcription on it, and the
// streaming transports. GUI thread; each service keeps its own threads.
namespace kelvane::ui {

// The job queue's policy: 2 workers, 3 attempts, retries after 30 s growing threefold up to 15 minutes
// with a fifth of jitter, idle polls every 2 s.
core::JobPolicy mainJobPolicy();

// "updates: " and what this build does about them.
std::string updateLine(const core::UpdateChannel& channel);

// The language the "transcription" group names; empty when it names none or is not an object.
std::string transcriptionLanguageIn(const std::string& groupText);

// Gives every speech recogniser without a language of its own the transcription page's language, and
// logs how many took it. Nothing when the language is empty, the store is missing or its list fails.
// Answers the number saved, or nothing when nothing was tried.
std::optional<int> handOverTranscriptionLanguage(core::IProviderStore* providers, const std::string& language);

class MainServices {
public:
    struct Parts {
        plugins::storage::IStorageAccess& storage;
        container::ServiceRegistry& services;
        plugins::kelvane::EngineHost& engine;
        StartClock& clock;
    };

    // Builds every service in order and gives each the stored settings it starts with. Starts nothing but
    // the workers the update service and the notifier start by themselves.
    explicit MainServices(Parts parts);
    // Stops the job runner and telemetry when still running.
    ~MainServices();
    MainServices(const MainServices&) = delete;
    MainServices& operator=(const MainServices&) = delete;

    // Requeues the jobs an earlier run left running, then starts the workers.
    void startJobs();
    void stopJobs();
    void startTelemetry();
    void stopTelemetry();

    std::shared_ptr<core::ContactBook> contacts() const { return contacts_; }
    std::shared_ptr<core::ProgressStore> progress() const { return progress_; }
    core::CallHistorian& historian() { return historian_; }
    core::WebhookNotifier& notifier() { return notifier_; }
    plugins::integration::IOutboundEvents* outbound() const { return outbound_; }
    core::UpdateService* updates() { return updates_ ? &*updates_ : nullptr; }
    core::TelemetryService& telemetry() { return *telemetry_; }
    core::TelemetryStore& telemetryStore() { return *telemetryStore_; }
    // Shared with the detached telemetry sends, which may outlive this object.
    TelemetryParts telemetryParts() const { return {telemetryStore_, telemetryClient_, telemetry_}; }
    core::JobRunner& jobs() { return jobs_; }
    core::TranscriptionService* transcription() { return transcription_ ? &*transcription_ : nullptr; }
    core::IHttpClient& providersClient() { return providersClient_; }
    core::IWebSocketFactory& webSockets() { return webSockets_; }
    core::IGrpcTransport& grpc() { return grpc_; }

private:
    Parts parts_;
    std::shared_ptr<core::ContactBook> contacts_;
    std::shared_ptr<core::TelemetryStore> telemetryStore_;
    core::CallHistorian historian_;
    plugins::integration::IOutboundEvents* outbound_ = nullptr;
    core::WebhookNotifier notifier_;
    std::shared_ptr<core::ProgressStore> progress_;
    http::HttplibUpdateTransport updateTransport_;
    http::OpenSslSignatures signatures_;
    std::optional<core::UpdateService> updates_;
    std::shared_ptr<http::HttplibHttpClient> telemetryClient_;
    std::shared_ptr<core::TelemetryService> telemetry_;
    http::HttplibHttpClient providersClient_;
    core::JobRunner jobs_;
    std::optional<core::TranscriptionService> transcription_;
    http::BeastWebSocketFactory webSockets_;
    http::Nghttp2GrpcTransport grpc_;
};

}  // namespace kelvane::ui
