/*
 * Tests the templates view model by driving its editing calls and checking its properties, the
 * order of its signals and which installed hooks run. The fixture connects every change signal to
 * one shared log. install() sets the six action hooks, which write into the same log or collect
 * their arguments, so take() returns signals and hook calls in the order they happened. Stored
 * templates, taxonomy, models and recognisers come in through the show calls, and drafts go out
 * only through the hooks. The model keeps showing the list it was last given until showTemplates
 * sends a new one, so saves and moves never change the rows by themselves.
 */
#include "kelvane/app/templates/templates_view_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "recording_translator.h"

namespace kelvane::ui {
namespace {

using core::AnswerShape;
using core::ArtifactKind;
using core::PromptTemplate;
using Order = std::vector<std::pair<std::string, int>>;

// Builds a stored template whose body holds only a placeholder the draft checks accept:
// "{{reply}}" for the realtime kind, "{{transcript}}" for every other kind. Position is set so the
// ordering tests can place templates within their list.
PromptTemplate templatesViewModelStored(std::string id, std::string name, ArtifactKind kind = ArtifactKind::summary, int position = 0) {
    PromptTemplate t;
    t.id = std::move(id);
    t.name = std::move(name);
    t.kind = kind;
    t.body = kind == ArtifactKind::realtime ? "{{reply}}" : "{{transcript}}";
    t.position = position;
    return t;
}

// Builds an instruction entry whose id is the code prefixed with "i-". A retired entry gets a
// retiredAt one hour after the clock's epoch; the shape test expects such an entry to be left out
// of the instructions list.
core::TaxonomyEntry instruction(std::string code, std::string title, bool retired = false) {
    core::TaxonomyEntry e;
    e.id = "i-" + code;
    e.kind = core::TaxonomyKind::instruction;
    e.code = std::move(code);
    e.title = std::move(title);
    if (retired) e.retiredAt = std::chrono::system_clock::time_point{} + std::chrono::hours(1);
    return e;
}

// Reads one key from each row map as text, in row order. A missing key gives an empty string, and
// booleans come out as "true" or "false", which the chosen column relies on.
QStringList templatesViewModelColumn(const QVariantList& rows, const char* key) {
    QStringList values;
    for (const QVariant& row : rows) values << row.toMap().value(QString::fromLatin1(key)).toString();
    return values;
}

// The view model with every hook installed, each writing into `log` beside the signals, so that the
// order of signals and hook calls shows.
class Templates : public ::testing::Test {
protected:
    // The connections are made before any test step, so signals from showTemplates or showPreview
    // in a test's setup also reach the log until a take() drops them.
    void SetUp() override {
        QObject::connect(&model, &TemplatesViewModel::rowsChanged, [this] { log.push_back("rows"); });
        QObject::connect(&model, &TemplatesViewModel::editingChanged, [this] { log.push_back("editing"); });
        QObject::connect(&model, &TemplatesViewModel::draftChanged, [this] { log.push_back("draft"); });
        QObject::connect(&model, &TemplatesViewModel::previewChanged, [this] { log.push_back("preview"); });
        QObject::connect(&model, &TemplatesViewModel::modelsChanged, [this] { log.push_back("models"); });
        QObject::connect(&model, &TemplatesViewModel::recognisersChanged, [this] { log.push_back("recognisers"); });
    }
    void install() {
        // Hooks in order: save, remove, preview, refresh, restore and reorder. Only save, preview
        // and reorder keep their argument for later checks.
        model.setActions(
            [this](PromptTemplate t) {
                log.push_back("save");
                saved.push_back(std::move(t));
            },
            [this](QString id) { log.push_back("remove " + id.toStdString()); },
            [this](PromptTemplate t) {
                log.push_back("preview hook");
                previewed.push_back(std::move(t));
            },
            [this] { log.push_back("refresh"); }, [this] { log.push_back("restore"); },
            [this](Order order) { orders.push_back(std::move(order)); });
        // Installing the hooks calls the refresh hook at once, as the hooks test shows, so the log
        // is cleared here to drop that "refresh".
        log.clear();
    }
    // Hands back the log and leaves it empty, so each check sees only what happened since the
    // previous take().
    std::vector<std::string> take() { return std::exchange(log, {}); }

