/*
 * Connects the recordings view model to the recording store and the player: the view's actions
 * become store jobs, and their results come back to the GUI thread. All state lives in Shared,
 * held by a shared_ptr that every job and thread-pool task captures, so work already queued keeps
 * it alive after LibraryHooks is gone. Store reads and writes run inside storage.withRecordings,
 * and each result is posted back through toGui. There, the QPointer to a view model is null once
 * that model is destroyed, so each posted step checks it first. wire hands the view model its
 * callbacks and starts loading the filter lists.
 */
#include "kelvane/app/library/library_hooks.h"

#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "kelvane/app/overview/dashboard_view_model.h"
#include "kelvane/app/reading/export_file.h"
#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/app/sound/signal_gating.h"
#include "kelvane/core/ai/taxonomy_store.h"
#include "kelvane/core/recording/recording_library.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/media/waveform.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::ui {

namespace {

// Peaks arrive as bytes from 0 to 255 and become levels from 0 to 1 before normaliseWave: 255
// becomes 1.0 and 51 becomes 0.2.
std::vector<double> levelsOf(const std::vector<std::uint8_t>& peaks) {
    std::vector<double> levels;
    levels.reserve(peaks.size());
    for (const auto peak : peaks) levels.push_back(peak / 255.0);
    normaliseWave(levels);
    return levels;
}

QStringList asList(const std::vector<std::string>& codes) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(codes.size()));
    for (const auto& code : codes) out.push_back(QString::fromStdString(code));
    return out;
}

}  // namespace

// The same id always gives the same key, so stopPlayback for a recording reaches the playback that
// startPlayback began for it; for example, the id r1 gives "the library: r1".
std::string libraryPlaybackKey(const QString& recordingId) {
    return "the library: " + recordingId.toStdString();
}

// Refers to everything it uses without owning it: storage, player and context must outlive every
// job that captures Shared. taxonomy is read from storage once, here, and may be null.
struct LibraryHooks::Shared : std::enable_shared_from_this<Shared> {
    explicit Shared(LibraryParts& parts)
        : storage(parts.storage),
          player(parts.player),
          taxonomy(parts.storage.taxonomy()),
          recordings(&parts.recordings),
          dashboard(&parts.dashboard),
          context(parts.context),
          directory(std::move(parts.directory)) {}

    // Runs `work` on the GUI thread, after what was handed over before it.
    void toGui(std::function<void()> work) const {
        QMetaObject::invokeMethod(&context, std::move(work), Qt::QueuedConnection);
    }
    // code is kept as a raw pointer until the GUI thread runs, so it must be a string that lives
    // that long, as the literals passed here do.
    void noteDeed(const char* code) const {
        toGui([dashboard = dashboard, code] {
            if (dashboard) dashboard->note(QString::fromLatin1(code));
        });
    }
    // Reads a recording in a store job and, when it is there, hands it to `work` on the same thread.
    void withRecording(const QString& id,
                       std::function<void(core::IRecordingStore&, core::Recording&)> work) {
        storage.withRecordings([id = id.toStdString(), work = std::move(work)](core::IRecordingStore& store) {
            core::Recording recording;
            if (store.recording(id, recording) != core::StoreStatus::ok) return;
            work(store, recording);
        });
    }

    // currentQuery belongs to the GUI-side view model, so a call from a store job or any other
    // thread is posted to the GUI thread first. The first page is then read in a store job at
    // offset 0, and a failed read hands the view an empty page with ok false.
    void reloadFirstPage() {
        if (QThread::currentThread() != context.thread()) {
            toGui([self = shared_from_this()] { self->reloadFirstPage(); });
            return;
        }
        if (!recordings) return;
        core::RecordingQuery query = recordings->currentQuery();
        query.limit = kPageSize;
        query.offset = 0;
        storage.withRecordings([self = shared_from_this(), query](core::IRecordingStore& store) {
            std::vector<core::Recording> page;
            const bool ok = store.recordings(query, page) == core::StoreStatus::ok;
            if (!ok) page.clear();
            self->toGui([model = self->recordings, page = std::move(page), ok]() mutable {
                if (model) model->setFirstPage(std::move(page), ok);
            });
        });
    }

    // Thread-pool work: the file's levels, gated, to the view model when it still shows that recording.
    void showWaves(const QString& id, const std::filesystem::path& file) {
        // A file with no waveform leaves the view as it was.
        media::Waveform wave;
        if (!media::waveformFor(file, wave)) return;
        toGui(
            [model = recordings, id, nearWave = levelsOf(wave.near), farWave = levelsOf(wave.far)]() mutable {
                if (model) model->setWaves(id, std::move(nearWave), std::move(farWave));
            });
    }

