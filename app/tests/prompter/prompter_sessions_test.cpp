// Starting, reporting and ending live prompter sessions over the real storage host and the real session,
// with the telephone, the capture and the recogniser played by the test.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "kelvane/core/ai/artifact.h"
#include "kelvane/app/processing/provider_factories.h"
#include "kelvane/core/speech/transcript_store.h"
#include "kelvane/http/transports/httplib_http_client.h"
#include "kelvane/http/transports/nghttp2_grpc_transport.h"
#include "kelvane/http/websocket/beast_websocket_factory.h"
#include "kelvane/ui/shell/ui_registry.h"
#include "sessions_support.h"

namespace prompter_test {
namespace {

using kelvane::core::CallState;
using kelvane::core::ConsentPosture;
using kelvane::core::Voice;
using kelvane::ui::PrompterViewModel;
using Names = std::vector<std::string>;

// Turns a trouble code into whatever text the window shows for it, so expectations match the view
// model's own wording. An empty code gives the window's text for no trouble.
QString troubleOf(const char* code) {
    PrompterViewModel shown;
    shown.setTrouble(QString::fromLatin1(code), QString());
    return shown.trouble();
}

// Collects each said row's "atMs" in order, which is the time the window placed that line at.
std::vector<qlonglong> saidTimes(const PrompterViewModel& view) {
    std::vector<qlonglong> times;
    for (const auto& row : view.said()) times.push_back(row.toMap()["atMs"].toLongLong());
    return times;
}

// The list call returns transcripts without their lines, so each one is read again by id to fill
// its segments.
std::vector<kelvane::core::Transcript> transcriptsOf(kelvane::plugins::storage::StorageHost& host,
                                                     const std::string& recordingId) {
    std::vector<kelvane::core::Transcript> found;
    EXPECT_EQ(host.transcripts()->transcripts(recordingId, found), StoreStatus::ok);
    // The list leaves the lines out: each is read whole.
    for (auto& t : found) EXPECT_EQ(host.transcripts()->transcript(std::string(t.id), t), StoreStatus::ok);
    return found;
}

// Lists every artifact stored against the recording, which here are the prompter's filed
// suggestions.
std::vector<kelvane::core::Artifact> artifactsOf(kelvane::plugins::storage::StorageHost& host,
                                                 const std::string& recordingId) {
    std::vector<kelvane::core::Artifact> found;
    kelvane::core::ArtifactQuery query;
    query.recordingId = recordingId;
    EXPECT_EQ(host.artifacts()->artifacts(query, found), StoreStatus::ok);
    return found;
}

// Adds one step to the shared sessions fixture: the person pressing start on a realtime prompt.
struct PrompterSessions : SessionsFixture {
    // The window's start button, as a person presses it on the chosen prompt.
    void press(const std::string& promptId) {
        kelvane::core::PromptTemplate shown;
        shown.id = promptId;
        shown.kind = kelvane::core::ArtifactKind::realtime;
        // The window is first made ready (not waiting, everything available, the prompt listed and
        // chosen), so that any refusal comes from the sessions and not from the window's own
        // state.
        prompter.setWaiting(false);
        prompter.setAvailability(true, true, true);
        prompter.showTemplates({shown});
        prompter.choose(QString::fromStdString(promptId));
        prompter.start();
        // Right after start the window reports it has begun. During settleAll a refusal clears
        // that again, except when the session only waits for the call.
        ASSERT_TRUE(prompter.begun());
        ASSERT_TRUE(settleAll());
    }
};

// The cases run in order on one fixture, and each one's arrange step builds on what the cases
// before it left behind. A disabled recogniser is followed by an enabled one, rehearsing is
// switched on and then off, ringing calls are replaced by an active call, and so on. Every refusal
// must log exactly its line, show its trouble code and leave nothing running.
TEST_F(PrompterSessions, EachRefusalIsLoggedAndTellsTheWindow) {
    make();
    struct Case {
        std::string name;
        std::function<std::string()> arrange;  // the prompt to start
        Names logged;
        const char* trouble;
        bool waiting;
        Names telephone;
    };
    std::string disabled;
    const std::vector<Case> cases = {
        {"no such prompt", [] { return std::string("gone"); },
         {"warning the prompter did not start: there is no prompt with the chosen name"}, "", false, {}},
        {"no recogniser at all",
         [&] { return keepPrompt(); },
         {"warning the prompter did not start why=no-recogniser prompt=*"}, "no-recogniser", false, {}},
        {"the named recogniser is off",
         [&] {
             // Two recognisers are kept, one off and one on, and the prompt names the one that is
             // off. The refusal is therefore about the named recogniser, not about there being
             // none.
             disabled = keepRecogniser(false);
             keepRecogniser();
             return keepPrompt(disabled);
         },
         {"warning the prompter did not start why=recogniser-unavailable prompt=*"}, "recogniser-unavailable",
         false, {}},
        {"a rehearsal with nothing loaded",
         [&] {
             rehearsal->rehearsing = true;
             return keepPrompt();
         },
         {"warning the prompter did not start: there is nothing loaded to rehearse against"}, "", false, {}},
        {"no conversation",
         [&] {
             rehearsal->rehearsing = false;
             return keepPrompt();
         },
         {"warning the prompter did not start: there is no conversation to listen to"}, "", false, {}},
        {"two calls ringing",
         [&] {
             // With two calls still ringing, the session waits instead of refusing. That is the
             // one case where waiting and begun stay true.
             engine.setCalls({call("call-1", "u-1", CallState::ringingIn), call("call-2", "u-2", CallState::ringingOut)});
             return keepPrompt();
         },
         {"info the prompter is waiting for the call to be answered"}, "", true, {}},
        {"the far side was not told",
         [&] {
             // The recorder runs in announce posture, but the far side has not been told. That
             // blocks the prompter, and the log names where the posture came from.
             engine.setCalls({call("call-1", "u-1", CallState::active)});
             kelvane::core::RecordingController::State recording;
             recording.recording = true;
             recording.consent = ConsentPosture::announce;
             recording.calls = {"call-1"};
             engine.setRecording({recording}, false, "call-1", 4000ms);
             return keepPrompt();
         },
         {"warning the prompter did not start why=nobody-was-told posture=announce from=the recorder's own "
          "announced=no"},
         "nobody-was-told", false, {}},
        {"nothing to listen to",
         [&] {
             // Consent is set to silent so the previous refusal no longer applies. Without a feed,
             // listening on the call is opened before the refusal, which is the single telephone
             // line this case expects.
             engine.setRecording({}, true, "", 0ms);
             sessions->setConsentPosture(ConsentPosture::silent);
             engine.setFeed(false);
             return keepPrompt();
         },
         {"warning the prompter did not start: there is nothing to listen to on this conversation"}, "", false,
         {"listen realtime: call-1"}},
        {"no live session of that type",
         [&] {
             // The feed is back, but the named recogniser's type has no live session in this
             // build. Listening is opened and then stopped again.
             engine.setFeed(true);
             kelvane::core::ProviderConfig other;
             other.kind = kelvane::core::ProviderKind::asr;
             other.type = "whisper-live";
             EXPECT_EQ(host.providers()->save(other), StoreStatus::ok);
             return keepPrompt(other.id);
         },
         {"warning the prompter did not start: this build cannot open a live session of type whisper-live"}, "",
         false, {"listen realtime: call-1", "stop listening realtime:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string prompt = c.arrange();
        press(prompt);
        auto logged = lines->take();
        // Generated prompt ids appear in some log lines and are masked with "*" to match the
        // expectations. An empty id and the literal "gone" are never masked.
        for (auto& line : logged)
            if (const auto at = line.find(prompt); at != std::string::npos && !prompt.empty() && prompt != "gone")
                line.replace(at, prompt.size(), "*");
        EXPECT_EQ(logged, c.logged);
        EXPECT_EQ(prompter.trouble(), troubleOf(c.trouble));
        EXPECT_EQ(prompter.waiting(), c.waiting);
        EXPECT_EQ(prompter.begun(), c.waiting);
        EXPECT_FALSE(prompter.running());
        EXPECT_EQ(engine.take(), c.telephone);
        // No refusal gets as far as streaming anything.
        EXPECT_EQ(streamed->count(), 0u);
    }
}

// A conversation taken from the capture instead of a call uses no telephone listening. Its turns
// are shifted by the capture's elapsed time: 5000 ms plus a turn starting at 100 ms gives 5100.
TEST_F(PrompterSessions, ACapturedConversationOpensNoTelephoneListeningAndStartsAtTheCapturesTime) {
    make();
    withCapture = true;
    capture.captureState.recording = true;
    capture.captureState.recordingId = "capture-1";
    capture.captureState.elapsedMs = 5000;
    keepRecogniser();
    ASSERT_TRUE(start(keepPrompt()));
    ASSERT_TRUE(eventually([&] { return prompter.running(); }));
    EXPECT_EQ(capture.listened, 1);
    say(turn("hello from the other application", 100, 900));
    ASSERT_TRUE(eventually([&] { return prompter.said().size() == 1; }));
    EXPECT_EQ(saidTimes(prompter), (std::vector<qlonglong>{5100}));

    // The capture's id names no stored recording: nothing is filed, and no search by call is made.
    ASSERT_TRUE(end());
    EXPECT_EQ(engine.take(), Names{});
    const auto logged = lines->take();
    EXPECT_NE(std::find(logged.begin(), logged.end(),
                        "info nothing was recorded on this conversation, so the prompter's transcript and answers "
                        "have nowhere to be filed"),
              logged.end());
    // Nothing was filed, so the recordings list is not reloaded.
    EXPECT_EQ(reloads, 0);
}

// A rehearsal skips the consent check that would refuse a call, and times its turns from zero.
// Starting resumes the playback, ending pauses it, and the rehearsal itself stays switched on.
TEST_F(PrompterSessions, ARehearsalAsksNoConsentStartsAtZeroResumesThePlaybackAndAnEndPausesIt) {
    make();
    keepRecogniser();
    // A call up whose recording would refuse the prompter: a rehearsal does not ask.
    engine.setCalls({call("call-1", "", CallState::active)});
    kelvane::core::RecordingController::State recording;
    recording.recording = true;
    recording.calls = {"call-1"};
    engine.setRecording({recording}, false, "", 0ms);
    rehearsal->feed.loadSides(std::vector<std::int16_t>(16000, 100), std::vector<std::int16_t>(16000, 200));
    rehearsal->rehearsing = true;

    ASSERT_TRUE(start(keepPrompt()));
    EXPECT_EQ(engine.take(), Names{"resume a rehearsal"});
    ASSERT_TRUE(eventually([&] { return prompter.running(); }));
    say(turn("a rehearsed line", 100, 700));
    ASSERT_TRUE(eventually([&] { return prompter.said().size() == 1; }));
    EXPECT_EQ(saidTimes(prompter), (std::vector<qlonglong>{100}));

    ASSERT_TRUE(end());
    // The rehearsal opens no telephone listening, so stopping reports that listening was never
    // opened.
    EXPECT_EQ(engine.take(), (Names{"pause a rehearsal", "stop listening realtime: (never opened)"}));
    EXPECT_TRUE(rehearsal->rehearsing);
    // A second ending finds no session and does nothing.
    ASSERT_TRUE(end());
    EXPECT_EQ(engine.take(), Names{});
}

// A chat model that answers every question with its number.
class CountingModel final : public kelvane::core::ILlmProvider {
public:
    kelvane::core::LlmCapabilities capabilities(const kelvane::core::LlmEndpoint&) const override { return {}; }
    kelvane::core::LlmAnswer ask(const kelvane::core::LlmEndpoint& endpoint, const std::vector<kelvane::core::LlmMessage>&,
                                 const kelvane::core::LlmOptions&, const std::function<bool()>&) override {
        kelvane::core::LlmAnswer answer;
        answer.status = kelvane::core::LlmStatus::ok;
        answer.text = "answer " + std::to_string(++asked);
        answer.usage = {1000, 1000};
        timeouts = endpoint.timeoutSeconds;
        return answer;
    }
    kelvane::core::LlmProbe probe(const kelvane::core::LlmEndpoint&) override { return {}; }
    std::atomic<int> asked{0};
    std::atomic<std::int64_t> timeouts{0};
};

// A second start on the same call first ends the running session and files its three turns as one
// realtime transcript. It then goes on with turn numbers from 3, and files the two new turns into
// that same transcript. Only one suggestions artifact exists at the end, tied to that transcript.
TEST_F(PrompterSessions, ASecondStartOnTheSameCallEndsAndFilesTheFirstAndNumbersOnFromItsTurns) {
    auto model = std::make_shared<CountingModel>();
    kelvane::ui::PrompterProviders providers;
    providers.chatModel = [model](const kelvane::core::ProviderConfig&) { return model; };
    make(providers);
    kelvane::core::ProviderConfig chat;
    chat.kind = kelvane::core::ProviderKind::llm;
    chat.type = "openai";
    chat.model = "gpt-test";
    chat.inPriceMicros = 1'000'000;
    ASSERT_EQ(host.providers()->save(chat), StoreStatus::ok);
    keepRecogniser();
    const std::string recordingId = keepRecordingOf("u-1");
    engine.setCalls({call("call-1", "u-1", CallState::active)});
    sessions->setConsentPosture(ConsentPosture::silent);
    // The prompt's "{{reply}}" placeholder is what makes the session put questions to the chat
    // model.
    const std::string prompt = keepPrompt({}, "Help with: {{reply}}");

    ASSERT_TRUE(start(prompt));
    for (int i = 0; i < 3; ++i) say(turn("the first session's line number " + std::to_string(i), 1000 * i + 10, 1000 * i + 900));
    ASSERT_TRUE(eventually([&] { return prompter.said().size() == 3 && model->asked >= 1; }));
    ASSERT_TRUE(eventually([&] { return !sessions->answers().empty(); }));

    ASSERT_TRUE(start(prompt));
    // The second start shows up on the telephone as stop and reopen: listen, stop, listen.
    EXPECT_EQ(engine.take(), (Names{"listen realtime: call-1", "stop listening realtime:", "listen realtime: call-1"}));
    auto filed = transcriptsOf(host, recordingId);
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].segments.size(), 3u);
    EXPECT_EQ(filed[0].source, "realtime");
    const std::size_t firstAnswers = sessions->answers().size();
    // The first session's answers cover only its turns 0 to 2.
    for (const auto& answer : sessions->answers()) EXPECT_LE(answer.toTurn, 2);

    for (int i = 0; i < 2; ++i) say(turn("the second session's line number " + std::to_string(i), 1000 * i + 10, 1000 * i + 900));
    ASSERT_TRUE(eventually([&] { return sessions->answers().size() > firstAnswers; }));
    ASSERT_TRUE(end());
    const auto answers = sessions->answers();
    for (std::size_t i = firstAnswers; i < answers.size(); ++i) {
        EXPECT_GE(answers[i].fromTurn, 3);
        EXPECT_LE(answers[i].toTurn, 4);
    }
    filed = transcriptsOf(host, recordingId);
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].segments.size(), 5u);
    // Each question reached the model with a 20 second endpoint timeout.
    EXPECT_EQ(model->timeouts, 20);
    const auto suggestions = artifactsOf(host, recordingId);
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_EQ(suggestions[0].transcriptId, filed[0].id);
}

