/*
 * Exercises TaxonomyViewModel, which holds a dictionary of taxonomy entries and a single editing
 * draft built on them. The Dictionaries fixture gives the model a fixed clock, eight entries of
 * every kind and the used codes per kind through showEntries. install then wires recording lambdas
 * as the save, remove, refresh and restore hooks, and logs editingChanged and draftChanged as they
 * fire. Each test opens a draft with add or edit, changes it through the setters, and then reads
 * refusal, complete, the lookups, the row lists or the entry handed to the save hook.
 */
#include "kelvane/app/dictionaries/taxonomy_view_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "recording_translator.h"

namespace kelvane::ui {
namespace {

using core::Severity;
using core::TaxonomyEntry;
using core::TaxonomyKind;
using std::chrono::system_clock;

// kEarlier is a fixed point 20,000 days past the clock's epoch, so no result depends on the wall
// clock; kNow, five hours later, is what the fixture's clock returns.
const system_clock::time_point kEarlier = system_clock::time_point{} + std::chrono::hours(24 * 20'000);
const system_clock::time_point kNow = kEarlier + std::chrono::hours(5);

// Expected refusal texts, compared exactly, so they must match the model's wording character for
// character; the last test also finds them in the translator's record.
const QString kMalformed =
    QStringLiteral("A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.");
const QString kTaken = QStringLiteral("Another entry in this list already answers to that code.");

// Every entry gets the same colour and an ordinal of 3, so a test can check that saving an edit
// keeps fields the draft never shows; a retired entry is stamped with kEarlier.
TaxonomyEntry taxonomyViewModelEntry(std::string id, TaxonomyKind kind, std::string code, std::string title,
                    std::optional<Severity> severity = std::nullopt, bool retired = false) {
    TaxonomyEntry e;
    e.id = std::move(id);
    e.kind = kind;
    e.code = std::move(code);
    e.title = std::move(title);
    e.severity = severity;
    e.colour = "#aa0000";
    e.ordinal = 3;
    if (retired) e.retiredAt = kEarlier;
    return e;
}

// Reads one key from each row map as text, in row order; a bool true reads as "true" and a missing
// key as an empty string.
QStringList column(const QVariantList& rows, const char* key) {
    QStringList values;
    for (const QVariant& row : rows) values << row.toMap().value(QString::fromLatin1(key)).toString();
    return values;
}

// A held dictionary of every kind, one retired tag among them, with used codes for each kind.
class Dictionaries : public ::testing::Test {
protected:
    // f1 and f2 share the red-flag code "threat", and "sales" is both a category and an
    // instruction code. The three trailing lists are used codes for categories, tags and red
    // flags, in that order, as the used columns checked later show.
    void SetUp() override {
        model.setClock([] { return kNow; });
        model.showEntries({taxonomyViewModelEntry("c1", TaxonomyKind::category, "sales", "Sales"),
                           taxonomyViewModelEntry("c2", TaxonomyKind::category, "support", ""),
                           taxonomyViewModelEntry("t1", TaxonomyKind::tag, "vip", "Important caller"),
                           taxonomyViewModelEntry("t2", TaxonomyKind::tag, "old", "Old tag", std::nullopt, true),
                           taxonomyViewModelEntry("f1", TaxonomyKind::redFlag, "threat", "A threat", Severity::high),
                           taxonomyViewModelEntry("f2", TaxonomyKind::redFlag, "threat", "A threat again", Severity::low),
                           taxonomyViewModelEntry("f3", TaxonomyKind::redFlag, "rude", "Rudeness"),
                           taxonomyViewModelEntry("i1", TaxonomyKind::instruction, "sales", "Say it plainly")},
                          {"sales"}, {"vip", "old"}, {"rude"});
    }
    // The hooks are passed as save, remove, refresh and restore. Installing them calls refresh
    // once, so a test that checks the log clears it first.
    void install() {
        model.setActions([this](TaxonomyEntry e) { saved.push_back(std::move(e)); },
                         [this](QString id) { log.push_back("remove " + id.toStdString()); },
                         [this] { log.push_back("refresh"); }, [this] { log.push_back("restore"); });
        QObject::connect(&model, &TaxonomyViewModel::editingChanged, [this] { log.push_back("editing"); });
        QObject::connect(&model, &TaxonomyViewModel::draftChanged, [this] { log.push_back("draft"); });
    }
    // Fails the test unless this one save call adds exactly one entry to saved; on failure with
    // nothing saved it returns a default entry rather than reading past an empty vector.
    TaxonomyEntry saveDraft() {
        const std::size_t before = saved.size();
        model.save();
        EXPECT_EQ(saved.size(), before + 1);
        return saved.empty() ? TaxonomyEntry{} : saved.back();
    }

    TaxonomyViewModel model;
    std::vector<TaxonomyEntry> saved;
    std::vector<std::string> log;
};

TEST_F(Dictionaries, CodesAreRefusedWhenMalformedOrTakenInTheirOwnKind) {
    struct CodeCase {
        // A new entry's kind goes to add; when edit is true the field instead holds the id of the
        // held entry to edit.
        const char* kind;  // of a new taxonomyViewModelEntry, or an id to edit
        bool edit;
        QString code;
        QString refusal;
    };
    // 62 letters plus "-9" make 64 characters, the longest code accepted; the case with "x"
    // appended, at 65 characters, is refused as malformed.
    const QString longest = QString(62, QLatin1Char('a')) + QStringLiteral("-9");
    const CodeCase cases[] = {
        {"tag", false, "Sales", kMalformed},
        {"tag", false, "-sales", kMalformed},
        {"tag", false, "sales-", kMalformed},
        {"tag", false, "card number", kMalformed},
        {"tag", false, "café", kMalformed},
        {"tag", false, longest + "x", kMalformed},
        {"tag", false, longest, ""},
        {"tag", false, "card-number-read-aloud", ""},
        {"tag", false, "vip", kTaken},
        {"tag", false, "  vip\t", kTaken},
        {"tag", false, "old", kTaken},    // a retired tag still holds its code
        {"tag", false, "sales", ""},      // a category's code
        {"category", false, "sales", kTaken},
        {"nonsense", false, "sales", kTaken},  // counts as a category
        {"instruction", false, "sales", kTaken},
        {"t1", true, "vip", ""},  // its own code
        {"t1", true, " vip ", ""},
        {"t1", true, "old", kTaken},
        {"f3", true, "threat", kTaken},
    };
    ASSERT_EQ(longest.size(), 64);
    // Every case opens a fresh draft, and the title is set so the draft is finished, because an
    // unfinished draft is never refused; complete must agree with whether the refusal is empty.
    for (const CodeCase& c : cases) {
        if (c.edit)
            model.edit(c.kind);
        else
            model.add(c.kind);
        model.setTitle("A title");
        model.setCode(c.code);
        EXPECT_EQ(model.refusal(), c.refusal) << c.kind << " " << c.code.toStdString();
        EXPECT_EQ(model.complete(), c.refusal.isEmpty());
    }
}

TEST_F(Dictionaries, AnUnfinishedDraftIsNotRefusedButNotSavedEither) {
    install();
    // An empty or blank code, a bad code with no title, or a good code with a blank title leaves
    // the draft unfinished: nothing is refused and complete stays true, yet save passes nothing to
    // the hook and the draft stays open.
    for (const auto& [code, title] : {std::pair{"", "Title"}, std::pair{"  ", "Title"}, std::pair{"BAD CODE", ""},
                                      std::pair{"fine", " \t"}}) {
        model.add("tag");
        model.setCode(code);
        model.setTitle(title);
        EXPECT_EQ(model.refusal(), "") << code;
        EXPECT_TRUE(model.complete()) << code;
        model.save();
        EXPECT_TRUE(saved.empty()) << code;
        EXPECT_TRUE(model.editing());
    }
    // With both fields filled, the malformed code is now refused, and save still calls no hook.
    model.setCode("Bad");
    model.setTitle("Title");
    model.save();  // refused
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(model.editing());
}

TEST_F(Dictionaries, ANewEntryLeavesTrimmedWithTheSeverityOnlyARedFlagHas) {
    install();
    struct SeverityCase {
        const char* kind;
        const char* severity;
        std::optional<Severity> stored;
    };
    // Only a red flag keeps a severity, and only one that names a known level; "severe" and an
    // empty string store none.
    const SeverityCase cases[] = {
        {"red_flag", "high", Severity::high},
        {"red_flag", "low", Severity::low},
        {"red_flag", "severe", std::nullopt},
        {"red_flag", "", std::nullopt},
        {"category", "high", std::nullopt},
        {"instruction", "medium", std::nullopt},
    };
    for (const SeverityCase& c : cases) {
        model.add(c.kind);
        // A new draft starts at "medium" whatever its kind.
        EXPECT_EQ(model.severity(), "medium");
        EXPECT_EQ(model.editingKind(), c.kind);
        model.setCode(" new-code ");
        model.setTitle("  New  ");
        model.setDescription(" Words \n");
        model.setSeverity(c.severity);
        // Clearing the log here leaves only the signals that save itself sends.
        log.clear();
        const TaxonomyEntry e = saveDraft();
        EXPECT_EQ(log, (std::vector<std::string>{"editing", "draft"}));  // closed before it leaves
        EXPECT_EQ(e.severity, c.stored) << c.kind << " " << c.severity;
        EXPECT_EQ(e.kind, core::parseTaxonomyKind(c.kind));
        // A new entry leaves with an empty id, and its code, title and description are trimmed at
        // both ends.
        EXPECT_EQ(e.id, "");
        EXPECT_EQ(e.code, "new-code");
        EXPECT_EQ(e.title, "New");
        EXPECT_EQ(e.description, "Words");
        EXPECT_FALSE(e.retired());
        EXPECT_FALSE(e.builtIn);
        EXPECT_FALSE(model.editing());
        EXPECT_EQ(model.editingKind(), "");
    }
    // An edited taxonomyViewModelEntry keeps what the draft does not show.
    model.edit("f1");
    // Editing loads the held severity: f1 was stored as high.
    EXPECT_EQ(model.severity(), "high");
    model.edit("f3");
    EXPECT_EQ(model.severity(), "medium");  // it has none
    model.setSeverity("low");
    // The saved f3 keeps its id, colour and ordinal from the held entry and takes the severity set
    // on the draft.
    const TaxonomyEntry e = saveDraft();
    EXPECT_EQ(e.id, "f3");
    EXPECT_EQ(e.colour, "#aa0000");
    EXPECT_EQ(e.ordinal, 3);
    EXPECT_EQ(e.severity, Severity::low);
}

TEST_F(Dictionaries, RetiringStampsTheClockOnceAndClearingForgetsIt) {
    install();
    model.edit("t1");
    EXPECT_FALSE(model.retired());
    // Retiring stamps retiredAt from the model's clock when the draft is saved, so the entry
    // carries kNow.
    model.setRetired(true);
    TaxonomyEntry e = saveDraft();
    ASSERT_TRUE(e.retiredAt);
    EXPECT_EQ(*e.retiredAt, kNow);

    // Saved again while retired: the first stamp stays.
    model.showEntries({e}, {}, {}, {});
    model.setClock([] { return kNow + std::chrono::hours(1); });
    model.edit("t1");
    EXPECT_TRUE(model.retired());
    model.setTitle("Important caller!");
    e = saveDraft();
    EXPECT_EQ(e.retiredAt, kNow);

    model.showEntries({e}, {}, {}, {});
    model.edit("t1");
    // Clearing retired drops the stamp entirely instead of keeping the old time.
    model.setRetired(false);
    e = saveDraft();
    EXPECT_FALSE(e.retiredAt);
}

TEST_F(Dictionaries, AShippedEntryStaysShippedUntilItsWordsChange) {
    // The shipped title ends in a blank, so trimming it on save must still count as the same
    // words.
    TaxonomyEntry shipped = taxonomyViewModelEntry("f9", TaxonomyKind::redFlag, "legal", "Legal threat ", Severity::medium);
    shipped.builtIn = true;
    shipped.description = "Mentions a lawyer";
    install();

    struct BuiltInCase {
        const char* what;
        std::function<void()> change;
        bool builtIn;
    };
    // Severity and retirement don't touch the words, and blanks that trim away leave them equal; a
    // changed letter or a change of case clears builtIn.
    const BuiltInCase cases[] = {
        {"severity", [this] { model.setSeverity("high"); }, true},
        {"retired", [this] { model.setRetired(true); }, true},
        {"trailing blank", [this] { model.setTitle(model.title() + " "); }, true},
        {"blank description", [this] { model.setDescription("  Mentions a lawyer"); }, true},
        {"a letter", [this] { model.setTitle("Legal threats"); }, false},
        {"case", [this] { model.setDescription("mentions a lawyer"); }, false},
    };
    for (const BuiltInCase& c : cases) {
        // Showing the shipped entry again each round makes every case start from the untouched
        // original rather than the last save.
        model.showEntries({shipped}, {}, {}, {});
        model.edit("f9");
        EXPECT_TRUE(model.builtIn());
        c.change();
        EXPECT_EQ(saveDraft().builtIn, c.builtIn) << c.what;
    }
}

TEST_F(Dictionaries, LookUpsByKindAndCode) {
    // titleOf falls back to the code itself when no entry of that kind and code is held, including
    // for an unknown kind name such as "colour".
    EXPECT_EQ(model.titleOf("tag", "old"), "Old tag");  // retired, still titled
    EXPECT_EQ(model.titleOf("tag", "nobody"), "nobody");
    EXPECT_EQ(model.titleOf("colour", "vip"), "vip");
    EXPECT_EQ(model.titleOf("instruction", "sales"), "Say it plainly");
    EXPECT_EQ(model.titleOf("red_flag", "threat"), "A threat");  // the first of two
    EXPECT_EQ(model.categoryTitle("sales"), "Sales");
    // A held category with an empty title gives that empty title, not the code.
    EXPECT_EQ(model.categoryTitle("support"), "");  // held, with an empty title
    EXPECT_EQ(model.categoryTitle("vip"), "vip");
    // severityOf answers only for red flags: the first "threat" entry's level, and an empty string
    // when the flag has none or the code isn't a red flag.
    EXPECT_EQ(model.severityOf("threat"), "high");
    EXPECT_EQ(model.severityOf("rude"), "");
    EXPECT_EQ(model.severityOf("vip"), "");

    // rowFor gives a smaller map than the list rows, with six keys that come back sorted as
    // QVariantMap keys do; t2 is marked used because "old" is among the used tag codes.
    const QVariantMap row = model.rowFor("t2");
    EXPECT_EQ(row.keys(), (QStringList{"code", "id", "kind", "retired", "title", "used"}));
    EXPECT_EQ(row.value("kind").toString(), "tag");
    EXPECT_EQ(row.value("code").toString(), "old");
    EXPECT_TRUE(row.value("retired").toBool());
    EXPECT_TRUE(row.value("used").toBool());
    EXPECT_TRUE(model.rowFor("nobody").isEmpty());
}

TEST_F(Dictionaries, UsedCodesMarkRowsAndLockTheCodeOfTheirOwnKindOnly) {
    // "sales" is a used category; the instruction of the same code is never used.
    EXPECT_EQ(column(model.categories(), "used"), (QStringList{"true", "false"}));
    // Only vip appears among the tags because retired entries are hidden until setShowRetired; red
    // flags come in held order f1, f2, f3, and only "rude" is used.
    EXPECT_EQ(column(model.tags(), "used"), (QStringList{"true"}));
    EXPECT_EQ(column(model.redFlags(), "used"), (QStringList{"false", "false", "true"}));
    EXPECT_EQ(column(model.instructions(), "used"), (QStringList{"false"}));
    EXPECT_EQ(column(model.redFlags(), "severity"), (QStringList{"high", "low", ""}));
    // A full list row carries nine keys, against six from rowFor.
    EXPECT_EQ(model.categories()[0].toMap().keys(),
              (QStringList{"builtIn", "code", "description", "id", "kind", "retired", "severity", "title", "used"}));

    struct LockCase {
        const char* id;
        bool locked;
    };
    // A held entry's code is locked only when its stored code is in the used list of its own kind;
    // f1's "threat" is not used, and no instruction codes are used, so i1 stays open.
    for (const LockCase& c : {LockCase{"c1", true}, LockCase{"c2", false}, LockCase{"t1", true},
                              LockCase{"f3", true}, LockCase{"f1", false}, LockCase{"i1", false}}) {
        model.edit(c.id);
        EXPECT_EQ(model.codeLocked(), c.locked) << c.id;
    }
    model.edit("c1");
    model.setCode("renamed");  // the flag only informs; the stored code decides it
    EXPECT_EQ(model.code(), "renamed");
    EXPECT_TRUE(model.codeLocked());
    // A new draft is never locked, even after its code is set to a used one.
    model.add("category");
    EXPECT_FALSE(model.codeLocked());
    model.setCode("sales");
    EXPECT_FALSE(model.codeLocked());
}

TEST_F(Dictionaries, ShowingRetiredEntriesChangesTheListsNotTheCount) {
    // The spies count signals from here on, after the fixture's own showEntries.
    QSignalSpy rows(&model, &TaxonomyViewModel::rowsChanged);
    QSignalSpy draft(&model, &TaxonomyViewModel::draftChanged);
    EXPECT_EQ(model.count(), 8);
    EXPECT_EQ(column(model.tags(), "code"), QStringList{"vip"});
    EXPECT_EQ(column(model.rowsNow("tag"), "code"), QStringList{"vip"});
    // The second identical call emits nothing, so rowsChanged fires once and the draft is left
    // alone.
    model.setShowRetired(true);
    model.setShowRetired(true);
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(draft.count(), 0);
    EXPECT_EQ(column(model.tags(), "code"), (QStringList{"vip", "old"}));
    // An unknown kind name in rowsNow is read as a category.
    EXPECT_EQ(column(model.rowsNow("nonsense"), "code"), (QStringList{"sales", "support"}));
    EXPECT_EQ(model.count(), 8);

    // Showing a new set emits rowsChanged and draftChanged once each, and count follows the held
    // entries, retired ones included.
    model.showEntries({}, {}, {}, {});
    EXPECT_EQ(rows.count(), 2);
    EXPECT_EQ(draft.count(), 1);
    EXPECT_EQ(model.count(), 0);
}

TEST_F(Dictionaries, TheHooksAndTheDraftsLife) {
    model.edit("t1");
    // With no hooks installed, remove and save still close the draft, while restoreEverything does
    // nothing and leaves it open.
    model.remove("t1");  // no hooks: still closes
    EXPECT_FALSE(model.editing());
    model.edit("t1");
    model.restoreEverything();  // no restore hook: nothing at all
    EXPECT_TRUE(model.editing());
    model.save();  // no save hook: closes
    EXPECT_FALSE(model.editing());

    install();
    EXPECT_EQ(log, std::vector<std::string>{"refresh"});
    log.clear();
    // Editing an unknown id changes nothing and emits no signal.
    model.edit("nobody");
    EXPECT_TRUE(log.empty());
    model.edit("c1");
    EXPECT_EQ(model.editingId(), "c1");
    EXPECT_EQ(model.editingKind(), "category");
    log.clear();
    // Removing an entry other than the one edited only calls the hook; removing the edited one
    // closes the draft first, so both signals come before its remove entry.
    model.remove("t1");
    model.remove("c1");
    EXPECT_EQ(log, (std::vector<std::string>{"remove t1", "editing", "draft", "remove c1"}));
    log.clear();
    // add opens a draft, and restoreEverything closes it, sending both signals again, before the
    // restore hook runs.
    model.add("red_flag");
    model.restoreEverything();
    EXPECT_EQ(log, (std::vector<std::string>{"editing", "draft", "editing", "draft", "restore"}));
    log.clear();
    // Cancelling with no draft open emits nothing.
    model.cancel();
    EXPECT_TRUE(log.empty());
}

TEST_F(Dictionaries, BothRefusalsAreTranslatedUnderTheClassName) {
    RecordingTranslator translator;
    model.add("tag");
    model.setTitle("Title");
    model.setCode("Bad");
    EXPECT_EQ(model.refusal(), kMalformed);
    model.setCode("vip");
    EXPECT_EQ(model.refusal(), kTaken);
    // Both texts must be looked up under the model's full class name as context, and the two
    // lookups must be the only ones made.
    const char* own = "kelvane::ui::TaxonomyViewModel";
    EXPECT_TRUE(translator.saw(own, kMalformed.toUtf8().constData()));
    EXPECT_TRUE(translator.saw(own, kTaken.toUtf8().constData()));
    EXPECT_EQ(translator.asked.size(), 2u);
}

}  // namespace
}  // namespace kelvane::ui