    plugins::storage::IStorageAccess& storage;
    ILibraryPlayer& player;
    core::ITaxonomyStore* taxonomy;
    const QPointer<RecordingsViewModel> recordings;
    const QPointer<DashboardViewModel> dashboard;
    QObject& context;
    const std::filesystem::path directory;
};

LibraryHooks::LibraryHooks(LibraryParts parts) : shared_(std::make_shared<Shared>(parts)) {}

LibraryHooks::~LibraryHooks() = default;

// Hands the view model one callback for each action. They capture this, so this LibraryHooks has
// to outlive the view model's use of them. If the view model is already gone, wire does nothing.
void LibraryHooks::wire() {
    RecordingsViewModel* model = shared_->recordings;
    if (model == nullptr) return;
    model->attach(
        [this] { reloadFirstPage(); }, [this](const QString& id, bool play) { startPlayback(id, play); },
        [this](const QString& id) { stopPlayback(id); }, [this] { pausePlayback(); },
        [this] { resumePlayback(); }, [this](qint64 ms) { seekPlayback(ms); },
        [this](double factor) { setSpeed(factor); },
        [this](bool nearSide, bool farSide) { setChannels(nearSide, farSide); },
        [this](const QString& id) { removeRecording(id); }, [this](const QString& id) { togglePinned(id); },
        [this](const QString& id, const QString& target) { exportRecording(id, target); },
        [this](const QString& id, const QString& name) { renameRecording(id, name); });
    // DirectConnection runs loadMore at once in the emitting thread, so it reads the view model's
    // query as it stands when more is wanted.
    QObject::connect(
        model, &RecordingsViewModel::moreWanted, model, [this](int offset) { loadMore(offset); },
        Qt::DirectConnection);
    loadFacets();
}

void LibraryHooks::reloadFirstPage() {
    shared_->reloadFirstPage();
}

// An empty id is ignored, as is an id the store no longer has; the fresh record is handed to the
// view model on the GUI thread.
void LibraryHooks::refreshRecording(const std::string& id) {
    if (id.empty()) return;
    shared_->withRecording(QString::fromStdString(id),
                           [self = shared_](core::IRecordingStore&, core::Recording& recording) {
                               self->toGui([model = self->recordings, recording = std::move(recording)] {
                                   if (model) model->updateRecording(recording);
                               });
                           });
}

// Builds the category, tag and red flag lists inside a store job, with live dictionary codes first
// and then the used codes not among them: live a, b and used b, c give a, b, c. Empty codes are
// left out, and with no taxonomy store all three lists are empty.
void LibraryHooks::loadFacets() {
    shared_->storage.withRecordings([self = shared_](core::IRecordingStore&) {
        std::vector<std::string> lists[3];
        const core::TaxonomyKind kinds[3] = {core::TaxonomyKind::category, core::TaxonomyKind::tag,
                                             core::TaxonomyKind::redFlag};
        for (int i = 0; i < 3 && self->taxonomy != nullptr; ++i) {
            auto& codes = lists[i];
            std::vector<core::TaxonomyEntry> entries;
            if (self->taxonomy->entries(kinds[i], false, entries) == core::StoreStatus::ok)
                for (const auto& entry : entries)
                    if (!entry.code.empty()) codes.push_back(entry.code);
            // A code the dictionary retired but a recording still carries stays a filter, after the live
            // ones.
            std::vector<std::string> used;
            self->taxonomy->usedCodes(kinds[i], used);
            for (auto& code : used)
                if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end())
                    codes.push_back(std::move(code));
        }
        self->toGui([model = self->recordings, categories = asList(lists[0]), tags = asList(lists[1]),
                     redFlags = asList(lists[2])] {
            if (model) model->setFacets(categories, tags, redFlags);
        });
    });
}

// A negative offset becomes 0. The query is copied from the view model now, so filters changed
// afterwards do not alter the page being read; its rows are appended on the GUI thread.
void LibraryHooks::loadMore(int offset) {
    RecordingsViewModel* model = shared_->recordings;
    if (model == nullptr) return;
    core::RecordingQuery query = model->currentQuery();
    query.limit = kPageSize;
    query.offset = std::max(offset, 0);
    shared_->storage.withRecordings([self = shared_, query](core::IRecordingStore& store) {
        std::vector<core::Recording> page;
        const bool ok = store.recordings(query, page) == core::StoreStatus::ok;
        if (!ok) page.clear();
        self->toGui([model = self->recordings, page = std::move(page), ok]() mutable {
            if (model) model->appendPage(std::move(page), ok);
        });
    });
}

