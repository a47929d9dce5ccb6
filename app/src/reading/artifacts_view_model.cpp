/*
 * Keeps the AI answers for one conversation and the prompts that can produce more, and turns them
 * into tab rows and text for the open answer. showArtifacts and showChoices replace the held
 * lists, and every reader looks up the open answer by openId_ anew, so a pointer it finds is valid
 * only until the next list arrives. Besides the id, a key is kept so that a fresh list can reopen
 * a like answer when the open one is gone. run() records the awaited template and the ids already
 * present, and showArtifacts then opens the first new artifact of that template; open() and
 * runRefused() drop that wait.
 */
#include "kelvane/app/reading/artifacts_view_model.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>

#include "kelvane/core/ai/exchange_log.h"
#include "kelvane/core/ai/taxonomy.h"
#include "kelvane/ui/text/interface_text.h"
#include "reading_support.h"

namespace kelvane::ui {
namespace {

using reading::qt;
using reading::ticksOf;

// Sort rank for tabs requested at the same tick; kinds without a case, tags and realtime among
// them, all share rank 11 and keep their received order under the stable sort in tabs().
int kindPlace(core::ArtifactKind kind) {
    switch (kind) {
        case core::ArtifactKind::summary: return 0;
        case core::ArtifactKind::superSummary: return 1;
        case core::ArtifactKind::actionItems: return 2;
        case core::ArtifactKind::score: return 3;
        case core::ArtifactKind::categorise: return 4;
        case core::ArtifactKind::topics: return 5;
        case core::ArtifactKind::entities: return 6;
        case core::ArtifactKind::redFlags: return 7;
        case core::ArtifactKind::translation: return 8;
        case core::ArtifactKind::qa: return 9;
        case core::ArtifactKind::custom: return 10;
        default: return 11;
    }
}

// The kinds' labels, translated under the bare class name.
const char* kindLabel(core::ArtifactKind kind) {
    switch (kind) {
        // QT_TRANSLATE_NOOP only marks the text for extraction and returns it unchanged; nameOf
        // translates it at use with the same context string, so the two contexts must stay equal.
        case core::ArtifactKind::summary: return QT_TRANSLATE_NOOP("ArtifactsViewModel", "Summary");
        case core::ArtifactKind::superSummary: return QT_TRANSLATE_NOOP("ArtifactsViewModel", "In a nutshell");
        case core::ArtifactKind::actionItems: return QT_TRANSLATE_NOOP("ArtifactsViewModel", "Actions");
        case core::ArtifactKind::score: return QT_TRANSLATE_NOOP("ArtifactsViewModel", "Quality");
        case core::ArtifactKind::categorise: return QT_TRANSLATE_NOOP("ArtifactsViewModel", "Category");
        case core::ArtifactKind::topics: return QT_TRANSLATE_NOOP("ArtifactsViewModel", "Topics");
        case core::ArtifactKind::entities: return QT_TRANSLATE_NOOP("ArtifactsViewModel", "Mentioned");
        case core::ArtifactKind::tags: return QT_TRANSLATE_NOOP("ArtifactsViewModel", "Tags");
        case core::ArtifactKind::redFlags: return QT_TRANSLATE_NOOP("ArtifactsViewModel", "Red flags");
        case core::ArtifactKind::translation: return QT_TRANSLATE_NOOP("ArtifactsViewModel", "Translation");
        case core::ArtifactKind::qa: return QT_TRANSLATE_NOOP("ArtifactsViewModel", "Question");
        case core::ArtifactKind::realtime: return QT_TRANSLATE_NOOP("ArtifactsViewModel", "Suggestions");
        default: return QT_TRANSLATE_NOOP("ArtifactsViewModel", "Other");
    }
}

// Empty for a question, which is never opened again by likeness.
QString artifactsViewModelKeyOf(const core::Artifact& artifact) {
    if (artifact.kind == core::ArtifactKind::qa) return {};
    // A template code is preferred over the kind, so answers from two different templates of one
    // kind get different keys.
    if (!artifact.templateCode.empty()) return qt(artifact.templateCode);
    return qt(core::toString(artifact.kind));
}

// Queued and running both count as working; this feeds the tab's working flag, working() and the
// busy case of runRefused.
bool artifactsViewModelIsWorking(const core::Artifact& artifact) {
    return artifact.status == core::ArtifactStatus::queued || artifact.status == core::ArtifactStatus::running;
}

}  // namespace

ArtifactsViewModel::ArtifactsViewModel(QObject* parent) : QObject(parent) {}

// Linear search by id; an empty id returns null without searching, and the pointer points into
// artifacts_.
const core::Artifact* ArtifactsViewModel::held(const QString& id) const {
    if (id.isEmpty()) return nullptr;
    const std::string wanted = id.toStdString();
    const auto found = std::find_if(artifacts_.begin(), artifacts_.end(),
                                    [&](const core::Artifact& artifact) { return artifact.id == wanted; });
    return found == artifacts_.end() ? nullptr : &*found;
}

const core::Artifact* ArtifactsViewModel::opened() const { return held(openId_); }

// Precedence is the question text, then the template name for custom and realtime kinds, then the
// translated kind label; a qa answer asking "Who spoke first?" is named by that question.
QString ArtifactsViewModel::nameOf(const core::Artifact& artifact) const {
    if (!artifact.question.empty()) return qt(artifact.question);
    if ((artifact.kind == core::ArtifactKind::custom || artifact.kind == core::ArtifactKind::realtime) &&
        !artifact.templateName.empty())
        return qt(artifact.templateName);
    return QCoreApplication::translate("ArtifactsViewModel", kindLabel(artifact.kind));
}

QString ArtifactsViewModel::providerName(const core::Artifact& artifact) const {
    return labelFor(artifact.providerId, artifact.providerType, reading::pairsOf(providerNames_));
}

QStringList ArtifactsViewModel::tabLabels() const {
    // Told apart over the list as received.
    QStringList names;
    QStringList languages;
    QStringList providers;
    QStringList models;
    QStringList times;
    // The five lists stay parallel: index i of each, and of the result, belongs to artifacts_[i],
    // not to the sorted tab order.
    for (const auto& each : artifacts_) {
        names.push_back(nameOf(each));
        languages.push_back(qt(each.language));
        providers.push_back(providerName(each));
        models.push_back(qt(each.model));
        times.push_back(localTimeText(ticksOf(each.requestedAt)));
    }
    return distinguishRows(names, {languages, providers, models, times});
}

// Index of the first artifact with this id, or -1; tabs() and openName() pass it to
// QStringList::value, which gives an empty label for -1.
int ArtifactsViewModel::placeOf(const core::Artifact& artifact) const {
    const auto first = std::find_if(artifacts_.begin(), artifacts_.end(),
                                    [&](const core::Artifact& each) { return each.id == artifact.id; });
    return first == artifacts_.end() ? -1 : static_cast<int>(first - artifacts_.begin());
}

// Tabs are ordered by request time in ticks, then by kindPlace; a summary and an action list
// requested at the same tick come out summary first (0 before 2).
QVariantList ArtifactsViewModel::tabs() const {
    std::vector<const core::Artifact*> order;
    for (const auto& artifact : artifacts_) order.push_back(&artifact);
    std::stable_sort(order.begin(), order.end(), [](const core::Artifact* a, const core::Artifact* b) {
        const auto at = ticksOf(a->requestedAt);
        const auto bt = ticksOf(b->requestedAt);
        if (at != bt) return at < bt;
        return kindPlace(a->kind) < kindPlace(b->kind);
    });
    // Labels are computed once over the received order and matched to each sorted tab through
    // placeOf.
    const QStringList labels = tabLabels();
    QVariantList list;
    for (const core::Artifact* artifact : order) {
        list.push_back(QVariantMap{{"id", qt(artifact->id)},
                                   {"kind", qt(core::toString(artifact->kind))},
                                   {"label", labels.value(placeOf(*artifact))},
                                   {"working", artifactsViewModelIsWorking(*artifact)},
                                   {"failed", artifact->status == core::ArtifactStatus::failed}});
    }
    return list;
}

QString ArtifactsViewModel::openKind() const {
    const auto* artifact = opened();
    return artifact == nullptr ? QString() : qt(core::toString(artifact->kind));
}

QString ArtifactsViewModel::question() const {
    const auto* artifact = opened();
    return artifact == nullptr ? QString() : qt(artifact->question);
}

QString ArtifactsViewModel::content() const {
    const auto* artifact = opened();
    return artifact == nullptr ? QString() : qt(artifact->content);
}

QString ArtifactsViewModel::shape() const {
    const auto* artifact = opened();
    return artifact == nullptr ? QString() : qt(core::toString(artifact->shape));
}

QString ArtifactsViewModel::structured() const {
    const auto* artifact = opened();
    return artifact == nullptr ? QString() : qt(artifact->structured);
}

// The cost is held in millionths and shown to four places in the current locale; 12345 becomes
// 0.0123, and a zero cost shows nothing.
QString ArtifactsViewModel::provenance() const {
    const auto* artifact = opened();
    if (artifact == nullptr || artifact->costMicros == 0) return {};
    return QLocale().toString(static_cast<double>(artifact->costMicros) / 1'000'000.0, 'f', 4);
}

// Provider and model are each left out when empty and the rest joined with the translated
// separator; both empty gives an empty string.
QString ArtifactsViewModel::madeBy() const {
    const auto* artifact = opened();
    if (artifact == nullptr) return {};
    QStringList parts;
    const QString provider = providerName(*artifact);
    if (!provider.isEmpty()) parts.push_back(provider);
    if (!artifact->model.empty()) parts.push_back(qt(artifact->model));
    return parts.join(tr(" · "));
}

bool ArtifactsViewModel::working() const {
    const auto* artifact = opened();
    return artifact != nullptr && artifactsViewModelIsWorking(*artifact);
}

QString ArtifactsViewModel::failure() const {
    const auto* artifact = opened();
    if (artifact == nullptr || artifact->status != core::ArtifactStatus::failed) return {};
    return qt(artifact->error);
}

// Only enabled templates are offered; "asks" tells the view whether the template needs a question
// typed in.
QVariantList ArtifactsViewModel::choices() const {
    QVariantList list;
    for (const auto& prompt : choices_) {
        if (!prompt.enabled) continue;
        list.push_back(QVariantMap{{"id", qt(prompt.id)},
                                   {"label", qt(prompt.name)},
                                   {"kind", qt(core::toString(prompt.kind))},
                                   {"asks", core::asksAQuestion(prompt)}});
    }
    return list;
}

// A missing model takes precedence; an empty template list also counts as every prompt off, since
// none_of over nothing is true.
QString ArtifactsViewModel::refusal() const {
    if (!modelReady_) return tr("No language model is set up yet. Add one in Settings, under Processing.");
    if (std::none_of(choices_.begin(), choices_.end(), [](const core::PromptTemplate& p) { return p.enabled; }))
        return tr("Every prompt is switched off. Turn one on in Settings, under Processing.");
    return {};
}

bool ArtifactsViewModel::exchangeKept() const {
    const auto* artifact = opened();
    return artifact != nullptr && core::exchange::kept(artifact->id);
}

QString ArtifactsViewModel::exchangeAsText() const {
    const auto* artifact = opened();
    return artifact == nullptr ? QString() : qt(core::exchange::readBack(artifact->id));
}

// Reopening the same id emits nothing. An id not held keeps the old key, so showArtifacts can
// still fall back to a like answer, while an empty id clears it.
void ArtifactsViewModel::open(const QString& artifactId) {
    if (artifactId == openId_) return;
    openId_ = artifactId;
    if (const auto* artifact = held(artifactId)) {
        openKey_ = artifactsViewModelKeyOf(*artifact);
    } else if (artifactId.isEmpty()) {
        openKey_.clear();
    }
    // The person chose: a run in flight no longer opens its answer.
    awaitedTemplate_.clear();
    idsBeforeRun_.clear();
    Q_EMIT openChanged();
}

// Without a run action nothing happens and the wait state is left as it was.
void ArtifactsViewModel::run(const QString& templateId, const QString& question) {
    if (!run_) return;
    // A notice from an earlier refusal is dropped, and the signal sent only when there was one.
    if (!runNotice_.isEmpty()) {
        runNotice_.clear();
        Q_EMIT choicesChanged();
    }
    idsBeforeRun_.clear();
    // Both the snapshot and the awaited template are set before run_ is called, so a list
    // delivered during that call is already compared against them.
    for (const auto& artifact : artifacts_) idsBeforeRun_.push_back(artifact.id);
    awaitedTemplate_ = templateId;
    run_(templateId, question);
}

// An ok status changes nothing; any other status ends the wait for this run.
void ArtifactsViewModel::runRefused(core::StoreStatus status) {
    if (status == core::StoreStatus::ok) return;
    // Nothing new will arrive for this run, so a later list must not open something by surprise.
    const std::string awaited = awaitedTemplate_.toStdString();
    awaitedTemplate_.clear();
    idsBeforeRun_.clear();
    if (status == core::StoreStatus::busy) {
        // That answer is being made already: show it rather than nothing.
        if (awaited.empty()) return;
        const core::Artifact* newest = nullptr;
        for (const auto& artifact : artifacts_) {
            if (artifact.templateId != awaited || !artifactsViewModelIsWorking(artifact)) continue;
            // The newest working answer of the template wins; with two running ones requested five
            // minutes apart, the later is opened.
            if (newest == nullptr || artifact.requestedAt > newest->requestedAt) newest = &artifact;
        }
        // Nothing is emitted when no such answer exists or it is already open.
        if (newest == nullptr || qt(newest->id) == openId_) return;
        openId_ = qt(newest->id);
        openKey_ = artifactsViewModelKeyOf(*newest);
        Q_EMIT openChanged();
        return;
    }
    const QString notice =
        tr("This could not be queued. Processing may be switched off, or the recordings database unwritable.");
    // The same notice twice emits nothing.
    if (notice == runNotice_) return;
    runNotice_ = notice;
    Q_EMIT choicesChanged();
}

// Only the opened id is handed to the forget action; with nothing open or no action this does
// nothing.
void ArtifactsViewModel::forget() {
    const auto* artifact = opened();
    if (artifact != nullptr && forget_) forget_(qt(artifact->id));
}

// Unlike openName, the label here is nameOf, not the tab label with its distinguishing parts.
QVariantMap ArtifactsViewModel::openRow() const {
    const auto* artifact = opened();
    if (artifact == nullptr) return {};
    return {{"id", qt(artifact->id)},
            {"kind", qt(core::toString(artifact->kind))},
            {"label", nameOf(*artifact)},
            {"name", qt(artifact->templateName)}};
}

// Recomputes every tab label to return the one for the open answer.
QString ArtifactsViewModel::openName() const {
    const auto* artifact = opened();
    if (artifact == nullptr) return {};
    return tabLabels().value(placeOf(*artifact));
}

// No structured text, or a read that reports a problem, gives nullopt, and callers fall back to
// the plain content.
std::optional<core::Answer> ArtifactsViewModel::answer() const {
    const auto* artifact = opened();
    if (artifact == nullptr || artifact->structured.empty()) return std::nullopt;
    core::Answer read = core::readAnswer(artifact->shape, artifact->structured);
    if (!read.problem.empty()) return std::nullopt;
    return read;
}

// A value outside the three cases falls through to core::toString.
QString ArtifactsViewModel::severityName(core::Severity severity) const {
    switch (severity) {
        case core::Severity::low: return tr("low");
        case core::Severity::medium: return tr("medium");
        case core::Severity::high: return tr("high");
    }
    return qt(core::toString(severity));
}

// The severity and verdict lambdas capture this, so the returned words must not outlive the view
// model; the title lookup is copied in by value.
core::AnswerWords ArtifactsViewModel::words() const {
    core::AnswerWords words;
    if (titleLookup_) {
        words.title = [lookup = titleLookup_](std::string_view kind, std::string_view code) {
            return lookup(qt(kind), qt(code)).toStdString();
        };
    }
    words.severity = [this](core::Severity severity) { return severityName(severity).toStdString(); };
    words.verdict = [this](std::string_view verdict) { return verdictText(qt(verdict)).toStdString(); };
    const auto* artifact = opened();
    // Tags answers speak of tags; every other kind, and no open answer, of categories.
    words.labelKind = artifact != nullptr && artifact->kind == core::ArtifactKind::tags ? "tag" : "category";
    return words;
}

// The question, if any, heads the text with a blank line after it; question "Q?" with content "A"
// gives "Q?\n\nA\n".
QString ArtifactsViewModel::openAsText() const {
    const auto* artifact = opened();
    if (artifact == nullptr) return {};
    QString text;
    if (!artifact->question.empty()) text = qt(artifact->question) + QStringLiteral("\n\n");
    if (const auto read = answer()) {
        text += qt(core::renderAnswer(*read, words()));
    } else {
        text += qt(artifact->content);
    }
    // A trailing newline is added only when missing.
    if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    return text;
}

// Stem "team/sync" and name "What: next?" give "team-sync — What next.txt": the colon and question
// mark become spaces, simplified() collapses and trims them, and a name past 60 characters is cut
// there.
QString ArtifactsViewModel::exportName() const {
    const QString base = exportStem_.isEmpty() ? QStringLiteral("conversation") : reading::oneName(exportStem_);
    const auto* artifact = opened();
    QString name = artifact == nullptr ? QString() : nameOf(*artifact);
    for (const QChar forbidden : QStringLiteral("/\\:*?\"<>|")) name.replace(forbidden, QLatin1Char(' '));
    name = name.simplified();
    if (name.size() > 60) name = name.left(60).trimmed();
    if (name.isEmpty()) name = tr("answer");
    return base + QStringLiteral(" \u2014 ") + name + QStringLiteral(".txt");
}

// Needs a save action, a local absolute path and an open answer; the text saved is openAsText().
void ArtifactsViewModel::saveTo(const QUrl& target) {
    const QString path = reading::exportTarget(target);
    if (!save_ || path.isEmpty() || opened() == nullptr) return;
    save_(path, openAsText());
}

// The index goes to renderAnswerEntry unchecked; with no readable structured answer the result is
// empty.
QString ArtifactsViewModel::entryAsText(int index) const {
    const auto read = answer();
    if (!read) return {};
    return qt(core::renderAnswerEntry(*read, index, words()));
}

// Text that does not parse as a severity is returned as given.
QString ArtifactsViewModel::severityText(const QString& severity) const {
    const auto parsed = core::parseSeverity(severity.toStdString());
    return parsed ? severityName(*parsed) : severity;
}

// The four known verdicts are translated; any other text is returned unchanged.
QString ArtifactsViewModel::verdictText(const QString& verdict) const {
    if (verdict == "pass") return tr("pass");
    if (verdict == "weak") return tr("weak");
    if (verdict == "fail") return tr("fail");
    if (verdict == "n/a") return tr("n/a");
    return verdict;
}

void ArtifactsViewModel::showArtifacts(std::vector<core::Artifact> artifacts) {
    artifacts_ = std::move(artifacts);
    // While a run is awaited, the first artifact of its template not in the snapshot is opened and
    // the wait ends; if none has arrived yet, the wait carries over to the next list.
    if (!awaitedTemplate_.isEmpty()) {
        const std::string awaited = awaitedTemplate_.toStdString();
        const auto fresh = std::find_if(artifacts_.begin(), artifacts_.end(), [&](const core::Artifact& artifact) {
            return artifact.templateId == awaited &&
                   std::find(idsBeforeRun_.begin(), idsBeforeRun_.end(), artifact.id) == idsBeforeRun_.end();
        });
        if (fresh != artifacts_.end()) {
            openId_ = qt(fresh->id);
            awaitedTemplate_.clear();
            idsBeforeRun_.clear();
        }
    }
    // When the open id is gone, the first answer with the same key is opened instead, or nothing;
    // an empty key matches nothing, so a question answer is never reopened this way.
    if (opened() == nullptr) {
        openId_.clear();
        if (!openKey_.isEmpty()) {
            const auto like = std::find_if(artifacts_.begin(), artifacts_.end(),
                                           [&](const core::Artifact& artifact) { return artifactsViewModelKeyOf(artifact) == openKey_; });
            if (like != artifacts_.end()) openId_ = qt(like->id);
        }
    }
    // The key follows whatever is open now, so the next fallback looks for this answer's likeness.
    if (const auto* artifact = opened()) openKey_ = artifactsViewModelKeyOf(*artifact);
    Q_EMIT rowsChanged();
    Q_EMIT openChanged();
}

// refusal() and choices() read both values, so one signal covers them.
void ArtifactsViewModel::showChoices(std::vector<core::PromptTemplate> templates, bool modelReady) {
    choices_ = std::move(templates);
    modelReady_ = modelReady;
    Q_EMIT choicesChanged();
}

// An equal list is ignored, and rows are announced only when there are artifacts whose labels
// depend on the names.
void ArtifactsViewModel::setProviderNames(Names names) {
    if (names == providerNames_) return;
    providerNames_ = std::move(names);
    if (!artifacts_.empty()) Q_EMIT rowsChanged();
}

// A refresh action, when given, is called at once.
void ArtifactsViewModel::setActions(RunAction run, ForgetAction forget, SaveAction save, RefreshAction refresh) {
    run_ = std::move(run);
    forget_ = std::move(forget);
    save_ = std::move(save);
    refresh_ = std::move(refresh);
    if (refresh_) refresh_();
}

}  // namespace kelvane::ui
