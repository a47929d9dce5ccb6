/*
 * Holds what the prompter screen shows: the enabled realtime templates and the chosen one, the
 * transcript lines of both sides, the answers, the spend and a trouble message. It also turns the
 * screen's commands into jobs handed to the store runner. Each side keeps one provisional line
 * apart from the settled ones, and said() merges them in start order on every read. Four flags
 * (starting_, running_, waiting_, stopped_) follow a session's life; setRunning drops late reports
 * that arrive after a stop. Nothing is started, stopped or asked until setActions and
 * setStoreRunner have both been called.
 */
#include "kelvane/app/prompter/prompter_view_model.h"

#include <QStringList>

#include <iterator>
#include <utility>

#include "kelvane/core/speech/speaker_words.h"

namespace kelvane::ui {
namespace {

// Pairs a trouble code given to setTrouble with the sentence trouble() shows for it. The sentence
// is only marked for translation here and is translated by tr() when it is read, so the context
// string must stay the class name.
struct TroubleSentence {
    const char* code;
    const char* sentence;
};

// A code that is not listed here leaves trouble() empty, even though troubleCode_ holds it.
constexpr TroubleSentence kTroubles[] = {
    {"model-ceiling",
     QT_TRANSLATE_NOOP(
         "kelvane::ui::PrompterViewModel",
         "This month's allowance for models is used up. The words carry on; the prompting has stopped.")},
    {"recogniser-ceiling",
     QT_TRANSLATE_NOOP(
         "kelvane::ui::PrompterViewModel",
         "This month's allowance for recognisers is used up. This prompter stopped at the end of the "
         "last reply.")},
    {"recogniser-refused",
     QT_TRANSLATE_NOOP("kelvane::ui::PrompterViewModel",
                       "The recogniser did not start listening. Check its live address and its model under "
                       "Settings → Transcription.")},
    {"recogniser-unavailable",
     QT_TRANSLATE_NOOP(
         "kelvane::ui::PrompterViewModel",
         "The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen "
         "while somebody is talking. Choose another on the prompt, under Settings → Prompter.")},
    {"no-recogniser",
     QT_TRANSLATE_NOOP("kelvane::ui::PrompterViewModel",
                       "No recogniser here can listen as a conversation happens. Add one under Settings → "
                       "Transcription.")},
    {"nobody-was-told",
     QT_TRANSLATE_NOOP(
         "kelvane::ui::PrompterViewModel",
         "The other party has to be told first. Start recording this conversation, or change what "
         "Settings → Recording says about consent.")},
    {"model-refused", QT_TRANSLATE_NOOP("kelvane::ui::PrompterViewModel",
                                        "No suggestion came back this time. The words are still arriving.")},
    {"rehearsal-gone",
     QT_TRANSLATE_NOOP("kelvane::ui::PrompterViewModel",
                       "That conversation is not in the library any more. Choose another.")},
    {"rehearsal-unreadable",
     QT_TRANSLATE_NOOP("kelvane::ui::PrompterViewModel",
                       "There is no sound in that file this phone can read. It takes mp3 and wav.")},
};

// Micro-units to two decimals: 1234567 gives "1.23" and 250000 gives "0.25".
QString money(qint64 microUnits) {
    return QString::number(static_cast<double>(microUnits) / 1e6, 'f', 2);
}

// Later by start, and among equal starts by the order in which the lines were first reported.
template <typename L>
bool later(const L& one, const L& other) {
    // Equal starts fall back to the order of first report: two lines at 5000 ms with began 3 and 4
    // put the one with began 4 last.
    return one.atMs > other.atMs || (one.atMs == other.atMs && one.began > other.began);
}

}  // namespace

PrompterViewModel::PrompterViewModel(QObject* parent) : QObject(parent) {}

// Minutes are not padded and never roll over into hours: 125400 ms gives "2:05" and 3725000 ms
// gives "62:05".
QString PrompterViewModel::minutesAndSeconds(quint64 ms) {
    const quint64 minutes = ms / 1000 / 60;
    const quint64 seconds = ms / 1000 - 60 * minutes;
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

// start, stop, askNow and the forget half of clearEverything each return early while their action
// or the runner is unset.
void PrompterViewModel::setActions(StartAction start, Job stop, Job askNow, Job forget, SaveAction save) {
    startAction_ = std::move(start);
    stopAction_ = std::move(stop);
    askNowAction_ = std::move(askNow);
    forgetAction_ = std::move(forget);
    saveAction_ = std::move(save);
}

// The commands capture a copy of their action, so a later setActions does not change jobs already
// handed to the runner.
void PrompterViewModel::setStoreRunner(StoreRunner runner) {
    runner_ = std::move(runner);
}

void PrompterViewModel::setClock(std::function<QDateTime()> clock) {
    clock_ = std::move(clock);
}

// Only sideWord() reads the language. saidChanged is emitted so that views bound to the transcript
// read the side names again.
void PrompterViewModel::setUiLanguage(const QString& language) {
    if (language == language_) return;
    language_ = language;
    Q_EMIT saidChanged();
}

// These three flags feed configured(), available() and unavailable(). readyChanged is emitted only
// when one of them changes.
void PrompterViewModel::setAvailability(bool offered, bool conversation, bool recogniser) {
    if (offered == offered_ && conversation == conversation_ && recogniser == recogniser_) return;
    offered_ = offered;
    conversation_ = conversation;
    recogniser_ = recogniser;
    Q_EMIT readyChanged();
}

void PrompterViewModel::setConversationName(const QString& name) {
    conversationName_ = name;
}

// Keeps only enabled realtime templates; the argument is moved from. A choice that no longer names
// a kept template is dropped, and then the first kept template is chosen. For example, with "b"
// chosen and [a, c] kept, chosen becomes "a" and chosenChanged fires twice.
void PrompterViewModel::showTemplates(std::vector<core::PromptTemplate> templates) {
    templates_.clear();
    for (auto& prompt : templates) {
        if (prompt.kind == core::ArtifactKind::realtime && prompt.enabled)
            templates_.push_back(std::move(prompt));
    }
    if (!chosen_.isEmpty() && chosenTemplate() == nullptr) {
        chosen_.clear();
        Q_EMIT chosenChanged();
    }
    if (chosen_.isEmpty() && !templates_.empty()) {
        chosen_ = QString::fromStdString(templates_.front().id);
        Q_EMIT chosenChanged();
    }
    Q_EMIT templatesChanged();
    Q_EMIT readyChanged();
}

// The id is not checked against the list. For an unknown id chosenTemplate() gives nullptr, so
// suggesting() reads true and asksByHand() reads false.
void PrompterViewModel::choose(const QString& templateId) {
    if (templateId == chosen_) return;
    chosen_ = templateId;
    Q_EMIT chosenChanged();
}

QString PrompterViewModel::sideWord(const QString& side) const {
    // Any value other than "near" is taken as the far side.
    const auto voice = side == QLatin1String("near") ? core::Voice::near : core::Voice::far;
    const auto word = core::speakerWord(voice, language_.toStdString());
    return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

// starting_ is set and stopped_ cleared before the job is queued, so the store's setRunning(true)
// gets past the stopped check. The chosen id is captured as it stands when the button is pressed.
void PrompterViewModel::start() {
    if (running_ || waiting_ || starting_ || !offered_ || !recogniser_ || templates_.empty()) return;
    if (!conversation_ && !rehearsalLoaded()) return;
    if (chosen_.isEmpty() || !runner_ || !startAction_) return;
    starting_ = true;
    stopped_ = false;
    Q_EMIT runningChanged();
    troubleCode_.clear();
    troubleSaid_.clear();
    Q_EMIT troubleChanged();
    Q_EMIT started();
    runner_([action = startAction_, id = chosen_] { action(id); });
}

void PrompterViewModel::stop() {
    if (!runner_ || !stopAction_) return;
    stopPrompting();
}

// The flags are cleared at once, without waiting for the store. stopped_ then makes setRunning
// ignore any switch-on that was already queued.
void PrompterViewModel::stopPrompting() {
    starting_ = false;
    running_ = false;
    waiting_ = false;
    stopped_ = true;
    Q_EMIT runningChanged();
    runner_([action = stopAction_] { action(); });
}

// Only while a session is running.
void PrompterViewModel::askNow() {
    if (!running_ || !runner_ || !askNowAction_) return;
    runner_([action = askNowAction_] { action(); });
}

// The view is reset even when there is no runner or forget action.
void PrompterViewModel::clearEverything() {
    resetCall();
    if (runner_ && forgetAction_) runner_([action = forgetAction_] { action(); });
}

void PrompterViewModel::setRunning(bool on) {
    // A repeated value is ignored unless the session is starting, or a switch-on arrives while
    // waiting. A switch-off during a start goes through, so a failed start clears starting_.
    if (on == running_ && !(on && waiting_) && !starting_) return;
    // Reports queued before a stop still arrive after it; only a start asked since may switch it on.
    if (on && stopped_ && !starting_ && !waiting_) return;
    // run_ counts each switch-on. Settled lines carry it, so a correction from a later run cannot
    // overwrite a line from an earlier run that has the same where.
    if (on && !running_) ++run_;
    running_ = on;
    // A switch-off while waiting keeps waiting_, so waitingLine() still shows; any other change
    // ends both waiting and starting.
    if (waiting_ && !on) {
        starting_ = false;
    } else {
        waiting_ = false;
        starting_ = false;
    }
    Q_EMIT runningChanged();
}

// A reply about waiting ends the starting state either way.
void PrompterViewModel::setWaiting(bool on) {
    if (on == waiting_) return;
    waiting_ = on;
    starting_ = false;
    Q_EMIT runningChanged();
}

// One side's utterance takes a number from lineCounter_ on its first partial and keeps it across
// later partials. Empty text drops the partial and frees the number, so the next utterance gets a
// new one.
void PrompterViewModel::takePartial(bool near, const QString& text, quint64 startMs) {
    quint64& began = near ? nearBegan_ : farBegan_;
    std::optional<Line>& partial = near ? nearPartial_ : farPartial_;
    if (text.isEmpty()) {
        began = 0;
        partial.reset();
        Q_EMIT saidChanged();
        return;
    }
    if (began == 0) began = ++lineCounter_;
    partial =
        Line{.text = text, .atMs = startMs, .near = near, .provisional = true, .gap = 0, .began = began};
    Q_EMIT saidChanged();
}

void PrompterViewModel::takeSaid(bool near, const QString& text, quint64 startMs, quint64 where) {
    // A report with the same run and where as a settled line only replaces its text; the line
    // keeps its time, gap and place.
    for (auto& line : settled_) {
        if (line.run == run_ && line.where == where) {
            line.text = text;
            Q_EMIT saidChanged();
            return;
        }
    }
    // A new settled line takes over the number of its side's partial, so it stays where the
    // partial was shown. It takes a new number if no partial came first.
    quint64& began = near ? nearBegan_ : farBegan_;
    Line line{.text = text,
              .atMs = startMs,
              .near = near,
              .provisional = false,
              .gap = static_cast<int>(pendingGap_),
              .began = began != 0 ? began : ++lineCounter_,
              .where = where,
              .run = run_};
    // The gap added since the last settled line goes to this line only.
    pendingGap_ = 0;
    began = 0;
    insertInOrder(settled_, std::move(line));
    (near ? nearPartial_ : farPartial_).reset();
    Q_EMIT saidChanged();
}

// Walks back from the end past every later line, so mostly in-order arrivals cost little and equal
// lines keep their arrival order. For example, 4000 ms inserted into lines at 1000, 3000 and 5000
// ms lands before the 5000.
void PrompterViewModel::insertInOrder(std::vector<Line>& lines, Line line) {
    auto at = lines.end();
    while (at != lines.begin() && later(*std::prev(at), line)) --at;
    lines.insert(at, std::move(line));
}

// Answers are kept in arrival order and are not sorted by moment.
void PrompterViewModel::addAnswer(const QString& text, quint32 covers, quint64 momentMs) {
    answers_.push_back(Answer{.text = text, .atMs = momentMs, .covers = covers});
    Q_EMIT answersChanged();
}

// Gaps add up until the next settled line: addGap(2000) then addGap(500) gives that line a gap of
// 2500.
void PrompterViewModel::addGap(qint64 ms) {
    pendingGap_ += ms;
}

// The amounts are in micro-units, as money() reads them.
void PrompterViewModel::setSpent(qint64 listening, qint64 asking, bool estimated) {
    if (listening == listening_ && asking == asking_ && estimated == estimated_) return;
    listening_ = listening;
    asking_ = asking;
    estimated_ = estimated;
    Q_EMIT spentChanged();
}

void PrompterViewModel::setTrouble(const QString& code, const QString& said) {
    if (code == troubleCode_ && said == troubleSaid_) return;
    troubleCode_ = code;
    troubleSaid_ = said;
    Q_EMIT troubleChanged();
}

// run_, lineCounter_, estimated_, the running flags, the templates and the choice are left as they
// are.
void PrompterViewModel::resetCall() {
    settled_.clear();
    farPartial_.reset();
    nearPartial_.reset();
    answers_.clear();
    farBegan_ = 0;
    nearBegan_ = 0;
    pendingGap_ = 0;
    listening_ = 0;
    asking_ = 0;
    troubleCode_.clear();
    troubleSaid_.clear();
    stopped_ = false;
    Q_EMIT saidChanged();
    Q_EMIT answersChanged();
    Q_EMIT spentChanged();
    Q_EMIT troubleChanged();
}

// A running session keeps its transcript.
void PrompterViewModel::clearIfIdle() {
    if (!running_) resetCall();
}

bool PrompterViewModel::configured() const {
    return offered_ && recogniser_ && !templates_.empty();
}

// A live conversation or a loaded rehearsal is needed on top of configured().
bool PrompterViewModel::available() const {
    return configured() && (conversation_ || rehearsalLoaded());
}

// Checks the same three conditions as configured(), in order, and names the first that fails. The
// text is empty once all three hold, even with no conversation.
QString PrompterViewModel::unavailable() const {
    if (!offered_) return tr("Prompting is switched off. Settings → Prompter.");
    if (!recogniser_)
        return tr("No recogniser here can listen while somebody is talking. Settings → Transcription.");
    if (templates_.empty()) return tr("There is nothing to run. Settings → Prompter, and add an assistant.");
    return {};
}

QVariantList PrompterViewModel::templates() const {
    QVariantList rows;
    for (const auto& prompt : templates_) {
        const auto mode = core::toString(prompt.realtimeMode);
        rows.push_back(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(prompt.id)},
            {QStringLiteral("label"), QString::fromStdString(prompt.name)},
            {QStringLiteral("mode"), QString::fromUtf8(mode.data(), static_cast<qsizetype>(mode.size()))}});
    }
    return rows;
}

// The pointer goes into templates_ and is invalid after the next showTemplates.
const core::PromptTemplate* PrompterViewModel::chosenTemplate() const {
    if (chosen_.isEmpty()) return nullptr;
    const std::string id = chosen_.toStdString();
    for (const auto& prompt : templates_) {
        if (prompt.id == id) return &prompt;
    }
    return nullptr;
}

bool PrompterViewModel::asksByHand() const {
    const auto* prompt = chosenTemplate();
    return prompt != nullptr && prompt->turnPolicy == core::TurnPolicy::manual;
}

bool PrompterViewModel::suggesting() const {
    const auto* prompt = chosenTemplate();
    // With nothing chosen, the screen counts as suggesting.
    return prompt == nullptr || core::wantsAModel(*prompt);
}

QString PrompterViewModel::heading() const {
    QStringList parts;
    for (const auto& text : headingTexts_) {
        if (!text.isEmpty()) parts.push_back(text);
    }
    return parts.join(QStringLiteral(" · "));
}

QString PrompterViewModel::waitingLine() const {
    return waiting_ ? tr("Waiting for the call to be answered.") : QString();
}

QString PrompterViewModel::costLine() const {
    if (listening_ == 0 && asking_ == 0) return {};
    const QString line = tr("%1 listening, %2 asking").arg(money(listening_), money(asking_));
    return estimated_ ? tr("%1 (estimated)").arg(line) : line;
}

QString PrompterViewModel::trouble() const {
    for (const auto& known : kTroubles) {
        if (troubleCode_ == QLatin1String(known.code)) return tr(known.sentence);
    }
    return {};
}

QVariantMap PrompterViewModel::lineMap(const Line& line) {
    QVariantMap map{{QStringLiteral("text"), line.text},
                    {QStringLiteral("at"), minutesAndSeconds(line.atMs)},
                    {QStringLiteral("atMs"), static_cast<qlonglong>(line.atMs)},
                    {QStringLiteral("near"), line.near},
                    {QStringLiteral("provisional"), line.provisional},
                    {QStringLiteral("gap"), line.gap},
                    {QStringLiteral("began"), static_cast<qulonglong>(line.began)}};
    // Partial lines have no where or run, since takeSaid matches corrections only against settled
    // lines.
    if (!line.provisional) {
        map.insert(QStringLiteral("where"), static_cast<qulonglong>(line.where));
        map.insert(QStringLiteral("run"), static_cast<qulonglong>(line.run));
    }
    return map;
}

QVariantList PrompterViewModel::said() const {
    // Works on a copy, so the partials are merged into order on each read without entering
    // settled_.
    std::vector<Line> lines = settled_;
    if (farPartial_) insertInOrder(lines, *farPartial_);
    if (nearPartial_) insertInOrder(lines, *nearPartial_);
    QVariantList rows;
    rows.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& line : lines) rows.push_back(lineMap(line));
    return rows;
}

QVariantList PrompterViewModel::answers() const {
    QVariantList rows;
    for (const auto& answer : answers_) {
        rows.push_back(QVariantMap{{QStringLiteral("text"), answer.text},
                                   {QStringLiteral("at"), minutesAndSeconds(answer.atMs)},
                                   {QStringLiteral("covers"), static_cast<int>(answer.covers)}});
    }
    return rows;
}

}  // namespace kelvane::ui
