/*
 * Tests for ArtifactsViewModel, which turns a list of stored artifacts into tabs, picks which one
 * is open, and renders the open answer as text, export names, cost and maker lines. The fixture
 * routes the logger into a catcher that must stay empty, and counts the rowsChanged, openChanged
 * and choicesChanged signals with spies. install() hands the model four hooks, for run, forget,
 * save and refresh, each of which records its calls in a fixture vector. Most tests feed lists
 * with showArtifacts, then open an id and read the model's getters.
 */
#include "kelvane/app/reading/artifacts_view_model.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>
#include <QUrl>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/core/ai/exchange_log.h"
#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"

namespace kelvane::ui {
namespace {

using core::Artifact;
using core::ArtifactKind;
using core::ArtifactStatus;
using std::chrono::system_clock;
using Ids = std::vector<std::string>;

// A fixed base plus the given minutes, so artifacts are ordered only by their minute offset:
// minute 1 comes before minute 5, which comes before minute 9.
system_clock::time_point artifactsViewModelAt(int minutes) {
    return system_clock::time_point{std::chrono::hours(24 * 20000) + std::chrono::minutes(minutes)};
}

// templateCode is templateId without its first two characters, so "t-summary" gives "summary".
// Content is "stored <id>", which the save test expects back.
Artifact artifact(std::string id, ArtifactKind kind, int minute, std::string templateId = "t-summary") {
    Artifact a;
    a.id = std::move(id);
    a.kind = kind;
    a.requestedAt = artifactsViewModelAt(minute);
    a.templateId = std::move(templateId);
    a.templateCode = a.templateId.substr(2);
    a.status = ArtifactStatus::done;
    a.content = "stored " + a.id;
    return a;
}

// Every prompt is of kind summary, and the default body has no {{question}} placeholder, so its
// "asks" flag is false.
core::PromptTemplate artifactsViewModelPrompt(std::string id, bool enabled, std::string body = "Summarise.") {
    core::PromptTemplate p;
    p.id = id;
    p.name = "Prompt " + id;
    p.kind = ArtifactKind::summary;
    p.body = std::move(body);
    p.enabled = enabled;
    return p;
}

class Artifacts : public ::testing::Test {
protected:
    // A fixed English (US) locale keeps the formatted words and numbers comparable with the
    // expected strings.
    void SetUp() override {
        core::Logger::instance().setSink(sink);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        // The sink is detached before it is checked, so any line the model logged during a test
        // fails that test.
        core::Logger::instance().setSink(nullptr);
        EXPECT_TRUE(sink->lines.empty());
    }
    void install() {
        // The hooks are passed in this order: run (id and question joined by "|"), forget, save
        // (path and text), and refresh.
        model.setActions([this](const QString& id, const QString& q) { ran.push_back((id + "|" + q).toStdString()); },
                         [this](const QString& id) { forgotten.push_back(id.toStdString()); },
                         [this](const QString& path, const QString& text) {
                             saved.push_back((path + "|" + text).toStdString());
                         },
                         [this] { ++refreshed; });
    }
    Ids tabIds() const {
        Ids ids;
        for (const auto& tab : model.tabs()) ids.push_back(tab.toMap().value("id").toString().toStdString());
        return ids;
    }
    Ids tabLabels() const {
        Ids labels;
        for (const auto& tab : model.tabs()) labels.push_back(tab.toMap().value("label").toString().toStdString());
        return labels;
    }

