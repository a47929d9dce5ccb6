/*
 * Unit tests for TranscriptViewModel, fed transcripts built in memory. They cover how segments
 * become display lines with their word spans, how the playhead picks a line and a word, how
 * transcripts are labelled and chosen, and the refusal notices, export names, export hooks and
 * clear. The fixture records every hook call in heard (and saved text in texts) and counts each
 * change signal with a QSignalSpy, so a test checks both the resulting state and how many times
 * the change was announced. Log lines go to a LineCatcher that must stay empty.
 */
#include "kelvane/app/reading/transcript_view_model.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>
#include <QUrl>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/speech/transcript_rendering.h"
#include "kelvane/ui/text/interface_text.h"
#include "line_catcher.h"

namespace kelvane::ui {
namespace {

using core::Transcript;
using core::TranscriptSegment;
using core::TranscriptStatus;
using std::chrono::system_clock;
using Ids = std::vector<std::string>;
using Refusal = TranscriptViewModel::Refusal;

// The base is 20000 days after the epoch, plus the given hours, so tests can order requests by
// time.
system_clock::time_point day(int hours) {
    return system_clock::time_point{std::chrono::hours(24 * 20000 + hours)};
}

TranscriptSegment transcriptViewModelSegment(int ordinal, std::int64_t from, std::int64_t to, std::string voice, std::string text,
                          std::vector<core::TranscriptWord> words = {}) {
    TranscriptSegment s;
    s.ordinal = ordinal;
    s.start_ms = from;
    s.end_ms = to;
    s.voice = std::move(voice);
    s.text = std::move(text);
    s.words = std::move(words);
    return s;
}

// Every transcript starts done, from provider "p1" with model "nova", requested in English at
// day(1); tests change only the fields they need.
Transcript transcript(std::string id, std::vector<TranscriptSegment> segments = {}) {
    Transcript t;
    t.id = std::move(id);
    t.provider_id = "p1";
    t.provider_type = "deepgram";
    t.model = "nova";
    t.requested_language = "en";
    t.status = TranscriptStatus::done;
    t.requested_at = day(1);
    t.segments = std::move(segments);
    return t;
}

// QVariantList::value returns an empty variant for an index out of range, so a missing line reads
// as an empty map.
QVariantMap transcriptViewModelLine(const TranscriptViewModel& model, int index) { return model.lines().value(index).toMap(); }

std::vector<int> ints(const QVariant& list) {
    std::vector<int> out;
    for (const auto& v : list.toList()) out.push_back(v.toInt());
    return out;
}

class Transcripts : public ::testing::Test {
protected:
    void SetUp() override {
        // TearDown expects the sink to be empty, so any test in which the model logs a line fails.
        core::Logger::instance().setSink(sink);
        // The default locale is fixed so that locale-dependent text, such as the time in the
        // choice labels, is the same on every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void TearDown() override {
        core::Logger::instance().setSink(nullptr);
        EXPECT_TRUE(sink->lines.empty());
    }
    // The six hooks, in order, are transcribe(id), choose(id), primary, forget, save(path, text)
    // and copy(raw, target). Tests that skip install leave the actions unset.
    void install() {
        model.setActions([this](const QString& id) { heard.push_back("transcribe " + id.toStdString()); },
                         [this](const QString& id) { heard.push_back("choose " + id.toStdString()); },
                         [this] { heard.push_back("primary"); }, [this] { heard.push_back("forget"); },
                         [this](const QString& path, const QString& text) {
                             heard.push_back("save " + path.toStdString());
                             texts.push_back(text.toStdString());
                         },
                         [this](const QString& raw, const QString& target) {
                             heard.push_back("copy " + raw.toStdString() + " " + target.toStdString());
                         });
    }
    Ids choiceLabels() const {
        Ids labels;
        for (const auto& c : model.choices()) labels.push_back(c.toMap().value("label").toString().toStdString());
        return labels;
    }

