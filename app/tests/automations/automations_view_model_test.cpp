/*
 * Drives the automations editor view model through its show, editing and setter calls, then checks
 * what it reports back: whether a draft is complete, how condition fields and operators change,
 * which values are offered, the sentence each rule reads as, and the order of its five change
 * signals. The fixture pushes each signal's name into one ordered list and also counts each signal
 * with its own spy. It routes the save, remove and refresh hooks into a vector, the same list and
 * a counter. TearDown fails any test whose run wrote a log line, so every test also asserts that
 * the editor logs nothing.
 */
#include "kelvane/app/automations/automations_view_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTranslator>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"
#include "test_folder.h"
#include "catalogue.h"

namespace kelvane::ui {
namespace {

using core::Action;
using core::Automation;
using core::Condition;
using core::ConditionField;
using core::ConditionOp;
using Heard = std::vector<std::string>;

// The name is derived as "rule " + id. With the defaults, a rule has no conditions and the action
// stop, which reads as "stop, and run no more rules".
Automation rule(std::string id, std::int32_t ordinal, std::vector<Condition> conditions = {},
                Action action = Action::stop) {
    Automation a;
    a.id = id;
    a.name = "rule " + id;
    a.ordinal = ordinal;
    a.conditions = std::move(conditions);
    a.action = action;
    return a;
}

// The only way to mark an entry retired is to give retiredAt a value; any time point will do, so
// one hour past the clock's epoch is used.
core::TaxonomyEntry entry(std::string code, std::string title = {}, bool retired = false) {
    core::TaxonomyEntry e;
    e.code = std::move(code);
    e.title = std::move(title);
    if (retired) e.retiredAt = std::chrono::system_clock::time_point{std::chrono::hours(1)};
    return e;
}

// The id is "p-" + code, so prompt("summary", ...) gets the id "p-summary". Prompts start enabled
// unless a test asks otherwise.
core::PromptTemplate prompt(std::string code, std::string name, bool enabled = true) {
    core::PromptTemplate p;
    p.id = "p-" + code;
    p.code = std::move(code);
    p.name = std::move(name);
    p.enabled = enabled;
    return p;
}

// An index past the end or a missing key falls back to the defaults of QList::value and
// QMap::value, so a failed lookup reads as an empty string rather than crashing.
QString at(const QVariantList& list, int index, const char* key) { return list.value(index).toMap().value(key).toString(); }

class Automations : public ::testing::Test {
protected:
    // The locale is pinned so that labels and numbers do not depend on the machine running the
    // tests. Each connection appends to one shared list in emission order, which lets a test
    // compare the order across different signals; separate spies cannot show that.
    void SetUp() override {
        core::Logger::instance().setSink(sink);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QObject::connect(&model, &AutomationsViewModel::rowsChanged, [this] { heard.push_back("rows"); });
        QObject::connect(&model, &AutomationsViewModel::editingChanged, [this] { heard.push_back("editing"); });
        QObject::connect(&model, &AutomationsViewModel::draftChanged, [this] { heard.push_back("draft"); });
        QObject::connect(&model, &AutomationsViewModel::promptsChanged, [this] { heard.push_back("prompts"); });
        QObject::connect(&model, &AutomationsViewModel::conditionsChanged, [this] { heard.push_back("conditions"); });
    }
    // The sink is detached before the check so nothing logged later lands in this test's catcher.
    void TearDown() override {
        core::Logger::instance().setSink(nullptr);
        EXPECT_TRUE(sink->lines.empty()) << "the editor logs nothing";
    }
    // The model calls the refresh hook once as soon as the hooks are installed; the
    // opening/closing test relies on that count being 1.
    void install() {
        model.setActions(
            [this](Automation a) {
                heard.push_back("save " + a.id);
                saved.push_back(std::move(a));
            },
            [this](const QString& id) { heard.push_back("remove " + id.toStdString()); }, [this] { ++refreshed; });
    }
    // A draft with one condition of that field, operator and value.
    void draftWith(ConditionField field, ConditionOp op, const std::string& value) {
        // Showing the rule and then editing it loads the condition into the draft. Clearing the
        // list afterwards means only the call under test is compared, although the spies keep
        // counting.
        Automation a = rule("edited", 0, {{field, op, value}});
        model.showAutomations({a});
        model.edit("edited");
        heard.clear();
    }
    // This returns what was heard and empties the list in one step, so consecutive checks each see
    // only their own signals.
    Heard take() { return std::exchange(heard, {}); }

