/*
 * Helpers that arm optional features once services are loaded, and that adapt engine calls for the
 * UI. ServiceArming::run tells each arm callback whether the service it needs was found, then runs
 * the page-language and capture hooks. The media poller helpers pass engine media reports back to
 * a QObject's thread through a queued call.
 */
#include "kelvane/app/startup/service_arming.h"

#include <memory>
#include <utility>

#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/speech/transcript_store.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/plugins/webui/page_language.h"

namespace kelvane::ui {

// The service is looked up and the language read on every call, so the returned function can be
// kept and called again after either one changes.
std::function<void()> makePageLanguage(container::ServiceRegistry& services, std::function<QString()> language) {
    return [&services, language = std::move(language)] {
        auto* pages = services.find<plugins::webui::IPageLanguage>("webui.language", {});
        if (pages != nullptr) pages->speak(language().toStdString());
    };
}

ServiceArming::ServiceArming(Parts parts) : parts_(std::move(parts)) {}

// Each arm callback is optional. It receives true only when its service is registered; for lamps,
// the "blf" registry entry must also have an instance and be in the ready state.
void ServiceArming::run() {
    auto& services = parts_.host.services();
    if (parts_.armTranscription)
        parts_.armTranscription(services.find<core::ITranscriptStore>("transcription.transcripts", {}) != nullptr);
    if (parts_.armGeneration)
        parts_.armGeneration(services.find<core::IArtifactStore>("processing.artifacts", {}) != nullptr);
    if (parts_.armLamps) {
        const container::Entry* lamps = parts_.host.registry().find("blf");
        parts_.armLamps(lamps != nullptr && lamps->instance != nullptr &&
                        lamps->state == container::LoadState::ready);
    }
    if (parts_.pageLanguage) parts_.pageLanguage();
    // The capture hook runs last, after every arm callback and the page language.
    if (captureWiring) captureWiring();
}

std::function<void(core::ISipTraceSink*)> makeTraceSinkSetter(plugins::kelvane::EngineHost& engine) {
    return [&engine](core::ISipTraceSink* sink) { engine.setTraceSink(sink); };
}

// Wraps an engine poll so each media report is delivered on context's thread through a queued call
// rather than on the thread that produced it; the media vector is moved through rather than
// copied.
MediaPoll makeMediaPoller(MediaPoll enginePoll, QObject* context) {
    return [enginePoll = std::move(enginePoll), context](std::function<void(std::vector<core::CallMedia>)> report) {
        enginePoll([context, report = std::move(report)](std::vector<core::CallMedia> media) {
            QMetaObject::invokeMethod(
                context, [report, media = std::move(media)]() mutable { report(std::move(media)); },
                Qt::QueuedConnection);
        });
    };
}

// Binds the generic poller to the host's pollMedia.
MediaPoll makeMediaPoller(plugins::kelvane::EngineHost& engine, QObject* context) {
    return makeMediaPoller(
        [&engine](std::function<void(std::vector<core::CallMedia>)> report) { engine.pollMedia(std::move(report)); },
        context);
}

}  // namespace kelvane::ui