// A native recording gets the name as its title; every other source gets it as remote_name. Only
// external sources note a deed, and the first page reloads after the save.
void LibraryHooks::renameRecording(const QString& id, const QString& name) {
    shared_->withRecording(id, [self = shared_, name = name.toStdString()](core::IRecordingStore& store,
                                                                           core::Recording& recording) {
        if (recording.source == core::RecordingSource::native)
            recording.title = name;
        else
            recording.remote_name = name;
        store.save(recording);
        self->reloadFirstPage();
        if (recording.source == core::RecordingSource::external) self->noteDeed("capture.named");
    });
}

// A recording without a file path does nothing, and the file is copied only from inside the
// library directory. Each refusal is logged as a warning, and nothing else tells the view. A
// successful copy is noted on the recording with the target path and counted as a deed.
void LibraryHooks::exportRecording(const QString& id, const QString& target) {
    shared_->withRecording(id, [self = shared_, target = target.toStdString()](core::IRecordingStore& store,
                                                                               core::Recording& recording) {
        if (recording.file_path.empty()) return;
        const auto refused = [&](const std::string& why) {
            core::Logger::instance().log(core::LogLevel::warning, "ui",
                                         "the recording was not saved to " + target + ": " + why);
        };
        const auto source = core::libraryFilePath(self->directory, recording.file_path);
        if (source.empty()) return refused("the stored path leads out of the recordings folder");
        QString why;
        if (!copyExportFile(QString::fromStdString(source.string()), QString::fromStdString(target), &why))
            return refused(why.toStdString());
        store.noteAccess(recording.id, core::RecordingAccess::exported, target);
        self->noteDeed("library.export.recording");
    });
}

// Flips the flag on the record just read in the store job, not on what the view shows, then saves
// and reloads the first page.
void LibraryHooks::togglePinned(const QString& id) {
    shared_->withRecording(id, [self = shared_](core::IRecordingStore& store, core::Recording& recording) {
        recording.pinned = !recording.pinned;
        store.save(recording);
        self->reloadFirstPage();
    });
}

void LibraryHooks::removeRecording(const QString& id) {
    shared_->storage.withRecordings([self = shared_, id = id.toStdString()](core::IRecordingStore& store) {
        // The library deletes only files that stay inside its directory.
        core::RecordingLibrary(&store, self->directory).remove(id);
        self->reloadFirstPage();
    });
}

// The file path must resolve inside the library directory; otherwise the view is told playback
// failed. Playback starts from the store job's thread and the access is noted. The waveform is
// then worked out on the global thread pool, so reading the file does not hold up the store job.
void LibraryHooks::startPlayback(const QString& id, bool play) {
    shared_->withRecording(
        id, [self = shared_, id, play](core::IRecordingStore& store, core::Recording& recording) {
            const auto file = core::libraryFilePath(self->directory, recording.file_path);
            if (file.empty()) {
                // Nothing is played from outside the library; the view stops waiting for it.
                self->toGui([model = self->recordings, id] {
                    if (model) model->playbackFailed(id);
                });
                return;
            }
            self->player.playRecording(file, play, libraryPlaybackKey(id));
            store.noteAccess(recording.id, core::RecordingAccess::played, recording.file_path);
            QThreadPool::globalInstance()->start([self, id, file] { self->showWaves(id, file); });
        });
}

void LibraryHooks::stopPlayback(const QString& id) {
    shared_->player.stopPlaying(libraryPlaybackKey(id));
}

namespace {

// Pause, resume, seek, speed and channels all act on the recording the view has open, through this
// key; once the view model is gone, the key is built from an empty id.
std::string openKey(const QPointer<RecordingsViewModel>& model) {
    return libraryPlaybackKey(model ? model->openId() : QString());
}

}  // namespace

void LibraryHooks::pausePlayback() {
    shared_->player.pausePlaying(openKey(shared_->recordings));
}

void LibraryHooks::resumePlayback() {
    shared_->player.resumePlaying(openKey(shared_->recordings));
}

// A negative position becomes 0 before the cast to an unsigned count.
void LibraryHooks::seekPlayback(qint64 positionMs) {
    shared_->player.seekPlayback(static_cast<std::uint64_t>(std::max<qint64>(positionMs, 0)),
                                 openKey(shared_->recordings));
}

void LibraryHooks::setSpeed(double factor) {
    shared_->player.setPlaybackSpeed(factor, openKey(shared_->recordings));
}

void LibraryHooks::setChannels(bool nearSide, bool farSide) {
    shared_->player.setPlaybackChannels(nearSide, farSide, openKey(shared_->recordings));
}

}  // namespace kelvane::ui
