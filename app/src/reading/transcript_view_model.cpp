/*
 * Shows the transcripts of one recording and follows playback through the open one.
 * showTranscripts takes the stored list newest first, builds the choice rows oldest first and
 * opens the wanted, primary or newest transcript; showTranscript resets the header and flattens
 * its segments into lines, with each word's offsets in the line's text. setPosition moves the
 * playhead, and followPlayhead finds the current line and word from those lines. Provider names
 * and the recording's speaker labels feed the text, so setProviderNames and openRecording rebuild
 * the view when they change.
 */
#include "kelvane/app/reading/transcript_view_model.h"

#include <QVariantMap>

#include <algorithm>

#include "kelvane/ui/text/interface_text.h"
#include "reading_support.h"

namespace kelvane::ui {

using reading::qt;

TranscriptViewModel::TranscriptViewModel(QObject* parent) : QObject(parent) {}

// Linear search by id; the pointer points into transcripts_ and is valid until the list is
// replaced.
const core::Transcript* TranscriptViewModel::held(const QString& id) const {
    if (id.isEmpty()) return nullptr;
    const std::string wanted = id.toStdString();
    const auto found = std::find_if(transcripts_.begin(), transcripts_.end(),
                                    [&](const core::Transcript& transcript) { return transcript.id == wanted; });
    return found == transcripts_.end() ? nullptr : &*found;
}

// The far side falls back to the translated "Them" when the recording gave no label.
core::TranscriptNames TranscriptViewModel::speakerNames() const {
    core::TranscriptNames names;
    names.near = tr("You").toStdString();
    names.far = (farLabel_.isEmpty() ? tr("Them") : farLabel_).toStdString();
    names.mixed = tr("Everybody").toStdString();
    names.stems = reading::pairsOf(parts_);
    return names;
}

// The "near" flag is true only for lines whose voice is exactly "near".
QVariantList TranscriptViewModel::lines() const {
    QVariantList list;
    for (const auto& line : lines_) {
        QVariantList wordAt;
        QVariantList wordTo;
        for (const int at : line.wordAt) wordAt.push_back(at);
        for (const int to : line.wordTo) wordTo.push_back(to);
        list.push_back(QVariantMap{{"ordinal", line.ordinal},
                                   {"atMs", line.atMs},
                                   {"endMs", line.endMs},
                                   {"voice", line.voice},
                                   {"who", line.who},
                                   {"speaker", line.speaker},
                                   {"text", line.text},
                                   {"words", line.words},
                                   {"wordAt", wordAt},
                                   {"wordTo", wordTo},
                                   {"near", line.voice == QLatin1String("near")}});
    }
    return list;
}

QVariantList TranscriptViewModel::choices() const {
    QVariantList list;
    for (const auto& choice : choices_) {
        list.push_back(QVariantMap{
            {"id", choice.id}, {"label", choice.label}, {"primary", choice.primary}, {"failed", choice.failed}});
    }
    return list;
}

// Nothing when no transcript is open; the provider alone when there is no model.
QString TranscriptViewModel::provenance() const {
    if (openId_.isEmpty()) return {};
    if (model_.isEmpty()) return providerName_;
    return tr("%1 · %2").arg(providerName_, model_);
}

// An index out of range gives 0 rather than failing.
qlonglong TranscriptViewModel::startOf(int line) const {
    if (line < 0 || static_cast<std::size_t>(line) >= lines_.size()) return 0;
    return lines_[static_cast<std::size_t>(line)].atMs;
}

// The status returns to done and karaoke is off until a transcript with words is shown.
void TranscriptViewModel::resetHeader() {
    openId_.clear();
    primary_ = false;
    providerName_.clear();
    model_.clear();
    language_.clear();
    failure_.clear();
    rawPath_.clear();
    status_ = core::TranscriptStatus::done;
    lines_.clear();
    karaoke_ = false;
}

void TranscriptViewModel::showTranscript(QString id) {
    // Taken by value: the id shown may be the one the reset below clears.
    resetHeader();
    const core::Transcript* transcript = held(id);
    // An unknown or empty id leaves a blank header and no lines, with both signals sent.
    if (transcript == nullptr) {
        currentLine_ = -1;
        currentWord_ = -1;
        Q_EMIT linesChanged();
        Q_EMIT playheadChanged();
        return;
    }
    openId_ = qt(transcript->id);
    primary_ = transcript->is_primary;
    providerName_ = labelFor(transcript->provider_id, transcript->provider_type, reading::pairsOf(providerNames_));
    model_ = qt(transcript->model);
    // The detected language is preferred, falling back to the one asked for.
    language_ = qt(transcript->detected_language.empty() ? transcript->requested_language
                                                         : transcript->detected_language);
    failure_ = qt(transcript->error);
    rawPath_ = qt(transcript->raw_path);
    status_ = transcript->status;

    const core::TranscriptNames names = speakerNames();
    for (const auto& segment : transcript->segments) {
        Line line;
        line.ordinal = segment.ordinal;
        line.atMs = segment.start_ms;
        line.endMs = segment.end_ms;
        line.voice = qt(segment.voice);
        line.who = qt(names.forVoice(segment.voice));
        line.speaker = qt(segment.speaker);
        // Edited text wins over the recognised text, and word offsets are taken in this trimmed
        // text.
        line.text = qt(segment.edited_text.empty() ? segment.text : segment.edited_text).trimmed();
        // Each word is looked for after the last one found, so a repeated word gets its own place and a
        // corrected one is skipped without losing the place.
        qsizetype cursor = 0;
        for (const auto& word : segment.words) {
            line.words.push_back(qt(word.text));
            line.times.emplace_back(word.start_ms, word.end_ms);
            const QString trimmed = qt(word.text).trimmed();
            // For "yes yes no" with words yes, yes, no: the first is found at 0 (cursor 3), the
            // second at 4 (cursor 7), the third at 8; wordTo is the end offset, past the word's
            // last character.
            const qsizetype at = trimmed.isEmpty() ? -1 : line.text.indexOf(trimmed, cursor, Qt::CaseSensitive);
            // A word not found, or blank, gets -1 for both offsets and leaves the cursor where it
            // was.
            if (at < 0) {
                line.wordAt.push_back(-1);
                line.wordTo.push_back(-1);
                continue;
            }
            line.wordAt.push_back(static_cast<int>(at));
            line.wordTo.push_back(static_cast<int>(at + trimmed.size()));
            cursor = at + trimmed.size();
        }
        // Karaoke is on when any line carries word timings.
        karaoke_ = karaoke_ || !line.words.isEmpty();
        lines_.push_back(std::move(line));
    }
    followPlayhead();
    Q_EMIT linesChanged();
}

// The scan stops at the first line starting after the position, so the current line is the last
// one started by then.
void TranscriptViewModel::followPlayhead() {
    currentLine_ = -1;
    currentWord_ = -1;
    for (std::size_t i = 0; i < lines_.size() && position_ >= lines_[i].atMs; ++i) currentLine_ = static_cast<int>(i);
    if (currentLine_ < 0) return;
    const Line& line = lines_[static_cast<std::size_t>(currentLine_)];
    // Past the line's end no word is current, though the line stays current.
    if (line.endMs < position_) return;
    for (std::size_t i = 0; i < line.times.size(); ++i) {
        // Word times are half-open: for words (1000,1400) and (1400,2000), position 1400 selects
        // the second.
        if (line.times[i].first <= position_ && line.times[i].second > position_) {
            currentWord_ = static_cast<int>(i);
            return;
        }
    }
}

// The signal is sent only when the line or word changes, not on every position tick.
void TranscriptViewModel::setPosition(qlonglong positionMs) {
    if (positionMs == position_) return;
    position_ = positionMs;
    const int line = currentLine_;
    const int word = currentWord_;
    followPlayhead();
    if (line != currentLine_ || word != currentWord_) Q_EMIT playheadChanged();
}

// The view switches at once, then the choose action is told.
void TranscriptViewModel::choose(const QString& transcriptId) {
    if (transcriptId == openId_) return;
    showTranscript(transcriptId);
    if (choose_) choose_(transcriptId);
}

void TranscriptViewModel::makePrimary() {
    // Asked for only when a transcript is open and not already primary.
    if (makePrimary_ && !openId_.isEmpty() && !primary_) makePrimary_();
}

void TranscriptViewModel::transcribe() {
    if (transcribe_) transcribe_(QString());
}

void TranscriptViewModel::transcribeWith(const QString& providerId) {
    if (transcribe_) transcribe_(providerId);
}

void TranscriptViewModel::forget() {
    if (forget_ && !openId_.isEmpty()) forget_();
}

// Format 3 is the raw file as JSON; others take their extension from core::extensionFor.
QString TranscriptViewModel::exportName(int format) const {
    const QString base = exportStem_.isEmpty() ? QStringLiteral("transcript") : reading::oneName(exportStem_);
    if (format == 3) return base + QStringLiteral(".json");
    return base + qt(core::extensionFor(static_cast<core::TranscriptFormat>(format)));
}

QString TranscriptViewModel::openAsText() const {
    const core::Transcript* transcript = held(openId_);
    if (transcript == nullptr) return {};
    return qt(core::renderTranscript(*transcript, core::TranscriptFormat::text, speakerNames()));
}

// Format 3 copies the raw file as stored instead of rendering; 0 to 2 are rendered and saved, and
// any other value is ignored.
void TranscriptViewModel::exportTo(const QUrl& target, int format) {
    const QString path = reading::exportTarget(target);
    if (openId_.isEmpty() || path.isEmpty()) return;
    if (format == 3) {
        if (copySource_ && !rawPath_.isEmpty()) copySource_(rawPath_, path);
        return;
    }
    if (format < 0 || format > 2) return;
    const core::Transcript* transcript = held(openId_);
    if (!save_ || transcript == nullptr) return;
    save_(path, qt(core::renderTranscript(*transcript, static_cast<core::TranscriptFormat>(format), speakerNames())));
}

void TranscriptViewModel::showTranscripts(std::vector<core::Transcript> transcripts, const QString& wanted) {
    // An empty list keeps the current notice, so a refusal stays visible.
    if (!transcripts.empty()) setNotice(QString());
    transcripts_ = std::move(transcripts);

    // The store lists the newest first; the choices read oldest first.
    QStringList titles;
    QStringList live;
    QStringList models;
    QStringList languages;
    QStringList times;
    choices_.clear();
    const auto names = reading::pairsOf(providerNames_);
    // Reverse iteration turns the store's newest-first order into oldest-first choices.
    for (auto it = transcripts_.rbegin(); it != transcripts_.rend(); ++it) {
        choices_.push_back({qt(it->id), {}, it->is_primary, it->status == core::TranscriptStatus::failed});
        titles.push_back(labelFor(it->provider_id, it->provider_type, names));
        live.push_back(it->source == "realtime" ? tr("live") : QString());
        models.push_back(qt(it->model));
        languages.push_back(qt(it->detected_language.empty() ? it->requested_language : it->detected_language));
        times.push_back(localTimeText(reading::ticksOf(it->requested_at)));
    }
    const QStringList labels = distinguishRows(titles, {live, models, languages, times});
    for (std::size_t i = 0; i < choices_.size(); ++i) choices_[i].label = labels.value(static_cast<int>(i));

    // The wanted id wins, then the primary, then the front of the list, which is the newest; a
    // wanted id not held shows nothing.
    QString shown = wanted;
    if (shown.isEmpty()) {
        const auto primary = std::find_if(transcripts_.begin(), transcripts_.end(),
                                          [](const core::Transcript& transcript) { return transcript.is_primary; });
        if (primary != transcripts_.end()) {
            shown = qt(primary->id);
        } else if (!transcripts_.empty()) {
            shown = qt(transcripts_.front().id);
        }
    }
    showTranscript(shown);
    Q_EMIT choicesChanged();
}

void TranscriptViewModel::openRecording(const QString& stem, const QString& label, Names parts) {
    exportStem_ = stem;
    farLabel_ = label;
    parts_ = std::move(parts);
    // Showing again applies the new labels; the playhead position is kept.
    if (!openId_.isEmpty()) showTranscript(openId_);
}

void TranscriptViewModel::setProviderNames(Names names) {
    if (names == providerNames_) return;
    providerNames_ = std::move(names);
    // The list is copied into the by-value parameter before being moved back, and the open id is
    // copied into shown before the reset clears it.
    if (!transcripts_.empty()) showTranscripts(transcripts_, openId_);
}

void TranscriptViewModel::setWorking(bool working) {
    if (working == working_) return;
    working_ = working;
    Q_EMIT workingChanged();
}

void TranscriptViewModel::setNotice(const QString& text) {
    if (text == notice_) return;
    notice_ = text;
    Q_EMIT noticeChanged();
}

void TranscriptViewModel::showRefusal(Refusal refusal) {
    switch (refusal) {
        // None clears any notice.
        case Refusal::None: setNotice(QString()); return;
        case Refusal::NoProvider:
            setNotice(tr("No recogniser is set up, or the one chosen is switched off. Settings → Transcription."));
            return;
        case Refusal::NoAudio:
            setNotice(tr("The sound of this conversation is no longer here, so there is nothing to send."));
            return;
        case Refusal::Failed:
            setNotice(tr("This could not be queued. The recordings database may be unwritable."));
            return;
    }
}

// Unlike resetHeader, this also forgets the list and returns the playhead to 0.
void TranscriptViewModel::clear() {
    setNotice(QString());
    transcripts_.clear();
    choices_.clear();
    resetHeader();
    position_ = 0;
    currentLine_ = -1;
    currentWord_ = -1;
    Q_EMIT linesChanged();
    Q_EMIT choicesChanged();
    Q_EMIT playheadChanged();
}

void TranscriptViewModel::setActions(TextAction transcribe, TextAction choose, PlainAction makePrimary,
                                     PlainAction forget, PairAction save, PairAction copySource) {
    transcribe_ = std::move(transcribe);
    choose_ = std::move(choose);
    makePrimary_ = std::move(makePrimary);
    forget_ = std::move(forget);
    save_ = std::move(save);
    copySource_ = std::move(copySource);
}

}  // namespace kelvane::ui