    std::shared_ptr<core::testing::LineCatcher> sink = std::make_shared<core::testing::LineCatcher>();
    AutomationsViewModel model;
    // These spies must come after the model, because members are built in declaration order and
    // each spy connects to the model when it is built.
    QSignalSpy rows{&model, &AutomationsViewModel::rowsChanged};
    QSignalSpy editing{&model, &AutomationsViewModel::editingChanged};
    QSignalSpy draft{&model, &AutomationsViewModel::draftChanged};
    QSignalSpy prompts{&model, &AutomationsViewModel::promptsChanged};
    QSignalSpy conditions{&model, &AutomationsViewModel::conditionsChanged};
    Heard heard;
    std::vector<Automation> saved;
    int refreshed = 0;
};

// Each case opens a fresh draft, sets all four fields and saves. A complete draft is stored and
// closed, while an incomplete one stays open until the next add replaces it. A blank name fails,
// the template code is checked untrimmed, and the tag code is checked trimmed.
TEST_F(Automations, CompletenessAsksOnlyWhatTheActionNeeds) {
    struct Case {
        const char* action;
        const char* name;
        const char* templateCode;
        const char* tagCode;
        bool complete;
    };
    const Case cases[] = {
        {"stop", "", "", "", false},
        {"stop", "Quit early", "", "", true},
        {"transcribe", "   ", "", "", false},
        {"transcribe", "Write it", "", "", true},
        {"generate", "Ask", "", "", false},
        {"generate", "Ask", " ", "", true},  // checked as typed
        {"tag", "Mark", "", "   ", false},
        {"tag", "Mark", "", " vip ", true},
        {"something else", "Odd", "", "", true},
    };
    // The hooks are needed here so that complete drafts land in saved.
    install();
    for (const auto& c : cases) {
        model.add();
        model.setAction(c.action);
        model.setName(c.name);
        model.setTemplateCode(c.templateCode);
        model.setTagCode(c.tagCode);
        EXPECT_EQ(model.complete(), c.complete) << c.action << " '" << c.name << "'";
        model.save();
        EXPECT_EQ(model.editing(), !c.complete) << "only a complete draft is stored and closed";
    }
    // Five cases are complete, so five rules are stored. saved[3] is the tag case, with " vip "
    // trimmed to "vip"; the last one is the unknown action, which keeps a new draft's default
    // action of generate.
    EXPECT_EQ(saved.size(), 5u);
    EXPECT_EQ(saved.back().action, Action::generate) << "a new rule with an unknown action asks a model";
    EXPECT_EQ(saved[3].tagCode, "vip");
}

// Only billing is a category. vip is a live tag and old is a retired tag, which decides whether a
// value survives a move to the tag field.
TEST_F(Automations, ChangingAConditionsFieldKeepsWhatStillFits) {
    model.showTaxonomy({entry("billing", "Billing")}, {entry("vip", "VIP"), entry("old", "Old", true)}, {});
    struct Case {
        Condition before;
        const char* field;
        const char* op;
        const char* value;
        bool announced;
    };
    // The cases show that a field change picks that field's operator and keeps the value only when
    // it is still a valid choice. For example, "vip" survives a move to tag but "billing" and the
    // retired "old" are cleared. An unknown field and an unchanged field do nothing and announce
    // nothing.
    const Case cases[] = {
        {{ConditionField::direction, ConditionOp::is, "in"}, "source", "is", "", true},
        {{ConditionField::category, ConditionOp::present, ""}, "duration", "at_least", "", true},
        {{ConditionField::category, ConditionOp::is, "vip"}, "tag", "present", "vip", true},
        {{ConditionField::category, ConditionOp::is, "billing"}, "tag", "present", "", true},
        {{ConditionField::category, ConditionOp::is, "old"}, "tag", "present", "", true},  // a retired tag
        {{ConditionField::category, ConditionOp::is, "billing"}, "colour", "is", "billing", false},
        {{ConditionField::category, ConditionOp::is, "billing"}, "category", "is", "billing", false},
    };
    for (const auto& c : cases) {
        draftWith(c.before.field, c.before.op, c.before.value);
        model.setConditionField(0, c.field);
        // An index with no condition must be ignored without any signal; the expected list has a
        // single pair to prove it.
        model.setConditionField(7, "tag");  // no such condition
        const QVariantList now = model.conditions();
        EXPECT_EQ(at(now, 0, "op"), c.op) << c.field;
        EXPECT_EQ(at(now, 0, "value"), c.value) << c.field;
        EXPECT_EQ(take(), c.announced ? (Heard{"conditions", "draft"}) : Heard{}) << c.field;
    }

    // An operator is taken as it is, announced even when unchanged; an unknown one is ignored.
    draftWith(ConditionField::tag, ConditionOp::present, "vip");
    // Setting the same operator twice announces twice, and the unknown "roughly" changes nothing.
    // The value "vip" is kept even under at_least.
    model.setConditionOperator(0, "at_least");
    model.setConditionOperator(0, "at_least");
    model.setConditionOperator(0, "roughly");
    EXPECT_EQ(at(model.conditions(), 0, "op"), "at_least");
    EXPECT_EQ(at(model.conditions(), 0, "value"), "vip");
    EXPECT_EQ(take(), (Heard{"conditions", "draft", "conditions", "draft"}));
}

// The category list holds an entry with an empty code, a retired entry and one with no title, to
// show which entries are dropped and how labels fall back.
TEST_F(Automations, ValuesOfferOnlyWhatCanBeChosen) {
    model.showTaxonomy({entry("billing", "Billing"), entry(""), entry("gone", "Gone", true), entry("sales")},
                       {entry("vip")}, {entry("threat", "Threat")});
    model.showAccounts({{"line-1", "Office"}, {"line-2", ""}});
    // Each offered value is turned into "id=label", so a whole list compares as one vector.
    const auto pairs = [this](const QString& field) {
        std::vector<std::string> out;
        for (const auto& v : model.valuesFor(field)) {
            const auto map = v.toMap();
            out.push_back((map.value("id").toString() + "=" + map.value("label").toString()).toStdString());
        }
        return out;
    };
    using List = std::vector<std::string>;
    // The empty-code entry and the retired "gone" entry are dropped, and "sales" has no title, so
    // its code is used as the label. Accounts without a name fall back to their id in the same
    // way.
    EXPECT_EQ(pairs("category"), (List{"billing=Billing", "sales=sales"}));
    EXPECT_EQ(pairs("tag"), (List{"vip=vip"}));
    EXPECT_EQ(pairs("red_flag"), (List{"threat=Threat"}));
    EXPECT_EQ(pairs("direction"), (List{"in=incoming", "out=outgoing"}));
    EXPECT_EQ(pairs("source"), (List{"native=this phone", "external=another application"}));
    EXPECT_EQ(pairs("account"), (List{"line-1=Office", "line-2=line-2"}));
    // A numeric field and an unknown field offer no choices at all.
    EXPECT_EQ(pairs("duration"), List{});
    EXPECT_EQ(pairs("colour"), List{});
    // An unknown field still gets the full list of seven operators. For hour, the first offered
    // operator is labelled "is at least" and the third one is "is".
    EXPECT_EQ(model.operatorsFor("colour").size(), 7);
    EXPECT_EQ(at(model.operatorsFor("hour"), 2, "id"), "is");
    EXPECT_EQ(at(model.operatorsFor("hour"), 0, "label"), "is at least");
}

TEST_F(Automations, TheValueKindFollowsFieldAndOperator) {
    struct Case {
        const char* field;
        const char* present;  // also with "absent"
        const char* is;
    };
    // present and absent take a value only for tag and red_flag. With "is", list-backed fields
    // take a choice, duration and hour take a number, and number, language and the unknown colour
    // take text.
    const Case cases[] = {
        {"category", "none", "choice"}, {"tag", "choice", "choice"},   {"red_flag", "choice", "choice"},
        {"direction", "none", "choice"}, {"account", "none", "choice"}, {"duration", "none", "number"},
        {"number", "none", "text"},      {"language", "none", "text"},  {"hour", "none", "number"},
        {"source", "none", "choice"},    {"colour", "none", "text"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.valueKindFor(c.field, "present"), c.present) << c.field;
        EXPECT_EQ(model.valueKindFor(c.field, "absent"), c.present) << c.field;
        EXPECT_EQ(model.valueKindFor(c.field, "is"), c.is) << c.field;
    }
}

// The four rules cover a rule with two conditions, a presence test without a value, an unknown
// prompt code and an unknown account id.
TEST_F(Automations, EachRuleReadsAsASentence) {
    Automation example = rule("example", 0,
                              {{ConditionField::direction, ConditionOp::is, "in"},
                               {ConditionField::duration, ConditionOp::atLeast, "60"}},
                              Action::generate);
    example.templateCode = "summary";
    Automation tagged = rule("tagged", 10, {{ConditionField::tag, ConditionOp::present, ""}}, Action::stop);
    Automation unknown = rule("unknown", 20, {}, Action::generate);
    unknown.templateCode = "no-such-prompt";
    Automation marks = rule("marks", 30, {{ConditionField::account, ConditionOp::isNot, "line-9"}}, Action::tag);
    marks.tagCode = "vip";
    // A switched-off prompt still lends its name to a sentence but is left out of prompts().
    model.showPrompts({prompt("summary", "Summary", false)});  // switched off, still named
    model.showAutomations({example, tagged, unknown, marks});

    // Conditions are joined with ", and ", the list starts with "If ", and ", " precedes the
    // action phrase. A rule with no conditions reads as the action phrase alone. Codes that match
    // nothing are shown raw.
    EXPECT_EQ(model.sentenceFor("example"),
              "If the direction is incoming, and the length in seconds is at least 60, ask a model: Summary");
    EXPECT_EQ(model.sentenceFor("tagged"), "If the tags: there is one, stop, and run no more rules");
    EXPECT_EQ(model.sentenceFor("unknown"), "ask a model: no-such-prompt");
    EXPECT_EQ(model.sentenceFor("marks"), "If the account is not line-9, put a tag on it: vip");
    // An unknown id yields an empty sentence rather than a failure.
    EXPECT_EQ(model.sentenceFor("nothing"), "");
    EXPECT_EQ(at(model.rows(), 1, "sentence"), model.sentenceFor("tagged"));
    EXPECT_TRUE(model.prompts().isEmpty()) << "a switched-off prompt is not offered";

    // The draft's sentence is the one of the rule that would be stored.
    model.edit("example");
    // sentence() follows the open draft, not the stored rule, so changing the action shows the new
    // ending before anything is saved.
    model.setAction("stop");
    EXPECT_EQ(model.sentence(),
              "If the direction is incoming, and the length in seconds is at least 60, stop, and run no more rules");
}

// Each step is checked against the exact list of signals heard, so this test fixes the
// announcement order for add, typing, save, edit and cancel.
TEST_F(Automations, OpeningClosingAndSavingAnnounceInOrder) {
    install();
    EXPECT_EQ(refreshed, 1) << "installing the hooks asks for the lists";
    model.showAutomations({rule("a", 0), rule("b", 35)});
    take();

    model.add();
    EXPECT_EQ(take(), (Heard{"editing", "conditions", "draft"}));
    EXPECT_EQ(model.editingId(), "");
    model.setName(" Late calls ");
    model.setAction("transcribe");
    // Switching the new condition to duration selects at_least, which the stored rule later shows.
    model.addCondition();
    model.setConditionField(0, "duration");
    take();
    // Typing a value announces only the draft. Repeating the same text announces nothing.
    model.setConditionValue(0, " 18 ");
    model.setConditionValue(0, " 18 ");
    EXPECT_EQ(take(), Heard{"draft"}) << "a typed value announces the draft only, once";
    model.save();
    // Closing is announced before the save hook runs. The hook sees an empty id, so the entry
    // reads "save " for a new rule.
    EXPECT_EQ(take(), (Heard{"editing", "conditions", "draft", "save "}));
    ASSERT_EQ(saved.size(), 1u);
    // The ordinal of a new rule is derived from the last rule: 35 + 10 = 45.
    EXPECT_EQ(saved[0].ordinal, 45) << "the last rule's ordinal plus 10";
    EXPECT_EQ(saved[0].name, "Late calls");
    EXPECT_EQ(saved[0].conditions[0].value, "18");
    EXPECT_EQ(saved[0].conditions[0].op, ConditionOp::atLeast);

    model.edit("b");
    EXPECT_EQ(take(), (Heard{"editing", "conditions", "draft"}));
    EXPECT_EQ(model.editingId(), "b");
    // Editing an unknown id neither signals nor closes the draft of "b", so only the following
    // cancel is heard. A second cancel on a closed editor is silent.
    model.edit("nobody");
    model.cancel();
    EXPECT_EQ(take(), (Heard{"editing", "conditions", "draft"}));
    model.cancel();
    EXPECT_EQ(take(), Heard{});
    // Only showAutomations changed the rows; saving leaves the list alone until the store sends a
    // new one.
    EXPECT_EQ(rows.count(), 1);

    AutomationsViewModel empty;
    empty.add();
    // With no conditions and the default generate action, the sentence is just "ask a model".
    EXPECT_EQ(empty.sentence(), "ask a model");
    empty.setName("x");
    empty.setTemplateCode("summary");
    QSignalSpy emptyDraft(&empty, &AutomationsViewModel::draftChanged);
    empty.save();  // no hook: closes all the same
    EXPECT_FALSE(empty.editing());
    EXPECT_EQ(emptyDraft.count(), 1);
}

// The stored rule carries a code, the builtIn flag and createdAt, none of which the editor shows,
// so saving must carry them over unchanged.
TEST_F(Automations, AnEditedRuleKeepsWhatTheEditorDoesNotShow) {
    install();
    Automation stored = rule("r1", 20, {{ConditionField::number, ConditionOp::contains, "030"}}, Action::tag);
    stored.code = "shipped-vip";
    stored.builtIn = true;
    stored.tagCode = "vip";
    stored.createdAt = std::chrono::system_clock::time_point{std::chrono::hours(5)};
    model.showAutomations({stored});
    model.edit("r1");
    EXPECT_EQ(model.action(), "tag");
    model.setAction("no such action");
    model.setSwitchedOn(false);
    model.save();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].id, "r1");
    EXPECT_EQ(saved[0].code, "shipped-vip");
    EXPECT_TRUE(saved[0].builtIn);
    EXPECT_EQ(saved[0].createdAt, stored.createdAt);
    // The unknown action text leaves the rule's own action in place, and switching the rule off
    // carries through as enabled = false.
    EXPECT_EQ(saved[0].action, Action::tag) << "an unknown action text keeps the rule's own";
    EXPECT_FALSE(saved[0].enabled);
    EXPECT_EQ(saved[0].ordinal, 20);
}