    TemplatesViewModel model;
    std::vector<std::string> log;
    std::vector<PromptTemplate> saved;
    std::vector<PromptTemplate> previewed;
    std::vector<Order> orders;
};

using Signals = std::vector<std::string>;

// add() opens an empty custom draft. addRealtime() on an already open draft repeats the same
// opening signals, then adds three more draft changes while it switches to the realtime kind, the
// "{{reply}}" body and realtimeNear.
TEST_F(Templates, NewDraftsOpenWithTheirStartingTextsInTheirSignalOrder) {
    model.add();
    EXPECT_EQ(take(), (Signals{"editing", "draft", "preview", "draft"}));
    EXPECT_TRUE(model.editing());
    EXPECT_EQ(model.editingId(), "");
    EXPECT_EQ(model.body(), "{{transcript}}");
    EXPECT_EQ(model.kind(), "custom");
    EXPECT_FALSE(model.realtime());
    EXPECT_FALSE(model.realtimeNear());

    model.addRealtime();
    EXPECT_EQ(take(), (Signals{"editing", "draft", "preview", "draft", "draft", "draft", "draft"}));
    EXPECT_EQ(model.kind(), "realtime");
    EXPECT_TRUE(model.realtime());
    EXPECT_EQ(model.body(), "{{reply}}");
    EXPECT_TRUE(model.realtimeNear());

    // Loops over member function pointers so that both openers are checked for the same shared
    // defaults: plain shape, interface language policy, provider turn policy, switched on, no name
    // and not built in.
    for (const auto opener : {&TemplatesViewModel::add, &TemplatesViewModel::addRealtime}) {
        (model.*opener)();
        EXPECT_EQ(model.shape(), "plain");
        EXPECT_EQ(model.policy(), "interface");
        EXPECT_EQ(model.turnPolicy(), "provider");
        EXPECT_TRUE(model.switchedOn());
        EXPECT_EQ(model.name(), "");
        EXPECT_FALSE(model.builtIn());
    }
}

// Starts from a built-in, switched-off template with a code, a list shape, two parameters and two
// instructions, so that duplicating shows which fields carry over and which are dropped.
TEST_F(Templates, EditCancelAndDuplicateEmitInTheirOrder) {
    PromptTemplate summary = templatesViewModelStored("t1", "Summary");
    summary.code = "summary";
    summary.builtIn = true;
    summary.shape = AnswerShape::list;
    summary.params = {{"temperature", "0.2"}, {"max_output", "800"}};
    summary.instructions = {"be-brief", "no-names"};
    summary.enabled = false;
    model.showTemplates({summary});
    // Sets preview text, problem and source, so the checks after edit() show which of the three
    // opening a draft clears.
    model.showPreview("old", "a problem", "a source");
    install();
    take();

    // An unknown id emits nothing and opens no draft.
    model.edit("nobody");
    EXPECT_EQ(take(), Signals{});
    EXPECT_FALSE(model.editing());

    model.edit("t1");
    EXPECT_EQ(take(), (Signals{"editing", "draft", "preview"}));
    EXPECT_EQ(model.editingId(), "t1");
    EXPECT_EQ(model.name(), "Summary");
    EXPECT_EQ(model.kind(), "summary");
    EXPECT_EQ(model.shape(), "list");
    // Parameters are shown as one "key = value" line each, in their stored order.
    EXPECT_EQ(model.params(), "temperature = 0.2\nmax_output = 800");
    EXPECT_FALSE(model.switchedOn());
    EXPECT_TRUE(model.builtIn());
    // Opening empties the preview and its problem, not its source.
    EXPECT_EQ(model.preview(), "");
    EXPECT_EQ(model.previewProblem(), "");
    EXPECT_EQ(model.previewSource(), "a source");

    // Duplicating keeps the open draft's contents but drops the id, code and built-in flag, and
    // names it with the "%1 (a copy)" pattern. The three signals are the same as for opening.
    model.duplicate();
    EXPECT_EQ(take(), (Signals{"editing", "draft", "preview"}));
    EXPECT_EQ(model.name(), "Summary (a copy)");
    EXPECT_FALSE(model.builtIn());
    EXPECT_EQ(model.editingId(), "");
    EXPECT_TRUE(model.editing());
    EXPECT_FALSE(model.restorable());  // no code any more

    // Saving closes the draft first, emitting editing, draft and preview, and only then hands the
    // template to the save hook.
    model.save();
    EXPECT_EQ(take(), (Signals{"editing", "draft", "preview", "save"}));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].id, "");
    EXPECT_EQ(saved[0].code, "");
    EXPECT_EQ(saved[0].name, "Summary (a copy)");
    EXPECT_FALSE(saved[0].builtIn);
    EXPECT_EQ(saved[0].instructions, (std::vector<std::string>{"be-brief", "no-names"}));
    EXPECT_EQ(saved[0].params, summary.params);
    // Position 1 is one past the highest position, 0, in the summary list.
    EXPECT_EQ(saved[0].position, 1);  // after the original, which stays as it was
    // The stored row is unchanged because save only passes the draft to the hook. The list changes
    // only when the store sends it back through showTemplates.
    EXPECT_EQ(model.rowFor("t1").value("name").toString(), "Summary");
    EXPECT_TRUE(model.rowFor("t1").value("builtIn").toBool());
    EXPECT_TRUE(model.rowFor("t2").isEmpty());

