/*
 * Brings files into the recording library and announces each recording that arrives.
 * RecordingImport builds a library over the store, tries each path and counts it as brought or
 * refused. Each imported id goes to RecordingArrivals, which calls the advance callback first and
 * then publishes RecordingFinished on the bus.
 */
#include "kelvane/app/records/recording_arrivals.h"

#include <utility>

#include "kelvane/core/runtime/paths.h"

namespace kelvane::ui {

RecordingArrivals::RecordingArrivals(Advance advance, container::EventBus* bus)
    : advance_(std::move(advance)), bus_(bus) {}

void RecordingArrivals::arrived(const std::string& recordingId) const {
    // Both targets are optional: an empty callback or a null bus is simply skipped.
    if (advance_) advance_(recordingId);
    if (bus_ != nullptr) bus_->publish(events::RecordingFinished{recordingId}, "application");
}

std::vector<std::filesystem::path> importPaths(const QList<QUrl>& urls) {
    std::vector<std::filesystem::path> paths;
    for (const QUrl& url : urls) {
        // A URL that is not a local file is kept as its full text rather than dropped.
        const QString text = url.isLocalFile() ? url.toLocalFile() : url.toString();
        if (text.isEmpty()) continue;
        paths.push_back(core::fromUtf8(text.toStdString()));
    }
    return paths;
}

ImportCount RecordingImport::operator()(core::IRecordingStore& store,
                                        const std::vector<std::filesystem::path>& paths) const {
    core::RecordingLibrary library(&store, directory);
    if (prober) library.setProber(prober);
    if (converter) library.setConverter(converter);
    ImportCount count;
    for (const auto& path : paths) {
        // The injected clock, when set, is read separately for each path; otherwise the system
        // clock is used.
        const auto brought = library.bring(path, now ? now() : std::chrono::system_clock::now());
        if (brought.outcome != core::RecordingLibrary::BringOutcome::imported) {
            ++count.refused;
            continue;
        }
        ++count.brought;
        arrivals.arrived(brought.recording.id);
    }
    // The reload and the report run once after the loop, even when nothing was imported.
    if (reloadFirstPage) reloadFirstPage(store);
    if (report) report(count);
    return count;
}

}  // namespace kelvane::ui