// Without hooks, toggling and moving do nothing. After install, turning an already-on rule on,
// turning an unknown id off, moving the first rule up and moving the last rule down are all
// ignored.
TEST_F(Automations, TogglingAndMovingHandCopiesToTheSaveHook) {
    model.showAutomations({rule("a", 0), rule("b", 10), rule("c", 10)});
    model.toggle("a", false);
    model.moveBy("a", 1);
    EXPECT_TRUE(saved.empty()) << "no hook, no action";
    install();

    model.toggle("a", true);  // already on
    model.toggle("a", false);
    model.toggle("nobody", false);
    model.moveBy("a", -1);
    model.moveBy("c", 1);
    // Moving a by two swaps ordinals with c, so a gets 10 and c gets 0. The moved rule is handed
    // to the save hook first.
    model.moveBy("a", 2);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_FALSE(saved[0].enabled);
    EXPECT_EQ(saved[0].id, "a");
    EXPECT_EQ(saved[1].id, "a") << "the moved rule first";
    EXPECT_EQ(saved[1].ordinal, 10);
    EXPECT_EQ(saved[2].id, "c");
    EXPECT_EQ(saved[2].ordinal, 0);
    // The row still reads enabled because the model's own list waits for the store.
    EXPECT_EQ(model.rows().size(), 3) << "the list changes only when the store sends it";
    EXPECT_TRUE(at(model.rows(), 0, "enabled") == "true");
}