    // With no draft open, cancel and duplicate both emit nothing.
    model.cancel();  // nothing open
    model.duplicate();
    EXPECT_EQ(take(), Signals{});
    model.edit("t1");
    take();
    model.cancel();
    EXPECT_EQ(take(), (Signals{"editing", "draft", "preview"}));
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(model.name(), "");
}

// One row of the completeness table: the draft's texts and the expected verdicts. asksAModel tells
// whether the draft is expected to call a model at all.
struct DraftCase {
    const char* kind;
    const char* name;
    const char* body;
    const char* system;
    bool complete;
    const char* refusal;  // the placeholder quoted, or nothing
    bool asksAModel;
};

TEST_F(Templates, ADraftIsCompleteWithANameABodyUnlessLiveAndOnlyKnownPlaceholders) {
    // Blank or whitespace-only bodies make custom drafts incomplete. A realtime draft may have an
    // empty body but still needs a non-blank name. Unknown placeholders are refused even with
    // spaces or tabs inside the braces, and only the first one is quoted, without those spaces.
    // Placeholders in the system text are not checked. "{{artifact:summary}}" counts as known,
    // while "{{replies}}" is refused for realtime. asksAModel is false exactly where the body is
    // blank.
    const DraftCase cases[] = {
        {"custom", "Mine", "", "", false, nullptr, false},
        {"custom", "Mine", " \n\t", "", false, nullptr, false},
        {"realtime", "Live", "", "", true, nullptr, false},
        {"realtime", " ", "", "", false, nullptr, false},
        {"custom", "", "{{transcript}}", "", false, nullptr, true},
        {"custom", "Mine", "Read {{transcipt}} and {{nope}}", "", false, "transcipt", true},
        {"custom", "Mine", "Read {{ \ttranscipt  }}", "", false, "transcipt", true},
        {"custom", "Mine", "Read {{ transcript }} and {{artifact:summary}}", "", true, nullptr, true},
        {"custom", "Mine", "{{transcript}}", "Keep {{whatever}} in mind", true, nullptr, true},
        {"realtime", "Live", "{{replies}}", "", false, "replies", true},
    };
    for (const DraftCase& c : cases) {
        model.add();
        model.setKind(c.kind);
        model.setName(c.name);
        model.setBody(c.body);
        model.setSystem(c.system);
        // The expected message uses the same pattern the model translates, with the placeholder
        // put in. A case without a refusal expects an empty string.
        const QString expected =
            c.refusal ? QStringLiteral("There is no such placeholder as {{%1}}. What there is, is under the box.")
                            .arg(QString::fromLatin1(c.refusal))
                      : QString();
        EXPECT_EQ(model.complete(), c.complete) << c.kind << " " << c.name << " " << c.body;
        EXPECT_EQ(model.refusal(), expected) << c.body;
        EXPECT_EQ(model.asksAModel(), c.asksAModel) << c.body;

        // An incomplete draft is not saved and stays open; a complete one leaves.
        install();
        model.save();
        EXPECT_EQ(model.editing(), !c.complete);
        EXPECT_EQ(saved.size(), c.complete ? 1u : 0u);
        saved.clear();
    }
}

