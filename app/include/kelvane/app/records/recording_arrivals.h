#pragma once

#include <QList>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/container/event_bus.h"
#include "kelvane/core/recording/recording_library.h"
#include "kelvane/core/recording/recording_store.h"

namespace kelvane::ui {

namespace events {

// A recording is in the library: written by the telephone, imported, or captured.
struct RecordingFinished {
    static constexpr std::string_view topic = "recording.finished";
    static constexpr std::int32_t version = 1;
    std::string recordingId;
};

}  // namespace events

// What every new recording sets off, in this order: the processing pipeline's next step for it, then its
// announcement on the bus from "application". Runs on whichever thread brought the recording.
class RecordingArrivals {
public:
    using Advance = std::function<void(const std::string& recordingId)>;

    // Either may be empty (no pipeline, no bus); the bus must outlive this.
    RecordingArrivals(Advance advance, container::EventBus* bus);

    void arrived(const std::string& recordingId) const;

private:
    Advance advance_;
    container::EventBus* bus_;
};

struct ImportCount {
    int brought = 0;
    int refused = 0;

    bool operator==(const ImportCount&) const = default;
};

// The GUI step of an import: a local file gives its path, any other address its whole text (which the
// library then refuses, as it opens plain paths only); empty texts are left out.
std::vector<std::filesystem::path> importPaths(const QList<QUrl>& urls);

// The storage job of an import: each path brought into the library over the job's store, each one
// brought announced, then the library's first page read again, then the counts reported.
struct RecordingImport {
    std::filesystem::path directory;  // the recordings directory
    core::RecordingLibrary::Prober prober;
    core::RecordingLibrary::Converter converter;
    RecordingArrivals arrivals;
    std::function<void(core::IRecordingStore&)> reloadFirstPage;
    std::function<void(ImportCount)> report;  // hands the counts to the GUI thread
    std::function<std::chrono::system_clock::time_point()> now;  // empty: the system clock

    ImportCount operator()(core::IRecordingStore& store, const std::vector<std::filesystem::path>& paths) const;
};

}  // namespace kelvane::ui
