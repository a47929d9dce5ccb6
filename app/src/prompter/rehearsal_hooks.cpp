/*
 * Lets the prompter rehearse on a recorded conversation instead of a live call. It loads a library
 * recording or a picked file, plays it through the library player, feeds both sides into the
 * rehearsal feed at 16 kHz and shows the prompter its levels. A load passes from the GUI thread to
 * the storage thread (loadInStore), then to the global thread pool (readSides), and each result
 * goes back to the GUI through queued calls. A generation counter in the shared RehearsalState is
 * raised on every load and every end, so each later step can drop work that a newer load overtook.
 * Player reports go either to the rehearsal or to the recordings view.
 */
#include "kelvane/app/prompter/rehearsal_hooks.h"

#include <QDateTime>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <mutex>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "kelvane/app/prompter/prompter_rules.h"
#include "kelvane/app/prompter/prompter_view_model.h"
#include "kelvane/app/prompter/rehearsal_state.h"
#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/app/sound/signal_gating.h"
#include "kelvane/core/recording/recording_library.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/media/asr_reading.h"
#include "kelvane/media/sound_files.h"
#include "kelvane/media/waveform.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::ui {

namespace {

// The sample rate the sides are read at for the feed.
constexpr std::uint32_t kFeedRate = 16000;

QString kindOf(bool oneRoom) {
    return oneRoom ? QStringLiteral("one-room") : QStringLiteral("two-sides");
}

std::string rehearsalKey() {
    return std::string(kRehearsalPlaybackKey);
}

// What the prompter is shown of a rehearsal's levels.
struct Waves {
    PrompterViewModel::Wave near;
    PrompterViewModel::Wave far;
    bool stereo = false;
};

// Peak bytes run from 0 to 255 and become levels from 0 to 1 (51 becomes 0.2) before
// normaliseWave.
PrompterViewModel::Wave rehearsalHooksLevelsOf(const std::vector<std::uint8_t>& peaks) {
    PrompterViewModel::Wave levels;
    levels.reserve(peaks.size());
    for (const auto peak : peaks) levels.push_back(static_cast<float>(peak / 255.0));
    normaliseWave(levels);
    return levels;
}

Waves wavesOf(const media::Waveform& wave, bool oneRoom) {
    Waves out;
    out.near = rehearsalHooksLevelsOf(wave.near);
    // A one-room recording, or one with no far levels, shows only the near wave.
    if (oneRoom || wave.far.empty()) return out;
    out.far = rehearsalHooksLevelsOf(wave.far);
    out.stereo = out.far != out.near;
    // Two equal sides are drawn as one.
    if (!out.stereo) out.far.clear();
    return out;
}

// A recording as a choice offered to rehearse on.
struct Choice {
    std::string id;
    std::string who;
    std::chrono::system_clock::time_point when;
    std::int64_t durationMs = 0;
    bool incoming = false;
    bool external = false;
    bool imported = false;
};

QVariantMap choiceMap(const Choice& choice) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(choice.when.time_since_epoch()).count();
    QVariantMap map;
    map.insert(QStringLiteral("id"), QString::fromStdString(choice.id));
    // An empty name shows as "Unknown". The time uses the GUI's locale in short format.
    map.insert(QStringLiteral("who"),
               choice.who.empty() ? PrompterViewModel::tr("Unknown") : QString::fromStdString(choice.who));
    map.insert(QStringLiteral("when"),
               QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms), QLocale::ShortFormat));
    map.insert(QStringLiteral("durationMs"), QVariant::fromValue<qint64>(choice.durationMs));
    map.insert(QStringLiteral("incoming"), choice.incoming);
    map.insert(QStringLiteral("external"), choice.external);
    map.insert(QStringLiteral("imported"), choice.imported);
    return map;
}

// The converted copy of a WAV file in the "rehearsals" cache folder. The copy is written under a temporary
// name beside it and renamed into place only once whole, so a cache file is never half a conversion.
bool convertedCopy(const std::filesystem::path& source, const RehearsalParts::Converter& convert,
                   std::filesystem::path& cached) {
    cached = rehearsalCacheFile(source);
    std::error_code error;
    std::filesystem::create_directories(cached.parent_path(), error);
    // A copy already in the cache is reused as it is.
    if (std::filesystem::exists(cached, error) && !error) return true;
    // The unique part of the name keeps two conversions of the same source from writing the same
    // temporary file.
    const auto temporary = cached.parent_path() / (cached.stem().string() + "." + core::makeUuid() + ".part");
    bool made = convert(source, temporary);
    if (made) {
        std::filesystem::rename(temporary, cached, error);
        made = !error;
    }
    if (!made) std::filesystem::remove(temporary, error);
    return made;
}

}  // namespace