TEST_F(Templates, NewTemplatesGoAfterTheHighestOfTheirOwnList) {
    install();
    model.add();
    model.setName("First");
    model.save();
    ASSERT_EQ(saved.size(), 1u);
    // With no stored templates at all, the first position is 0.
    EXPECT_EQ(saved.back().position, 0);  // an empty list

    // Summary and qa kinds share the ordinary list, where the highest position is 7; the realtime
    // list's highest is 2. A new ordinary template therefore gets 8 and a new realtime one gets 3,
    // each counted only within its own list.
    model.showTemplates({templatesViewModelStored("a", "A", ArtifactKind::summary, 7), templatesViewModelStored("b", "B", ArtifactKind::qa, 3),
                         templatesViewModelStored("x", "X", ArtifactKind::realtime, 2)});
    model.add();
    model.setName("Ordinary");
    model.save();
    EXPECT_EQ(saved.back().position, 8);
    model.addRealtime();
    model.setName("Live");
    model.save();
    EXPECT_EQ(saved.back().position, 3);
    // A new live draft saves with the prompt realtime mode.
    EXPECT_EQ(saved.back().realtimeMode, core::RealtimeMode::prompt);

    // An edited template keeps its place, whichever list it moves to.
    model.edit("b");
    // Moving b from the ordinary list to the realtime list keeps its position 3 and its id, even
    // though 3 now collides with the realtime list.
    model.setKind("realtime");
    model.save();
    EXPECT_EQ(saved.back().position, 3);
    EXPECT_EQ(saved.back().id, "b");
}

TEST_F(Templates, MovingSwapsOneNeighbourWithinItsOwnListAndSendsThatWholeList) {
    // Every position is the default 0, so each list keeps the input order: a, b, c in the ordinary
    // list and x, y in the realtime list.
    model.showTemplates({templatesViewModelStored("a", "A"), templatesViewModelStored("x", "X", ArtifactKind::realtime), templatesViewModelStored("b", "B"),
                         templatesViewModelStored("c", "C"), templatesViewModelStored("y", "Y", ArtifactKind::realtime)});
    // Without a reorder hook, move changes nothing, so the cases below still start from a, b, c.
    model.move("b", 1);  // no hook yet
    install();

    struct MoveCase {
        const char* id;
        int delta;
        std::optional<Order> sent;
    };
    // Each move starts from the shown rows, not from the last order sent. So after "b, 5" sends a,
    // c, b, the move "b, -1" starts again from a, b, c and sends b, a, c. A delta past either end
    // stops at the end, as "b, 5" and "y, -3" show. Positions are rewritten as 0, 1, 2 in the new
    // order. Nothing is sent at an edge, for a zero delta or for an unknown id.
    const MoveCase cases[] = {
        {"b", 5, Order{{"a", 0}, {"c", 1}, {"b", 2}}},
        {"b", -1, Order{{"b", 0}, {"a", 1}, {"c", 2}}},
        {"a", -1, std::nullopt},
        {"c", 1, std::nullopt},
        {"y", -3, Order{{"y", 0}, {"x", 1}}},
        {"x", 1, Order{{"y", 0}, {"x", 1}}},
        {"x", -1, std::nullopt},
        {"b", 0, std::nullopt},
        {"nobody", 1, std::nullopt},
    };
    for (const MoveCase& c : cases) {
        orders.clear();
        model.move(c.id, c.delta);
        if (c.sent) {
            ASSERT_EQ(orders.size(), 1u) << c.id << " " << c.delta;
            EXPECT_EQ(orders[0], *c.sent) << c.id << " " << c.delta;
        } else {
            EXPECT_TRUE(orders.empty()) << c.id << " " << c.delta;
        }
    }
    // The held order waits for the store.
    EXPECT_EQ(templatesViewModelColumn(model.rowsNow(), "id"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(templatesViewModelColumn(model.realtimeRows(), "id"), (QStringList{"x", "y"}));
    EXPECT_EQ(model.count(), 5);
}

TEST_F(Templates, AShippedTemplateWithOneCharacterChangedIsEditedAndRestorable) {
    // Uses the first two shipped English templates; the first must have a body and a code so one
    // character can be changed and restored.
    const std::vector<PromptTemplate> shipped = core::shippedTemplates("en");
    ASSERT_FALSE(shipped.empty());
    PromptTemplate changed = shipped[0];
    ASSERT_FALSE(changed.body.empty());
    ASSERT_FALSE(changed.code.empty());
    changed.id = "t1";
    // Swaps the first character for one that surely differs, whichever it was, so the body differs
    // by exactly one character.
    changed.body[0] = changed.body[0] == 'X' ? 'Y' : 'X';
    changed.name = "Renamed";
    changed.kind = ArtifactKind::qa;
    PromptTemplate untouched = shipped[1];
    untouched.id = "t2";
    // The untouched copy gets only a new id and is expected not to be flagged as edited. The
    // changed one also has a new name and kind but keeps its shipped code.
    model.showTemplates({changed, untouched});

    const QVariantList rows = model.rowsNow();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].toMap().value("edited").toBool());
    EXPECT_FALSE(rows[1].toMap().value("edited").toBool());
    EXPECT_EQ(rows[0].toMap().value("code").toString(), QString::fromStdString(changed.code));
    // The kind label follows the stored qa kind, not the kind of the shipped template.
    EXPECT_EQ(rows[0].toMap().value("kindLabel").toString(), "A question about the call");

    model.edit("t1");
    EXPECT_TRUE(model.restorable());
    take();
    // Restore brings back body, system, name and shape from the shipped template with the same
    // code, in a single draft signal. The kind stays qa, and the row stays flagged until the draft
    // is saved and sent back.
    model.restore();
    EXPECT_EQ(take(), Signals{"draft"});
    EXPECT_EQ(model.body(), QString::fromStdString(shipped[0].body));
    EXPECT_EQ(model.system(), QString::fromStdString(shipped[0].system));
    EXPECT_EQ(model.name(), QString::fromStdString(shipped[0].name));
    EXPECT_EQ(model.shape(), QString::fromLatin1(core::toString(shipped[0].shape).data()));
    EXPECT_EQ(model.kind(), "qa");  // the rest stays as it was
    EXPECT_FALSE(model.restorable());
    EXPECT_TRUE(model.rowsNow()[0].toMap().value("edited").toBool());  // until it is saved

    // One trailing space in the system text is enough to make the draft restorable again.
    model.setSystem(model.system() + " ");
    EXPECT_TRUE(model.restorable());

    // A draft without a code has nothing to go back to.
    model.add();
    take();
    model.restore();
    EXPECT_EQ(take(), Signals{});
    EXPECT_FALSE(model.restorable());
}