// Turns heard while nothing was recorded are not lost. Once a recording exists, the next ending
// files them together with the new turn, which gives 2 replies. Only that filing reloads the list.
TEST_F(PrompterSessions, AConversationNeverRecordedKeepsItsTurnsForTheNextFiling) {
    make();
    keepRecogniser();
    engine.setCalls({call("call-1", "u-9", CallState::active)});
    sessions->setConsentPosture(ConsentPosture::silent);
    const std::string prompt = keepPrompt();
    ASSERT_TRUE(start(prompt));
    say(turn("said before anything was recorded", 10, 900));
    ASSERT_TRUE(eventually([&] { return prompter.said().size() == 1; }));
    lines->take();
    ASSERT_TRUE(end());
    EXPECT_EQ(lines->take(), (Names{"info nothing was recorded on this conversation, so the prompter's transcript "
                                    "and answers have nowhere to be filed"}));
    EXPECT_EQ(reloads, 0);

    // The recording is kept only now, after the first session has ended unfiled.
    const std::string recordingId = keepRecordingOf("u-9");
    ASSERT_TRUE(start(prompt));
    say(turn("said once the recorder ran", 10, 900));
    ASSERT_TRUE(eventually([&] { return prompter.said().size() == 2; }));
    lines->take();
    ASSERT_TRUE(end());
    EXPECT_EQ(lines->take(), (Names{"info filed a live transcript of 2 replies and 0 answers against " + recordingId}));
    EXPECT_EQ(reloads, 1);
    const auto filed = transcriptsOf(host, recordingId);
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].segments.size(), 2u);
    // No answer was given, so no suggestions artifact is made.
    EXPECT_TRUE(artifactsOf(host, recordingId).empty());
}