// Field by field, including the key that route() uses to tell the rehearsal's playback from
// others.
RehearsalPlayback rehearsalPlaybackOf(const plugins::kelvane::RecordingPlayer::Playback& report) {
    return {report.playing, report.positionMs, report.durationMs, report.finished, report.key};
}

// Owned through a shared pointer by the hooks and by every queued job, so it lives as long as the
// last of them. storage, player and prompter are references and must outlive it.
struct RehearsalHooks::Shared : std::enable_shared_from_this<Shared> {
    explicit Shared(RehearsalParts& parts)
        : storage(parts.storage),
          player(parts.player),
          prompter(parts.prompter),
          recordings(&parts.recordings),
          openPlaybackKey(std::move(parts.openPlaybackKey)),
          state(std::move(parts.state)),
          directory(std::move(parts.directory)),
          convert(parts.convert ? std::move(parts.convert) : RehearsalParts::Converter(media::convertToMp3)) {
    }

    // Runs `work` on the GUI thread, after what was handed over before it.
    void toGui(std::function<void()> work) const {
        // Queued to the prompter's thread, so the work runs there in the order it was handed over.
        QMetaObject::invokeMethod(&prompter, std::move(work), Qt::QueuedConnection);
    }
    bool current(std::int64_t generation) const { return state->generation.load() == generation; }
    // code must be a string that lasts, such as a literal, because only the pointer is carried to
    // the GUI.
    void failed(const char* code) const {
        toGui([&model = prompter, code] { model.rehearsalFailed(QString::fromLatin1(code)); });
    }

    // What one load carries from its store job to its reading.
    struct Load {
        std::int64_t generation = 0;
        std::filesystem::path path;
        QString name;
        bool oneRoom = true;
        std::int64_t lengthMs = 0;
        media::Waveform cached;
    };

    // The hooks, GUI thread.
    void loadRehearsal(const QString& recordingId, const QString& fileUrl) {
        // The generation is raised here, before the storage job, so loads still in flight find
        // they were overtaken. An empty URL leaves the picked path empty.
        const std::int64_t generation = ++state->generation;
        std::filesystem::path picked;
        if (!fileUrl.isEmpty()) picked = core::fromUtf8(QUrl(fileUrl).toLocalFile().toStdString());
        storage.withRecordings([self = shared_from_this(), generation, id = recordingId.toStdString(),
                                picked = std::move(picked)](core::IRecordingStore& store) {
            self->loadInStore(store, generation, id, picked);
        });
    }

    // Raised under the guard so that no running readSides can feed the rewound feed afterwards.
    void endRehearsal() {
        {
            std::lock_guard hold(guard);
            ++state->generation;
            state->rehearsing = false;
            state->feed.rewind();
        }
        player.stopPlaying(rehearsalKey());
    }

    void playOrPause(bool playing) {
        if (playing)
            player.resumePlaying(rehearsalKey());
        else
            player.pausePlaying(rehearsalKey());
    }

    void seek(qint64 positionMs) {
        // A negative position is treated as 0.
        player.seekPlayback(positionMs < 0 ? 0 : static_cast<std::uint64_t>(positionMs), rehearsalKey());
    }

    void offer() {
        storage.withRecordings([self = shared_from_this()](core::IRecordingStore& store) {
            core::RecordingQuery query;
            // At most 100 recordings. A failed query shows an empty list.
            query.limit = 100;
            std::vector<core::Recording> listed;
            if (store.recordings(query, listed) != core::StoreStatus::ok) listed.clear();
            std::vector<Choice> choices;
            for (const auto& recording : listed) {
                // Recordings without a file or with zero length cannot be rehearsed.
                if (recording.file_path.empty() || recording.duration_ms == 0) continue;
                choices.push_back({recording.id, recording.remote_name, recording.started_at,
                                   recording.duration_ms,
                                   recording.direction == core::CallDirection::incoming,
                                   recording.source == core::RecordingSource::external,
                                   recording.source == core::RecordingSource::imported});
            }
            // The texts are made on the GUI thread, in its locale and language.
            self->toGui([&model = self->prompter, choices = std::move(choices)] {
                QVariantList list;
                list.reserve(static_cast<qsizetype>(choices.size()));
                for (const auto& choice : choices) list.push_back(choiceMap(choice));
                model.showRehearsalChoices(list);
            });
        });
    }