    std::shared_ptr<core::testing::LineCatcher> sink = std::make_shared<core::testing::LineCatcher>();
    TranscriptViewModel model;
    // The spies are built with the fixture, before any step of a test, so tests read their counts
    // relative to a count taken earlier.
    QSignalSpy lines{&model, &TranscriptViewModel::linesChanged};
    QSignalSpy choices{&model, &TranscriptViewModel::choicesChanged};
    QSignalSpy playhead{&model, &TranscriptViewModel::playheadChanged};
    QSignalSpy working{&model, &TranscriptViewModel::workingChanged};
    QSignalSpy notices{&model, &TranscriptViewModel::noticeChanged};
    Ids heard;
    Ids texts;
};

TEST_F(Transcripts, LinesShowTheEditedTextAndWhoSpoke) {
    TranscriptSegment corrected = transcriptViewModelSegment(4, 2000, 3000, "far", "helo wrld", {});
    // The stored text is misspelled and the edit is padded with spaces; the line must show the
    // edit, trimmed.
    corrected.edited_text = " Hello, world ";
    corrected.speaker = "S2";
    // The voices near, far, mixed, stem:desk and an unknown one are expected to show as You, Them,
    // Everybody, Them and the raw voice itself.
    model.showTranscripts({transcript("t", {transcriptViewModelSegment(3, 0, 900, "near", "  fine thanks \n"), corrected,
                                            transcriptViewModelSegment(5, 3000, 4000, "mixed", "all"),
                                            transcriptViewModelSegment(6, 4000, 5000, "stem:desk", "desk"),
                                            transcriptViewModelSegment(7, 5000, 6000, "somebody", "odd")})},
                          {});
    ASSERT_EQ(model.count(), 5);
    EXPECT_EQ(transcriptViewModelLine(model, 0).value("text").toString(), "fine thanks");
    EXPECT_EQ(transcriptViewModelLine(model, 0).value("who").toString(), "You");
    EXPECT_TRUE(transcriptViewModelLine(model, 0).value("near").toBool());
    EXPECT_EQ(transcriptViewModelLine(model, 1).value("text").toString(), "Hello, world");
    EXPECT_EQ(transcriptViewModelLine(model, 1).value("who").toString(), "Them");
    EXPECT_EQ(transcriptViewModelLine(model, 1).value("speaker").toString(), "S2");
    EXPECT_EQ(transcriptViewModelLine(model, 1).value("ordinal").toInt(), 4);
    EXPECT_EQ(transcriptViewModelLine(model, 1).value("atMs").toLongLong(), 2000);
    EXPECT_EQ(transcriptViewModelLine(model, 1).value("endMs").toLongLong(), 3000);
    EXPECT_FALSE(transcriptViewModelLine(model, 1).value("near").toBool());
    EXPECT_EQ(transcriptViewModelLine(model, 2).value("who").toString(), "Everybody");
    EXPECT_EQ(transcriptViewModelLine(model, 3).value("who").toString(), "Them") << "a stem without a name is the far side";
    EXPECT_EQ(transcriptViewModelLine(model, 4).value("who").toString(), "somebody");
    EXPECT_FALSE(model.karaoke());
    // startOf gives a line's start in ms, and 0 for an index out of range on either side.
    EXPECT_EQ(model.startOf(1), 2000);
    EXPECT_EQ(model.startOf(5), 0);
    EXPECT_EQ(model.startOf(-1), 0);

    // A new label names the far side at once.
    const int before = lines.count();
    // One linesChanged covers both renamings: the far side becomes "Ann", and the "desk" stem
    // becomes "Front desk".
    model.openRecording("stem", "Ann", {{"desk", "Front desk"}});
    EXPECT_EQ(lines.count(), before + 1);
    EXPECT_EQ(transcriptViewModelLine(model, 1).value("who").toString(), "Ann");
    EXPECT_EQ(transcriptViewModelLine(model, 3).value("who").toString(), "Front desk");
}

TEST_F(Transcripts, WordsArePlacedInTheShownText) {
    struct Case {
        const char* text;
        std::vector<const char*> words;
        std::vector<int> at;
        std::vector<int> to;
    };
    // Words are found in the shown text from left to right, and wordTo is exclusive. "meat" is not
    // in the text, so it gets -1, and "on" is then found at 8 to 10. Repeated "no"s land at 0, 3
    // and 6 because each search continues after the last match. The padded " no " still matches,
    // so words are trimmed. An empty word and a word with the wrong case get -1.
    const Case cases[] = {
        {"We meet on Monday", {"We", "meat", "on", "Monday"}, {0, -1, 8, 11}, {2, -1, 10, 17}},
        {"no no no", {"no", " no ", "no"}, {0, 3, 6}, {2, 5, 8}},
        {"Fine", {"", "fine", "Fine"}, {-1, -1, 0}, {-1, -1, 4}},
    };
    for (const auto& c : cases) {
        std::vector<core::TranscriptWord> words;
        for (const char* w : c.words) words.push_back({0, 0, w, 1.0});
        model.showTranscripts({transcript("t", {transcriptViewModelSegment(0, 0, 1000, "near", c.text, words)})}, {});
        EXPECT_EQ(ints(transcriptViewModelLine(model, 0).value("wordAt")), c.at) << c.text;
        EXPECT_EQ(ints(transcriptViewModelLine(model, 0).value("wordTo")), c.to) << c.text;
        // Every word keeps its entry, even one that was not found.
        EXPECT_EQ(transcriptViewModelLine(model, 0).value("words").toStringList().size(), static_cast<int>(c.words.size()));
        EXPECT_TRUE(model.karaoke());
    }
}

TEST_F(Transcripts, ThePlayheadFollowsLinesAndWords) {
    model.showTranscripts({transcript("t", {transcriptViewModelSegment(0, 1000, 2000, "near", "one two", {{1000, 1400, "one", 1}, {1500, 2000, "two", 1}}),
                                            transcriptViewModelSegment(1, 3000, 4000, "far", "three")})},
                          {});
    const int start = playhead.count();
    struct Step {
        qlonglong position;
        int line;
        int word;
        bool announced;
    };
    const Step steps[] = {
        {500, -1, -1, false},  // before the first transcriptViewModelLine: as it was
        {1200, 0, 0, true},    {1300, 0, 0, false}, {1450, 0, -1, true}, {1600, 0, 1, true},
        {2000, 0, -1, true},   // a word ends where the next moment begins
        {2500, 0, -1, false},  // between lines: the earlier one, no word
        {3500, 1, -1, true},   {9000, 1, -1, false}, {9000, 1, -1, false}, {0, -1, -1, true},
    };
    int expected = start;
    for (const auto& s : steps) {
        model.setPosition(s.position);
        expected += s.announced ? 1 : 0;
        EXPECT_EQ(model.currentLine(), s.line) << s.position;
        EXPECT_EQ(model.currentWord(), s.word) << s.position;
        EXPECT_EQ(playhead.count(), expected) << s.position;
    }

    // A new list follows the playhead without announcing it.
    model.setPosition(1200);
    const int before = playhead.count();
    model.showTranscripts({transcript("t", {transcriptViewModelSegment(0, 1000, 2000, "near", "one", {{1300, 1400, "one", 1}})})}, {});
    EXPECT_EQ(model.currentLine(), 0);
    EXPECT_EQ(model.currentWord(), -1);
    EXPECT_EQ(playhead.count(), before);
}

TEST_F(Transcripts, ChoicesAreToldApartAndTheHeaderShowsTheOpenOne) {
    Transcript oldest = transcript("t1");
    oldest.detected_language = "de";
    oldest.is_primary = true;
    Transcript middle = transcript("t2");
    middle.model = "whisper";
    middle.status = TranscriptStatus::failed;
    middle.error = "the recogniser refused";
    Transcript live = transcript("t3");
    live.source = "realtime";
    live.model.clear();
    live.raw_path = "2026/t3.json";
    model.setProviderNames({{"p1", "Deepgram"}});
    // The transcripts are passed newest id first; the choices come back as t1, t2, t3. A realtime
    // transcript with no model is labelled "live".
    model.showTranscripts({live, middle, oldest}, {});

    EXPECT_EQ(choiceLabels(), (Ids{"Deepgram · nova", "Deepgram · whisper", "Deepgram · live"}));
    const auto first = model.choices().value(0).toMap();
    EXPECT_EQ(first.value("id").toString(), "t1");
    EXPECT_TRUE(first.value("primary").toBool());
    EXPECT_TRUE(model.choices().value(1).toMap().value("failed").toBool());
    // rawKept is false here because t1 has no raw_path; t3 has one, and below it reads true.
    EXPECT_EQ(model.openId(), "t1") << "the primary one when none is wanted";
    EXPECT_EQ(model.provenance(), "Deepgram · nova");
    EXPECT_EQ(model.language(), "de");
    EXPECT_TRUE(model.done());
    EXPECT_TRUE(model.primary());
    EXPECT_FALSE(model.rawKept());

    model.showTranscripts({live, middle, oldest}, "t2");
    // Opening the failed transcript exposes its error text, and done turns false.
    EXPECT_EQ(model.failure(), "the recogniser refused");
    EXPECT_FALSE(model.done());
    EXPECT_EQ(model.provenance(), "Deepgram · whisper");
    model.showTranscripts({live, middle, oldest}, "t3");
    EXPECT_EQ(model.provenance(), "Deepgram") << "no model";
    EXPECT_EQ(model.language(), "en") << "the requested one when none was detected";
    EXPECT_TRUE(model.rawKept());

    // Same recogniser, model and language: the time tells them apart.
    Transcript earlier = transcript("e");
    Transcript later = transcript("l");
    later.requested_at = day(30);
    const int before = choices.count();
    model.setProviderNames({{"p1", "Deepgram"}});
    // Setting the same provider names sends no choicesChanged; a changed name sends one.
    EXPECT_EQ(choices.count(), before) << "the same names change nothing";
    model.setProviderNames({{"p1", "Deepgram EU"}});
    EXPECT_EQ(choices.count(), before + 1);
    model.showTranscripts({later, earlier}, {});
    using std::chrono::duration_cast;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The time is given to localTimeText as 100-nanosecond ticks since the epoch.
    const auto when = [](system_clock::time_point t) {
        return ("Deepgram EU · " + localTimeText(duration_cast<Ticks>(t.time_since_epoch()).count())).toStdString();
    };
    // Although "later" is passed first, the earlier transcript is listed first.
    EXPECT_EQ(choiceLabels(), (Ids{when(earlier.requested_at), when(later.requested_at)}));
    EXPECT_EQ(model.openId(), "l") << "the newest when none is primary";
}

TEST_F(Transcripts, TheWantedTranscriptAndChoosing) {
    install();
    Transcript a = transcript("a", {transcriptViewModelSegment(0, 0, 1000, "near", "first")});
    Transcript b = transcript("b", {transcriptViewModelSegment(0, 0, 1000, "far", "second")});
    b.is_primary = true;
    model.showTranscripts({a, b}, "a");
    EXPECT_EQ(model.openId(), "a");
    // Choosing the transcript that is already open calls no hook.
    model.choose("a");
    EXPECT_TRUE(heard.empty());
    const int chosenBefore = choices.count();
    model.choose("b");
    EXPECT_EQ(heard, Ids{"choose b"});
    EXPECT_EQ(model.openId(), "b");
    EXPECT_EQ(transcriptViewModelLine(model, 0).value("text").toString(), "second");
    // Choosing switches the lines at once, but choicesChanged waits for the store's reply.
    EXPECT_EQ(choices.count(), chosenBefore) << "only the store's answer announces the choices";
    model.makePrimary();
    EXPECT_EQ(heard.size(), 1u) << "already primary";

    // With the wanted id absent, no transcript opens: there are no lines, but both choices stay
    // listed.
    model.showTranscripts({a, b}, "gone");
    EXPECT_FALSE(model.available());
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.choices().size(), 2);
    model.forget();
    model.makePrimary();
    EXPECT_EQ(heard.size(), 1u) << "nothing is shown";
    // Once "a" (not primary) is open, makePrimary and forget reach their hooks; transcribe passes
    // an empty provider id, and transcribeWith passes the given one.
    model.choose("a");
    model.makePrimary();
    model.forget();
    model.transcribe();
    model.transcribeWith("p7");
    EXPECT_EQ(heard, (Ids{"choose b", "choose a", "primary", "forget", "transcribe ", "transcribe p7"}));
}

TEST_F(Transcripts, RefusalsAreShownOnceAndClearedByANewList) {
    struct Step {
        Refusal refusal;
        const char* notice;
    };
    // Repeating a refusal shows the same notice with no new signal, and None clears it. The six
    // steps therefore send 4 noticeChanged: one each for NoProvider, NoAudio, Failed and the first
    // None.
    const Step steps[] = {
        {Refusal::NoProvider, "No recogniser is set up, or the one chosen is switched off. Settings → Transcription."},
        {Refusal::NoProvider, "No recogniser is set up, or the one chosen is switched off. Settings → Transcription."},
        {Refusal::NoAudio, "The sound of this conversation is no longer here, so there is nothing to send."},
        {Refusal::Failed, "This could not be queued. The recordings database may be unwritable."},
        {Refusal::None, ""},
        {Refusal::None, ""},
    };
    for (const auto& s : steps) {
        model.showRefusal(s.refusal);
        EXPECT_EQ(model.notice(), s.notice);
    }
    EXPECT_EQ(notices.count(), 4);
    model.showRefusal(Refusal::Failed);
    // An empty list keeps the Failed notice; only a list with a transcript clears it.
    model.showTranscripts({}, {});
    EXPECT_EQ(notices.count(), 5) << "an empty list leaves the notice";
    model.showTranscripts({transcript("t")}, {});
    EXPECT_EQ(model.notice(), "");
    EXPECT_EQ(notices.count(), 6);

    model.setWorking(true);
    // Setting the same working value twice announces it once.
    model.setWorking(true);
    EXPECT_EQ(working.count(), 1);
}

TEST_F(Transcripts, ExportNamesPerFormat) {
    // Formats 0 to 3 map to txt, srt, vtt and json, and an unknown format falls back to txt. With
    // no recording open, the base name is "transcript".
    const std::vector<std::pair<int, const char*>> bare = {
        {0, "transcript.txt"}, {1, "transcript.srt"}, {2, "transcript.vtt"}, {3, "transcript.json"}, {9, "transcript.txt"}};
    for (const auto& [format, name] : bare) EXPECT_EQ(model.exportName(format), name) << format;
    model.openRecording("2026-03-01 13-00 Ann/Bob", "Ann", {});
    // The "/" in the title becomes "-", so the name stays one file name.
    EXPECT_EQ(model.exportName(1), "2026-03-01 13-00 Ann-Bob.srt");
}

TEST_F(Transcripts, ExportsGoThroughTheHooksToALocalFileOnly) {
    install();
    const QUrl target = QUrl::fromLocalFile("/home/someone/call.out");
    model.exportTo(target, 0);
    EXPECT_TRUE(heard.empty()) << "nothing is shown";

    Transcript t = transcript("t", {transcriptViewModelSegment(0, 1000, 2500, "far", "Hello <b>there</b>")});
    model.showTranscripts({t}, {});
    model.openRecording("stem", "Ann", {});
    // Format 3 copies the recogniser's raw answer, and this transcript has no raw_path.
    model.exportTo(target, 3);
    EXPECT_TRUE(heard.empty()) << "no recogniser's answer was kept";
    // Each of these is refused: a non-file URL, relative URLs, including a relative local file,
    // and an empty URL.
    for (const QUrl& elsewhere : {QUrl("http://127.0.0.1:9/call.out"), QUrl("call.out"), QUrl::fromLocalFile("call.out"), QUrl()})
        model.exportTo(elsewhere, 0);
    // Unlike exportName, exportTo ignores formats outside 0 to 3 instead of falling back to text.
    model.exportTo(target, 4);
    model.exportTo(target, -1);
    EXPECT_TRUE(heard.empty());

    core::TranscriptNames names;
    names.near = "You";
    names.far = "Ann";
    names.mixed = "Everybody";
    for (int format = 0; format <= 2; ++format) {
        model.exportTo(target, format);
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(format + 1));
        EXPECT_EQ(texts.back(), core::renderTranscript(t, static_cast<core::TranscriptFormat>(format), names)) << format;
    }
    // The segment's start at 1000 ms shows as [00:01], and the markup is kept as written in plain
    // text.
    EXPECT_EQ(texts[0], "[00:01] Ann: Hello <b>there</b>\n");
    EXPECT_EQ(model.openAsText().toStdString(), texts[0]);