TEST_F(Automations, RemovingTheRuleBeingEditedClosesTheDraftFirst) {
    install();
    model.showAutomations({rule("a", 0), rule("b", 10)});
    model.edit("b");
    take();
    // Removing a rule other than the one being edited only calls the hook and leaves the draft
    // open.
    model.remove("a");
    EXPECT_EQ(take(), Heard{"remove a"});
    EXPECT_TRUE(model.editing());
    model.remove("b");
    // Removing the edited rule closes the draft, with its three announcements, before the remove
    // hook runs.
    EXPECT_EQ(take(), (Heard{"editing", "conditions", "draft", "remove b"}));
    EXPECT_FALSE(model.editing());
}

TEST_F(Automations, ARefusedSaveComesBackIntoTheEditor) {
    install();
    model.showAutomations({rule("a", 0)});
    model.add();
    model.setName("Mine");
    model.setAction("transcribe");
    model.addCondition();
    model.setConditionValue(0, "billing");
    model.save();
    ASSERT_EQ(saved.size(), 1u);
    take();

    // A refused save reopens the editor with the rule that came back. An empty id keeps it a new
    // rule, while a stored id reopens it as that rule with the returned name.
    model.saveRefused(saved[0]);
    EXPECT_EQ(take(), (Heard{"editing", "conditions", "draft"}));
    EXPECT_TRUE(model.editing());
    EXPECT_EQ(model.editingId(), "") << "still a new rule";
    EXPECT_EQ(model.name(), "Mine");
    EXPECT_EQ(model.action(), "transcribe");
    EXPECT_EQ(model.templateCode(), "");
    EXPECT_EQ(at(model.conditions(), 0, "value"), "billing");

    Automation held = rule("a", 0);
    held.name = "Renamed";
    model.saveRefused(held);
    EXPECT_EQ(model.editingId(), "a");
    EXPECT_EQ(model.name(), "Renamed");
}

