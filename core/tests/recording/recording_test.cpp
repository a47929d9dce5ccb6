/*
 * Tests the Recording record and the functions around it: the fixed texts of RecordingSource and
 * RecordingAccess, the defaults of Recording and RecordingQuery, the hasAudio and isDeleted
 * checks, keepWhatAPersonChanged, and equality. keepWhatAPersonChanged copies fields a person set
 * on a stored row into a freshly built one. Equality reaches into the nested legs and stems. Times
 * come from Unix seconds through recordingAt, and in these cases a deleted_at at the epoch means
 * the recording is not deleted.
 */
#include "kelvane/core/recording/recording.h"

#include <gtest/gtest.h>

#include "enum_round_trip.h"

using namespace kelvane::core;
using kelvane::core::testing::expectRoundTrip;

namespace {

std::chrono::system_clock::time_point recordingAt(std::int64_t unixSeconds) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds));
}

}  // namespace

TEST(RecordingTexts, EnumerationsHaveTheirFixedTextsAndFallBacks) {
    expectRoundTrip<RecordingSource>(3, parseRecordingSource, "native", "native");
    EXPECT_EQ(parseRecordingSource("imported"), RecordingSource::imported);
    EXPECT_EQ(toString(RecordingSource::external), "external");

    // Values 5 and -1 are outside the enumeration, and toString gives "played" for them rather
    // than failing.
    const std::pair<RecordingAccess, std::string_view> accesses[] = {
        {RecordingAccess::created, "created"},       {RecordingAccess::played, "played"},
        {RecordingAccess::exported, "exported"},     {RecordingAccess::deleted, "deleted"},
        {RecordingAccess::expired, "expired"},       {static_cast<RecordingAccess>(5), "played"},
        {static_cast<RecordingAccess>(-1), "played"}};
    for (const auto& [access, text] : accesses) EXPECT_EQ(toString(access), text);

}

TEST(Recording, DefaultsDescribeATwoChannelNativeMp3) {
    const Recording recording;
    EXPECT_EQ(recording.format, "mp3");
    EXPECT_EQ(recording.channels, 2u);
    EXPECT_EQ(recording.channel_layout, "near-far");
    EXPECT_EQ(recording.consent, ConsentPosture::announce);
    EXPECT_EQ(recording.source, RecordingSource::native);
    EXPECT_EQ(recording.direction, CallDirection::outgoing);
    EXPECT_TRUE(recording.id.empty());
    // A default Recording starts at the Unix epoch, the same zero time that counts as not deleted.
    EXPECT_EQ(recording.started_at, recordingAt(0));
    EXPECT_FALSE(recording.hasAudio());
    EXPECT_FALSE(recording.isDeleted());

    const RecordingQuery query;
    // A default query has a zero limit, leaves out deleted rows and sets none of its optional
    // filters.
    EXPECT_EQ(query.limit, 0);
    EXPECT_FALSE(query.include_deleted);
    EXPECT_FALSE(query.source || query.from || query.until || query.direction || query.pinned ||
                 query.conference || query.transcribed || query.generated || query.flagged);
}

TEST(Recording, HasAudioOnlyWhileNotDeletedAndAFileIsSet) {
    struct Case {
        const char* path;
        std::int64_t deletedAt;
        bool hasAudio;
        bool deleted;
    } const cases[] = {
        {"2024/01/02/a.mp3", 0, true, false},
        {"2024/01/02/a.mp3", 1700000000, false, true},  // deleted, path still set
        {"", 0, false, false},                          // retention dropped the audio
        {"", 1700000000, false, true},
    };
    for (const Case& c : cases) {
        Recording recording;
        recording.file_path = c.path;
        recording.deleted_at = recordingAt(c.deletedAt);
        EXPECT_EQ(recording.hasAudio(), c.hasAudio) << c.path << " " << c.deletedAt;
        EXPECT_EQ(recording.isDeleted(), c.deleted) << c.path << " " << c.deletedAt;
    }
}

TEST(Recording, KeepWhatAPersonChangedKeepsTitlePinAndTheNameOfForeignRecordings) {
    Recording stored;
    stored.title = "Quarterly review";
    stored.pinned = true;
    stored.remote_name = "Renamed by hand";
    stored.duration_ms = 5;

    // For native recordings the fresh remote_name wins; for external and imported ones the stored,
    // hand-edited name is kept.
    const std::pair<RecordingSource, const char*> cases[] = {{RecordingSource::native, "From the call"},
                                                             {RecordingSource::external, "Renamed by hand"},
                                                             {RecordingSource::imported, "Renamed by hand"}};
    for (const auto& [source, name] : cases) {
        Recording fresh;
        fresh.source = source;
        fresh.remote_name = "From the call";
        fresh.duration_ms = 9000;
        keepWhatAPersonChanged(stored, fresh);
        EXPECT_EQ(fresh.title, "Quarterly review");
        EXPECT_TRUE(fresh.pinned);
        EXPECT_EQ(fresh.remote_name, name) << toString(source);
        // duration_ms is not carried over, so the fresh 9000 stays instead of the stored 5.
        EXPECT_EQ(fresh.duration_ms, 9000);
    }
}

TEST(Recording, ComparesEveryMemberIncludingLegsAndStems) {
    Recording a;
    a.legs.push_back(RecordingLeg{"c1", 0, 1500, "100", "sip:100@pbx", "Ann"});
    a.stems.push_back(RecordingStem{"s1", "c1", "2024/01/02/r/c1.mp3", 0, 1500, 2048, "100", "Ann", recordingAt(0)});
    Recording b = a;
    EXPECT_EQ(a, b);
    // Changing only a stem's dropped_at, or only a leg's left_ms, is enough to make the records
    // unequal.
    b.stems[0].dropped_at = recordingAt(1700000000);
    EXPECT_NE(a, b);
    b = a;
    b.legs[0].left_ms = 1600;
    EXPECT_NE(a, b);
}