    // Storage thread.
    void loadInStore(core::IRecordingStore& store, std::int64_t generation, const std::string& recordingId,
                     const std::filesystem::path& picked) {
        Load load;
        load.generation = generation;
        bool nearFar = false;
        // A recording id takes precedence over a picked file.
        if (!recordingId.empty()) {
            core::Recording recording;
            if (store.recording(recordingId, recording) != core::StoreStatus::ok ||
                recording.file_path.empty())
                return failed("rehearsal-gone");
            // The stored path comes from the database: it is used only inside the recordings folder.
            load.path = core::libraryFilePath(directory, recording.file_path);
            if (load.path.empty()) return failed("rehearsal-gone");
            load.name =
                QString::fromStdString(recording.remote_name.empty() ? recording.id : recording.remote_name);
            nearFar = recording.channel_layout == "near-far";
        } else {
            load.path = picked;
            load.name = QString::fromStdString(picked.stem().string());
        }

        const auto facts = media::inspectSoundFile(load.path);
        // Unreadable files and files of zero length are refused before anything is shown.
        if (!facts.readable || facts.durationMs == 0) return failed("rehearsal-unreadable");
        load.lengthMs = static_cast<std::int64_t>(facts.durationMs);
        // Files that need converting get no cached waveform here; readSides computes one from the
        // converted copy.
        const bool converting = media::needsConvertingToMp3(load.path);
        if (!converting && !media::cachedWaveform(load.path, load.cached)) load.cached = {};
        // Two sides are used only when the recording says near-far and the file has at least two
        // channels.
        load.oneRoom = !nearFar || facts.channels < 2;

        Waves waves = wavesOf(load.cached, load.oneRoom);
        // The name and length are shown before any conversion, which may take a while.
        toGui([&model = prompter, name = load.name, kind = kindOf(load.oneRoom), length = load.lengthMs,
               waves = std::move(waves)]() mutable {
            model.showRehearsalLoading(name, kind, length, std::move(waves.near), std::move(waves.far),
                                       waves.stereo);
        });

        if (converting) {
            std::filesystem::path cached;
            if (!convertedCopy(load.path, convert, cached)) return failed("rehearsal-unreadable");
            load.path = std::move(cached);
        }

        {
            // A load ended or overtaken while it was converting must not come back: the rehearsing flag
            // would send a later prompter start to this feed instead of the call.
            std::lock_guard hold(guard);
            if (!current(load.generation)) return;
            state->rehearsing = true;
        }
        // Playback starts first, and the sides are then read on the pool.
        player.playRecording(load.path, false, rehearsalKey());
        QThreadPool::globalInstance()->start(
            [self = shared_from_this(), load = std::move(load)] { self->readSides(load); });
    }

    // A thread of the global pool: the sides into the feed, a block at a time.
    void readSides(const Load& load) {
        const bool oneRoom = load.oneRoom;
        {
            // Tasks of two loads may run side by side: an older one must not start the feed over under a
            // newer one's sides.
            std::lock_guard hold(guard);
            if (!current(load.generation)) return;
            // The feed is set up for this load's length and layout before any block is given to
            // it.
            state->feed.expect(std::chrono::milliseconds(load.lengthMs), oneRoom);
        }
        const Waves waves = wavesOf(load.cached, oneRoom);
        bool shown = false;
        const bool read = media::readSidesForRehearsal(
            load.path, kFeedRate,
            [&](std::span<const std::int16_t> nearSide, std::span<const std::int16_t> farSide) {
                {
                    std::lock_guard hold(guard);
                    if (!current(load.generation)) return false;
                    state->feed.feedSides(nearSide, farSide);
                }
                // The rehearsal is shown once, after the first block has gone into the feed. The
                // queued call checks the generation again, since a newer load may have come in by
                // then.
                if (!shown) {
                    shown = true;
                    toGui([self = shared_from_this(), generation = load.generation, name = load.name,
                           kind = kindOf(oneRoom), length = load.lengthMs, waves = waves]() mutable {
                        if (!self->current(generation)) return;
                        self->prompter.showRehearsal(name, kind, length, std::move(waves.near),
                                                     std::move(waves.far), waves.stereo);
                    });
                }
                return true;
            });
        // A read that fails before any block clears rehearsing and reports the file unreadable. A
        // read that fails after blocks were fed returns without a report.
        if (!read && !shown) {
            {
                std::lock_guard hold(guard);
                if (!current(load.generation)) return;
                state->rehearsing = false;
            }
            return failed("rehearsal-unreadable");
        }
        // A waveform is computed only when none was cached and the load is still current.
        if (!current(load.generation) || !load.cached.empty()) return;
        media::Waveform computed;
        if (!media::waveformFor(load.path, computed) || !current(load.generation)) return;
        toGui([self = shared_from_this(), generation = load.generation,
               waves = wavesOf(computed, oneRoom)]() mutable {
            if (!self->current(generation)) return;
            self->prompter.updateRehearsalWave(std::move(waves.near), std::move(waves.far), waves.stereo);
        });
    }