// A rule read as damaged is shown switched off and still gets a sentence. None of the show calls
// may write it back through the save hook.
TEST_F(Automations, ARuleReadSwitchedOffShowsOffAndIsSwitchedOnByNoOne) {
    install();
    Automation damaged = rule("d", 0, {{ConditionField::language, ConditionOp::is, "de"}});
    damaged.enabled = false;
    damaged.damaged = true;
    model.showAutomations({damaged});
    model.showPrompts({prompt("summary", "Summary")});
    model.showTaxonomy({}, {}, {});
    model.showAccounts({});
    model.showRecognisers({});
    model.showModels({});
    EXPECT_EQ(at(model.rows(), 0, "enabled"), "false");
    EXPECT_EQ(at(model.rows(), 0, "sentence"), "If the language spoken is de, stop, and run no more rules");
    EXPECT_TRUE(saved.empty());

    // Written anew in the editor, its conditions are whole again; it stays off unless switched on there.
    model.edit("d");
    EXPECT_FALSE(model.switchedOn());
    // Saving from the editor clears damaged but keeps the rule off, because it was not switched on
    // there.
    model.save();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FALSE(saved[0].damaged);
    EXPECT_FALSE(saved[0].enabled);
}

// showAutomations signals rows and draft, and showPrompts also signals rows because sentences name
// prompts. Taxonomy and accounts change the condition choices, while recognisers and models change
// only the draft. The spy totals add up the same way, for example draft = 1 + 2 + 2 + 1 = 6.
TEST_F(Automations, TheShowOperationsAnnounceWhatTheyChange) {
    model.showAutomations({});
    EXPECT_EQ(take(), (Heard{"rows", "draft"}));
    model.showPrompts({prompt("summary", "Summary"), prompt("", "Hand-made")});
    EXPECT_EQ(take(), (Heard{"prompts", "rows"}));
    // The prompt with an empty code is not offered.
    EXPECT_EQ(model.prompts().size(), 1);
    model.showTaxonomy({}, {}, {});
    model.showAccounts({});
    EXPECT_EQ(take(), (Heard{"conditions", "draft", "conditions", "draft"}));
    model.showRecognisers({});
    model.showModels({});
    EXPECT_EQ(take(), (Heard{"draft", "draft"}));
    model.retranslated();
    EXPECT_EQ(take(), (Heard{"rows", "prompts", "draft"}));
    EXPECT_EQ(prompts.count(), 2);
    EXPECT_EQ(editing.count(), 0);
    EXPECT_EQ(conditions.count(), 2);
    EXPECT_EQ(draft.count(), 6);
}