    // Members are built in declaration order, so the model exists before the spies that connect to
    // it.
    std::shared_ptr<core::testing::LineCatcher> sink = std::make_shared<core::testing::LineCatcher>();
    ArtifactsViewModel model;
    QSignalSpy rows{&model, &ArtifactsViewModel::rowsChanged};
    QSignalSpy opened{&model, &ArtifactsViewModel::openChanged};
    QSignalSpy choices{&model, &ArtifactsViewModel::choicesChanged};
    Ids ran;
    Ids forgotten;
    Ids saved;
    int refreshed = 0;
};

// Tabs sort by requestedAt, oldest first. At an equal time they follow the kind order qa, summary,
// score, custom, tags, realtime, and the two custom artifacts keep the order they came in.
TEST_F(Artifacts, TabsReadOldestFirstAndByKindAtOneTime) {
    // As the store lists them: newest first.
    model.showArtifacts({artifact("later", ArtifactKind::summary, 9), artifact("tags", ArtifactKind::tags, 5),
                         artifact("custom-1", ArtifactKind::custom, 5), artifact("score", ArtifactKind::score, 5),
                         artifact("live", ArtifactKind::realtime, 5), artifact("custom-2", ArtifactKind::custom, 5),
                         artifact("summary", ArtifactKind::summary, 5), artifact("first", ArtifactKind::qa, 1)});
    EXPECT_EQ(tabIds(), (Ids{"first", "summary", "score", "custom-1", "custom-2", "tags", "live", "later"}));
    // A single showArtifacts call emits rowsChanged once and openChanged once, even though nothing
    // is open.
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(opened.count(), 1);
    // Index 2 is "score" in the order checked above.
    const auto tab = model.tabs().value(2).toMap();
    EXPECT_EQ(tab.value("kind").toString(), "score");
    EXPECT_EQ(tab.value("working").toBool(), false);
}

// Labels of the same kind that would collide gain a suffix. The suffix is the provider's display
// name, or else its providerType; if the providers match, the language is used. Identical
// artifacts keep the bare kind name. A qa tab shows its question and a custom tab shows
// templateName.
TEST_F(Artifacts, LabelsAreToldApartByProviderThenLanguage) {
    struct Case {
        const char* name;
        Artifact first;
        Artifact second;
        Ids labels;
    };
    Artifact a = artifact("a", ArtifactKind::summary, 1);
    Artifact b = artifact("b", ArtifactKind::summary, 1);
    a.language = b.language = "en";
    a.providerId = "p1";
    b.providerId = "p2";
    b.providerType = "anthropic";
    Artifact c = a;
    c.id = "c";
    c.language = "de";
    Artifact d = a;
    d.id = "d";
    Artifact q = artifact("q", ArtifactKind::qa, 2);
    q.question = "Who called?";
    Artifact custom = artifact("k", ArtifactKind::custom, 3);
    custom.templateName = "My own";
    model.setProviderNames({{"p1", "Office model"}});
    model.showArtifacts({a, b});
    EXPECT_EQ(tabLabels(), (Ids{"Summary · Office model", "Summary · anthropic"}));
    model.showArtifacts({a, c});
    EXPECT_EQ(tabLabels(), (Ids{"Summary · en", "Summary · de"}));
    model.showArtifacts({a, d, q, custom});
    EXPECT_EQ(tabLabels(), (Ids{"Summary", "Summary", "Who called?", "My own"}));
    model.open("q");
    EXPECT_EQ(model.openName(), "Who called?");
    EXPECT_EQ(model.openRow().value("label").toString(), "Who called?");
    EXPECT_EQ(model.openRow().value("kind").toString(), "qa");

    // Names are announced only when they differ and something shows them.
    const int before = rows.count();
    model.setProviderNames({{"p1", "Office model"}});
    EXPECT_EQ(rows.count(), before);
    model.setProviderNames({{"p1", "Desk model"}});
    EXPECT_EQ(rows.count(), before + 1);
    ArtifactsViewModel bare;
    QSignalSpy bareRows(&bare, &ArtifactsViewModel::rowsChanged);
    bare.setProviderNames({{"p1", "x"}});
    EXPECT_EQ(bareRows.count(), 0);
}

TEST_F(Artifacts, ARunOpensItsNewAnswerUnlessThePersonLooksElsewhere) {
    // Before install() there is no run hook, so the run is dropped. Installing calls refresh once.
    model.run("t-summary");
    EXPECT_TRUE(ran.empty()) << "no hook, no run";
    install();
    EXPECT_EQ(refreshed, 1);
    const Artifact old = artifact("old", ArtifactKind::summary, 1);
    const Artifact other = artifact("other", ArtifactKind::topics, 2, "t-topics");
    model.showArtifacts({other, old});
    model.open("other");

    // After a run, the next listing that holds a new artifact of that template opens it. A listing
    // without one leaves the current tab open. "fresh" is queued, so working() becomes true.
    model.run("t-summary", "");
    EXPECT_EQ(ran, Ids{"t-summary|"});
    model.showArtifacts({other, old});  // not listed yet
    EXPECT_EQ(model.openId(), "other");
    Artifact fresh = artifact("fresh", ArtifactKind::summary, 3);
    fresh.status = ArtifactStatus::queued;
    model.showArtifacts({fresh, other, old});
    EXPECT_EQ(model.openId(), "fresh");
    EXPECT_TRUE(model.working());

    // Looking artifactsViewModelAt another tab before the answer is listed cancels the opening.
    model.run("t-topics", "");
    // A manual open while a run is pending drops the pending open, so "topics-2" is not opened.
    model.open("old");
    Artifact topics = artifact("topics-2", ArtifactKind::topics, 4, "t-topics");
    model.showArtifacts({topics, fresh, other, old});
    EXPECT_EQ(model.openId(), "old");
}

// When the open answer leaves the list, the model opens a listed artifact of the same template,
// here s1 to s2. If none is listed, it opens nothing but keeps the template, so s3 opens on a
// later list.
TEST_F(Artifacts, AListWithoutTheOpenAnswerOpensALikeOne) {
    model.showArtifacts({artifact("s1", ArtifactKind::summary, 1), artifact("q1", ArtifactKind::qa, 1, "t-qa")});
    model.open("s1");
    model.showArtifacts({artifact("x", ArtifactKind::topics, 2, "t-topics"), artifact("s2", ArtifactKind::summary, 2)});
    EXPECT_EQ(model.openId(), "s2") << "the same template again";
    model.showArtifacts({artifact("x", ArtifactKind::topics, 2, "t-topics")});
    EXPECT_EQ(model.openId(), "");
    model.showArtifacts({artifact("s3", ArtifactKind::summary, 3)});
    EXPECT_EQ(model.openId(), "s3") << "the key waited for the next list";

    model.showArtifacts({artifact("q1", ArtifactKind::qa, 1, "t-qa")});
    model.open("q1");
    model.showArtifacts({artifact("q2", ArtifactKind::qa, 2, "t-qa")});
    // A qa answer never opens by template likeness, so q2 stays closed.
    EXPECT_EQ(model.openId(), "") << "a question is never opened by likeness";
    model.open("");
    model.open("");
    // Six lists and two opens make eight signals. The two clears to an empty id add none.
    EXPECT_EQ(opened.count(), 8);
}

// A qa answer is rendered as its question, a blank line, then the answer. Text always ends in one
// newline, so empty content gives "\n". Structured data that cannot be parsed falls back to the
// plain content, and entryAsText is then empty.
TEST_F(Artifacts, TheOpenAnswerAsText) {
    Artifact asked = artifact("q", ArtifactKind::qa, 1, "t-qa");
    asked.question = "Was a price agreed?";
    asked.content = "Yes, 40 euros.";
    Artifact malformed = artifact("score", ArtifactKind::score, 2, "t-score");
    malformed.shape = core::AnswerShape::score;
    malformed.structured = "{\"score\": \"high-ish\"";
    malformed.content = "Scored well\n";
    Artifact flags = artifact("flags", ArtifactKind::redFlags, 3, "t-flags");
    flags.shape = core::AnswerShape::flags;
    flags.structured =
        "{\"flags\": [{\"code\": \"threat\", \"severity\": \"high\", \"evidence\": \"or else\", \"at_ms\": 61000}]}";
    Artifact empty = artifact("empty", ArtifactKind::summary, 4);
    empty.content.clear();
    model.showArtifacts({asked, malformed, flags, empty});

    EXPECT_EQ(model.openAsText(), "");
    model.open("q");
    EXPECT_EQ(model.openAsText(), "Was a price agreed?\n\nYes, 40 euros.\n");
    model.open("score");
    EXPECT_EQ(model.openAsText(), "Scored well\n");
    EXPECT_EQ(model.entryAsText(0), "");
    model.open("empty");
    EXPECT_EQ(model.openAsText(), "\n");

    model.open("flags");
    // A flag entry reads as code (severity): evidence — time, where at_ms 61000 is shown as
    // minutes and seconds, 1:01.
    EXPECT_EQ(model.entryAsText(0), "threat (high): or else — 1:01");
    // The title lookup receives the kind "red_flag" and the code, and its result replaces the code
    // in both the entry and the whole text.
    model.setTitleLookup([](const QString& kind, const QString& code) { return kind + "/" + code.toUpper(); });
    EXPECT_EQ(model.entryAsText(0), "red_flag/THREAT (high): or else — 1:01");
    EXPECT_EQ(model.openAsText(), "red_flag/THREAT (high): or else — 1:01\n");
    EXPECT_EQ(model.entryAsText(1), "");
    EXPECT_EQ(model.shape(), "flags");
    EXPECT_EQ(model.openKind(), "red_flags");
}

TEST_F(Artifacts, TheExportNameIsOneFileName) {
    // With nothing open and no stem, the default name is used.
    EXPECT_EQ(model.exportName(), "conversation — answer.txt");
    Artifact asked = artifact("q", ArtifactKind::qa, 1, "t-qa");
    // The 80-character question has a '/' at index 30. In the expected name that slash becomes a
    // space, while the '/' in the stem becomes '-', so the name stays one file name.
    asked.question = QString(79, 'w').insert(30, '/').toStdString();  // 80 characters
    model.showArtifacts({asked});
    model.open("q");
    model.setExportStem("2026-03-01 13-00 Ann/Bob");
    const QString expected =
        "2026-03-01 13-00 Ann-Bob — " + QString(30, 'w') + " " + QString(29, 'w') + ".txt";
    EXPECT_EQ(model.exportName(), expected);
}

// Provenance is costMicros divided by a million with four decimals: 12,345 gives 0.0123 and
// 2,500,000 gives 2.5000, while zero gives an empty string. madeBy is the provider's display name
// or else its type, joined to the model by " · ". The model alone is used when there is no
// provider.
TEST_F(Artifacts, CostAndMaker) {
    struct Case {
        std::int64_t micros;
        const char* provider;
        const char* type;
        const char* model;
        const char* provenance;
        const char* madeBy;
    };
    const Case cases[] = {
        {0, "p1", "openai", "gpt-x", "", "Office model · gpt-x"},
        {12'345, "p9", "openai", "", "0.0123", "openai"},
        {2'500'000, "", "", "local-7b", "2.5000", "local-7b"},
    };
    model.setProviderNames({{"p1", "Office model"}});
    for (const auto& c : cases) {
        Artifact a = artifact("a", ArtifactKind::summary, 1);
        a.costMicros = c.micros;
        a.providerId = c.provider;
        a.providerType = c.type;
        a.model = c.model;
        model.showArtifacts({a});
        model.open("a");
        EXPECT_EQ(model.provenance(), c.provenance) << c.micros;
        EXPECT_EQ(model.madeBy(), c.madeBy) << c.micros;
    }
    // With nothing open, provenance, madeBy and openRow are all empty.
    model.open("");
    EXPECT_EQ(model.provenance(), "");
    EXPECT_EQ(model.madeBy(), "");
    EXPECT_TRUE(model.openRow().isEmpty());
}

// refusal explains why nothing can run. One message appears when no choices were given, another
// when every prompt is disabled, and it is empty once a prompt is enabled.
TEST_F(Artifacts, ChoicesAndWhyNothingCanRun) {
    EXPECT_EQ(model.refusal(), "No language model is set up yet. Add one in Settings, under Processing.");
    model.showChoices({artifactsViewModelPrompt("off", false)}, true);
    EXPECT_EQ(model.refusal(), "Every prompt is switched off. Turn one on in Settings, under Processing.");
    model.showChoices({artifactsViewModelPrompt("off", false), artifactsViewModelPrompt("ask", true, "Answer {{question}}"), artifactsViewModelPrompt("sum", true)}, true);
    EXPECT_EQ(model.refusal(), "");
    // Only enabled prompts are listed, in their given order. "asks" is true when the body contains
    // {{question}}.
    const QVariantList list = model.choices();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].toMap().value("id").toString(), "ask");
    EXPECT_EQ(list[0].toMap().value("label").toString(), "Prompt ask");
    EXPECT_EQ(list[0].toMap().value("kind").toString(), "summary");
    EXPECT_TRUE(list[0].toMap().value("asks").toBool());
    EXPECT_FALSE(list[1].toMap().value("asks").toBool());
    // Each showChoices call emits choicesChanged once.
    EXPECT_EQ(choices.count(), 2);
}

TEST_F(Artifacts, SeveritiesAndVerdictsInWords) {
    const std::vector<std::pair<QString, QString>> severities = {
        {"low", "low"}, {"medium", "medium"}, {"high", "high"}, {"HIGH", "HIGH"}, {"", ""}};
    // Under the English locale both texts come back unchanged, including the upper-case and empty
    // severities and unknown verdicts.
    for (const auto& [in, out] : severities) EXPECT_EQ(model.severityText(in), out) << in.toStdString();
    for (const QString verdict : {"pass", "weak", "fail", "n/a", "maybe"}) EXPECT_EQ(model.verdictText(verdict), verdict);
}

TEST_F(Artifacts, ARefusedRunIsShownAndForgotten) {
    install();
    Artifact queued = artifact("queued", ArtifactKind::summary, 2);
    queued.status = ArtifactStatus::queued;
    Artifact running = artifact("running", ArtifactKind::summary, 3);
    running.status = ArtifactStatus::running;
    Artifact done = artifact("done", ArtifactKind::summary, 4);
    Artifact topics = artifact("topics", ArtifactKind::topics, 5, "t-topics");
    topics.status = ArtifactStatus::running;
    model.showArtifacts({topics, done, queued, running});
    model.open("done");

    // Busy: the answer being made already is shown.
    model.run("t-summary");
    // A busy refusal opens the artifact of that template that is in the running state, not the
    // queued one, and cancels the pending open, so "later" does not open.
    model.runRefused(core::StoreStatus::busy);
    EXPECT_EQ(model.openId(), "running");
    EXPECT_EQ(model.runNotice(), "");
    Artifact later = artifact("later", ArtifactKind::summary, 6);
    model.showArtifacts({later, topics, done, queued, running});
    EXPECT_EQ(model.openId(), "running") << "nothing opens by surprise";

    const int before = choices.count();
    model.run("t-summary");
    // An unwritable refusal sets runNotice and emits choicesChanged. The next run clears the
    // notice and emits again.
    model.runRefused(core::StoreStatus::unwritable);
    EXPECT_EQ(model.runNotice(),
              "This could not be queued. Processing may be switched off, or the recordings database unwritable.");
    EXPECT_EQ(choices.count(), before + 1);
    Artifact latest = artifact("latest", ArtifactKind::summary, 7);
    model.showArtifacts({latest, later, topics, done, queued, running});
    EXPECT_EQ(model.openId(), "running");

    model.run("t-topics");
    EXPECT_EQ(model.runNotice(), "");
    EXPECT_EQ(choices.count(), before + 2);
}

TEST_F(Artifacts, ForgetAndSaveActOnTheOpenAnswerOnly) {
    install();
    // With nothing open, neither forget nor save reaches its hook.
    model.forget();
    model.saveTo(QUrl::fromLocalFile("/tmp/a.txt"));
    EXPECT_TRUE(forgotten.empty());
    EXPECT_TRUE(saved.empty());
    model.showArtifacts({artifact("s", ArtifactKind::summary, 1)});
    model.open("s");
    model.forget();
    EXPECT_EQ(forgotten, Ids{"s"});
    // An http URL, relative paths with or without the file scheme, and an empty URL are all
    // refused. Only the absolute local path below is saved.
    for (const QUrl& target : {QUrl("http://127.0.0.1:9/a.txt"), QUrl("a.txt"), QUrl::fromLocalFile("a.txt"), QUrl()})
        model.saveTo(target);
    EXPECT_TRUE(saved.empty());
    model.saveTo(QUrl::fromLocalFile("/home/someone/a b.txt"));
    // The path arrives decoded, spaces included, and the text is the content plus one trailing
    // newline.
    EXPECT_EQ(saved, Ids{"/home/someone/a b.txt|stored s\n"});
}

TEST_F(Artifacts, TheExchangeIsReadBackWithoutSecrets) {
    // The exchange log is shared state outside the model, so it is cleared at the start and end of
    // the test to keep other tests apart.
    core::exchange::forgetAll();
    model.showArtifacts({artifact("s", ArtifactKind::summary, 1)});
    // With no answer open there is nothing to read back.
    EXPECT_EQ(model.exchangeAsText(), "");
    model.open("s");
    EXPECT_FALSE(model.exchangeKept());
    // The exchange is stored under the artifact id "s", which is the id that exchangeKept and
    // exchangeAsText look up for the open answer.
    core::exchange::keep("s", 1, 1, R"({"model":"m","messages":[{"role":"user","content":"Summarise."}]})",
                         R"({"choices":[{"message":{"content":"Fine."}}]})");
    EXPECT_TRUE(model.exchangeKept());
    const QString text = model.exchangeAsText();
    EXPECT_TRUE(text.contains("Summarise.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Fine."));
    // The text holds the request and reply contents but neither the API-key-like string nor an
    // Authorization header.
    EXPECT_FALSE(text.contains("sk-test-1234"));
    EXPECT_FALSE(text.contains("Authorization"));
    core::exchange::forgetAll();
    EXPECT_EQ(model.exchangeAsText(), "");
}

}  // namespace
}  // namespace kelvane::ui
