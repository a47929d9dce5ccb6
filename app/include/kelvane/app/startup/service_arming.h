#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

#include "kelvane/container/host.h"
#include "kelvane/core/calls/call_backend.h"
#include "kelvane/core/lines/sip_trace.h"

namespace kelvane::plugins::kelvane {
class EngineHost;
}

// Parts of the program that only make sense while a plugin is there (transcription, generation, the busy
// lamps, the browser pages' language, the capture controller) are armed from what the plugin host offers
// now, at start and whenever a plugin goes off or comes on. GUI thread.
namespace kelvane::ui {

// Tells the browser pages, when "webui.language" is offered, the interface language `language` answers at
// each run. Without the pages it does nothing and logs nothing.
std::function<void()> makePageLanguage(container::ServiceRegistry& services, std::function<QString()> language);

class ServiceArming {
public:
    struct Parts {
        container::Host& host;
        std::function<void(bool)> armTranscription;  // TranscriptionService::arm
        std::function<void(bool)> armGeneration;     // GenerationService::arm, once the service exists
        std::function<void(bool)> armLamps;          // EngineHost::armLamps
        std::function<void()> pageLanguage;
    };

    explicit ServiceArming(Parts parts);

    // Transcription with "transcription.transcripts", generation with "processing.artifacts", the lamps
    // with a ready "blf" plugin that has code, then the pages' language and the capture wiring.
    void run();

    // Finds the capture plugin's controller again and connects it; set once the capture is wired.
    std::function<void()> captureWiring;

private:
    Parts parts_;
};

// The diagnostics view model's two ways into the telephone. The trace-sink setter hands the sink (null
// detaches) to the engine host. The media poller asks the engine thread for the calls' media and hands
// the list to the caller's callback on `context`'s thread, never on the engine thread.
std::function<void(core::ISipTraceSink*)> makeTraceSinkSetter(plugins::kelvane::EngineHost& engine);
using MediaPoll = std::function<void(std::function<void(std::vector<core::CallMedia>)>)>;
MediaPoll makeMediaPoller(MediaPoll enginePoll, QObject* context);
MediaPoll makeMediaPoller(plugins::kelvane::EngineHost& engine, QObject* context);

}  // namespace kelvane::ui