TEST_F(Templates, AShapeInstructionRenamesItsShapeAndLeavesTheInstructionsList) {
    PromptTemplate listed = templatesViewModelStored("t1", "Steps");
    listed.shape = AnswerShape::list;
    model.showTemplates({listed});
    EXPECT_EQ(model.rowsNow()[0].toMap().value("shapeLabel").toString(), "A list of things to do");

    QSignalSpy rows(&model, &TemplatesViewModel::rowsChanged);
    QSignalSpy draft(&model, &TemplatesViewModel::draftChanged);
    // Four entries: a live one, the list shape's instruction, a retired one, and the qa shape's
    // instruction with an empty title. The whole taxonomy arrives with one rows signal and one
    // draft signal.
    model.showTaxonomy({instruction("be-brief", "Be brief"), instruction("shape-list", "Bullets"),
                        instruction("old-rule", "Old rule", true), instruction("shape-qa", "")});
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(draft.count(), 1);

    // A shape instruction's title replaces its shape's label, as "Bullets" does for list. The qa
    // instruction has an empty title, so qa keeps its own label.
    EXPECT_EQ(model.rowsNow()[0].toMap().value("shapeLabel").toString(), "Bullets");
    EXPECT_EQ(templatesViewModelColumn(model.shapes(), "id"),
              (QStringList{"plain", "list", "labels", "score", "rubric", "flags", "qa", "json"}));
    EXPECT_EQ(templatesViewModelColumn(model.shapes(), "label"),
              (QStringList{"A paragraph", "Bullets", "Codes from a dictionary", "A score, with reasons",
                           "Criteria judged one by one", "Occurrences, with the words and the moment",
                           "An answer, with what it rests on", "JSON of your own shape"}));
    // Unknown shape ids come back unchanged as their own title.
    EXPECT_EQ(model.shapeTitle("zigzag"), "zigzag");
    EXPECT_EQ(model.shapeTitle("moments"), "moments");

    // The retired entry is left out. The instruction of the draft's current shape is hidden from
    // the list and named by shapeInstructionTitle instead. Plain has no such instruction, so its
    // title is empty.
    model.add();
    EXPECT_EQ(templatesViewModelColumn(model.instructions(), "id"), (QStringList{"be-brief", "shape-list", "shape-qa"}));
    EXPECT_EQ(model.shapeInstructionTitle(), "");
    model.setShape("list");
    EXPECT_EQ(templatesViewModelColumn(model.instructions(), "id"), (QStringList{"be-brief", "shape-qa"}));
    EXPECT_EQ(templatesViewModelColumn(model.instructions(), "label"), (QStringList{"Be brief", ""}));
    EXPECT_EQ(model.shapeInstructionTitle(), "Bullets");
    // For an unknown shape there is no shape instruction, so all three instructions are listed.
    model.setShape("zigzag");
    EXPECT_EQ(model.shapeInstructionTitle(), "");
    EXPECT_EQ(model.instructions().size(), 3);

    // Choosing an instruction that is already chosen, or unchoosing one that is not, emits
    // nothing. Only three of the five toggles below are real changes.
    draft.clear();
    model.toggleInstruction("be-brief", true);
    model.toggleInstruction("be-brief", true);
    model.toggleInstruction("shape-qa", true);
    EXPECT_EQ(draft.count(), 2);
    EXPECT_EQ(templatesViewModelColumn(model.instructions(), "chosen"), (QStringList{"true", "false", "true"}));
    model.toggleInstruction("be-brief", false);
    model.toggleInstruction("be-brief", false);
    EXPECT_EQ(draft.count(), 3);
    EXPECT_EQ(templatesViewModelColumn(model.instructions(), "chosen"), (QStringList{"false", "false", "true"}));
}