    // GUI thread.
    void route(const RehearsalPlayback& report) {
        const auto position = static_cast<qint64>(report.positionMs);
        if (report.key == kRehearsalPlaybackKey) {
            // The feed is moved up to the played position. The recordings view is told it is not
            // playing, since the player is busy with the rehearsal.
            state->feed.upTo(std::chrono::milliseconds(report.positionMs));
            prompter.setRehearsalPosition(position, report.playing);
            if (recordings) recordings->playbackState(false, 0, 0, false, false);
            // The end of playback also ends a running prompter.
            if (report.ended && prompter.running()) prompter.stop();
            return;
        }
        // Another playback has taken the player: the rehearsal stands where it was.
        if (prompter.rehearsing()) prompter.setRehearsalPosition(prompter.rehearsalAtMs(), false);
        if (!recordings) return;
        // Only the playback open in the recordings view updates that view; any other resets it.
        const bool open = !report.key.empty() && openPlaybackKey && openPlaybackKey() == report.key;
        if (open)
            recordings->playbackState(report.playing, position, static_cast<qint64>(report.lengthMs),
                                      report.ended, true);
        else
            recordings->playbackState(false, 0, 0, false, false);
    }

    plugins::storage::IStorageAccess& storage;
    ILibraryPlayer& player;
    PrompterViewModel& prompter;
    // The recordings view may be destroyed first, so it is checked before each use.
    const QPointer<RecordingsViewModel> recordings;
    const std::function<std::string()> openPlaybackKey;
    const std::shared_ptr<RehearsalState> state;
    const std::filesystem::path directory;
    const RehearsalParts::Converter convert;
    // Held while a generation is compared and what it guards is done: the flag set or cleared, the feed
    // started over or fed. A new generation is raised before its own work begins, so older work under the
    // lock sees that it was overtaken.
    std::mutex guard;
};

// parts is moved from: Shared takes the converter, the key function, the state and the directory
// out of it.
RehearsalHooks::RehearsalHooks(RehearsalParts parts) : shared_(std::make_shared<Shared>(parts)) {}

RehearsalHooks::~RehearsalHooks() = default;

void RehearsalHooks::install() {
    // The hooks hold the shared part, so they stay sound whatever outlives what.
    shared_->prompter.setRehearsalActions(
        [self = shared_](const QString& id, const QString& file) { self->loadRehearsal(id, file); },
        [self = shared_] { self->endRehearsal(); },
        [self = shared_](bool playing) { self->playOrPause(playing); },
        [self = shared_](qint64 ms) { self->seek(ms); }, [self = shared_] { self->offer(); });
}

// Handed to the GUI thread, so route() always runs there and in the order the reports came.
void RehearsalHooks::routePlayback(RehearsalPlayback report) {
    shared_->toGui([self = shared_, report = std::move(report)] { self->route(report); });
}

// These members call the same shared functions as the installed hooks.
void RehearsalHooks::loadRehearsal(const QString& recordingId, const QString& fileUrl) {
    shared_->loadRehearsal(recordingId, fileUrl);
}

void RehearsalHooks::endRehearsal() {
    shared_->endRehearsal();
}

void RehearsalHooks::playOrPauseRehearsal(bool playing) {
    shared_->playOrPause(playing);
}

void RehearsalHooks::moveRehearsal(qint64 positionMs) {
    shared_->seek(positionMs);
}

void RehearsalHooks::offerRehearsals() {
    shared_->offer();
}

}  // namespace kelvane::ui
