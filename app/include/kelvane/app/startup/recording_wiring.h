#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include <filesystem>
#include <functional>

// Before anything names kelvane::plugins::storage: the host's header means kelvane::storage there.
#include "kelvane/plugins/kelvane/engine_host.h"

namespace kelvane::container {
class EventBus;
}
namespace kelvane::core {
class PipelineEngine;
}
namespace kelvane::plugins::storage {
class IStorageAccess;
}

namespace kelvane::ui {

class RecordingsViewModel;

// New recordings: each one the telephone writes (engine thread) or the person imports into the library
// (storage thread) advances the processing pipeline and is announced as "recording.finished" from
// "application", where it arrived. GUI thread; the import's result comes back queued to the context.
class RecordingWiring {
public:
    struct Parts {
        plugins::kelvane::EngineHost& telephone;
        plugins::storage::IStorageAccess& storage;
        container::EventBus& bus;           // the container's
        core::PipelineEngine* pipeline;     // may be null: nothing advances
        RecordingsViewModel& recordings;
        QObject& context;                   // the application object
        std::filesystem::path directory;    // the recordings directory
    };

    // Any thread: the recordings library's first page read again. Filled before `wire`.
    std::function<void()> reloadLibrary;

    explicit RecordingWiring(Parts parts);
    // Unwires.
    ~RecordingWiring();
    RecordingWiring(const RecordingWiring&) = delete;
    RecordingWiring& operator=(const RecordingWiring&) = delete;

    // Once: the recording-written listener (posted to the engine thread) and the view model's importer.
    void wire();
    // Removes both; waits while the engine thread runs the listener.
    void unwire();

    // The importer: the paths of the chosen files brought into the library in one recordings job, then the
    // first page read again, then the counts to the view model. Nothing for a list without a path.
    void importFiles(const QList<QUrl>& urls);

private:
    Parts parts_;
    bool wired_ = false;
};

}  // namespace kelvane::ui
