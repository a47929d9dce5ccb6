/*
 * Tests the recordings view model's row list: paging, whether recordings are available, how each
 * new page reaches the Qt item model as the smallest insert, remove or change, how rows are built
 * from recordings and contacts, facet and call filters, and row actions routed to hooks. Each
 * fixture test gets a fresh model from RecordingsFixture, whose hook calls and row announcements
 * are logged as text. Tests load with setFirstPage or appendPage and then drain those logs with
 * take(), so every check sees only what the step under test caused. Signal spies count the model's
 * own change signals alongside.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <vector>

#include "recordings_support.h"

namespace {

using namespace recordings_test;
using kelvane::core::ConsentPosture;

// Keeps list order and includes deleted recordings; it is used only to build the expected ids when
// a page is appended after `before`.
std::vector<std::string> idsOf(const std::vector<Recording>& list) {
    std::vector<std::string> ids;
    for (const auto& r : list) ids.push_back(r.id);
    return ids;
}

// Joins gtest's fixture with RecordingsFixture, so each TEST_F starts with a new model, hook log,
// model tester and announcement recorder.
struct RecordingsRows : ::testing::Test, RecordingsFixture {};

TEST_F(RecordingsRows, PagesOfFiftyAreAskedForOneAtATime) {
    QSignalSpy wanted(&model, &RecordingsViewModel::moreWanted);
    auto first = recordings(1, 50);
    // Index 10 is r11, so every later row moves up by one: r12 lands on row 10 and fifty loaded
    // recordings give 49 rows.
    first[10].deleted_at = utc(2026, 3, 1, 13);  // loaded, but no row
    model.setFirstPage(first, true);
    EXPECT_EQ(model.count(), 49);
    EXPECT_EQ(model.rows()->rowCount(), 49);
    EXPECT_TRUE(model.more());
    EXPECT_TRUE(model.pageFull());
    EXPECT_FALSE(model.fetching());
    EXPECT_EQ(model.indexOf("r11"), -1);
    EXPECT_EQ(model.indexOf("r12"), 10);
    EXPECT_TRUE(model.find("r11").has_value()) << "still among the loaded recordings";

    QSignalSpy rows(&model, &RecordingsViewModel::rowsChanged);
    // A second loadMore while the first is still fetching asks for nothing, so moreWanted fires
    // once and rowsChanged is seen only once.
    model.loadMore();
    model.loadMore();
    ASSERT_EQ(wanted.count(), 1);
    EXPECT_EQ(wanted[0][0].toInt(), 50) << "the deleted one counts in the offset";
    EXPECT_TRUE(model.fetching());
    EXPECT_EQ(rows.count(), 1);

    // The 49 new recordings follow the 49 shown rows, so they take rows 49 to 97 and the count
    // becomes 98. A page shorter than fifty clears more(), while pageFull() stays true after this
    // append.
    model.appendPage(recordings(51, 99), true);
    EXPECT_EQ(announced.take().back(), "inserted 49-97");
    EXPECT_EQ(model.count(), 98);
    EXPECT_FALSE(model.more());
    EXPECT_TRUE(model.pageFull());
    EXPECT_FALSE(model.fetching());
    // With more() false, loadMore asks for nothing further.
    model.loadMore();
    EXPECT_EQ(wanted.count(), 1);

    // A first page of 49 clears both flags, so a short first page is what turns pageFull() off.
    model.setFirstPage(recordings(1, 49), true);
    EXPECT_FALSE(model.more());
    EXPECT_FALSE(model.pageFull());
}

// available() follows the second argument of setFirstPage. Passing false twice emits
// availableChanged once, so the changes to false and back to true give a count of two.
TEST_F(RecordingsRows, AvailableFollowsTheLastPage) {
    QSignalSpy availability(&model, &RecordingsViewModel::availableChanged);
    EXPECT_TRUE(model.available());
    model.setFirstPage({}, false);
    EXPECT_FALSE(model.available());
    model.setFirstPage({}, false);
    EXPECT_EQ(availability.count(), 1);
    model.setFirstPage(recordings(1, 2), true);
    EXPECT_TRUE(model.available());
    EXPECT_EQ(availability.count(), 2);
    EXPECT_EQ(model.count(), 2);
}

// Each case starts from an empty model, loads `before`, drains its announcement and then applies
// `after`. It expects one announcement, the shown ids, exactly one rowsChanged and, for any
// dataChanged, only Qt::UserRole.
TEST_F(RecordingsRows, EachPageIsAnnouncedWithTheSmallestChange) {
    struct Case {
        const char* what;
        std::vector<Recording> before;
        std::vector<Recording> after;
        bool appended;
        std::vector<std::string> heard;
    };
    // This gives r1 to r4 and then r6 to r9, so r5, which was row 4, is the only row gone:
    // "removed 4-4".
    auto middleGone = recordings(1, 4);
    for (auto& r : recordings(6, 9)) middleGone.push_back(r);
    // Swapping the first two rows fits no single insert or remove, so the case expects a reset.
    auto reordered = recordings(1, 3);
    std::swap(reordered[0], reordered[1]);
    // Index 2 is r3. Its id is still in the page, but it is marked deleted, so its row goes:
    // "removed 2-2".
    auto deletedInMiddle = recordings(1, 5);
    deletedInMiddle[2].deleted_at = utc(2026, 3, 2, 8);

    // recordings(-1, 3) adds r-1 and r0 ahead of r1, which gives "inserted 0-1". The same ids are
    // re-read over the whole range, the first fill is a reset, and emptying removes rows 0 to 2.
    const std::vector<Case> cases = {
        {"first fill", {}, recordings(1, 3), false, {"reset"}},
        {"same ids", recordings(1, 3), recordings(1, 3), false, {"changed 0-2"}},
        {"new ones at the top", recordings(1, 3), recordings(-1, 3), false, {"inserted 0-1"}},
        {"a page appended", recordings(1, 50), recordings(51, 60), true, {"inserted 50-59"}},
        {"one gone from the middle", recordings(1, 9), middleGone, false, {"removed 4-4"}},
        {"one deleted in the middle", recordings(1, 5), deletedInMiddle, false, {"removed 2-2"}},
        {"a reorder", recordings(1, 3), reordered, false, {"reset"}},
        {"emptied", recordings(1, 3), {}, false, {"removed 0-2"}},
    };
    for (const auto& c : cases) {
        // Clearing with an empty page first keeps one case's rows from shaping the next case's
        // change.
        model.setFirstPage({}, true);
        model.setFirstPage(c.before, true);
        announced.take();
        QSignalSpy rows(&model, &RecordingsViewModel::rowsChanged);
        QSignalSpy changed(model.rows(), &QAbstractItemModel::dataChanged);

        if (c.appended)
            model.appendPage(c.after, true);
        else
            model.setFirstPage(c.after, true);

        // Lines that build up across cases would break the comparison, so the log is drained right
        // after `before` is loaded.
        EXPECT_EQ(announced.take(), c.heard) << c.what;
        std::vector<std::string> expected = c.appended ? idsOf(c.before) : std::vector<std::string>{};
        // A default time_point in deleted_at means the recording is not deleted and should get a
        // row.
        for (const auto& r : c.after)
            if (r.deleted_at == system_clock::time_point{}) expected.push_back(r.id);
        EXPECT_EQ(shownIds(), expected) << c.what;
        EXPECT_EQ(rows.count(), 1) << c.what;
        // The rows expose a single role, so a dataChanged naming any other role list fails the
        // case.
        for (const auto& args : changed)
            EXPECT_EQ(args[2].value<QList<int>>(), QList<int>{Qt::UserRole}) << c.what;
    }
}

TEST_F(RecordingsRows, AKeptRowThatChangedIsReadAgain) {
    model.setFirstPage(recordings(1, 3), true);
    announced.take();
    // recordings(0, 3) puts r0 on top, and fresh[2] is r2, which still sits on row 2 after the
    // insert. Only that kept row, whose summary differs, is announced as changed; r1 and r3 are
    // not.
    auto fresh = recordings(0, 3);
    fresh[2].super_summary = "A refund was agreed.";
    model.setFirstPage(fresh, true);
    EXPECT_EQ(announced.take(), (std::vector<std::string>{"inserted 0-0", "changed 2-2"}));
    EXPECT_EQ(row(2)["summary"].toString(), "A refund was agreed.");
}

TEST_F(RecordingsRows, AnUpdatedRecordingIsReadAgainInPlace) {
    model.setFirstPage(recordings(1, 3), true);
    announced.take();
    Recording changed = recording("r2");
    changed.pinned = true;
    // An update to a shown recording is announced over all shown rows, 0 to 2, and not only over
    // row 1.
    model.updateRecording(changed);
    EXPECT_EQ(announced.take(), std::vector<std::string>{"changed 0-2"});
    EXPECT_TRUE(row(1)["pinned"].toBool());

    // An id that is not loaded changes nothing and announces nothing.
    model.updateRecording(recording("elsewhere"));
    EXPECT_TRUE(announced.take().empty());

    // Marking the updated recording deleted removes its row 1 in place, which leaves two rows.
    changed.deleted_at = utc(2026, 3, 2, 8);
    model.updateRecording(changed);
    EXPECT_EQ(announced.take(), std::vector<std::string>{"removed 1-1"});
    EXPECT_EQ(model.count(), 2);
}

// The conference name joins the legs in order. The first leg's number matches the contact although
// the contact writes it in international form, the second leg uses its own name, the third falls
// back to its number and the empty leg is left out. The number field stays empty for more than two
// parties. Of three stems, the one with a drop time is not counted.
TEST_F(RecordingsRows, AConferenceRowNamesItsPartiesFromTheAddressBook) {
    Recording conference = recording("conf", "0301111111");
    conference.remote_name = "Anna";
    conference.party_count = 3;
    conference.legs = {leg("0301111111", "Anna"), leg("0402222222", "Bernd"), leg("0503333333"), leg("")};
    conference.consent = ConsentPosture::tone;
    conference.stems = {stem("s1"), stem("s2", utc(2026, 3, 1, 20)), stem("s3")};
    conference.tags = {"billing", "urgent"};
    conference.red_flags = {"threat"};
    conference.red_flag_count = 1;
    conference.category_code = "support";
    conference.super_summary = "<b>Refund</b> agreed";
    conference.score = 7;
    model.setContacts({contact("Anna Berg", "+49 30 1111111")});
    model.setFirstPage({conference}, true);

    QVariantMap map = row(0);
    EXPECT_EQ(map["name"].toString(), "Anna Berg, Bernd, 0503333333");
    EXPECT_EQ(map["number"].toString(), "");
    EXPECT_EQ(map["parties"].toInt(), 3);
    EXPECT_EQ(map["consent"].toString(), "tone");
    EXPECT_EQ(map["stems"].toInt(), 2);
    EXPECT_EQ(map["tags"].toStringList(), (QStringList{"billing", "urgent"}));
    EXPECT_EQ(map["redFlags"].toStringList(), QStringList{"threat"});
    EXPECT_EQ(map["redFlagCount"].toInt(), 1);
    EXPECT_EQ(map["category"].toString(), "support");
    EXPECT_EQ(map["summary"].toString(), "<b>Refund</b> agreed") << "outside words stay plain text";
    EXPECT_EQ(map["score"].toInt(), 7);
    EXPECT_EQ(map["startedAtMs"].toLongLong(), msOf(utc(2026, 3, 1)));
    EXPECT_EQ(map["durationMs"].toLongLong(), 61'500);
    EXPECT_TRUE(map["incoming"].toBool());
    EXPECT_TRUE(map["hasAudio"].toBool());
    EXPECT_FALSE(map["external"].toBool());
    EXPECT_EQ(map.size(), 25);

    // A contact renamed reaches the row without a reload.
    hooks.take();
    announced.take();
    QSignalSpy open(&model, &RecordingsViewModel::openChanged);
    // New contacts re-read the one shown row in place ("changed 0-0"), re-emit openChanged once
    // and ask the hooks for no reload.
    model.setContacts({contact("Anna Hahn", "0301111111"),
                       contact("Carla", "0503333333")});
    EXPECT_EQ(row(0)["name"].toString(), "Anna Hahn, Bernd, Carla");
    EXPECT_EQ(announced.take(), std::vector<std::string>{"changed 0-0"});
    EXPECT_EQ(open.count(), 1);
    EXPECT_TRUE(hooks.take().empty());
}

TEST_F(RecordingsRows, ATwoPartyRowNamesTheContactAndKeepsTheNumber) {
    Recording call = recording("one", "0301111111");
    call.remote_name = "A. Berg (mobile)";
    call.legs = {leg("0301111111")};
    Recording stranger = recording("two", "0309999999");
    stranger.remote_name = "Caller ID name";
    stranger.source = RecordingSource::external;
    stranger.file_path.clear();
    // The first recording's remote name is shown until a contact matches its number. The second
    // has no file and an external source, so it reports no audio.
    model.setFirstPage({call, stranger}, true);
    EXPECT_EQ(row(0)["name"].toString(), "A. Berg (mobile)");
    model.setContacts({contact("Anna Berg", "0301111111")});
    EXPECT_EQ(row(0)["name"].toString(), "Anna Berg");
    EXPECT_EQ(row(0)["number"].toString(), "0301111111");
    EXPECT_EQ(row(0)["remoteName"].toString(), "A. Berg (mobile)");
    EXPECT_EQ(row(1)["name"].toString(), "Caller ID name");
    EXPECT_TRUE(row(1)["external"].toBool());
    EXPECT_FALSE(row(1)["hasAudio"].toBool());
    // An index past the last row and any role other than UserRole give an invalid QVariant.
    EXPECT_FALSE(model.rows()->index(2, 0).data(Qt::UserRole).isValid());
    EXPECT_FALSE(model.rows()->index(0, 0).data(Qt::DisplayRole).isValid());
    EXPECT_EQ(model.rows()->roleNames(), (QHash<int, QByteArray>{{Qt::UserRole, "recording"}}));
}

// setFacets drops a chosen category or tag that is no longer offered and keeps one that still is.
// Dropping a filter emits filterChanged once and asks for one reload.
TEST_F(RecordingsRows, AFacetThatIsNoLongerOfferedIsDropped) {
    QSignalSpy facets(&model, &RecordingsViewModel::facetsChanged);
    QSignalSpy moved(&model, &RecordingsViewModel::filterChanged);
    model.setFacets({"billing", "support"}, {"urgent"}, {"threat"});
    model.showCategory("billing");
    model.showTag("urgent");
    hooks.take();
    moved.clear();

    // billing is gone and urgent stays. facetsChanged has fired twice: once for the first offer
    // and once for this change.
    model.setFacets({"support"}, {"urgent"}, {"threat"});
    EXPECT_EQ(model.category(), "");
    EXPECT_EQ(model.tag(), "urgent");
    EXPECT_EQ(model.categories(), QStringList{"support"});
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(hooks.take(), std::vector<std::string>{"reload"});
    EXPECT_EQ(facets.count(), 2);

    // Offering the same three lists again emits nothing and asks for no reload.
    model.setFacets({"support"}, {"urgent"}, {"threat"});
    EXPECT_EQ(facets.count(), 2);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_TRUE(hooks.take().empty());

    model.setFacets({"support"}, {"Urgent"}, {"threat"});  // codes are compared exactly
    EXPECT_EQ(model.tag(), "");
    EXPECT_EQ(hooks.take(), std::vector<std::string>{"reload"});
}

// showCallsOf with the play flag first asks for a reload. The first page after it opens its first
// row and plays it, once only.
TEST_F(RecordingsRows, ACallFilterCanPlayItsFirstRecording) {
    model.setFirstPage(recordings(1, 3), true);
    hooks.take();
    model.showCallsOf("call-7", true);
    EXPECT_EQ(hooks.take(), std::vector<std::string>{"reload"});
    model.setFirstPage(recordings(5, 6), true);
    EXPECT_EQ(hooks.take(), std::vector<std::string>{"open r5 play"});
    EXPECT_EQ(model.openId(), "r5");
    EXPECT_TRUE(model.playerShown());
    EXPECT_FALSE(model.readingShown());

    model.setFirstPage(recordings(5, 6), true);
    EXPECT_TRUE(hooks.take().empty()) << "played once";

    // Asked again for the call shown: its first row plays without a reload.
    model.stop();
    hooks.take();
    model.showCallsOf("call-7", true);
    EXPECT_EQ(hooks.take(), std::vector<std::string>{"open r5 play"});
    model.showCallsOf("call-7");
    EXPECT_TRUE(hooks.take().empty());
}

TEST_F(RecordingsRows, RowActionsGoToTheirHooks) {
    model.setFirstPage(recordings(1, 3), true);
    hooks.take();
    model.togglePin("r2");
    // The new name is trimmed of surrounding spaces and newline before it reaches the rename hook.
    model.rename("r2", "  Budget talk \n");
    model.remove("r3");
    model.refresh();
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"pin r2", "rename r2 to [Budget talk]", "remove r3", "reload"}));

    QList<QUrl> asked;
    // Before an importer is set, importFiles does nothing. An empty list is not passed to the
    // importer either.
    model.importFiles({});
    model.importFiles({QUrl::fromLocalFile("/tmp/a.wav")});
    model.setImporter([&](const QList<QUrl>& files) { asked = files; });
    model.importFiles({});
    EXPECT_TRUE(asked.isEmpty());
    model.importFiles({QUrl::fromLocalFile("/tmp/a.wav"), QUrl::fromLocalFile("/tmp/b.mp3")});
    EXPECT_EQ(asked.size(), 2);
}

// With no hooks attached, every action is ignored, while local state such as count() and speed()
// still changes.
TEST(RecordingsWithoutHooks, ActionsDoNothing) {
    RecordingsViewModel model;
    model.setFirstPage(recordings(1, 2), true);
    model.rename("r1", "x");
    model.remove("r1");
    model.togglePin("r1");
    model.setSearch("x");
    model.play("r1");
    model.togglePlay();
    model.seek(5);
    model.setSpeed(2.0);
    model.saveAs(QUrl::fromLocalFile("/tmp/x.mp3"));
    model.stop();
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(model.speed(), 2.0);
}

}  // namespace
