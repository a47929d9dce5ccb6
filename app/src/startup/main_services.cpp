/*
 * Builds the application's background services from the stores and engine that the plugins
 * provide. These include the contact book, telemetry, call historian, webhook notifier, update
 * checker, job runner, and the transcription, generation and pipeline services. Each optional
 * service is made only when every store it needs is present; it then takes provider models and
 * secrets from the factories. Settings groups are read as JSON text from the stored configuration.
 * The constructor also hands the transcription page's language to the recognisers once the
 * database is open, startJobs waits for the database as well, and the destructor stops telemetry
 * before the jobs.
 */
#include "kelvane/app/startup/main_services.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <future>
#include <memory>

#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/core/services/machine_facts.h"
#include "kelvane/core/services/metrics.h"
#include "kelvane/core/settings/settings_enums.h"
#include "kelvane/media/asr_preparation.h"
#include "kelvane/media/speech_finder.h"
#include "kelvane/ui/language/translations.h"

namespace kelvane::ui {

namespace {

// Each lookup asks the credential store afresh; a missing or unreadable entry is empty.
std::string storedSecret(plugins::kelvane::EngineHost& engine, const std::string& key) {
    const auto& store = engine.credentialStore.store;
    std::string secret;
    // No store, or any status other than ok, gives an empty string.
    if (!store || store->fetch(key, secret) != secrets::SecretStatus::ok) return {};
    return secret;
}

std::string groupText(const plugins::kelvane::EngineHost& engine, std::string_view group) {
    // A group that is not stored reads as empty text.
    return engine.storedConfiguration.groupText(group).value_or(std::string());
}

}  // namespace

core::JobPolicy mainJobPolicy() {
    // The durations are in milliseconds: 30000 is 30 seconds, 900000 is 15 minutes and 2000 is 2
    // seconds.
    return core::JobPolicy{2, 3,
                           core::BackoffPolicy{std::chrono::milliseconds(30000), std::chrono::milliseconds(900000),
                                               3.0, 0.2},
                           std::chrono::milliseconds(2000)};
}

std::string updateLine(const core::UpdateChannel& channel) {
    // The no-channel case is tested first, so self-replacement is asked only of a configured
    // channel.
    if (!channel.configured()) return "updates: this build has no update channel and will not look";
    if (channel.selfReplacing()) return "updates: this build can replace itself";
    return "updates: this build will offer, not install";
}

std::string transcriptionLanguageIn(const std::string& groupText) {
    // Parsing without exceptions turns malformed or empty text into a discarded value, which is
    // not an object, so it reads as no language.
    const auto group = nlohmann::json::parse(groupText, nullptr, false);
    if (!group.is_object()) return {};
    const auto language = group.find("language");
    if (language == group.end() || !language->is_string()) return {};
    return language->get<std::string>();
}

// The database opens on the storage thread in the background; this waits for it, for a while.
static bool databaseOpened(plugins::storage::IStorageAccess& storage) {
    // The promise is shared so that a job running after the timeout can still set it; its future
    // is gone by then, and nothing waits.
    auto opened = std::make_shared<std::promise<void>>();
    auto reached = opened->get_future();
    storage.withRecordings([opened](core::IRecordingStore&) { opened->set_value(); });
    // This gives false after 10 seconds without the job having run.
    return reached.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

// The result is null for no language, no store or a failed read, and otherwise counts the saves
// that succeeded. For example, with three recognisers of which one already has a language, two
// saves are tried and the log is written even if both fail.
std::optional<int> handOverTranscriptionLanguage(core::IProviderStore* providers, const std::string& language) {
    if (language.empty() || providers == nullptr) return std::nullopt;
    std::vector<core::ProviderConfig> recognisers;
    if (providers->providers(core::ProviderKind::asr, recognisers) != core::StoreStatus::ok) return std::nullopt;
    int saved = 0;
    for (auto& recogniser : recognisers) {
        if (!recogniser.language.empty()) continue;
        recogniser.language = language;
        if (providers->save(recogniser) == core::StoreStatus::ok) ++saved;
    }
    const std::string rows = std::to_string(saved);
    const core::LogAttribute attributes[] = {{"language", language}, {"rows", rows}};
    core::Logger::instance().log(core::LogLevel::info, "asr",
                                 "the language from the transcription page is each recogniser's own now",
                                 attributes);
    return saved;
}

MainServices::MainServices(Parts parts)
    : parts_(parts),
      vocabulary_(parts.services, "taxonomy.store"),
      contacts_(std::make_shared<core::ContactBook>()),
      telemetryStore_(std::make_shared<core::TelemetryStore>(core::stateDirectory() / "telemetry.json")),
      historian_(parts.storage.callLog(), parts.engine.loop, core::defaultWallClock()),
      outbound_(parts.services.find<plugins::integration::IOutboundEvents>("integration.events", {})),
      notifier_(
          parts.engine.loop,
          [this](core::WebhookRequest request) {
              // outbound_ is read when a request is sent; without the integration service, webhook
              // requests are dropped.
              if (outbound_ != nullptr) outbound_->post(std::move(request));
          },
          core::defaultWallClock()),
      progress_(std::make_shared<core::ProgressStore>(core::stateDirectory() / "progress.json")),
      updateTransport_(std::chrono::seconds(10), std::filesystem::path()),
      telemetryClient_(std::make_shared<http::HttplibHttpClient>()),
      telemetry_(std::make_shared<core::TelemetryService>(*telemetryStore_, *telemetryClient_,
                                                          [] { return std::chrono::system_clock::now(); })),
      jobs_(*parts.storage.jobs(), mainJobPolicy(), core::defaultWallClock(), {}),
      factories_(providersClient_, webSockets_, parts.engine.credentialStore.store.get()) {
    // A missing dictionary service only warns; the services below are still built with it.
    if (!vocabulary_.isAvailable())
        core::Logger::instance().log(core::LogLevel::warning, "container",
                                     "no dictionaries: nothing will be filed until that plugin is back");
    if (outbound_ != nullptr)
        for (const char* event : {"call-started", "call-ended", "call-state-changed"}) outbound_->declare(event);
    // The webhook secret is fetched for each request, so a changed secret applies without a
    // restart.
    notifier_.setSecretLookup([&engine = parts_.engine] { return storedSecret(engine, "integration:webhook"); });

    const core::UpdateChannel channel = core::buildChannel();
    parts_.clock.step(updateLine(channel));
    // Without a configured channel, updates_ stays empty.
    if (channel.configured())
        updates_.emplace(channel, core::version(), updateTransport_, signatures_,
                         core::cacheDirectory() / "updates");

    const auto appearance = core::appearanceFrom(groupText(parts_.engine, "appearance"));
    telemetry_->setFacts(core::machineFacts());
    telemetry_->setLayout(std::string(core::toString(appearance.layout)));
    telemetry_->setLanguage(languageCode(QString::fromStdString(appearance.language)));

    core::IRecordingStore* recordings = parts_.storage.library();
    core::ITranscriptStore* transcripts = parts_.storage.transcripts();
    core::IProviderStore* providers = parts_.storage.providers();
    if (recordings != nullptr && transcripts != nullptr && providers != nullptr) {
        transcription_.emplace(*recordings, *transcripts, *providers, jobs_, core::recordingsDirectory(),
                               core::defaultWallClock());
        transcription_->setSecretLookup(
            [this](const std::string& providerId) { return factories_.providerSecret(providerId); });
        transcription_->setProviderMaker(
            [this](const core::ProviderConfig& provider) { return factories_.recogniserFor(provider); });
        transcription_->setPreparer(media::makeAsrPreparer(core::recordingsDirectory() / "scratch"));
        transcription_->setSpeechFinder(media::makeSpeechFinder());
        // attach comes after every hook has been set.
        transcription_->attach();
    }

    core::ITemplateStore* templates = parts_.storage.templates();
    core::IArtifactStore* artifacts = parts_.storage.artifacts();
    core::IUsageStore* usage = parts_.storage.usage();
    core::IAutomationStore* automations = parts_.storage.automations();
    // Generation needs six stores; a missing one leaves generation_ empty while transcription may
    // still exist.
    if (recordings != nullptr && transcripts != nullptr && templates != nullptr && artifacts != nullptr &&
        providers != nullptr && usage != nullptr) {
        generation_.emplace(*recordings, *transcripts, *templates, *artifacts, *providers, vocabulary_, *usage, jobs_,
                            core::defaultWallClock());
        generation_->setProviderMaker(
            [this](const core::ProviderConfig& provider) { return factories_.chatModelFor(provider); });
        generation_->setSecretLookup(
            [this](const std::string& providerId) { return factories_.providerSecret(providerId); });
        generation_->attach();
    }
    if (recordings != nullptr && transcripts != nullptr && automations != nullptr && templates != nullptr &&
        usage != nullptr) {
        pipeline_.emplace(*recordings, *transcripts, vocabulary_, *automations, *templates, *usage,
                          core::defaultWallClock());
        const PipelineSettings stored = pipelineFrom(groupText(parts_.engine, "pipeline"));
        // Only the automatic flag and the two monthly ceilings pass from the stored group to the
        // pipeline.
        pipeline_->setSettings({stored.automatic, stored.monthlyCeilingMicros, stored.monthlyCeilingTokens});
    }

    // Automatic transcription belongs to the pipeline's rules; the service only takes the language.
    const std::string language = transcriptionLanguageIn(groupText(parts_.engine, "transcription"));
    if (transcription_) transcription_->setSettings({false, language});
    // The page lets go of the language once it is handed over, so the rows must be readable first.
    if (!language.empty() && !databaseOpened(parts_.storage))
        core::Logger::instance().log(core::LogLevel::warning, "asr",
                                     "the database did not open in time; the language is handed over at the next start");
    else
        handOverTranscriptionLanguage(providers, language);

    // Metrics are registered last, after every service exists.
    core::metrics::registerEverything();
}

MainServices::~MainServices() {
    // Telemetry stops before the jobs.
    stopTelemetry();
    stopJobs();
}

void MainServices::startJobs() {
    // The runner's first read, which queues again the jobs a killed run left running, must come after the
    // database opened, or those jobs stay running for good.
    if (!databaseOpened(parts_.storage))
        core::Logger::instance().log(core::LogLevel::warning, "jobs", "the database did not open in time; jobs start anyway");
    // The jobs start even when the wait timed out.
    jobs_.start();
}
void MainServices::stopJobs() { jobs_.stop(); }
void MainServices::startTelemetry() { telemetry_->start(); }
void MainServices::stopTelemetry() { telemetry_->stop(); }

}  // namespace kelvane::ui
