/*
 * Tests the recordings library hooks end to end over the shared LibraryFixture. Each test stores
 * rows directly, then drives either the hooks or the RecordingsViewModel, and calls settle()
 * before asserting so the storage job, its hand-over to the GUI thread and any reload have all
 * finished. Results are read from three places: the store (stored, accessOf), the view model's
 * rows and signals counted with QSignalSpy, and the PlayerDouble's transcript. Spies are created
 * after showFirstPage() so the initial load is not counted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "kelvane/core/ai/taxonomy_store.h"
#include "library_support.h"
#include "media_samples.h"

namespace {

using namespace library_test;
using kelvane::ui::RecordingsViewModel;

// Reads the file as raw bytes. A missing file fails the stream, so the two iterators compare equal
// at once and the result is an empty string.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// saveAs takes a QUrl, so a local path is wrapped as a file URL before it is passed in.
QUrl urlOf(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file.string()));
}

// Wires the hooks to the view model and dashboard, then settles so that any work the wiring queued
// is done before a test sets up its spies.
struct LibraryHooks : LibraryFixture {
    void SetUp() override {
        LibraryFixture::SetUp();
        hooks.wire();
        ASSERT_TRUE(settle());
    }
    // The first page as the view model asks for it, answered.
    void showFirstPage() {
        model.refresh();
        ASSERT_TRUE(settle());
    }
};

// Sixty rows start one minute apart and are shown newest first. The first page of fifty therefore
// runs from r59 down to r10, and the next page holds the last ten.
TEST_F(LibraryHooks, PagesComeFiftyAtATimeAndANegativeOffsetReadsFromTheTop) {
    for (int i = 0; i < 60; ++i) keep(recording("r" + std::to_string(i), RecordingSource::native, i));
    QSignalSpy rows(&model, &RecordingsViewModel::rowsChanged);

    // A negative offset reads from the top, as offset zero does, and the page arrives in exactly
    // one rowsChanged.
    hooks.loadMore(-5);
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows.count(), 1);
    ASSERT_EQ(model.shownCount(), 50);
    EXPECT_EQ(shownIds().front(), "r59");
    EXPECT_EQ(shownIds().back(), "r10");
    EXPECT_TRUE(model.more());
    EXPECT_TRUE(model.available());

    // The view model's wish for more goes to the store with the count it holds as the offset.
    model.loadMore();
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows.count(), 3);  // fetching, then the page
    // Offset 50 returns the remaining ten rows (r9 to r0), making sixty in all and leaving nothing
    // more to fetch.
    ASSERT_EQ(model.shownCount(), 60);
    EXPECT_EQ(shownIds().back(), "r0");
    EXPECT_FALSE(model.more());

    // The first page follows the view model's filter.
    model.setFilter(RecordingsViewModel::Filter::Pinned);
    ASSERT_TRUE(settle());
    // No row is pinned, so the filtered first page is empty, yet the library still reports itself
    // available.
    EXPECT_EQ(model.shownCount(), 0);
    EXPECT_TRUE(model.available());
}

// An empty id queues no store job at all, so queued() is unchanged. An unknown id emits nothing. A
// known id is read again, and its row shows the new super_summary as "summary".
TEST_F(LibraryHooks, ARecordingIsReadAgainOnlyForAnId) {
    keep(recording("r1"));
    showFirstPage();
    QSignalSpy rows(&model, &RecordingsViewModel::rowsChanged);
    const int jobs = access.queued();

    hooks.refreshRecording("");
    ASSERT_TRUE(settle());
    EXPECT_EQ(access.queued(), jobs);
    EXPECT_EQ(rows.count(), 0);

    hooks.refreshRecording("gone");
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows.count(), 0);

    Recording changed = stored("r1");
    changed.super_summary = "Asked for a refund";
    keep(changed);
    hooks.refreshRecording("r1");
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(model.rowMap(0)["summary"].toString(), "Asked for a refund");
}

// The name, trimmed to "Anna", goes into title for native recordings and into remote_name for
// imported and external ones. Only the external case marks capture.named and bumps the dashboard
// revision.
TEST_F(LibraryHooks, ARenameNamesWhatTheSourceCalls) {
    struct Case {
        RecordingSource source;
        std::string title;
        std::string remoteName;
        bool deed;
    };
    // The deed, once noted, stays: the captured conversation comes last.
    const std::vector<Case> cases = {{RecordingSource::native, "Anna", "", false},
                                     {RecordingSource::imported, "", "Anna", false},
                                     {RecordingSource::external, "", "Anna", true}};
    int minute = 0;
    for (const auto& c : cases) {
        // Each case gets its own id and start minute, and the rows from earlier cases stay in the
        // list.
        const std::string id = "r" + std::to_string(minute);
        SCOPED_TRACE(id);
        keep(recording(id, c.source, minute++));
        showFirstPage();
        QSignalSpy rows(&model, &RecordingsViewModel::rowsChanged);
        QSignalSpy deeds(&dashboard, &kelvane::ui::DashboardViewModel::revisionChanged);

        // The surrounding spaces are sent on purpose: the stored and shown values must come back
        // trimmed.
        model.rename(QString::fromStdString(id), "  Anna ");
        ASSERT_TRUE(settle());
        const Recording after = stored(id);
        EXPECT_EQ(after.title, c.title);
        EXPECT_EQ(after.remote_name, c.remoteName);
        EXPECT_EQ(rows.count(), 1);  // the first page read again
        // The row is looked up by id because earlier cases' rows are shown on the same page.
        const int row = model.indexOf(QString::fromStdString(id));
        EXPECT_EQ(model.rowMap(row)["title"].toString().toStdString(), c.title);
        EXPECT_EQ(model.rowMap(row)["remoteName"].toString().toStdString(), c.remoteName);
        EXPECT_EQ(dashboard.wasDone("capture.named"), c.deed);
        EXPECT_EQ(deeds.count(), c.deed ? 1 : 0);
    }
}

TEST_F(LibraryHooks, ThePinToggledTwiceComesBackAndEachTurnReloads) {
    keep(recording("r1"));
    showFirstPage();
    QSignalSpy rows(&model, &RecordingsViewModel::rowsChanged);

    model.togglePin("r1");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(stored("r1").pinned);
    EXPECT_TRUE(model.rowMap(0)["pinned"].toBool());
    EXPECT_EQ(rows.count(), 1);

    model.togglePin("r1");
    ASSERT_TRUE(settle());
    EXPECT_FALSE(stored("r1").pinned);
    EXPECT_FALSE(model.rowMap(0)["pinned"].toBool());
    EXPECT_EQ(rows.count(), 2);

    // One the store does not know changes nothing and reloads nothing.
    model.togglePin("gone");
    // Both unknown-id calls are settled together. The count staying at two shows that neither led
    // to a reload.
    model.rename("gone", "Anna");
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows.count(), 2);
}

TEST_F(LibraryHooks, ARemovalTakesTheRowAndItsFileAndReloads) {
    keep(recording("r1"));
    keep(recording("r2", RecordingSource::native, 1));
    // The file sits at the path recording() gives r1, so the removal has a real file to delete.
    writeText(directory / "2026/r1.mp3", "sound");
    showFirstPage();
    QSignalSpy rows(&model, &RecordingsViewModel::rowsChanged);

    model.remove("r1");
    ASSERT_TRUE(settle());
    EXPECT_FALSE(std::filesystem::exists(directory / "2026/r1.mp3"));
    EXPECT_EQ(shownIds(), std::vector<std::string>{"r2"});
    // At least one reload is required; the exact number of rowsChanged signals is left open.
    EXPECT_GE(rows.count(), 1);
}

TEST_F(LibraryHooks, AnExportCopiesTheFileWholeAndNotesIt) {
    keep(recording("r1"));
    // A 200 000-byte body plus a tail, so that a copy cut short would fail the whole-content
    // comparison.
    writeText(directory / "2026/r1.mp3", std::string(200'000, 'x') + "end");
    showFirstPage();
    // Opening r1 makes it the recording that saveAs exports. By the first check, its access log
    // already holds the "played" entry.
    model.open("r1");
    ASSERT_TRUE(settle());
    QSignalSpy deeds(&dashboard, &kelvane::ui::DashboardViewModel::revisionChanged);

    // Into a folder that is not there: the warning with the system's words, no note, no deed.
    const auto nowhere = profile / "absent" / "call.mp3";
    model.saveAs(urlOf(nowhere));
    ASSERT_TRUE(settle());
    EXPECT_EQ(log->lines(), std::vector<std::string>{"warning ui the recording was not saved to " +
                                                     nowhere.string() + ": No such file or directory"});
    // The failed save must not create the missing parent folder.
    EXPECT_FALSE(std::filesystem::exists(profile / "absent"));
    EXPECT_EQ(accessOf("r1"), std::vector<std::string>{"played 2026/r1.mp3"});
    EXPECT_EQ(deeds.count(), 0);

    // Over an older file: the copy replaces it whole, for its owner only, and nothing is left beside it.
    std::filesystem::create_directories(profile / "out");
    const auto target = profile / "out" / "call.mp3";
    writeText(target, "older");
    model.saveAs(urlOf(target));
    ASSERT_TRUE(settle());
    // The older, shorter content must be gone entirely: the target now matches the source byte for
    // byte.
    EXPECT_EQ(readAll(target), readAll(directory / "2026/r1.mp3"));
    struct stat facts {};
    ASSERT_EQ(::stat(target.c_str(), &facts), 0);
    // Only the owner's read and write bits are set, i.e. 0600.
    EXPECT_EQ(facts.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(profile / "out"), {}), 1);
    auto notes = accessOf("r1");
    // Sorted because this check does not depend on the order in which the access log returns its
    // entries.
    std::sort(notes.begin(), notes.end());
    EXPECT_EQ(notes, (std::vector<std::string>{"exported " + target.string(), "played 2026/r1.mp3"}));
    EXPECT_EQ(deeds.count(), 1);
    EXPECT_TRUE(dashboard.wasDone("library.export.recording"));
    // Still one log line: the successful export adds no warning.
    EXPECT_EQ(log->lines().size(), 1u);
}

TEST_F(LibraryHooks, PlaybackGoesToThePlayerUnderTheLibraryKeyAndTheWavesFollow) {
    Recording r = recording("r1");
    keep(r);
    // A tone and an equally long silent track, encoded at 16000, give both waves something to
    // measure.
    const auto tone = kelvane::media::testing::chord(32000, 16000);
    kelvane::media::testing::writeMp3Of(directory / r.file_path, 16000, tone,
                                        std::vector<std::int16_t>(32000, 0));
    showFirstPage();
    QSignalSpy waves(&model, &RecordingsViewModel::waveChanged);

    // play() asks for immediate playback, which the double writes as "now", under the key "the
    // library: r1".
    model.play("r1");
    ASSERT_TRUE(settle());
    EXPECT_EQ(player.take(), std::vector<std::string>{"play " + (directory / r.file_path).string() +
                                                      " now the library: r1"});
    EXPECT_EQ(accessOf("r1"), std::vector<std::string>{"played 2026/r1.mp3"});

    // Worked out on the thread pool, handed to the GUI thread, gated against their floor.
    ASSERT_TRUE(QTest::qWaitFor([&] { return waves.count() >= 2; }, 30000));
    const QVariantList nearWave = model.nearWaveNow();
    ASSERT_FALSE(nearWave.isEmpty());
    // Every level must fall within 0.0 to 1.0.
    for (const auto& level : nearWave) {
        EXPECT_GE(level.toDouble(), 0.0);
        EXPECT_LE(level.toDouble(), 1.0);
    }
    // The far wave has as many levels as the near one, even though its track is silent.
    EXPECT_EQ(model.farWaveNow().size(), nearWave.size());

    // Everything else concerns the open recording, by its key, straight from the GUI thread.
    const std::vector<std::pair<std::function<void()>, std::string>> requests = {
        {[&] { hooks.seekPlayback(-1); }, "seek 0 the library: r1"},
        {[&] { hooks.seekPlayback(1500); }, "seek 1500 the library: r1"},
        {[&] { hooks.pausePlayback(); }, "pause the library: r1"},
        {[&] { hooks.resumePlayback(); }, "resume the library: r1"},
        {[&] { hooks.setSpeed(1.5); }, "speed 1.500000 the library: r1"},
        {[&] { hooks.setChannels(false, true); }, "sides -/far the library: r1"},
        {[&] { hooks.stopPlayback("r2"); }, "stop the library: r2"},
    };
    // Each request reaches the player synchronously: take() right after the call already holds its
    // single line, with no settle. A seek of -1 comes out as 0, and stopPlayback uses the id it is
    // given (r2) in the key rather than the open one.
    for (const auto& [request, heard] : requests) {
        request();
        EXPECT_EQ(player.take(), std::vector<std::string>{heard});
    }
}

TEST_F(LibraryHooks, ARecordingWithoutWavesStillPlays) {
    keep(recording("r1"));
    // Text in place of audio: no waves can be computed, but the file still exists to be played.
    writeText(directory / "2026/r1.mp3", "these are notes, not sound\n");
    showFirstPage();

    // open() without play() asks for playback without starting it, which the double writes as
    // "standing".
    model.open("r1");
    QSignalSpy waves(&model, &RecordingsViewModel::waveChanged);
    ASSERT_TRUE(settle());
    // Draining the pool and then delivering posted events makes sure any wave job has finished and
    // reported, so a zero count means no waves were produced.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(player.take(), std::vector<std::string>{"play " + (directory / "2026/r1.mp3").string() +
                                                      " standing the library: r1"});
    EXPECT_EQ(accessOf("r1"), std::vector<std::string>{"played 2026/r1.mp3"});
    EXPECT_EQ(waves.count(), 0);
}

TEST_F(LibraryHooks, FacetsOfferTheDictionaryThenTheCodesStillInUse) {
    auto& taxonomy = *host.taxonomy();
    // Saves one dictionary entry whose title equals its code, and returns the id that save filled
    // in.
    const auto entry = [&](kelvane::core::TaxonomyKind kind, const std::string& code, int ordinal) {
        kelvane::core::TaxonomyEntry e;
        e.kind = kind;
        e.code = code;
        e.title = code;
        e.ordinal = ordinal;
        EXPECT_EQ(taxonomy.save(e), StoreStatus::ok);
        return e.id;
    };
    entry(kelvane::core::TaxonomyKind::category, "billing", 1);
    // The id is kept so this category can be removed after r1 has started using it.
    const auto legacy = entry(kelvane::core::TaxonomyKind::category, "legacy", 2);
    entry(kelvane::core::TaxonomyKind::category, "support", 3);
    entry(kelvane::core::TaxonomyKind::tag, "refund", 1);
    Recording first = recording("r1");
    first.category_code = "legacy";
    keep(first);
    // "vip" has no dictionary entry; it exists only as r1's tag.
    for (const char* code : {"refund", "vip"})
        ASSERT_EQ(taxonomy.setTag("r1", kelvane::core::RecordingTag{code, {}, {}}), StoreStatus::ok);
    Recording second = recording("r2", RecordingSource::native, 1);
    second.category_code = "support";
    keep(second);
    bool retired = false;
    // legacy is still in use by r1, and the test requires removeEntry to report it as retired.
    ASSERT_EQ(taxonomy.removeEntry(legacy, retired), StoreStatus::ok);
    ASSERT_TRUE(retired);
    QSignalSpy facets(&model, &RecordingsViewModel::facetsChanged);

    hooks.loadFacets();
    ASSERT_TRUE(settle());
    EXPECT_EQ(facets.count(), 1);
    // Dictionary categories in ordinal order (billing, support) come first, followed by legacy,
    // which is retired but still used by r1. Tags follow the same pattern: refund from the
    // dictionary, vip from r1.
    EXPECT_EQ(model.categories(), (QStringList{"billing", "support", "legacy"}));
    EXPECT_EQ(model.tags(), (QStringList{"refund", "vip"}));
    EXPECT_TRUE(model.redFlags().isEmpty());
}

// Rows name files; one edited to lead out of the recordings folder is never copied, played or deleted.
TEST_F(LibraryHooks, AStoredPathLeadingOutOfTheLibraryIsNeverFollowed) {
    // The outside folder lives in the profile, next to the recordings folder rather than inside
    // it.
    const auto outside = profile / "outside";
    std::filesystem::create_directories(outside);
    writeText(outside / "secret.mp3", "not the library's");
    // A link inside the recordings folder whose target is the outside folder.
    std::filesystem::create_directory_symlink(outside, directory / "linked");
    // Four escapes: an absolute path, a plain climb, a climb after a real subfolder, and a path
    // through the link.
    const std::vector<std::string> paths = {(outside / "secret.mp3").string(), "../outside/secret.mp3",
                                            "2026/../../outside/secret.mp3", "linked/secret.mp3"};
    std::filesystem::create_directories(profile / "exports");
    for (std::size_t i = 0; i < paths.size(); ++i) {
        Recording r = recording("x" + std::to_string(i), RecordingSource::native, static_cast<int>(i));
        r.file_path = paths[i];
        keep(r);
    }
    showFirstPage();

    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string id = "x" + std::to_string(i);
        SCOPED_TRACE(paths[i]);
        const auto target = profile / "exports" / (id + ".mp3");
        // Export goes straight through the hooks with a plain path, while play goes through the
        // view model. Both are settled together.
        hooks.exportRecording(QString::fromStdString(id), QString::fromStdString(target.string()));
        model.play(QString::fromStdString(id));
        ASSERT_TRUE(settle());
        EXPECT_FALSE(std::filesystem::exists(target));
        EXPECT_EQ(log->lines().back(), "warning ui the recording was not saved to " + target.string() +
                                           ": the stored path leads out of the recordings folder");
        EXPECT_TRUE(player.take().empty());
        // Playback was refused, so the open recording is flagged unreadable and nothing is written
        // to its access log.
        EXPECT_TRUE(model.openUnreadable());
        EXPECT_TRUE(accessOf(id).empty());

        // Removing the row still stops playback under the row's key, but the file outside must
        // keep its content.
        model.remove(QString::fromStdString(id));
        ASSERT_TRUE(settle());
        EXPECT_EQ(readAll(outside / "secret.mp3"), "not the library's");
        EXPECT_EQ(player.take(), std::vector<std::string>{"stop the library: " + id});
    }
    const auto lines = log->lines();
    // Exactly one warning per path, one for each failed export. Playing and removing add no
    // warning lines.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("warning ui "); }),
              static_cast<std::ptrdiff_t>(paths.size()));
    // Every escaping row has been removed, so the list is empty.
    EXPECT_EQ(model.shownCount(), 0);
}

}  // namespace