TEST_F(Templates, ModelAndRecogniserChoicesStartWithTheDefaultAndShowOnlyEnabledOnes) {
    auto provider = [](std::string id, std::string name, std::string chatModel, std::string type, bool enabled) {
        core::ProviderConfig p;
        p.id = std::move(id);
        p.name = std::move(name);
        p.model = std::move(chatModel);
        p.type = std::move(type);
        p.enabled = enabled;
        return p;
    };
    // Before showModels is called, the only choice is Default, with an empty id.
    EXPECT_EQ(templatesViewModelColumn(model.models(), "id"), QStringList{""});
    EXPECT_EQ(templatesViewModelColumn(model.models(), "label"), QStringList{"Default"});

    // Disabled entries are dropped, and Default stays first. A model without a name is labelled by
    // its chat model, while a recogniser without a name is labelled by its type.
    model.showModels({provider("m1", "Office model", "gpt-x", "openai", true),
                      provider("m2", "", "claude-y", "anthropic", true),
                      provider("m3", "Off", "z", "openai", false)});
    model.showRecognisers({provider("r1", "", "nova", "deepgram", true), provider("r2", "Fast", "", "xai", true),
                           provider("r3", "Off", "", "xai", false)});
    EXPECT_EQ(take(), (Signals{"models", "recognisers"}));
    EXPECT_EQ(templatesViewModelColumn(model.models(), "id"), (QStringList{"", "m1", "m2"}));
    EXPECT_EQ(templatesViewModelColumn(model.models(), "label"), (QStringList{"Default", "Office model", "claude-y"}));
    EXPECT_EQ(templatesViewModelColumn(model.recognisers(), "id"), (QStringList{"", "r1", "r2"}));
    EXPECT_EQ(templatesViewModelColumn(model.recognisers(), "label"), (QStringList{"Default", "deepgram", "Fast"}));
}