    t.raw_path = "2026-03-01/r1.asr.json";
    model.showTranscripts({t}, {});
    // With raw_path set, format 3 sends the raw path and the local target to the copy hook; heard
    // then holds three saves and this copy.
    model.exportTo(target, 3);
    EXPECT_EQ(heard.back(), "copy 2026-03-01/r1.asr.json /home/someone/call.out");
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(Transcripts, ClearForgetsTheRecordingButNotTheWork) {
    model.setWorking(true);
    model.showRefusal(Refusal::NoAudio);
    model.showTranscripts({transcript("t", {transcriptViewModelSegment(0, 0, 1000, "near", "x", {{0, 1000, "x", 1}})})}, {});
    // The earlier notice was cleared when the list arrived, so it is set again for clear to reset.
    model.showRefusal(Refusal::NoAudio);
    model.setPosition(500);
    const int linesBefore = lines.count();
    const int choicesBefore = choices.count();
    const int playheadBefore = playhead.count();
    const int noticesBefore = notices.count();
    // clear sends one signal each for lines, choices, playhead and notice, but leaves the working
    // flag as it was.
    model.clear();
    EXPECT_EQ(lines.count(), linesBefore + 1);
    EXPECT_EQ(choices.count(), choicesBefore + 1);
    EXPECT_EQ(playhead.count(), playheadBefore + 1);
    EXPECT_EQ(notices.count(), noticesBefore + 1);
    EXPECT_EQ(model.notice(), "");
    EXPECT_TRUE(model.choices().isEmpty());
    EXPECT_FALSE(model.available());
    EXPECT_FALSE(model.karaoke());
    EXPECT_EQ(model.currentLine(), -1);
    EXPECT_EQ(model.openAsText(), "");
    EXPECT_TRUE(model.working());
    model.setPosition(500);
    EXPECT_EQ(playhead.count(), playheadBefore + 1) << "the position went back to 0, and no line is there";
}

}  // namespace
}  // namespace kelvane::ui