// Answers are kept per conversation across its sessions, which is why the second filing still
// counts 1 answer. The first filing has answers but no turns, so it stores suggestions only. Their
// transcript id is later used by the transcript the second session files.
TEST_F(PrompterSessions, AnswersWithoutTurnsFileSuggestionsOnlyAndAFailedSuggestionsSaveStillReloads) {
    make();
    keepRecogniser();
    const std::string recordingId = keepRecordingOf("u-1");
    engine.setCalls({call("call-1", "u-1", CallState::active)});
    sessions->setConsentPosture(ConsentPosture::silent);
    const std::string prompt = keepPrompt();

    ASSERT_TRUE(start(prompt));
    // The answer is reported directly through the listener for the first session, so no model is
    // involved.
    sessions->listenerFor(0).answered("ask about the price", 0, 0, 1200ms);
    lines->take();
    ASSERT_TRUE(end());
    EXPECT_EQ(lines->take(), (Names{"info filed a live transcript of 0 replies and 1 answers against " + recordingId}));
    EXPECT_TRUE(transcriptsOf(host, recordingId).empty());
    const auto suggestions = artifactsOf(host, recordingId);
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_FALSE(suggestions[0].transcriptId.empty());
    EXPECT_EQ(reloads, 1);

    // Without the answers' table the transcript is still filed, and the list still reloads.
    ASSERT_EQ(sql("DROP TABLE artifacts;"), "");
    ASSERT_TRUE(start(prompt));
    say(turn("one more line", 10, 900));
    ASSERT_TRUE(eventually([&] { return prompter.said().size() == 1; }));
    lines->take();
    ASSERT_TRUE(end());
    EXPECT_EQ(lines->take(), (Names{"warning the prompter's suggestions could not be filed",
                                    "info filed a live transcript of 1 replies and 1 answers against " + recordingId}));
    EXPECT_EQ(reloads, 2);
    const auto filed = transcriptsOf(host, recordingId);
    ASSERT_EQ(filed.size(), 1u);
    // The transcript filed now takes the id the earlier suggestions already pointed at.
    EXPECT_EQ(filed[0].id, suggestions[0].transcriptId);
}

