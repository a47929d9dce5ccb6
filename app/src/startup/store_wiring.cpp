/*
 * Builds and connects the storage-side hooks at startup. The library hooks are always built. The
 * artifact-job, dictionary, template, transcript and provider hooks are built only when the
 * services offer generation, a pipeline and transcription. Each set of hooks gets a Parts bundle
 * of storage, models and the context object. Later sets borrow earlier ones by reference:
 * templates borrow answers and dictionaries, and providers borrow templates and answers. That
 * fixes the construction order. Everything is wired only after all five exist, and the provider
 * hooks then keep following the About model's country.
 */
#include "kelvane/app/startup/store_wiring.h"

#include "kelvane/app/startup/main_services.h"
#include "kelvane/app/startup/plugin_assembly.h"
#include "kelvane/app/startup/program_models.h"
#include "kelvane/core/runtime/paths.h"

namespace kelvane::ui {

// player_ is taken from the assembly's engine here so it can be handed to the library hooks below.
StoreWiring::StoreWiring(Parts parts) : player_(parts.assembly.engine()) {
    ProgramModels& models = parts.models;
    MainServices& services = parts.services;
    library_ = std::make_unique<LibraryHooks>(LibraryParts{parts.storage, player_, models.recordings, models.deeds,
                                                           parts.context, core::recordingsDirectory()});
    // The library is wired at once, so it works even when the early return below leaves every
    // other hook unbuilt.
    library_->wire();

    core::GenerationService* generation = services.generation();
    core::PipelineEngine* pipeline = services.pipeline();
    core::TranscriptionService* transcription = services.transcription();
    // If any of the three services is missing, construction stops here and answers_,
    // dictionaries_, templates_, transcripts_ and providers_ stay empty.
    if (generation == nullptr || pipeline == nullptr || transcription == nullptr) return;

    // The artifact-job hooks are built before the dictionary and template hooks because the
    // template hooks take *answers_ by reference.
    answers_ = std::make_unique<ArtifactJobHooks>(ArtifactJobParts{
        parts.storage, *generation, services.jobs(), *pipeline, models.artifacts, models.jobs, models.transcript,
        models.recordings, models.taxonomy, models.deeds, *library_, parts.publishSpend, parts.context});
    dictionaries_ = std::make_unique<DictionaryHooks>(DictionaryParts{parts.storage, parts.assembly.host(),
                                                                      models.taxonomy, models.automations,
                                                                      models.templates, *library_, parts.context});
    templates_ = std::make_unique<TemplateHooks>(TemplateParts{parts.storage, models.templates, models.prompter,
                                                               *answers_, *dictionaries_, *generation,
                                                               parts.interfaceLanguage, streaming_,
                                                               parts.prompterAvailability, parts.context});
    // The services own the factories and what they borrow; the shutdown waits for the detached tests first.
    const std::shared_ptr<const ProviderFactories> factories(std::shared_ptr<void>{}, &services.factories());
    // The services already make their providers through the factories: the transcript hooks get none.
    transcripts_ = std::make_unique<TranscriptHooks>(TranscriptParts{
        parts.storage, *transcription, *generation, *pipeline, nullptr, models.transcript, models.artifacts,
        models.recordings, models.jobs, models.recognisers, *library_, parts.context, core::recordingsDirectory()});
    // The credential store is passed the same way as the factories: an aliasing shared_ptr with an
    // empty owner. ProviderHooks can then hold it while its lifetime stays with the engine.
    secrets::ICredentialStore* store = parts.assembly.engine().credentialStore.store.get();
    providers_ = std::make_unique<ProviderHooks>(ProviderParts{
        parts.storage, factories, std::shared_ptr<secrets::ICredentialStore>(std::shared_ptr<void>{}, store), {},
        parts.stillRunning, models.recognisers, models.models, models.automations, models.transcript,
        models.artifacts, *templates_, *answers_, parts.context});

    // Wiring starts only once every hook exists, because several Parts bundles refer to hooks
    // built after them.
    transcripts_->wire();
    answers_->wire();
    dictionaries_->wire();
    templates_->wire();
    providers_->wire();
    ProviderHooks& providerHooks = *providers_;
    // The country is applied once now and again on each countryChanged. The lambda captures the
    // hooks and the About model by reference and is tied to parts.context.
    providerHooks.applyCountry(models.about.country());
    QObject::connect(&models.about, &About::countryChanged, &parts.context,
                     [&providerHooks, &about = models.about] { providerHooks.applyCountry(about.country()); });
}

}  // namespace kelvane::ui
