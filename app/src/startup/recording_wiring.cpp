/*
 * Connects newly written recordings and user-imported sound files to RecordingArrivals, which
 * advances the AI pipeline for each recording id and uses the event bus. wire installs an engine
 * listener for recordings that have been written and an importer on the recordings view model, and
 * unwire removes both. The wired_ flag makes repeated calls harmless, and the destructor unwires.
 */
#include "kelvane/app/startup/recording_wiring.h"

#include <QPointer>

#include <utility>
#include <vector>

#include "kelvane/app/records/recording_arrivals.h"
#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/app/startup/engine_listeners.h"
#include "kelvane/core/ai/pipeline_engine.h"
#include "kelvane/media/sound_files.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::ui {

namespace {

// With no pipeline the advance function stays empty, and RecordingArrivals receives only the bus.
RecordingArrivals arrivalsOf(core::PipelineEngine* pipeline, container::EventBus& bus) {
    RecordingArrivals::Advance advance;
    if (pipeline != nullptr) advance = [pipeline](const std::string& id) { pipeline->advance(id); };
    return RecordingArrivals(std::move(advance), &bus);
}

}  // namespace

RecordingWiring::RecordingWiring(Parts parts) : parts_(std::move(parts)) {}

RecordingWiring::~RecordingWiring() {
    unwire();
}

void RecordingWiring::wire() {
    if (wired_) return;
    wired_ = true;
    plugins::kelvane::EngineHost& telephone = parts_.telephone;
    // The listener is set from a job posted to the engine thread, and the arrivals object is
    // captured by value into it.
    telephone.post([&telephone, arrivals = arrivalsOf(parts_.pipeline, parts_.bus)] {
        telephone.setRecordingWrittenListener(
            [arrivals](const core::Recording& recording) { arrivals.arrived(recording.id); });
    });
    // The importer captures this; unwire clears it so the view model never calls into a destroyed
    // wiring.
    parts_.recordings.setImporter([this](const QList<QUrl>& urls) { importFiles(urls); });
}

void RecordingWiring::unwire() {
    if (!wired_) return;
    wired_ = false;
    parts_.recordings.setImporter({});
    plugins::kelvane::EngineHost& telephone = parts_.telephone;
    // The engine listener is cleared from the engine thread's side, matching how wire installed
    // it.
    onEngineThreadNow(telephone, [&telephone] { telephone.setRecordingWrittenListener({}); });
}

// URLs that yield no usable paths end here. Otherwise the import runs inside the storage's
// withRecordings job against its recording store.
void RecordingWiring::importFiles(const QList<QUrl>& urls) {
    std::vector<std::filesystem::path> paths = importPaths(urls);
    if (paths.empty()) return;
    RecordingImport import{parts_.directory,
                           media::inspectSoundFile,
                           media::convertToMp3,
                           arrivalsOf(parts_.pipeline, parts_.bus),
                           [reload = reloadLibrary](core::IRecordingStore&) {
                               if (reload) reload();
                           },
                           [context = &parts_.context, recordings = QPointer<RecordingsViewModel>(&parts_.recordings)](
                               ImportCount count) {
                               queueTo(context, [recordings, count] {
                                   if (recordings) Q_EMIT recordings->imported(count.brought, count.refused);
                               });
                           },
                           {}};
    parts_.storage.withRecordings([import = std::move(import), paths = std::move(paths)](core::IRecordingStore& store) {
        import(store, paths);
    });
}

}  // namespace kelvane::ui