// Each listener report is posted to the window, so the queued events are flushed before checking.
// The listener for 10 shifts turn numbers by 10: turns 4 to 6 become 14 to 16, and the window
// shows that this covers 16 - 14 + 1 = 3 turns.
TEST_F(PrompterSessions, TheListenerCarriesEachReportToTheWindow) {
    make();
    const auto listener = sessions->listenerFor(10);
    // Only a near voice is marked near. A mixed voice is not.
    listener.said(Voice::near, "from here", 10ms);
    listener.said(Voice::mixed, "from both", 20ms);
    QCoreApplication::sendPostedEvents();
    const auto said = prompter.said();
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[0].toMap()["text"].toString(), "from here");
    EXPECT_TRUE(said[0].toMap()["near"].toBool());
    EXPECT_EQ(said[1].toMap()["text"].toString(), "from both");
    EXPECT_FALSE(said[1].toMap()["near"].toBool());

    listener.answered("three turns' answer", 4, 6, 3000ms);
    QCoreApplication::sendPostedEvents();
    const auto kept = sessions->answers();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].fromTurn, 14);
    EXPECT_EQ(kept[0].toTurn, 16);
    EXPECT_EQ(kept[0].atMs, 3000);
    ASSERT_EQ(prompter.answers().size(), 1);
    EXPECT_EQ(prompter.answers()[0].toMap()["covers"].toInt(), 3);

    QSignalSpy spent(&prompter, &PrompterViewModel::spentChanged);
    // The same spend reported twice changes the window once.
    listener.spent(1500, 200, false);
    listener.spent(1500, 200, false);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(spent.count(), 1);

    listener.trouble("model-refused", "the service said no");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(prompter.trouble(), troubleOf("model-refused"));
    EXPECT_EQ(prompter.troubleSaid(), "the service said no");

    // Forgetting empties what the conversation kept.
    access.withRecordings([this](kelvane::core::IRecordingStore&) { sessions->forgetOnStore(); });
    ASSERT_TRUE(settleAll());
    EXPECT_TRUE(sessions->answers().empty());
}

