/*
 * Exercises ContactsViewModel through its public setters and the item model returned by rows(),
 * covering sort order, plain-text search, the editing draft, the lines offered for a contact, and
 * dialling. Each test gets a fresh fixture. QAbstractItemModelTester watches that fixture's rows
 * in fatal mode, so any inconsistent row notification aborts the test at once. A LineCatcher
 * installed as the Logger sink collects log lines, so warnings from the "ui" source can be
 * compared exactly. Rows are read back as the QVariantMap behind Qt::UserRole. Signals are
 * observed either with QSignalSpy or with lambdas that record the order in which they fire.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

#include "kelvane/app/directory/contacts_view_model.h"
#include "line_catcher.h"

namespace {

using kelvane::core::AccountConfig;
using kelvane::core::Contact;
using kelvane::core::Logger;
using kelvane::core::LogLevel;
using kelvane::ui::ContactsViewModel;
using kelvane::ui::Dialling;

// Builds an account from the given fields. Its uuid is what contacts and the model's offered lines
// refer to as the line's id, while its id is what dialRequested reports as the account to call
// from.
AccountConfig contactsViewModelLine(std::string id, std::string uuid, std::string user, std::string domain, std::string display = {},
                   bool enabled = true) {
    AccountConfig account;
    account.id = std::move(id);
    account.uuid = std::move(uuid);
    account.username = std::move(user);
    account.domain = std::move(domain);
    account.displayName = std::move(display);
    account.enabled = enabled;
    return account;
}

// Contact fields in aggregate order: id, name, number, then the optional account uuid and the
// stored account address; left empty, the contact asks for no line.
Contact contact(std::string id, std::string name, std::string number, std::string accountId = {},
                std::string accountAddress = {}) {
    return Contact{std::move(id), std::move(name), std::move(number), std::move(accountId), std::move(accountAddress)};
}

// The Logger is a singleton, so SetUp points it at this test's sink and TearDown detaches it; no
// test then collects lines logged by another.
struct Contacts : ::testing::Test {
    void SetUp() override { Logger::instance().setSink(sink); }
    void TearDown() override { Logger::instance().setSink(nullptr); }

    // Every row's data lives in one map under Qt::UserRole of column 0, which is what the view
    // reads.
    QVariantMap row(int i) const { return model.rows()->index(i, 0).data(Qt::UserRole).toMap(); }
    // Ids of the shown rows in display order, so a test can compare a whole ordering at once.
    std::vector<std::string> shownIds() const {
        std::vector<std::string> ids;
        for (int i = 0; i < model.rows()->rowCount(); ++i) ids.push_back(row(i)["id"].toString().toStdString());
        return ids;
    }
    // Looks a row up by id rather than position, so label checks do not depend on sort order; an
    // id that is not shown gives an empty map, whose lookups read as empty strings and false.
    QVariantMap rowOf(const QString& id) const {
        for (int i = 0; i < model.rows()->rowCount(); ++i)
            if (row(i)["id"].toString() == id) return row(i);
        return {};
    }
    // Only warning-level lines from the "ui" source count, so other log output never disturbs the
    // expected lists.
    std::vector<std::string> warnings() const {
        std::vector<std::string> found;
        for (const auto& l : sink->lines)
            if (l.level == LogLevel::warning && l.source == "ui") found.push_back(l.message);
        return found;
    }

    std::shared_ptr<kelvane::core::testing::LineCatcher> sink =
        std::make_shared<kelvane::core::testing::LineCatcher>();
    // mutable lets the const helpers above reach model.rows().
    mutable ContactsViewModel model;
    // Declared after model, so it is constructed after it and destroyed before it; Fatal turns any
    // broken model invariant into an aborted test.
    QAbstractItemModelTester tester{model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Contacts, SortsByTheInterfaceLanguageThenById) {
    struct Case {
        QLocale locale;
        std::vector<Contact> book;
        std::vector<std::string> order;
    };
    // Worked example for the third case: the three names differ only in case, so the ids decide,
    // compared byte by byte: "b1" is a prefix of "b10" and comes first, and "b10" precedes "b2"
    // because '1' sorts before '2'.
    const std::vector<Case> cases = {
        // Case and the umlaut do not separate the names in German.
        {QLocale(QLocale::German, QLocale::Germany),
         {contact("z", "Zoe", "1"), contact("ae", "Ärger", "2"), contact("a", "anna", "3")},
         {"a", "ae", "z"}},
        // The C locale collates as English, not by bytes (which would put Zoe first).
        {QLocale::c(), {contact("z", "Zoe", "1"), contact("ae", "Ärger", "2"), contact("a", "anna", "3")},
         {"a", "ae", "z"}},
        // Names equal but for case go by id, byte by byte, a prefix first.
        {QLocale(QLocale::German), {contact("b2", "bob", "1"), contact("b10", "Bob", "2"), contact("b1", "BOB", "3")},
         {"b1", "b10", "b2"}},
    };
    // The same model is reused across cases, so each setContacts replaces the whole previous book;
    // the locale name is printed on failure to tell the cases apart.
    for (const auto& c : cases) {
        model.setLocale(c.locale);
        model.setContacts(c.book);
        EXPECT_EQ(shownIds(), c.order) << c.locale.name().toStdString();
    }
    // A new locale sorts the book it already holds.
    model.setContacts({contact("z", "Zoe", "1"), contact("o", "Öl", "2"), contact("p", "Pia", "3")});
    // Swedish collates Ö as its own letter after Z, giving p, z, o; switching to German, which
    // sorts Ö with O, re-sorts the same book to o, p, z without feeding it again.
    model.setLocale(QLocale(QLocale::Swedish, QLocale::Sweden));  // Ö after Z
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"p", "z", "o"}));
    model.setLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"o", "p", "z"}));
}

// Search matches case-insensitively as a substring of either name or number, gives no character a
// pattern meaning, and narrows shown() while total() keeps counting the whole book.
TEST_F(Contacts, SearchesNamesAndNumbersAsPlainText) {
    EXPECT_EQ(model.shown(), 0);
    EXPECT_EQ(model.total(), 0);
    model.setLocale(QLocale(QLocale::English));
    model.setContacts({contact("a", "anna schmidt", "0301234567"), contact("b", "Bernd", "030 1234567"),
                       contact("c", "Carla", "+49301234567"), contact("d", "schmidt-Dora", "555"),
                       contact("e", "Eve (a.*)", "[0-9]+")});
    struct Case {
        QString search;
        std::vector<std::string> ids;
    };
    // Worked example: "0301" matches a's number but not b's "030 1234567", where a blank breaks
    // the run, nor c's "+49301234567", which holds no "0301"; an empty search shows all five in
    // name order, which puts "schmidt-Dora" last, hence e before d.
    const std::vector<Case> cases = {
        {"0301", {"a"}},  // not split by a blank, not with a country prefix
        {"ANNA", {"a"}},
        {"Schmidt", {"a", "d"}},
        {" schmidt", {"a"}},  // the blank must stand before the rest
        {"(a.*)", {"e"}},     // no pattern is made of it
        {"[0-9]", {"e"}},
        {"", {"a", "b", "c", "e", "d"}},  // in name order
    };
    // The search is applied to the book already held, so each case needs only setSearch.
    for (const auto& c : cases) {
        model.setSearch(c.search);
        EXPECT_EQ(shownIds(), c.ids) << c.search.toStdString();
        EXPECT_EQ(model.shown(), static_cast<int>(c.ids.size()));
        EXPECT_EQ(model.total(), 5);
    }

    model.setSearch("Bernd");
    // The spies attach only after the model already holds the text, so repeating that exact text
    // must emit nothing at all.
    QSignalSpy searches(&model, &ContactsViewModel::searchChanged);
    QSignalSpy contacts(&model, &ContactsViewModel::contactsChanged);
    QSignalSpy resets(model.rows(), &QAbstractItemModel::modelReset);
    model.setSearch("Bernd");
    EXPECT_EQ(searches.count() + contacts.count() + resets.count(), 0);
    // A change of case alone is still a new search: it emits one searchChanged and one
    // contactsChanged, and the rows are rebuilt with a single reset.
    model.setSearch("bernd");
    EXPECT_EQ(searches.count(), 1);
    EXPECT_EQ(contacts.count(), 1);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.search(), "bernd");
}

// A draft without a name, or with a number of blanks only, reports a fault; save() then neither
// emits contactSubmitted nor closes the editor.
TEST_F(Contacts, AnIncompleteDraftIsNotSubmitted) {
    std::vector<Contact> submitted;
    QObject::connect(&model, &ContactsViewModel::contactSubmitted, [&](const Contact& c) { submitted.push_back(c); });

    // addContact opens the editor with only the number filled in, so the first fault is
    // MissingName.
    model.addContact("0301234567");
    EXPECT_TRUE(model.editing());
    EXPECT_EQ(model.fault(), ContactsViewModel::Fault::MissingName);
    model.save();
    // Blanks alone do not count as a name.
    model.setName("   ");
    EXPECT_EQ(model.fault(), ContactsViewModel::Fault::MissingName);
    EXPECT_FALSE(model.canSave());
    model.save();
    model.setName("Anna");
    // Once a name is present, a number made only of a space and a tab turns the fault into
    // MissingNumber.
    model.setNumber(" \t");
    EXPECT_EQ(model.fault(), ContactsViewModel::Fault::MissingNumber);
    model.save();

    EXPECT_TRUE(submitted.empty());
    EXPECT_TRUE(model.editing());
}

TEST_F(Contacts, SavingAnEditedContactSubmitsTheTrimmedDraftOnTheChosenLine) {
    // Two lines with "home" as the dial account; the second one is switched off.
    model.setLines({contactsViewModelLine("home", "u1", "alice", "a.example"), contactsViewModelLine("work", "u2", "bob", "b.example", "", false)}, "home");
    model.setContacts({contact("c1", "Anna", "0301", "u1", "alice@a.example")});
    std::vector<Contact> submitted;
    QObject::connect(&model, &ContactsViewModel::contactSubmitted, [&](const Contact& c) { submitted.push_back(c); });

    // Editing loads the stored contact, its account uuid included.
    model.edit("c1");
    EXPECT_EQ(model.editingId(), "c1");
    EXPECT_EQ(model.accountId(), "u1");
    model.setName("  Anna Schmidt ");
    model.setNumber(" 0301 234 ");
    model.setAccountId("u2");  // a switched-off contactsViewModelLine still gives its address
    ASSERT_TRUE(model.canSave());
    model.save();

    ASSERT_EQ(submitted.size(), 1u);
    // Name and number are trimmed at both ends only, so the inner blank of "0301 234" stays; the
    // address is username@domain of the chosen line, and the contact keeps its id c1.
    EXPECT_EQ(submitted[0], contact("c1", "Anna Schmidt", "0301 234", "u2", "bob@b.example"));
    EXPECT_FALSE(model.editing());
    EXPECT_TRUE(model.name().isEmpty());
    // After a save the editor is closed and the draft is cleared; the row itself is unchanged
    // because save() only submits.
    EXPECT_EQ(shownIds(), std::vector<std::string>{"c1"}) << "the book waits for the store";
}

TEST_F(Contacts, ANewContactWithoutALineCarriesNoAddress) {
    // A contactsViewModelLine the interface has not given a uuid yet must not lend its address to a contact asking for none.
    model.setLines({contactsViewModelLine("home", "", "alice", "a.example")}, "home");
    std::vector<Contact> submitted;
    QObject::connect(&model, &ContactsViewModel::contactSubmitted, [&](const Contact& c) { submitted.push_back(c); });
    // addContact also takes a name, so this draft is complete at once.
    model.addContact("0301", "Anna");
    model.save();
    ASSERT_EQ(submitted.size(), 1u);
    // Id, account uuid and address are all empty: a line that has no uuid is never adopted for a
    // new contact.
    EXPECT_EQ(submitted[0], contact("", "Anna", "0301"));
}

// Setting the same availability twice emits availableChanged once; while unavailable, canSave() is
// false even for a complete draft, save() emits nothing, and the editor stays open.
TEST_F(Contacts, NothingIsSavedWhileTheStoreIsAway) {
    QSignalSpy submitted(&model, &ContactsViewModel::contactSubmitted);
    QSignalSpy availability(&model, &ContactsViewModel::availableChanged);
    model.setAvailable(false);
    model.setAvailable(false);
    EXPECT_EQ(availability.count(), 1);
    model.addContact("0301", "Anna");
    EXPECT_FALSE(model.canSave());
    model.save();
    EXPECT_EQ(submitted.count(), 0);
    EXPECT_TRUE(model.editing());
}

TEST_F(Contacts, RemovingTheEditedContactClosesTheEditorFirst) {
    model.setContacts({contact("c1", "Anna", "1"), contact("c2", "Bernd", "2")});
    std::vector<std::string> heard;
    QObject::connect(&model, &ContactsViewModel::editorChanged,
                     [&] { heard.push_back(model.editing() ? "editor open" : "editor closed"); });
    QObject::connect(&model, &ContactsViewModel::contactDropped,
                     [&](const QString& id) { heard.push_back("dropped " + id.toStdString()); });

    model.edit("c1");
    model.removeContact("c2");
    EXPECT_TRUE(model.editing());
    model.removeContact("c1");
    model.removeContact("nobody");

    // The order shows that removing the contact being edited closes the editor before
    // contactDropped fires, removing another contact leaves the editor open, and an unknown id
    // emits neither signal.
    EXPECT_EQ(heard, (std::vector<std::string>{"editor open", "dropped c2", "editor closed", "dropped c1"}));
}

TEST_F(Contacts, OffersOnlyUsableLines) {
    QSignalSpy lines(&model, &ContactsViewModel::linesChanged);
    // Only two of the five accounts are usable: b has no username, c is switched off, and d has no
    // uuid.
    model.setLines({contactsViewModelLine("a", "u1", "alice", "a.example", "Alice"), contactsViewModelLine("b", "u2", "", "b.example"),
                    contactsViewModelLine("c", "u3", "carl", "c.example", "", false), contactsViewModelLine("d", "", "dora", "d.example"),
                    contactsViewModelLine("e", "u5", "eve", "e.example")},
                   "a");
    // One linesChanged for the whole call, not one per account.
    EXPECT_EQ(lines.count(), 1);
    const QVariantList offered = model.lines();
    ASSERT_EQ(offered.size(), 2);
    // An offered line maps id to the uuid, address to username@domain, and label to the display
    // name, or to the address when there is no display name.
    EXPECT_EQ(offered[0].toMap(),
              (QVariantMap{{"id", "u1"}, {"address", "alice@a.example"}, {"label", "Alice"}}));
    EXPECT_EQ(offered[1].toMap(), (QVariantMap{{"id", "u5"}, {"address", "eve@e.example"}, {"label", "eve@e.example"}}));
}

TEST_F(Contacts, LabelsARowsLineOnlyWhenThereIsAChoice) {
    // c1 asks for u1 by uuid only, c2 has only a stored address, c3 asks for nothing, and c4 asks
    // for a uuid that matches no account.
    model.setContacts({contact("c1", "Anna", "1", "u1"), contact("c2", "Bernd", "2", "", "bob@b.example"),
                       contact("c3", "Carla", "3"), contact("c4", "Dora", "4", "gone", "old@x.example")});
    model.setLines({contactsViewModelLine("home", "u1", "alice", "a.example", "Home"), contactsViewModelLine("work", "u2", "bob", "b.example", "", false)},
                   "home");
    // With a single enabled line there is no choice, so a row on that line carries no label; rows
    // whose line is not usable show their stored address instead.
    EXPECT_EQ(rowOf("c1")["lineLabel"].toString(), "") << "one enabled line";
    EXPECT_EQ(rowOf("c2")["lineLabel"].toString(), "bob@b.example") << "its line is off: the stored address";
    EXPECT_EQ(rowOf("c3")["lineLabel"].toString(), "");
    EXPECT_EQ(rowOf("c4")["lineLabel"].toString(), "old@x.example");

    // With the second line enabled there are now two to choose from, so c1 shows its line's
    // display name; c2 has no uuid and keeps its stored address.
    model.setLines({contactsViewModelLine("home", "u1", "alice", "a.example", "Home"), contactsViewModelLine("work", "u2", "bob", "b.example")}, "home");
    EXPECT_EQ(rowOf("c1")["lineLabel"].toString(), "Home");
    EXPECT_EQ(rowOf("c2")["lineLabel"].toString(), "bob@b.example");
    EXPECT_EQ(rowOf("c3")["lineLabel"].toString(), "");
    EXPECT_EQ(rowOf("c1")["accountId"].toString(), "u1");
}

TEST_F(Contacts, DialsOnTheContactsLineOrFallsBackToTheDialAccount) {
    // c1 asks for the switched-off line, c2 for home, c3 has no number, and c4 asks for no line.
    model.setContacts({contact("c1", "Anna", "0301", "u2"), contact("c2", "Bernd", "0302", "u1"),
                       contact("c3", "Carla", ""), contact("c4", "Dora", "0304")});
    model.setLines({contactsViewModelLine("home", "u1", "alice", "a.example", "Home"), contactsViewModelLine("work", "u2", "bob", "b.example", "", false)},
                   "home");
    std::vector<std::pair<QString, QString>> requested;
    std::vector<Dialling::Refusal> refused;
    QObject::connect(&model, &ContactsViewModel::dialRequested,
                     [&](const QString& number, const QString& account) { requested.emplace_back(number, account); });
    QObject::connect(&model, &ContactsViewModel::dialRefused, [&](Dialling::Refusal r) { refused.push_back(r); });

    // Both reach dialRequested with the account id "home": c2 through its own line, and c1 through
    // falling back to the dial account because its line is off.
    model.dial("c2");
    model.dial("c1");  // its contactsViewModelLine is switched off
    // lineMissing marks a row whose requested line is unusable while a fallback exists.
    EXPECT_TRUE(rowOf("c1")["lineMissing"].toBool());
    EXPECT_FALSE(rowOf("c2")["lineMissing"].toBool());
    EXPECT_FALSE(rowOf("c4")["lineMissing"].toBool()) << "asked for no line";
    // lineFor tells whether a line was asked for, whether it is honoured, and the label of the
    // line actually used; an unknown id gives an empty map.
    EXPECT_EQ(model.lineFor("c1"), (QVariantMap{{"asked", true}, {"honoured", false}, {"label", "Home"}}));
    EXPECT_EQ(model.lineFor("c2"), (QVariantMap{{"asked", true}, {"honoured", true}, {"label", "Home"}}));
    EXPECT_TRUE(model.lineFor("nobody").isEmpty());
    ASSERT_EQ(requested.size(), 2u);
    EXPECT_EQ(requested[0], std::make_pair(QString("0302"), QString("home")));
    EXPECT_EQ(requested[1], std::make_pair(QString("0301"), QString("home")));
    EXPECT_TRUE(refused.empty());
    // Falling back is silent: no refusal is emitted and nothing is logged.
    EXPECT_TRUE(warnings().empty());

    // A contact without a number is refused with NothingToDial and logged.
    model.dial("c3");
    // Only a switched-off line remains, and there is no dial account.
    model.setLines({contactsViewModelLine("work", "u2", "bob", "b.example", "", false)}, "");
    EXPECT_FALSE(rowOf("c1")["lineMissing"].toBool()) << "no line to fall back on";
    // c1 is now refused with NoLine; the unknown id is only logged, without a refusal signal, so
    // there are two refusals but three warnings.
    model.dial("c1");
    model.dial("nobody");

    EXPECT_EQ(requested.size(), 2u);
    EXPECT_EQ(refused, (std::vector<Dialling::Refusal>{Dialling::Refusal::NothingToDial, Dialling::Refusal::NoLine}));
    EXPECT_EQ(warnings(), (std::vector<std::string>{"dial: the contact carries no number",
                                                    "dial: no account is switched on to call from",
                                                    "dial: no contact with id nobody"}));
}

// Feeding contacts, lines, locale or availability never touches an open draft, not even when the
// edited contact vanishes from the book; edit() with an unknown id keeps the current draft.
TEST_F(Contacts, FeedingLeavesTheEditorAlone) {
    model.setContacts({contact("c1", "Anna", "1")});
    model.edit("c1");
    QSignalSpy editor(&model, &ContactsViewModel::editorChanged);
    model.setContacts({});
    model.setLines({contactsViewModelLine("home", "u1", "alice", "a.example")}, "home");
    model.setLocale(QLocale(QLocale::French));
    model.setAvailable(false);
    EXPECT_EQ(editor.count(), 0);
    EXPECT_TRUE(model.editing());
    EXPECT_EQ(model.editingId(), "c1");
    model.edit("nobody");
    EXPECT_EQ(model.editingId(), "c1");
}

}  // namespace