TEST_F(Templates, ADraftWithTextsNobodyKnowsKeepsTheStartingValues) {
    PromptTemplate start = templatesViewModelStored("t1", "Flags", ArtifactKind::redFlags);
    start.shape = AnswerShape::flags;
    start.languagePolicy = core::LanguagePolicy::fixed;
    start.turnPolicy = core::TurnPolicy::silence;
    start.version = 4;
    start.position = 6;
    start.params = {{"old", "gone"}};
    model.showTemplates({start});
    install();

    model.edit("t1");
    // Unknown kind, shape and policy texts leave the stored values in place. The name and language
    // are trimmed, but the provider id is passed on as typed.
    model.setKind("nonsense");
    model.setShape("zigzag");
    model.setPolicy("whatever");
    model.setTurnPolicy("later");
    model.setName("  Flags, again ");
    model.setLanguage(" de ");
    model.setProviderId(" m1 ");
    // Blank lines, lines with an empty key and lines without "=" are dropped. Each line splits at
    // its first "=", and both sides are trimmed, so "  max_output =  = 900 = " gives the value "=
    // 900 =" and "stop=" gives an empty value. The stored parameters are replaced entirely.
    model.setParams("temperature = 0.3\n\n= nameless\nnoequals\n  max_output =  = 900 = \nstop=");
    model.askForPreview();
    ASSERT_EQ(previewed.size(), 1u);
    const PromptTemplate& t = previewed[0];
    EXPECT_EQ(t.kind, ArtifactKind::redFlags);
    EXPECT_EQ(t.shape, AnswerShape::flags);
    EXPECT_EQ(t.languagePolicy, core::LanguagePolicy::fixed);
    EXPECT_EQ(t.turnPolicy, core::TurnPolicy::silence);
    EXPECT_EQ(t.name, "Flags, again");
    EXPECT_EQ(t.language, "de");
    EXPECT_EQ(t.providerId, " m1 ");
    EXPECT_EQ(t.params, (core::Parameters{{"temperature", "0.3"}, {"max_output", "= 900 ="}, {"stop", ""}}));
    // Version, position and id come from the stored template, since the draft does not edit them.
    EXPECT_EQ(t.version, 4);
    EXPECT_EQ(t.position, 6);
    EXPECT_EQ(t.id, "t1");
    EXPECT_TRUE(model.editing());  // asking for a preview leaves the draft open

    // A fresh draft with unknown texts starts from a default template.
    model.add();
    model.setKind("nonsense");
    model.setBody("");
    model.askForPreview();
    ASSERT_EQ(previewed.size(), 2u);
    EXPECT_EQ(previewed[1].kind, ArtifactKind::custom);
    EXPECT_EQ(previewed[1].realtimeMode, core::RealtimeMode::subtitles);
    EXPECT_EQ(previewed[1].id, "");
    EXPECT_EQ(previewed[1].version, 1);

    // The preview comes back through showPreview, announced even when nothing changed.
    QSignalSpy preview(&model, &TemplatesViewModel::previewChanged);
    // The same preview text given twice still emits twice.
    model.showPreview("SYSTEM\nx", "", "Built from");
    model.showPreview("SYSTEM\nx", "", "Built from");
    EXPECT_EQ(preview.count(), 2);
    EXPECT_EQ(model.preview(), "SYSTEM\nx");
    EXPECT_EQ(model.previewSource(), "Built from");
}

TEST_F(Templates, HooksAreCalledOnlyWhenInstalledAndClosingComesFirst) {
    model.showTemplates({templatesViewModelStored("t1", "One"), templatesViewModelStored("t2", "Two")});
    // Without hooks: save still closes, remove still closes the draft it removes, the rest does nothing.
    model.edit("t1");
    model.save();
    EXPECT_FALSE(model.editing());
    model.edit("t1");
    model.restoreEverything();
    EXPECT_TRUE(model.editing());
    model.remove("t1");
    EXPECT_FALSE(model.editing());
    model.askForPreview();
    take();

    // Installing only the refresh hook calls it at once, and nothing else runs.
    model.setActions({}, {}, {}, [this] { log.push_back("refresh"); }, {}, {});
    EXPECT_EQ(take(), Signals{"refresh"});
    install();

    model.edit("t1");
    take();
    // Removing a template other than the open one emits no signals; only the hook runs.
    model.remove("t2");  // another template: the draft stays
    EXPECT_EQ(take(), Signals{"remove t2"});
    model.remove("t1");
    EXPECT_EQ(take(), (Signals{"editing", "draft", "preview", "remove t1"}));

    model.edit("t2");
    take();
    // restoreEverything closes an open draft before it calls the restore hook. With nothing open,
    // only the hook runs.
    model.restoreEverything();
    EXPECT_EQ(take(), (Signals{"editing", "draft", "preview", "restore"}));
    model.restoreEverything();
    EXPECT_EQ(take(), Signals{"restore"});
}