// Field labels are looked up in the plain "AutomationsViewModel" context, while the sentence
// joiner is looked up in the namespaced one. A catalogue with one message in each context shows
// that both are used.
TEST_F(Automations, TablesAndSentencesTranslateInTheirOwnContexts) {
    TestFolder folder;
    const auto qm = folder / "rules_de.qm";
    ASSERT_TRUE(compileCatalogue(
        qm,
        "<context><name>AutomationsViewModel</name>"
        "<message><source>the direction</source><translation>die Richtung</translation></message></context>"
        "<context><name>kelvane::ui::AutomationsViewModel</name>"
        "<message><source>, and </source><translation>, und </translation></message></context>"));
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromStdString(qm.string())));
    model.showAutomations({rule("two", 0,
                                {{ConditionField::direction, ConditionOp::is, "out"},
                                 {ConditionField::hour, ConditionOp::atMost, "8"}})});

    QCoreApplication::installTranslator(&translator);
    model.retranslated();
    const QString sentence = model.sentenceFor("two");
    // The fourth field is direction.
    const QString label = at(model.fields(), 3, "label");
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(sentence, "If die Richtung is outgoing, und the hour it started is at most 8, stop, and run no more rules");
    EXPECT_EQ(label, "die Richtung");
    // Read again after the translator is removed, the label is English without another
    // retranslated call.
    EXPECT_EQ(at(model.fields(), 3, "label"), "the direction");
}

}  // namespace
}  // namespace kelvane::ui