// A file URL and a plain absolute path are both written. A missing folder, a relative path and a
// web address are each refused with a warning that names the target as given.
TEST_F(PrompterSessions, SavingWritesTheTextToALocalFileAndOnlyThere) {
    make();
    const auto target = profile / "said.txt";
    const QString text = QStringLiteral("Anna: the price is höher\n");
    struct Case {
        QString where;
        bool written;
    };
    const Case cases[] = {
        {QUrl::fromLocalFile(QString::fromStdString(target.string())).toString(), true},
        {QString::fromStdString((profile / "plain.txt").string()), true},
        {QString::fromStdString((profile / "no-such-folder" / "x.txt").string()), false},
        {QStringLiteral("relative.txt"), false},
        {QStringLiteral("https://example.org/x.txt"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where.toStdString());
        sessions->saveOnStore(c.where, text);
        const auto logged = lines->take();
        if (c.written) {
            EXPECT_TRUE(logged.empty());
        } else {
            const QString shown = c.where;
            EXPECT_EQ(logged, (Names{"warning the prompter could not be written to " + shown.toStdString()}));
        }
    }
    // The target holds the text as UTF-8, can be read and written by its owner only, and no
    // relative file appears in the working directory.
    std::ifstream in(target, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    EXPECT_EQ(read.str(), text.toUtf8().toStdString());
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists("relative.txt"));
}

TEST(PrompterProviders, YandexListensOverGrpcAndEveryOtherStreamingTypeOverWebSockets) {
    kelvane::http::HttplibHttpClient client;
    kelvane::http::BeastWebSocketFactory sockets;
    kelvane::http::Nghttp2GrpcTransport grpc;
    const kelvane::ui::ProviderFactories factories{client, sockets, nullptr};
    const auto providers = kelvane::ui::prompterProvidersFrom(factories, grpc);
    // Each type the streaming factory knows gives a provider reporting that same type.
    for (const std::string type : {"yandex", "vosk", "deepgram"}) {
        const auto made = providers.streaming(type);
        ASSERT_NE(made, nullptr) << type;
        EXPECT_EQ(made->type(), type);
    }
    // Type names are matched exactly, so "Yandex" gives nothing, just as an unknown type does.
    EXPECT_EQ(providers.streaming("Yandex"), nullptr);
    EXPECT_EQ(providers.streaming("no-such-type"), nullptr);
}

TEST_F(PrompterSessions, AvailabilityNamesTheOtherPartyAndOffersTheWindowOnlyWhenPromptingIs) {
    make();
    kelvane::shell::UiRegistry registry;
    sessions.reset();
    // The sessions are rebuilt with a UI registry, so the test can see whether the prompter window
    // is offered.
    sessions = std::make_unique<kelvane::ui::PrompterSessions>(kelvane::ui::PrompterParts{
        engine, access, prompter, context, rehearsal, {},
        [this]() -> kelvane::plugins::capture::ICaptureControl* { return &capture; }, [this] { return engine.calls(); },
        {}, nullptr, &registry, QStringLiteral("en"), nullptr});

    engine.setCalls({call("call-1", "u-1", CallState::ringingIn)});
    sessions->refreshAvailability();
    // With a call ringing, the export name includes the far party's name.
    EXPECT_TRUE(prompter.exportName().contains(QStringLiteral("anna"))) << prompter.exportName().toStdString();
    // Prompting is not offered by the settings here, and nothing runs.
    EXPECT_FALSE(registry.windowOffered(QStringLiteral("prompter")));

    engine.setCalls({});
    capture.captureState.recording = true;
    capture.captureState.name = "Weekly";
    sessions->refreshAvailability();
    // With no call and the capture recording, the export name uses the capture's name instead.
    EXPECT_TRUE(prompter.exportName().contains(QStringLiteral("Weekly"))) << prompter.exportName().toStdString();
}

// ---- the monthly ceilings ---------------------------------------------------------------------------------

struct PrompterCeilings : PrompterSessions {
    // Every ceiling test starts with one active call and silent consent, so a start is not refused
    // for consent.
    void SetUp() override {
        PrompterSessions::SetUp();
        make();
        engine.setCalls({call("call-1", "u-1", CallState::active)});
        sessions->setConsentPosture(ConsentPosture::silent);
    }
    // Stores an earlier session from this month with the given recogniser and model spend, which
    // counts against the ceilings.
    void keepEarlierSession(std::int64_t recogniser, std::int64_t model) {
        kelvane::core::RealtimeSessionRecord row;
        row.startedAt = std::chrono::system_clock::now();
        row.endedAt = row.startedAt;
        row.recogniserMicros = recogniser;
        row.modelMicros = model;
        ASSERT_EQ(host.realtimeSessions()->addRealtimeSession(row), StoreStatus::ok);
    }
    // Sets the monthly ceilings in micros, with EUR as the currency written on session rows.
    void ceilings(std::int64_t recogniser, std::int64_t model) {
        kelvane::ui::RealtimeSettings settings;
        settings.monthlyRecogniserMicros = recogniser;
        settings.monthlyModelMicros = model;
        settings.currency = "EUR";
        sessions->setRealtimeSettings(settings);
    }
};

// This month already spent 2,000,000 against a 1,000,000 ceiling. The new session is shown the
// recogniser-ceiling trouble and stops running.
TEST_F(PrompterCeilings, ARecogniserCeilingReachedByThisMonthsSessionsEndsTheNewOne) {
    keepEarlierSession(2'000'000, 0);
    ceilings(1'000'000, 0);
    keepRecogniser(true, "vosk", 60'000);
    ASSERT_TRUE(start(keepPrompt()));
    ASSERT_TRUE(eventually([&] { return prompter.trouble() == troubleOf("recogniser-ceiling"); }));
    ASSERT_TRUE(eventually([&] { return !prompter.running(); }));
}

// Once over the model ceiling, the model trouble is shown, but the recogniser keeps transcribing
// and the session stays running.
TEST_F(PrompterCeilings, AModelCeilingStopsTheQuestionsWhileTheWordsGoOn) {
    keepEarlierSession(0, 2'000'000);
    ceilings(0, 1'000'000);
    keepRecogniser();
    ASSERT_TRUE(start(keepPrompt({}, "Help with: {{reply}}")));
    ASSERT_TRUE(eventually([&] { return prompter.trouble() == troubleOf("model-ceiling"); }));
    say(turn("still heard after the ceiling", 10, 900));
    ASSERT_TRUE(eventually([&] { return prompter.said().size() == 1; }));
    EXPECT_TRUE(prompter.running());
}

// With the sessions table gone, the month cannot be read. Without a ceiling the session runs as
// usual, and only logging it at the end fails. With a ceiling, even 1,000,000,000, the unreadable
// month counts as reached.
TEST_F(PrompterCeilings, AnUnreadableMonthFailsClosedUnderACeilingAndChangesNothingWithout) {
    keepRecogniser(true, "vosk", 60'000'000);
    const std::string prompt = keepPrompt();
    ASSERT_EQ(sql("DROP TABLE realtime_sessions;"), "");

    // No ceiling: nothing is read, and the session runs on past its first spend report.
    QSignalSpy spent(&prompter, &PrompterViewModel::spentChanged);
    ASSERT_TRUE(start(prompt));
    ASSERT_TRUE(eventually([&] { return spent.count() >= 1; }));
    EXPECT_TRUE(prompter.running());
    EXPECT_EQ(prompter.trouble(), QString());
    ASSERT_TRUE(end());
    EXPECT_EQ(lines->take().back(), "warning the prompter's session could not be logged");

    ceilings(1'000'000'000, 0);
    ASSERT_TRUE(start(prompt));
    ASSERT_TRUE(eventually([&] { return prompter.trouble() == troubleOf("recogniser-ceiling"); }));
}

// A ceiling of 0 sets no limit, so the first session runs through three spend reports, at least
// 3,000,000. The 3,500,000 ceiling is set only after that. The second session adds its first
// 1,000,000, passes the ceiling and is stopped. Its row, written second, therefore holds 1,000,000
// spent over 1000 ms.
TEST_F(PrompterCeilings, EveryEndedSessionIsLoggedAndCountsAgainstTheNext) {
    ceilings(0, 0);
    const std::string recogniser = keepRecogniser(true, "vosk", 60'000'000);  // a million a second
    const std::string prompt = keepPrompt();
    QSignalSpy spent(&prompter, &PrompterViewModel::spentChanged);
    ASSERT_TRUE(start(prompt));
    ASSERT_TRUE(eventually([&] { return spent.count() >= 3; }));
    // The next start reads the month before this session's row is written, as it ends it only then; the
    // new session still counts what this one spent, so its first check of the second already stops it.
    ceilings(3'500'000, 0);
    ASSERT_TRUE(start(prompt));
    ASSERT_TRUE(eventually([&] { return prompter.trouble() == troubleOf("recogniser-ceiling"); }));
    ASSERT_TRUE(end());

    // The rows in rowid order are the first session (written when the second start ended it) and
    // then the second.
    EXPECT_EQ(sql("SELECT status, asr_provider_id = '" + recogniser +
                  "', asr_cost_micros >= 3000000, listened_ms >= 3000, currency FROM realtime_sessions ORDER BY rowid "
                  "LIMIT 1;"),
              "ended|1|1|1|EUR\n");
    EXPECT_EQ(sql("SELECT status, asr_cost_micros, listened_ms, currency FROM realtime_sessions ORDER BY rowid "
                  "LIMIT 1 OFFSET 1;"),
              "ended|1000000|1000|EUR\n");
}

}  // namespace
}  // namespace prompter_test