TEST_F(Templates, SettersAnnounceOnlyRealChangesAndTheLanguageOnlyANewOne) {
    QSignalSpy draft(&model, &TemplatesViewModel::draftChanged);
    // Four real changes are expected: the first "A", switching off, the recogniser id and the
    // realtime kind. The second "A", switching on while already on, realtimeNear while already off
    // and the default turn policy emit nothing.
    model.setName("A");
    model.setName("A");
    model.setSwitchedOn(true);  // already on
    model.setSwitchedOn(false);
    model.setRealtimeNear(false);
    model.setAsrProviderId("r1");
    model.setTurnPolicy("provider");
    model.setKind("realtime");  // changes nothing else
    EXPECT_EQ(draft.count(), 4);
    // setKind alone leaves the realtime starting texts unapplied; only addRealtime sets them.
    EXPECT_EQ(model.body(), "");
    EXPECT_FALSE(model.realtimeNear());

    take();
    // On a fresh model, neither an empty language nor "en" counts as new, so neither emits
    // anything.
    model.setUiLanguage("");
    model.setUiLanguage("en");
    EXPECT_EQ(take(), Signals{});
    model.setUiLanguage("de");
    EXPECT_EQ(take(), (Signals{"rows", "draft"}));
    // retranslated and showTemplates, even with an empty list, each emit rows then draft, like a
    // real language change.
    model.retranslated();
    EXPECT_EQ(take(), (Signals{"rows", "draft"}));
    model.showTemplates({});
    EXPECT_EQ(take(), (Signals{"rows", "draft"}));
}

TEST_F(Templates, TheTablesAndTheirTranslationContexts) {
    // The translator's saw and asked members are read below to see which context and source text
    // each lookup used.
    RecordingTranslator translator;
    // The kinds table has twelve entries and no realtime kind.
    EXPECT_EQ(templatesViewModelColumn(model.kinds(), "id"),
              (QStringList{"summary", "super_summary", "action_items", "score", "categorise", "tags", "red_flags",
                           "topics", "entities", "translation", "qa", "custom"}));
    EXPECT_EQ(templatesViewModelColumn(model.policies(), "label"),
              (QStringList{"Whatever was spoken", "The language of this program", "One language, always"}));
    EXPECT_EQ(templatesViewModelColumn(model.turnPolicies(), "id"), (QStringList{"provider", "silence", "manual"}));
    EXPECT_EQ(templatesViewModelColumn(model.turnPolicies(), "label"),
              (QStringList{"The recogniser decides", "After a pause", "Only when I ask"}));
    const QStringList placeholders = model.placeholders();
    // Fifteen placeholders, with the artifact placeholder at index 12.
    ASSERT_EQ(placeholders.size(), 15);
    EXPECT_EQ(placeholders.front(), "{{transcript}}");
    EXPECT_EQ(placeholders.back(), "{{conversation}}");
    EXPECT_EQ(placeholders[12], "{{artifact:<kind>}}");

    model.showTemplates({templatesViewModelStored("x", "Live", ArtifactKind::realtime), templatesViewModelStored("y", "Odd", ArtifactKind::custom)});
    EXPECT_EQ(model.realtimeRows()[0].toMap().value("kindLabel").toString(), "A live prompter");
    EXPECT_EQ(model.rowsNow()[0].toMap().value("kindLabel").toString(), "Something of your own");
    (void)model.shapes();
    (void)model.models();
    // Duplicating looks up the copy pattern, and the unknown placeholder looks up the refusal
    // text.
    model.edit("y");
    model.setName("Odd");
    model.duplicate();
    model.setBody("{{nope}}");
    EXPECT_FALSE(model.refusal().isEmpty());

    // Kind, shape and language-policy labels are looked up under the bare class name. Default, the
    // turn-policy labels, the copy pattern and the refusal text use the namespaced name.
    const char* bare = "TemplatesViewModel";
    const char* own = "kelvane::ui::TemplatesViewModel";
    EXPECT_TRUE(translator.saw(bare, "Summary"));
    EXPECT_TRUE(translator.saw(bare, "Something of your own"));
    EXPECT_TRUE(translator.saw(bare, "A live prompter"));
    EXPECT_TRUE(translator.saw(bare, "A paragraph"));
    EXPECT_TRUE(translator.saw(bare, "One language, always"));
    EXPECT_TRUE(translator.saw(own, "Default"));
    EXPECT_TRUE(translator.saw(own, "After a pause"));
    EXPECT_TRUE(translator.saw(own, "%1 (a copy)"));
    EXPECT_TRUE(translator.saw(own, "There is no such placeholder as {{%1}}. What there is, is under the box."));
    // Every lookup made while the translator existed used one of these two contexts.
    for (const auto& [context, source] : translator.asked)
        EXPECT_TRUE(context == bare || context == own) << context.toStdString() << ": " << source.toStdString();
    // Each string is looked up only under its own context, never under the other one.
    EXPECT_FALSE(translator.saw(bare, "Default"));
    EXPECT_FALSE(translator.saw(own, "Summary"));
}

}  // namespace
}  // namespace kelvane::ui
