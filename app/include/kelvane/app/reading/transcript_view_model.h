/*
 * Shows the transcripts of one recording for QML and follows the playhead through the shown one.
 * The application calls openRecording with a stem, label and parts, then showTranscripts with the
 * list and the id it wants shown, and it installs six hooks with setActions. QML reads the lines
 * on linesChanged, the choice list and the open transcript's header on choicesChanged, the current
 * line and word on playheadChanged, and the busy flag and notice on their own signals. setPosition
 * feeds the playback position in milliseconds into position_, and currentLine_ and currentWord_
 * follow it. Choosing, making primary, transcribing, forgetting and exporting all go out through
 * the hooks.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <utility>
#include <vector>

#include "kelvane/core/speech/transcript.h"
#include "kelvane/core/speech/transcript_rendering.h"

namespace kelvane::ui {

// The transcripts of the open recording: one choice per transcript, the shown one line by line with speaker
// names and word timings, the line and word under the playhead, and transcribe, choose, make primary, forget
// and export through hooks. It reads and writes nothing stored itself. GUI thread only.
class TranscriptViewModel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.UncreatableReason", "Created by the application and exposed as `transcript`.")
    Q_PROPERTY(QVariantList lines READ lines NOTIFY linesChanged)
    Q_PROPERTY(int count READ count NOTIFY linesChanged)
    Q_PROPERTY(bool available READ available NOTIFY linesChanged)
    Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)
    Q_PROPERTY(QString openId READ openId NOTIFY choicesChanged)
    Q_PROPERTY(bool primary READ primary NOTIFY choicesChanged)
    Q_PROPERTY(QString provenance READ provenance NOTIFY choicesChanged)
    Q_PROPERTY(QString language READ language NOTIFY choicesChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY choicesChanged)
    Q_PROPERTY(bool working READ working NOTIFY workingChanged)
    Q_PROPERTY(int currentLine READ currentLine NOTIFY playheadChanged)
    Q_PROPERTY(int currentWord READ currentWord NOTIFY playheadChanged)
    Q_PROPERTY(bool karaoke READ karaoke NOTIFY linesChanged)
    Q_PROPERTY(bool done READ done NOTIFY choicesChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(bool rawKept READ rawKept NOTIFY choicesChanged)

public:
    // The values are explicit integers so that QML, which sees the enum through Q_ENUM, compares
    // stable numbers. None is 0, meaning no refusal.
    enum class Refusal { None = 0, NoProvider = 1, NoAudio = 2, Failed = 3 };
    Q_ENUM(Refusal)

    using TextAction = std::function<void(const QString&)>;
    using PlainAction = std::function<void()>;
    using PairAction = std::function<void(const QString&, const QString&)>;
    using Names = QList<QPair<QString, QString>>;

    explicit TranscriptViewModel(QObject* parent = nullptr);

    QVariantList lines() const;
    int count() const { return static_cast<int>(lines_.size()); }
    // available depends only on whether a transcript id is open. done additionally needs status_
    // to be done. Because status_ defaults to done, done() is true for any open transcript until a
    // different status is set.
    bool available() const { return !openId_.isEmpty(); }
    QVariantList choices() const;
    QString openId() const { return openId_; }
    bool primary() const { return primary_; }
    QString provenance() const;
    QString language() const { return language_; }
    QString failure() const { return failure_; }
    bool working() const { return working_; }
    int currentLine() const { return currentLine_; }
    int currentWord() const { return currentWord_; }
    bool karaoke() const { return karaoke_; }
    bool done() const { return !openId_.isEmpty() && status_ == core::TranscriptStatus::done; }
    QString notice() const { return notice_; }
    // True exactly when rawPath_ is non-empty. It is announced with the other header values on
    // choicesChanged.
    bool rawKept() const { return !rawPath_.isEmpty(); }

    Q_INVOKABLE QVariantList linesNow() const { return lines(); }
    Q_INVOKABLE qlonglong startOf(int line) const;
    Q_INVOKABLE void choose(const QString& transcriptId);
    Q_INVOKABLE void makePrimary();
    Q_INVOKABLE void transcribe();
    Q_INVOKABLE void transcribeWith(const QString& providerId);
    Q_INVOKABLE void forget();
    // format is a plain int chosen by QML. The same number selects both the suggested file name
    // and what exportTo writes.
    Q_INVOKABLE QString exportName(int format) const;
    Q_INVOKABLE QString openAsText() const;
    Q_INVOKABLE void exportTo(const QUrl& target, int format);
    // Takes a position in milliseconds, the same unit as Line::atMs and endMs.
    Q_INVOKABLE void setPosition(qlonglong positionMs);

    // For the application, on the GUI thread.
    void showTranscripts(std::vector<core::Transcript> transcripts, const QString& wanted);
    void openRecording(const QString& stem, const QString& label, Names parts);
    void setProviderNames(Names names);
    void setWorking(bool working);
    void showRefusal(Refusal refusal);
    void clear();
    // The hooks are given in a fixed order. transcribe and choose take one string, makePrimary and
    // forget take none, and save and copySource take two strings.
    void setActions(TextAction transcribe, TextAction choose, PlainAction makePrimary, PlainAction forget,
                    PairAction save, PairAction copySource);

Q_SIGNALS:
    void linesChanged();
    void choicesChanged();
    void playheadChanged();
    void workingChanged();
    void noticeChanged();

private:
    // One shown line. ordinal, voice, who and speaker are kept apart from text, and the per-word
    // timings are stored in milliseconds as pairs of qint64.
    struct Line {
        int ordinal = 0;
        qint64 atMs = 0;
        qint64 endMs = 0;
        QString voice;
        QString who;
        QString speaker;
        QString text;
        QStringList words;
        std::vector<std::pair<qint64, qint64>> times;
        QList<int> wordAt;
        QList<int> wordTo;
    };
    // One entry of the choice list. The primary and failed flags let QML mark the entry without
    // looking up the transcript itself.
    struct Choice {
        QString id;
        QString label;
        bool primary = false;
        bool failed = false;
    };

    // Returns a pointer into transcripts_. A reassignment of that vector invalidates it.
    const core::Transcript* held(const QString& id) const;
    core::TranscriptNames speakerNames() const;
    void showTranscript(QString id);
    void resetHeader();
    void followPlayhead();
    void setNotice(const QString& text);

    std::vector<core::Transcript> transcripts_;
    std::vector<Choice> choices_;
    QString openId_;
    bool primary_ = false;
    QString providerName_;
    QString model_;
    QString language_;
    QString failure_;
    QString rawPath_;
    core::TranscriptStatus status_ = core::TranscriptStatus::done;
    std::vector<Line> lines_;
    QString notice_;
    Names providerNames_;
    QString exportStem_;
    QString farLabel_;
    Names parts_;
    qint64 position_ = 0;
    // Both start at -1, which lies outside any index of lines_ or of a line's words, before any
    // position has been followed.
    int currentLine_ = -1;
    int currentWord_ = -1;
    bool karaoke_ = false;
    // working_ is set through setWorking and announced on workingChanged, apart from the lines and
    // the choices.
    bool working_ = false;
    TextAction transcribe_;
    TextAction choose_;
    PlainAction makePrimary_;
    PlainAction forget_;
    PairAction save_;
    PairAction copySource_;
};

}  // namespace kelvane::ui
