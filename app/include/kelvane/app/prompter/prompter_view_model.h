/*
 * Declares the prompter window's view model, which Qt reads through properties grouped under a few
 * notify signals. Session code pushes its reports in through the public setters, always on the GUI
 * thread. User actions leave through the slots to std::function hooks installed from outside: the
 * prompting hooks through setActions and setStoreRunner, the rehearsal hooks through
 * setRehearsalActions. Held state is kept in two separate field groups: the conversation's lines,
 * answers, spend and trouble, and the rehearsal's playback, waves and choices. Both groups feed
 * the exports and the QML bindings.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "kelvane/core/ai/prompt_template.h"

namespace kelvane::ui {

// The live prompter's window: the lines each side said and the model's answers during a conversation or a
// rehearsal on a stored one, what the session spent, its trouble, and what was said as text or CSV. It never
// reaches a session, a store or the telephone: prompting leaves through actions handed to the store runner,
// the rehearsal through actions called directly, and the reports come back as calls on the GUI thread.
// Published as the context property `prompter`; not a QML type.
class PrompterViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY readyChanged)
    Q_PROPERTY(bool configured READ configured NOTIFY readyChanged)
    Q_PROPERTY(QString unavailable READ unavailable NOTIFY readyChanged)
    Q_PROPERTY(bool offered READ offered NOTIFY readyChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY runningChanged)
    Q_PROPERTY(bool begun READ begun NOTIFY runningChanged)
    Q_PROPERTY(QVariantList templates READ templates NOTIFY templatesChanged)
    Q_PROPERTY(QString chosen READ chosen WRITE choose NOTIFY chosenChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY runningChanged)
    Q_PROPERTY(QString waitingLine READ waitingLine NOTIFY runningChanged)
    Q_PROPERTY(QString costLine READ costLine NOTIFY spentChanged)
    Q_PROPERTY(QString trouble READ trouble NOTIFY troubleChanged)
    Q_PROPERTY(QString troubleSaid READ troubleSaid NOTIFY troubleChanged)
    Q_PROPERTY(QVariantList said READ said NOTIFY saidChanged)
    Q_PROPERTY(QVariantList answers READ answers NOTIFY answersChanged)
    Q_PROPERTY(bool anything READ anything NOTIFY saidChanged)
    Q_PROPERTY(bool asksByHand READ asksByHand NOTIFY chosenChanged)
    Q_PROPERTY(bool suggesting READ suggesting NOTIFY chosenChanged)
    Q_PROPERTY(bool rehearsing READ rehearsing NOTIFY rehearsalChanged)
    Q_PROPERTY(QString rehearsalName READ rehearsalName NOTIFY rehearsalChanged)
    Q_PROPERTY(QString rehearsalNote READ rehearsalNote NOTIFY rehearsalChanged)
    Q_PROPERTY(bool rehearsalPlaying READ rehearsalPlaying NOTIFY rehearsalAtChanged)
    Q_PROPERTY(qlonglong rehearsalAtMs READ rehearsalAtMs NOTIFY rehearsalAtChanged)
    Q_PROPERTY(qlonglong rehearsalLengthMs READ rehearsalLengthMs NOTIFY rehearsalChanged)
    Q_PROPERTY(int rehearsalWaveRevision READ rehearsalWaveRevision NOTIFY rehearsalChanged)
    Q_PROPERTY(bool rehearsalLoading READ rehearsalLoading NOTIFY rehearsalChanged)
    Q_PROPERTY(bool rehearsalStereo READ rehearsalStereo NOTIFY rehearsalChanged)
    Q_PROPERTY(QVariantList rehearsalChoices READ rehearsalChoices NOTIFY rehearsalChoicesChanged)

public:
    using Job = std::function<void()>;
    using StoreRunner = std::function<void(Job)>;
    using StartAction = std::function<void(const QString& templateId)>;
    using SaveAction = std::function<void(const QString& where, const QString& content)>;
    using RehearseAction = std::function<void(const QString& recordingId, const QString& fileUrl)>;
    using Wave = std::vector<float>;

    explicit PrompterViewModel(QObject* parent = nullptr);

    // The order and signatures match PrompterSessions' startOnStore, stopOnStore, askNowOnStore,
    // forgetOnStore and saveOnStore, so those can be handed over in this order.
    void setActions(StartAction start, Job stop, Job askNow, Job forget, SaveAction save);
    void setStoreRunner(StoreRunner runner);
    // The order and signatures match RehearsalHooks' loadRehearsal, endRehearsal,
    // playOrPauseRehearsal, moveRehearsal and offerRehearsals, which RehearsalHooks::install hands
    // over on the GUI thread.
    void setRehearsalActions(RehearseAction rehearse, Job end, std::function<void(bool)> play,
                             std::function<void(qint64)> seek, Job list);
    // Gives `exportName` its local date and time; the current one when not set.
    void setClock(std::function<QDateTime()> clock);

    void setUiLanguage(const QString& language);
    // available, configured, unavailable and offered all notify through readyChanged, so QML
    // re-reads all four whenever that one signal fires.
    void setAvailability(bool offered, bool conversation, bool recogniser);
    void setConversationName(const QString& name);
    void showTemplates(std::vector<core::PromptTemplate> templates);
    void setRunning(bool on);
    void setWaiting(bool on);
    // `near` picks the side. A partial is provisional text for that side, while takeSaid settles a
    // line and also carries `where`.
    void takePartial(bool near, const QString& text, quint64 startMs);
    void takeSaid(bool near, const QString& text, quint64 startMs, quint64 where);
    void addAnswer(const QString& text, quint32 covers, quint64 momentMs);
    void addGap(qint64 ms);
    void setSpent(qint64 listening, qint64 asking, bool estimated);
    void setTrouble(const QString& code, const QString& said);
    void resetCall();
    void clearIfIdle();

    void showRehearsalChoices(const QVariantList& choices);
    void showRehearsalLoading(const QString& name, const QString& noteKey, qint64 lengthMs, Wave near,
                              Wave far, bool stereo);
    void showRehearsal(const QString& name, const QString& noteKey, qint64 lengthMs, Wave near, Wave far,
                       bool stereo);
    void updateRehearsalWave(Wave near, Wave far, bool stereo);
    void rehearsalFailed(const QString& code);
    void setRehearsalPosition(qint64 positionMs, bool playing);

    bool available() const;
    bool configured() const;
    QString unavailable() const;
    bool offered() const { return offered_; }
    bool running() const { return running_; }
    bool waiting() const { return waiting_; }
    // Also true while starting_ is set, so the window counts a session as begun before it either
    // runs or waits. All three flags share runningChanged.
    bool begun() const { return running_ || waiting_ || starting_; }
    QVariantList templates() const;
    QString chosen() const { return chosen_; }
    QString heading() const;
    QString waitingLine() const;
    QString costLine() const;
    QString trouble() const;
    QString troubleSaid() const { return troubleSaid_; }
    QVariantList said() const;
    QVariantList answers() const;
    // Partial lines do not count here: only settled lines and answers do.
    bool anything() const { return !settled_.empty() || !answers_.empty(); }
    bool asksByHand() const;
    bool suggesting() const;
    bool rehearsing() const { return rehearsing_; }
    QString rehearsalName() const { return rehearsalName_; }
    QString rehearsalNote() const;
    bool rehearsalPlaying() const { return playing_; }
    qlonglong rehearsalAtMs() const { return atMs_; }
    qlonglong rehearsalLengthMs() const { return lengthMs_; }
    int rehearsalWaveRevision() const { return waveRevision_; }
    bool rehearsalLoading() const { return loading_; }
    bool rehearsalStereo() const { return stereo_; }
    QVariantList rehearsalChoices() const { return choices_; }

    Q_INVOKABLE QVariantList rehearsalWaveNow(const QString& side) const;
    Q_INVOKABLE QString exportName(bool asCsv = false) const;
    Q_INVOKABLE QString saidAsText() const;
    Q_INVOKABLE QString answersAsText() const;

public Q_SLOTS:
    void choose(const QString& templateId);
    QString sideWord(const QString& side) const;
    void start();
    void stop();
    void askNow();
    void clearEverything();
    void save(const QString& where);
    void rehearse(const QString& recordingId);
    void rehearseFile(const QString& fileUrl);
    void stopRehearsing();
    void playRehearsal(bool wanted);
    void seekRehearsal(qlonglong positionMs);
    void listRehearsals();

Q_SIGNALS:
    void readyChanged();
    void runningChanged();
    void templatesChanged();
    void chosenChanged();
    void saidChanged();
    void answersChanged();
    void spentChanged();
    void troubleChanged();
    void rehearsalChanged();
    void rehearsalAtChanged();
    void rehearsalChoicesChanged();
    void started();

private:
    // One spoken line, used both for the settled list and for each side's partial. lineMap turns
    // one into the map form that the `said` list carries.
    struct Line {
        QString text;
        quint64 atMs = 0;
        bool near = false;
        bool provisional = false;
        int gap = 0;
        quint64 began = 0;
        quint64 where = 0;
        quint64 run = 0;
    };
    // One model answer as addAnswer takes it, with its moment in milliseconds.
    struct Answer {
        QString text;
        quint64 atMs = 0;
        quint32 covers = 0;
    };

    // The files `save` hands on, built from what is held now.
    QString textFile() const;
    QString spreadsheetFile() const;

    // "m:ss", whole minutes unbounded: the prompter has no hour field.
    static QString minutesAndSeconds(quint64 ms);
    // A static helper with no access to the object's state, so it works on whichever vector it is
    // given.
    static void insertInOrder(std::vector<Line>& lines, Line line);
    static QVariantMap lineMap(const Line& line);
    const core::PromptTemplate* chosenTemplate() const;
    // A rehearsal opened through showRehearsalLoading sets rehearsing_ but not yet "loaded";
    // loading_ has to clear first.
    bool rehearsalLoaded() const { return rehearsing_ && !loading_; }
    void openRehearsal(bool loading, const QString& name, const QString& noteKey, qint64 lengthMs, Wave near,
                       Wave far, bool stereo);
    void closeRehearsal();
    void stopPrompting();

    // The templates as showTemplates last gave them. chosen_ holds the id that choose set, and
    // chosenTemplate looks that id up among these.
    std::vector<core::PromptTemplate> templates_;
    QString chosen_;
    bool offered_ = false;
    bool conversation_ = false;
    bool recogniser_ = false;
    bool running_ = false;
    bool waiting_ = false;
    bool starting_ = false;
    // Set by a stop: a late "listening" of the stopped session must not switch the prompter back on.
    bool stopped_ = false;
    QString conversationName_;
    QString language_;
    std::array<QString, 3> headingTexts_;
    // Settled lines and the partials are kept apart. There is at most one partial per side, and
    // `anything` ignores the partials.
    std::vector<Line> settled_;
    std::optional<Line> farPartial_;
    std::optional<Line> nearPartial_;
    std::vector<Answer> answers_;
    quint64 lineCounter_ = 0;
    quint64 farBegan_ = 0;
    quint64 nearBegan_ = 0;
    quint64 run_ = 0;
    // A gap reported through addGap is held here until a line can carry it, since Line has its own
    // gap field.
    qint64 pendingGap_ = 0;
    qint64 listening_ = 0;
    qint64 asking_ = 0;
    // Starts true, so until the first setSpent the spend counts as estimated.
    bool estimated_ = true;
    // troubleCode_ and troubleSaid_ both notify through troubleChanged. Only the code goes through
    // the trouble() getter; the said text is returned as stored.
    QString troubleCode_;
    QString troubleSaid_;

    bool rehearsing_ = false;
    bool loading_ = false;
    QString rehearsalName_;
    QString noteKey_;
    bool playing_ = false;
    // The playback position and length in milliseconds, as setRehearsalPosition and the show calls
    // last gave them.
    qint64 atMs_ = 0;
    qint64 lengthMs_ = 0;
    // The per-side sample vectors are not properties themselves. QML binds to waveRevision_
    // through rehearsalChanged and fetches the samples with rehearsalWaveNow.
    Wave nearWave_;
    Wave farWave_;
    bool stereo_ = false;
    int waveRevision_ = 0;
    // The list showRehearsalChoices gave, returned as it was stored and announced through
    // rehearsalChoicesChanged.
    QVariantList choices_;

    // The prompting hooks from setActions. Per the class's own rule, they reach the store only
    // through runner_.
    StartAction startAction_;
    Job stopAction_;
    Job askNowAction_;
    Job forgetAction_;
    SaveAction saveAction_;
    // Runs a Job on the store side. setStoreRunner installs it separately from the actions it
    // carries.
    StoreRunner runner_;
    // The rehearsal hooks from setRehearsalActions. The rehearsal slots call these directly, not
    // through runner_.
    RehearseAction rehearseAction_;
    Job endAction_;
    std::function<void(bool)> playAction_;
    std::function<void(qint64)> seekAction_;
    Job listAction_;
    std::function<QDateTime()> clock_;
};

}  // namespace kelvane::ui
