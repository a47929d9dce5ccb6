#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "kelvane/app/library/library_player.h"
#include "kelvane/plugins/kelvane/playback/recording_player.h"

namespace kelvane::plugins::storage {
class IStorageAccess;
}

namespace kelvane::ui {

class PrompterViewModel;
class RecordingsViewModel;
struct RehearsalState;

// One report of the telephone's player, as the rehearsal's playback listener reads it.
struct RehearsalPlayback {
    bool playing = false;
    std::uint64_t positionMs = 0;
    std::uint64_t lengthMs = 0;
    bool ended = false;  // set in the report of a playback that reached its end
    std::string key;
};

RehearsalPlayback rehearsalPlaybackOf(const plugins::kelvane::RecordingPlayer::Playback& report);

// What the rehearsal hooks work with. The storage service, the player and both view models must outlive the
// hooks' queued work; the prompter view model lives on the GUI thread and receives every hand-over there.
struct RehearsalParts {
    // Writes an MP3 copy of a WAV file; false when it could not, whatever it left in the target.
    using Converter =
        std::function<bool(const std::filesystem::path& source, const std::filesystem::path& target)>;

    plugins::storage::IStorageAccess& storage;
    ILibraryPlayer& player;
    PrompterViewModel& prompter;
    RecordingsViewModel& recordings;
    // The playback key of the recording open in the recordings view; read on the GUI thread.
    std::function<std::string()> openPlaybackKey;
    std::shared_ptr<RehearsalState> state;
    std::filesystem::path directory;  // the recordings directory; stored file paths are relative to it
    Converter convert;                // empty: media::convertToMp3
};

// Rehearsing the prompter on a stored conversation: a recording of the library or a sound file picked from
// disk plays under the key "a rehearsal" on the telephone's player, and the rehearsal feed hands its two
// sides to the listening rings as the playback moves. Loading and listing run as store jobs, the sides are
// read on Qt's global thread pool, and every answer reaches the prompter on the GUI thread. Work of an
// older load (see RehearsalState's generation) drops what it would show.
class RehearsalHooks {
public:
    explicit RehearsalHooks(RehearsalParts parts);
    ~RehearsalHooks();
    RehearsalHooks(const RehearsalHooks&) = delete;
    RehearsalHooks& operator=(const RehearsalHooks&) = delete;

    // On the GUI thread: hands the five rehearsal hooks to the prompter view model.
    void install();

    // The player's listener, on any thread (the engine's): the rest runs on the GUI thread.
    void routePlayback(RehearsalPlayback report);

    // The hooks, on the GUI thread.
    void loadRehearsal(const QString& recordingId, const QString& fileUrl);
    void endRehearsal();
    void playOrPauseRehearsal(bool playing);
    void moveRehearsal(qint64 positionMs);
    void offerRehearsals();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace kelvane::ui
