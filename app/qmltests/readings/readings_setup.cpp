// The test program of the transcripts, answers and processing sections: the harness's registry holds what the
// transcription, processing and dictionaries modules contribute, each opened from the build's plugins directory
// as the loader opens it, so the tests make every document from the address its module registered. The language
// is English, with the modules' plural forms written out. Besides the harness it publishes:
//   `realSettings`: the program's settings view model, for the ceilings as it reads and writes them;
//   `realTranscript`: the program's transcript view model, which `bench.openReading()` fills with one reading of
//   a recording whose recogniser wrote its words without the spaces between them;
//   `listener`: a TCP listener on 127.0.0.1 at a free port (`port`), counting who connects (`connections`),
//   where a test points an address that must never be fetched.

#include <QObject>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

#include "kelvane/app/reading/transcript_view_model.h"
#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/testkit/tree_paths.h"
#include "kelvane/ui/language/translations.h"
#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace kelvane::ui::testing {

// Fills the real transcript view model as the application does.
class ReadingsBench : public QObject {
    Q_OBJECT

public:
    explicit ReadingsBench(TranscriptViewModel& transcript) : transcript_(transcript) {}

    // Two lines, the second with its words given bare, as some recognisers send them.
    Q_INVOKABLE void openReading() {
        core::Transcript reading;
        reading.id = "t1";
        reading.recording_id = "r1";
        reading.provider_id = "p1";
        reading.provider_type = "whisper";
        reading.status = core::TranscriptStatus::done;
        reading.is_primary = true;
        core::TranscriptSegment first;
        first.start_ms = 0;
        first.end_ms = 2000;
        first.voice = "near";
        first.text = "Good morning.";
        first.words = {{0, 900, "Good", 1}, {900, 2000, " morning.", 1}};
        core::TranscriptSegment second;
        second.ordinal = 1;
        second.start_ms = 2500;
        second.end_ms = 5000;
        second.voice = "far";
        second.text = "The <b>parcel</b> is late";
        second.words = {{2500, 3000, "The", 1}, {3000, 3800, "<b>parcel</b>", 1}, {3800, 4200, "is", 1},
                        {4200, 5000, "late", 1}};
        reading.segments = {first, second};
        transcript_.openRecording("r1", "A call", {{"near", "You"}, {"far", "Anna"}});
        transcript_.showTranscripts({reading}, "t1");
    }

    Q_INVOKABLE void closeReading() { transcript_.clear(); }

private:
    TranscriptViewModel& transcript_;
};

class ReadingsSetup : public HarnessSetup {
    Q_OBJECT

protected:
    void publishMore(QQmlEngine& engine, QmlHarness& harness) override {
        settings_ = std::make_unique<SettingsViewModel>(nullptr, nullptr, nullptr, nullptr,
                                                        SettingsViewModel::AudioProbe{}, nullptr, nullptr, nullptr,
                                                        nullptr);
        harness.publish("realSettings", QVariant::fromValue<QObject*>(settings_.get()));
        transcript_ = std::make_unique<TranscriptViewModel>();
        bench_ = std::make_unique<ReadingsBench>(*transcript_);
        harness.publish("realTranscript", QVariant::fromValue<QObject*>(transcript_.get()));
        harness.publish("bench", QVariant::fromValue<QObject*>(bench_.get()));
        listener_ = std::make_unique<Listener>();
        harness.publish("listener", QVariant::fromValue<QObject*>(listener_.get()));

        shell::UiRegistry& registry = harness.registry();
        // The modules as the loader opens them; never closed, as in the program.
        contributeLoadedModules(registry, KELVANE_PLUGINS_DIRECTORY, {"transcription", "processing", "taxonomy"});
        installTranslators(nullptr, registry, QStringLiteral("en"));
        (void)engine;
    }

private:
    std::unique_ptr<SettingsViewModel> settings_;
    std::unique_ptr<TranscriptViewModel> transcript_;
    std::unique_ptr<ReadingsBench> bench_;
    std::unique_ptr<Listener> listener_;
};

}  // namespace kelvane::ui::testing

QUICK_TEST_MAIN_WITH_SETUP(kelvane_qml_readings, kelvane::ui::testing::ReadingsSetup)

#include "readings_setup.moc"
