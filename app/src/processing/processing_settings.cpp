/*
 * Parses stored settings text into typed groups, passes each group to the engine through the
 * optional wiring callbacks, and mirrors it on the settings page. Each apply method parses its
 * group, calls its callback only if one is set, and queues the page update through toGui. toGui
 * checks the page's QPointer when queuing and again when the task runs. applyAtStart applies all
 * three groups in turn, calling the page directly for pipeline and realtime. spendText words the
 * monthly usage shown by publishSpend.
 */
#include "kelvane/app/processing/processing_settings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>

#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/app/settings/settings_view_model.h"

namespace kelvane::ui {

// Chooses one of three sentences: no calls, a charged cost, or free use counted in tokens. Any
// non-positive call count, negative included, gives the "nothing processed" sentence. The limit
// sentence then wraps whichever one was chosen.
QString spendText(const core::PipelineEngine::Spend& spend) {
    const core::UsageTotals& totals = spend.totals;
    const QLocale locale;
    QString text;
    if (totals.calls <= 0) {
        text = QCoreApplication::translate("PipelineSpend", "Nothing has been processed this month.");
    } else if (totals.costMicros > 0) {
        // Money is costMicros divided by one million with two decimals, in the locale's format.
        // For example, 2500000 micros over 3 calls gives "This month: 2.50, over 3 request(s)."
        // with an English locale, and %n takes its plural from the call count.
        text = QCoreApplication::translate("QObject", "This month: %1, over %n request(s).", nullptr, totals.calls)
                   .arg(locale.toString(static_cast<double>(totals.costMicros) / 1000000.0, 'f', 2));
    } else {
        // Each count is widened to 64 bits before they are added, so the sum is computed in
        // qlonglong.
        const qlonglong tokens = static_cast<qlonglong>(totals.promptTokens) + static_cast<qlonglong>(totals.answerTokens);
        text = QCoreApplication::translate("QObject", "This month: %1 tokens, over %n request(s), at no charge.",
                                           nullptr, totals.calls)
                   .arg(locale.toString(tokens));
    }
    if (spend.reached)
        text = QCoreApplication::translate("PipelineSpend",
                                           "%1 The limit has been reached, so the rules have stopped until the month "
                                           "turns. You can still ask for things yourself.")
                   .arg(text);
    return text;
}

ProcessingSettings::ProcessingSettings(Wiring wiring, SettingsViewModel& settings)
    : wiring_(std::move(wiring)), settings_(&settings) {}

// The QPointer copy lets the task notice a page destroyed between queuing and running. If the page
// is already gone, nothing is queued.
template <typename Work>
void ProcessingSettings::toGui(Work work) {
    QPointer<SettingsViewModel> settings = settings_;
    if (settings == nullptr) return;
    QMetaObject::invokeMethod(
        settings.data(),
        [settings, work = std::move(work)]() mutable {
            if (settings != nullptr) work(*settings);
        },
        Qt::QueuedConnection);
}

void ProcessingSettings::applyPipelineGroup(const std::string& text) {
    const PipelineSettings group = pipelineFrom(text);
    if (wiring_.setPipelineSettings)
        wiring_.setPipelineSettings({group.automatic, group.monthlyCeilingMicros, group.monthlyCeilingTokens});
    // The spend is read after the new ceilings have been handed to the engine.
    publishSpend();
    toGui([group](SettingsViewModel& s) { s.showPipeline(group); });
}

void ProcessingSettings::applyTranscriptionGroup(const std::string& text) {
    const TranscriptionSettings group = transcriptionFrom(text);
    // Automatic transcription is the pipeline's rules; the service never starts one by itself.
    if (wiring_.setTranscriptionSettings) wiring_.setTranscriptionSettings({false, group.language});
    toGui([group](SettingsViewModel& s) { s.showTranscription(group); });
}

void ProcessingSettings::applyRealtimeGroup(const std::string& text) {
    const RealtimeSettings group = realtimeFrom(text);
    if (wiring_.realtimeApplied) wiring_.realtimeApplied(group);
    // The refresh callback is copied into the task, so it runs on the GUI thread after
    // showRealtime. It is skipped when not set.
    toGui([group, refresh = wiring_.refreshPrompterAvailability](SettingsViewModel& s) {
        s.showRealtime(group);
        if (refresh) refresh();
    });
}

void ProcessingSettings::publishSpend() {
    // Without a pipelineSpend callback the page gets no spend text at all.
    if (!wiring_.pipelineSpend) return;
    // Read on the calling thread; only the wording is deferred.
    const core::PipelineEngine::Spend spend = wiring_.pipelineSpend();
    // Worded on the GUI thread, where the translators and the locale belong.
    toGui([spend](SettingsViewModel& s) { s.showSpend(spendText(spend), spend.reached); });
}

void ProcessingSettings::applyAtStart(const std::optional<std::string>& pipeline,
                                      const std::optional<std::string>& realtime,
                                      const std::optional<std::string>& transcription) {
    // A missing stored group is parsed as empty text, so each group then takes whatever its parser
    // yields for empty input.
    const PipelineSettings pipelineGroup = pipelineFrom(pipeline.value_or(std::string()));
    if (wiring_.setPipelineSettings)
        wiring_.setPipelineSettings(
            {pipelineGroup.automatic, pipelineGroup.monthlyCeilingMicros, pipelineGroup.monthlyCeilingTokens});
    // Called directly rather than through toGui, unlike the apply methods.
    if (settings_ != nullptr) settings_->showPipeline(pipelineGroup);
    publishSpend();

    const RealtimeSettings realtimeGroup = realtimeFrom(realtime.value_or(std::string()));
    if (wiring_.realtimeApplied) wiring_.realtimeApplied(realtimeGroup);
    if (settings_ != nullptr) settings_->showRealtime(realtimeGroup);

    const TranscriptionSettings transcriptionGroup = transcriptionFrom(transcription.value_or(std::string()));
    if (wiring_.setTranscriptionSettings) wiring_.setTranscriptionSettings({false, transcriptionGroup.language});
    // The stored language is passed on to the recognisers, and the page is not shown the
    // transcription group.
    if (wiring_.recogniserLanguage) wiring_.recogniserLanguage(transcriptionGroup.language);
    // The language is each recogniser's own now: the page lets go of it, and asks again without one.
    toGui([](SettingsViewModel& s) { s.setTranscriptionLanguage(QString()); });
}

}  // namespace kelvane::ui
