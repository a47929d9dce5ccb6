#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/core/ai/pipeline_engine.h"
#include "kelvane/core/speech/transcription_service.h"

namespace kelvane::ui {

class SettingsViewModel;

// The month's processing as the settings window words it, in the interface language and the current
// locale; a paused pipeline adds the sentence about the limit.
QString spendText(const core::PipelineEngine::Spend& spend);

// The program's own settings groups "pipeline", "transcription" and "realtime": each applied group goes to
// the service that follows it and back to the settings window. The handlers run on the thread that applies
// the group (the engine thread); what the window shows is queued to the GUI thread.
class ProcessingSettings {
public:
    struct Wiring {
        // The pipeline's settings and its spend of this month; either may be empty (no pipeline).
        std::function<void(core::PipelineEngine::Settings)> setPipelineSettings;
        std::function<core::PipelineEngine::Spend()> pipelineSpend;
        // The transcription service's settings; may be empty.
        std::function<void(core::TranscriptionService::Settings)> setTranscriptionSettings;
        // Whether prompting can be offered now; GUI thread.
        std::function<void()> refreshPrompterAvailability;
        // The transcription page's language handed to the speech recognisers at start; may be empty.
        std::function<void(const std::string&)> recogniserLanguage;
        std::function<void(const RealtimeSettings&)> realtimeApplied;  // the prompter's ceilings; any thread
    };

    ProcessingSettings(Wiring wiring, SettingsViewModel& settings);

    // The group handlers, for the settings sink's claims. Any thread but usually the engine's.
    void applyPipelineGroup(const std::string& text);
    void applyTranscriptionGroup(const std::string& text);
    void applyRealtimeGroup(const std::string& text);
    // The spend text to the settings window. Any thread.
    void publishSpend();

    // The stored groups at start (GUI thread, after the handlers are claimed); a missing group reads as
    // its defaults.
    void applyAtStart(const std::optional<std::string>& pipeline, const std::optional<std::string>& realtime,
                      const std::optional<std::string>& transcription);

private:
    template <typename Work>
    void toGui(Work work);

    Wiring wiring_;
    QPointer<SettingsViewModel> settings_;
};

}  // namespace kelvane::ui
