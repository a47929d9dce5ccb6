#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <filesystem>
#include <memory>
#include <string>

#include "kelvane/app/library/library_player.h"

namespace kelvane::plugins::storage {
class IStorageAccess;
}

namespace kelvane::ui {

class DashboardViewModel;
class RecordingsViewModel;

// What the recordings library's hooks work with. The storage service, the player and the two view models
// must outlive the hooks' queued work; the context object lives on the GUI thread and receives every result.
struct LibraryParts {
    plugins::storage::IStorageAccess& storage;
    ILibraryPlayer& player;
    RecordingsViewModel& recordings;
    DashboardViewModel& dashboard;
    QObject& context;
    std::filesystem::path directory;  // the recordings directory; stored file paths are relative to it
};

// The recordings library's hooks: reads and changes of recordings run as jobs on the storage thread,
// playback requests go to the player, and every answer reaches the view models on the GUI thread through
// the context object. A stored file path is used only when it stays inside the recordings directory. The
// view model calls back into this object, so it must live as long as the view model it wired; work already
// queued holds what it needs and outlives it safely.
class LibraryHooks {
public:
    static constexpr int kPageSize = 50;

    explicit LibraryHooks(LibraryParts parts);
    ~LibraryHooks();
    LibraryHooks(const LibraryHooks&) = delete;
    LibraryHooks& operator=(const LibraryHooks&) = delete;

    // On the GUI thread: installs the hooks in the view model, follows its wish for more rows and loads the
    // facets once.
    void wire();

    // The view model's filter read afresh, then the first page of it read in a store job. Any thread: off
    // the GUI thread it first goes there to read the filter.
    void reloadFirstPage();
    // Any thread: nothing for an empty id; else the stored recording replaces the loaded one.
    void refreshRecording(const std::string& id);
    // Any thread: the dictionary's codes of each kind, then the codes recordings still use, once each.
    void loadFacets();

    // The view model's hooks, called on the GUI thread.
    void loadMore(int offset);
    void renameRecording(const QString& id, const QString& name);
    void exportRecording(const QString& id, const QString& target);
    void togglePinned(const QString& id);
    void removeRecording(const QString& id);
    void startPlayback(const QString& id, bool play);
    void stopPlayback(const QString& id);
    void pausePlayback();
    void resumePlayback();
    void seekPlayback(qint64 positionMs);
    void setSpeed(double factor);
    void setChannels(bool nearSide, bool farSide);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace kelvane::ui
