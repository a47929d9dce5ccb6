/*
 * Checks how the prompter view model turns a conversation into export content. It renders what was
 * said and what was answered as plain text or as a comma-separated sheet. `save` passes that
 * content through the store runner to the save action. The rig records each runner and action
 * call, and `drain` runs the queued work so that `saved` holds what the action received. The cases
 * cover an empty conversation, exact output with quoting and formula guards, which destinations
 * are accepted, content that is fixed when save runs, export names, and section words that are
 * translated when read.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <cstdlib>
#include <fstream>

#include "kelvane/app/reading/export_file.h"
#include "prompter_rig.h"
#include "test_folder.h"
#include "catalogue.h"

namespace kelvane::ui {
namespace {

using testing::PrompterRig;
using Calls = std::vector<std::string>;

// A conversation: a line after a 2.4 s gap with quotes and a comma, one with a line break, one that reads
// like a formula, a provisional line and two answers.
void fill(PrompterViewModel& m) {
    // The 2,400 ms gap attaches to the next settled line. It appears as "[2.4 s missing]" in the
    // text form and nowhere in the sheet.
    m.setRunning(true);
    m.addGap(2'400);
    m.takeSaid(false, R"(He said "hi", then left)", 7'400, 0);
    m.takeSaid(true, "line one\nline two", 60'000, 1);
    // 754,000 ms is 12 min 34 s, shown as "12:34". 59,999 ms shows as 0:59, so seconds are cut
    // off, not rounded. 4,500,000 ms shows as 75:00, with minutes that never roll into hours.
    m.takeSaid(false, "=SUM(A1)", 754'000, 2);
    // This provisional line is listed by said() but left out of every export.
    m.takePartial(false, "still typing", 754'100);
    m.addAnswer(R"(Ask, "politely")", 2, 59'999);
    m.addAnswer("-1 is fine", 1, 4'500'000);
}

// In the text form, the empty heading gives the two leading blank lines. Settled lines are
// indented two spaces and gaps four, with no side words, unlike saidAsText.
const QString kFullText = QStringLiteral(
    "\n\nSaid\n"
    "    [2.4 s missing]\n"
    "  0:07  He said \"hi\", then left\n"
    "  1:00  line one\nline two\n"
    "  12:34  =SUM(A1)\n"
    "\nAnswered\n"
    "  0:59  Ask, \"politely\"\n"
    "  75:00  -1 is fine\n");

// Every text cell is quoted, with inner quotes doubled. Text starting with "=" or "-" gets a
// leading apostrophe. Said rows leave "covers" empty.
const QString kFullSheet = QStringLiteral(
    "column,at,covers,text\n"
    "said,0:07,,\"He said \"\"hi\"\", then left\"\n"
    "said,1:00,,\"line one\nline two\"\n"
    "said,12:34,,\"'=SUM(A1)\"\n"
    "answered,0:59,2,\"Ask, \"\"politely\"\"\"\n"
    "answered,75:00,1,\"'-1 is fine\"\n");

// What `save` handed to the save action for a where.
QString savedFor(PrompterRig& rig, const QString& where) {
    // Clearing first makes a refused save return an empty string instead of an earlier result.
    rig.saved.clear();
    rig.model.save(where);
    // `save` only queues work in the runner, so nothing reaches `saved` until the drain.
    rig.drain();
    return rig.saved.empty() ? QString() : rig.saved.front().second;
}

TEST(PrompterExports, NothingSaidGivesTheBareForms) {
    PrompterRig rig;
    rig.ready();
    // A provisional line alone counts as nothing said, so every form comes out bare.
    rig.model.takePartial(true, "only provisional", 0);
    EXPECT_EQ(rig.model.saidAsText(), "");
    EXPECT_EQ(rig.model.answersAsText(), "");
    EXPECT_EQ(rig.model.heading(), "");
    // The extension picks the form: ".txt" gives the text form, ".csv" the sheet.
    EXPECT_EQ(savedFor(rig, "/tmp/empty.txt"), "\n\nSaid\n\nAnswered\n");
    EXPECT_EQ(savedFor(rig, "/tmp/empty.csv"), "column,at,covers,text\n");
}

TEST(PrompterExports, TextsAndFilesAreWrittenByteForByte) {
    PrompterRig rig;
    rig.ready();
    rig.model.setUiLanguage("en");
    fill(rig.model);

    EXPECT_EQ(rig.model.said().size(), 4);  // the provisional line is shown, and exported nowhere
    EXPECT_EQ(rig.model.saidAsText(),
              "0:07  Caller  He said \"hi\", then left\n1:00  Operator  line one\nline two\n12:34  Caller  "
              "=SUM(A1)\n");
    EXPECT_EQ(rig.model.answersAsText(), "0:59  Ask, \"politely\"\n75:00  -1 is fine\n");
    EXPECT_EQ(savedFor(rig, "/tmp/said.txt"), kFullText);
    EXPECT_EQ(savedFor(rig, "/tmp/said.csv"), kFullSheet);

    rig.model.setUiLanguage("de");
    // Only the side word follows the language, so comparing the first line is enough.
    EXPECT_EQ(rig.model.saidAsText().split('\n').at(0), "0:07  Gesprächspartner  He said \"hi\", then left");
}

TEST(PrompterExports, SavedThroughTheExportWriterTheSheetIsOwnerOnlyAndWhole) {
    TestFolder folder;
    PrompterRig rig;
    rig.ready();
    rig.model.setUiLanguage("en");
    fill(rig.model);
    // The program's save action: a file address or a path, written by the one export writer.
    bool written = false;
    // The fifth action is the save action. It turns a file address into a local path before
    // writing.
    rig.model.setActions({}, {}, {}, {}, [&written](const QString& where, const QString& content) {
        const QUrl url(where);
        QString why;
        written = writeExportFile(url.isLocalFile() ? url.toLocalFile() : where, content.toUtf8(), &why);
        EXPECT_TRUE(written) << why.toStdString();
    });
    const auto file = folder / "said.csv";
    // This save receives a file address, not a plain path.
    rig.model.save(QUrl::fromLocalFile(QString::fromStdString(file.string())).toString());
    rig.drain();
    ASSERT_TRUE(written);
    EXPECT_EQ(readText(file), kFullSheet.toStdString());  // UTF-8, no byte-order mark
    // "600" means read and write for the owner only.
    EXPECT_EQ(modeByStatTool(file), "600");
}

TEST(PrompterExports, SaveTakesOnlyAPlaceThePersonChose) {
    struct Case {
        const char* where;
        const char* form;  // "csv", "text" or "" for nothing saved
    };
    // The extension is matched without regard to case, and only the last one counts. A name with
    // no extension gets text. Percent-encoded file addresses are accepted. Empty, relative,
    // non-file, host-bearing or relative file addresses save nothing.
    const std::vector<Case> cases = {
        {"/tmp/out.CSV", "csv"},
        {"/tmp/x.csv.txt", "text"},
        {"/tmp/plain", "text"},
        {"file:///tmp/a%20b.csv", "csv"},
        {"file:///tmp/notes.txt", "text"},
        {"", ""},
        {"relative.csv", ""},
        {"./here.txt", ""},
        {"http://example.com/a.csv", ""},
        {"file:relative.csv", ""},
        {"file://elsewhere/tmp/a.csv", ""},
    };
    PrompterRig rig;
    rig.ready();
    fill(rig.model);
    rig.forget();
    for (const auto& c : cases) {
        rig.calls.clear();
        const QString content = savedFor(rig, c.where);
        const std::string form = content.isEmpty()       ? ""
                                 : content == kFullSheet ? "csv"
                                 : content == kFullText  ? "text"
                                                         : "?";
        EXPECT_EQ(form, c.form) << c.where;
        // An accepted save makes one runner call, then the action, with `where` passed through
        // unchanged.
        const Calls expected = form.empty() ? Calls{} : Calls{"runner", std::string("save ") + c.where};
        EXPECT_EQ(rig.calls, expected) << c.where;  // where reaches the action as it was given
    }
    // Saving changes no property, so no notification is recorded.
    EXPECT_EQ(rig.journal.take(), testing::Names{});

    // First with the runner removed, then with only the first action set, `save` reaches nothing.
    PrompterRig unwired;
    unwired.install();
    unwired.model.setStoreRunner({});
    unwired.model.save("/tmp/a.csv");
    unwired.install();
    unwired.model.setActions([](const QString&) {}, {}, {}, {}, {});
    unwired.model.save("/tmp/a.csv");
    EXPECT_EQ(unwired.calls, Calls{});
}

TEST(PrompterExports, TheContentIsFixedWhenSaveRuns) {
    PrompterRig rig;
    rig.ready();
    rig.model.takeSaid(false, "first", 0, 0);
    // The content is taken here. The line added and the reset that follow, both before the drain,
    // do not change it.
    rig.model.save("/tmp/later.txt");
    rig.model.takeSaid(false, "second", 1'000, 1);
    rig.model.resetCall();
    rig.drain();
    ASSERT_EQ(rig.saved.size(), 1U);
    EXPECT_EQ(rig.saved.front().second, "\n\nSaid\n  0:00  first\n\nAnswered\n");
}

TEST(PrompterExports, ExportNameIsTheClocksTimeAndTheOtherParty) {
    PrompterRig rig;
    rig.install();
    // With no conversation name, the rig's clock stamp alone is used, with ".txt" by default.
    EXPECT_EQ(rig.model.exportName(), "2026-03-05 14-07.txt");
    rig.model.setConversationName(R"(Ann: "Smith")");
    // ':' and '"' become '-'. `true` selects ".csv".
    EXPECT_EQ(rig.model.exportName(true), "2026-03-05 14-07 Ann- -Smith-.csv");
    EXPECT_EQ(rig.model.exportName(false), "2026-03-05 14-07 Ann- -Smith-.txt");
    QString fromQml;
    // Called with no argument from the meta-object system, exportName gives the text extension.
    ASSERT_TRUE(QMetaObject::invokeMethod(&rig.model, "exportName", Q_RETURN_ARG(QString, fromQml)));
    EXPECT_EQ(fromQml, "2026-03-05 14-07 Ann- -Smith-.txt");

    PrompterViewModel unclocked;  // the current time
    // Without the rig's clock the current time is used, so only the length can be compared.
    EXPECT_EQ(unclocked.exportName(true).size(), QStringLiteral("2026-03-05 14-07.csv").size());
}

TEST(PrompterExports, WordsAreTranslatedWhenRead) {
    TestFolder folder;
    const auto qm = folder / "prompter_de.qm";
    // The context must be the class's qualified name for its translated words to match.
    ASSERT_TRUE(compileCatalogue(
        qm,
        "<context><name>kelvane::ui::PrompterViewModel</name>"
        "<message><source>Said</source><translation>Gesagt</translation></message>"
        "<message><source>Answered</source><translation>Geantwortet</translation></message>"
        "<message><source>[%1 s missing]</source><translation>[%1 s fehlen]</translation></message>"
        "<message><source>No suggestion came back this time. The words are still arriving.</source><translation>Diesmal kam kein Vorschlag.</translation></message></context>"));
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromStdString(qm.string())));

    PrompterRig rig;
    rig.ready();
    rig.model.addGap(1'500);
    rig.model.takeSaid(false, "hallo", 0, 0);
    rig.model.setTrouble("model-refused", "");
    // The translator is installed only around the reads. The reads after it is removed come out in
    // English again, which shows the words are translated when read, not when stored.
    QCoreApplication::installTranslator(&translator);
    const QString text = savedFor(rig, "/tmp/de.txt");
    const QString trouble = rig.model.trouble();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(text, "\n\nGesagt\n    [1.5 s fehlen]\n  0:00  hallo\n\nGeantwortet\n");
    EXPECT_EQ(trouble, "Diesmal kam kein Vorschlag.");
    EXPECT_EQ(rig.model.trouble(), "No suggestion came back this time. The words are still arriving.");
}

}  // namespace
}  // namespace kelvane::ui
