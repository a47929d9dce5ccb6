/*
 * Runs transcripts through the real parts end to end. They are saved into a SqliteStore file and
 * read back the way the program reads them, then handed to TranscriptViewModel and exported in
 * formats 0 to 2 through a save hook that calls writeExportFile. Each exported file must equal
 * core::renderTranscript of the primary transcript with the speakers' names, and must be
 * owner-only (mode 600).
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QUrl>

#include <string>
#include <vector>

#include "kelvane/app/reading/export_file.h"
#include "kelvane/app/reading/transcript_view_model.h"
#include "kelvane/core/recording/recording.h"
#include "kelvane/core/speech/transcript_rendering.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "test_folder.h"

namespace kelvane::ui {
namespace {

using core::StoreStatus;

// Times follow from the ordinal: a segment starts at 1000·ordinal + 250 ms and lasts 900 ms, so
// ordinal 2 spans 2250 to 3150. The speaker is left empty unless one is given.
core::TranscriptSegment segment(int ordinal, std::string voice, std::string text, std::string speaker = {}) {
    core::TranscriptSegment s;
    s.ordinal = ordinal;
    s.start_ms = 1000 * ordinal + 250;
    s.end_ms = s.start_ms + 900;
    s.voice = std::move(voice);
    s.speaker = std::move(speaker);
    s.text = std::move(text);
    return s;
}

// Transcripts go into a real database file and come back as the program reads them: the list first, then
// each transcript with its lines.
TEST(ReadingRealParts, StoredTranscriptsAreShownAndExportedWithTheSpeakersNames) {
    TestFolder folder;
    std::vector<core::Transcript> listed;
    {
        // The store lives only inside this block; everything after it works on the whole
        // transcripts copied into listed.
        storage::SqliteStore store;
        ASSERT_EQ(store.open(folder / "kelvane.db"), StoreStatus::ok) << store.lastError();
        // The collections the program declares at start.
        for (const auto& c : {storage::telephoneCollection(), storage::directoryCollection(),
                              storage::mediaStorageCollection(), storage::transcriptionCollection(),
                              storage::processingCollection()})
            ASSERT_EQ(store.declareCollections(std::string(c.owner), c.version, std::string(c.ddl)), StoreStatus::ok);
        core::Recording recording;
        recording.id = "r1";
        // Both transcripts below carry recording_id "r1".
        ASSERT_EQ(store.save(recording), StoreStatus::ok) << store.lastError();

        core::Transcript older;
        older.recording_id = "r1";
        older.status = core::TranscriptStatus::done;
        // 480000 hours is 20000 days after the epoch; the shown transcript is requested one hour
        // later.
        older.requested_at = std::chrono::system_clock::time_point{std::chrono::hours(480000)};
        older.segments = {segment(0, "near", "An older take")};
        ASSERT_EQ(store.save(older), StoreStatus::ok) << store.lastError();

        core::Transcript shown;
        shown.recording_id = "r1";
        shown.status = core::TranscriptStatus::done;
        shown.is_primary = true;
        shown.requested_at = older.requested_at + std::chrono::hours(1);
        shown.segments = {segment(0, "near", "Good morning, how can I help?"),
                          segment(1, "far", "Hi, it's about <the> invoice\nfrom May", "S1"),
                          segment(2, "far", "ignored once edited")};
        // The edited text is what the model shows for this segment, as checked at the second line
        // below.
        shown.segments[2].edited_text = "It was paid twice & I want it back.";
        ASSERT_EQ(store.save(shown), StoreStatus::ok) << store.lastError();
        // This makes "shown" the primary transcript; the model opens it, and the export below is
        // compared against it.
        ASSERT_EQ(store.makePrimary(shown.id), StoreStatus::ok) << store.lastError();

        std::vector<core::Transcript> heads;
        ASSERT_EQ(store.transcripts("r1", heads), StoreStatus::ok) << store.lastError();
        // The listing returns heads; each one is loaded again by id to get its segments.
        for (const auto& head : heads) {
            core::Transcript whole;
            ASSERT_EQ(store.transcript(head.id, whole), StoreStatus::ok) << store.lastError();
            listed.push_back(whole);
        }
    }
    ASSERT_EQ(listed.size(), 2u);

    TranscriptViewModel model;
    // Of the six hooks, only the fifth (save path and text) is supplied. It writes the text as
    // UTF-8, so the file can be compared byte for byte.
    model.setActions({}, {}, {}, {},
                     [](const QString& path, const QString& text) { ASSERT_TRUE(writeExportFile(path, text.toUtf8())); },
                     {});
    // The second argument names the far side, so far lines show "Ann Example" instead of the
    // default name.
    model.openRecording("2026-03-01 13-00 Ann", "Ann Example", {});
    model.showTranscripts(listed, {});
    // Three lines means the primary transcript with its three segments was opened, not the older
    // one with a single segment.
    ASSERT_EQ(model.count(), 3);
    EXPECT_EQ(model.lines().value(1).toMap().value("who").toString(), "Ann Example");
    EXPECT_EQ(model.lines().value(2).toMap().value("text").toString(), "It was paid twice & I want it back.");

    // The order of the listing is not relied on; whichever entry is primary is used.
    const core::Transcript* primary = listed[0].is_primary ? &listed[0] : &listed[1];
    ASSERT_TRUE(primary->is_primary);
    core::TranscriptNames names;
    names.near = "You";
    names.far = "Ann Example";
    names.mixed = "Everybody";
    // Formats 0, 1 and 2 are plain text, SRT and VTT. The names must match the model's own: "You"
    // for the near side, the far name from openRecording, and "Everybody" for the mixed voice.
    for (int format = 0; format <= 2; ++format) {
        // The file is named from the recording title plus the format's extension, e.g. "2026-03-01
        // 13-00 Ann.vtt" for format 2.
        const auto file = folder / model.exportName(format).toStdString();
        model.exportTo(QUrl::fromLocalFile(QString::fromStdString(file.string())), format);
        const std::string expected =
            core::renderTranscript(*primary, static_cast<core::TranscriptFormat>(format), names);
        EXPECT_EQ(readText(file), expected) << format;
        EXPECT_NE(expected.find("You"), std::string::npos);
        // A far segment with a speaker label renders as the far name, then " · ", then the label.
        EXPECT_NE(expected.find("Ann Example · S1"), std::string::npos);
        EXPECT_EQ(modeByStatTool(file), "600");
    }
    // rfind with position 0 returns 0 only when the text starts with the VTT header.
    EXPECT_EQ(readText(folder / "2026-03-01 13-00 Ann.vtt").rfind("WEBVTT\n\n", 0), 0u);
}

}  // namespace
}  // namespace kelvane::ui
