/*
 * Runs the recordings library and the open recording's player for QML. RecordingRows is the
 * QAbstractListModel face of the list. It reads the owner's shown rows through rowMap, and the
 * owner drives its insert, remove, reset and refresh as a friend, so the view's count changes only
 * inside a notification. Pages arrive through setFirstPage and appendPage, and a further page is
 * asked for with moreWanted. The filter, period and facet setters announce filterChanged. Player
 * actions go out through the hooks passed to attach, and the engine reports back through
 * playbackState, playbackFailed and setWaves, which announce playbackChanged and waveChanged. QML
 * sees the list through the rows property and the open recording through the open* properties.
 */
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/contacts/contact.h"
#include "kelvane/core/contacts/contact_book.h"
#include "kelvane/core/recording/recording.h"

namespace kelvane::ui {

// Declared ahead because RecordingRows holds a reference to it and befriends it before its
// definition.
class RecordingsViewModel;

// The library's rows for a QML list: one role, "recording", read from the view model's shown rows on each ask.
// Its row count is its own and changes only inside the matching notification.
class RecordingRows : public QAbstractListModel {
    Q_OBJECT

public:
    // Keeps only a reference to the owner, so the owner must outlive it. As rowsModel_ it is a
    // member of that owner, and it is constructed before recordings_ and shown_ in declaration
    // order, so this constructor must not read the owner's lists.
    explicit RecordingRows(const RecordingsViewModel& owner);

    // Returns count_ rather than asking the owner, so between a change to shown_ and the matching
    // notification the view still sees the old row count.
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    friend class RecordingsViewModel;
    // Each runs `change` between the notification's two halves and moves the count by the rows it names.
    void insert(int first, int count, const std::function<void()>& change);
    void remove(int first, int count, const std::function<void()>& change);
    void reset(int count, const std::function<void()>& change);
    // Used for rows whose content may have changed while the row count stays the same, so count_
    // is not moved.
    void refresh(int first, int last);

    const RecordingsViewModel& owner_;
    int count_ = 0;
};

// The recordings library for QML: pages of fifty under a search, a kind, facets, a period and a call filter,
// the row actions, import and the list as CSV; and the open recording with its player, speed, sides and
// waves. It never touches the store or the telephone: every action goes to a hook the program installed,
// and the answers come back through the feeding operations. GUI thread only.
class RecordingsViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filterChanged)
    Q_PROPERTY(Filter filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString category READ category NOTIFY filterChanged)
    Q_PROPERTY(QString tag READ tag NOTIFY filterChanged)
    Q_PROPERTY(QString redFlag READ redFlag NOTIFY filterChanged)
    Q_PROPERTY(QStringList categories READ categories NOTIFY facetsChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY facetsChanged)
    Q_PROPERTY(QStringList redFlags READ redFlags NOTIFY facetsChanged)
    Q_PROPERTY(bool more READ more NOTIFY rowsChanged)
    Q_PROPERTY(bool fetching READ fetching NOTIFY rowsChanged)
    Q_PROPERTY(Period period READ period NOTIFY filterChanged)
    Q_PROPERTY(qlonglong fromMs READ fromMs NOTIFY filterChanged)
    Q_PROPERTY(qlonglong toMs READ toMs NOTIFY filterChanged)
    Q_PROPERTY(bool filtered READ filtered NOTIFY filterChanged)
    Q_PROPERTY(QString callFilter READ callFilter NOTIFY filterChanged)
    Q_PROPERTY(int pageSize READ pageSize CONSTANT)
    Q_PROPERTY(bool pageFull READ pageFull NOTIFY rowsChanged)

    Q_PROPERTY(QString openId READ openId NOTIFY openChanged)
    Q_PROPERTY(QString openSeance READ openSeance NOTIFY openChanged)
    Q_PROPERTY(QString openLabel READ openLabel NOTIFY openChanged)
    Q_PROPERTY(QString openTitle READ openTitle NOTIFY openChanged)
    Q_PROPERTY(QString openDetail READ openDetail NOTIFY openChanged)
    Q_PROPERTY(qlonglong openStartedAtMs READ openStartedAtMs NOTIFY openChanged)
    Q_PROPERTY(QString exportName READ exportName NOTIFY openChanged)
    Q_PROPERTY(qlonglong openBytes READ openBytes NOTIFY openChanged)
    Q_PROPERTY(bool openHasAudio READ openHasAudio NOTIFY openChanged)
    Q_PROPERTY(bool openMixed READ openMixed NOTIFY openChanged)
    Q_PROPERTY(bool openUnreadable READ openUnreadable NOTIFY playbackChanged)
    Q_PROPERTY(bool openUnfinished READ openUnfinished NOTIFY openChanged)
    Q_PROPERTY(bool playerShown READ playerShown NOTIFY panelsChanged)
    Q_PROPERTY(bool readingShown READ readingShown NOTIFY panelsChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playbackChanged)
    Q_PROPERTY(bool starting READ starting NOTIFY playbackChanged)
    Q_PROPERTY(qlonglong positionMs READ positionMs NOTIFY playbackChanged)
    Q_PROPERTY(qlonglong durationMs READ durationMs NOTIFY playbackChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY playbackChanged)
    Q_PROPERTY(bool nearSide READ nearSide NOTIFY playbackChanged)
    Q_PROPERTY(bool farSide READ farSide NOTIFY playbackChanged)

public:
    // The numbers are fixed for QML, where Q_ENUM exposes these values. All is 0, meaning no kind
    // filter.
    enum class Filter : int {
        All = 0,
        Incoming = 1,
        Outgoing = 2,
        Captured = 3,
        Imported = 4,
        Pinned = 5,
        Conference = 6,
    };
    Q_ENUM(Filter)
    enum class Period : int { Any = 0, Today = 1, Yesterday = 2, Week = 3, Range = 4 };
    Q_ENUM(Period)

    static constexpr int kPageSize = 50;

    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using Plain = std::function<void()>;
    using Open = std::function<void(const QString& id, bool play)>;
    using ById = std::function<void(const QString& id)>;
    using Seek = std::function<void(qint64 positionMs)>;
    using Speed = std::function<void(double factor)>;
    using Channels = std::function<void(bool nearSide, bool farSide)>;
    using SaveCopy = std::function<void(const QString& id, const QString& path)>;
    using Rename = std::function<void(const QString& id, const QString& name)>;
    using Importer = std::function<void(const QList<QUrl>& files)>;

    explicit RecordingsViewModel(QObject* parent = nullptr);
    // Declared out of line.
    ~RecordingsViewModel() override;

    // For the program, on the GUI thread. An empty clock reads the system clock; it gives "today" to the
    // periods and the time of `listName`.
    void setClock(Clock clock);
    // The hooks in this order; an empty one is skipped where it would be called. They are given recording ids
    // and the person's own target, never a stored file path.
    void attach(Plain reload, Open open, ById stopPlayback, Plain pause, Plain resume, Seek seek, Speed speed,
                Channels channels, ById remove, ById togglePin, SaveCopy saveCopy, Rename rename);
    void setImporter(Importer importer);

    // The filter as a query, with limit and offset left at 0 for the program to set.
    core::RecordingQuery currentQuery() const;
    // Returns a copy of a loaded recording, or nothing. Unlike the private pointer lookups, the
    // result stays valid after the lists change.
    std::optional<core::Recording> find(const QString& id) const;

    // Both forward the same arguments to takePage, whose last flag tells a first page from an
    // appended one. available is announced on availableChanged.
    void setFirstPage(std::vector<core::Recording> page, bool available);
    void appendPage(std::vector<core::Recording> page, bool available);
    void updateRecording(const core::Recording& recording);
    void setFacets(QStringList categories, QStringList tags, QStringList redFlags);
    void setContacts(std::vector<core::Contact> contacts);

    // A report of the engine's player; `concernsOpen` when its key is the open recording's.
    void playbackState(bool playing, qint64 positionMs, qint64 durationMs, bool ended, bool concernsOpen);
    void playbackFailed(const QString& id);
    // The waves are tagged with a recording id. There are three stored series: near, far and both,
    // read by QML through the *WaveNow functions.
    void setWaves(const QString& id, std::vector<double> nearWave, std::vector<double> farWave);

    // What the rows read.
    int shownCount() const { return static_cast<int>(shown_.size()); }
    // Builds the map that RecordingRows hands out under the "recording" role for this index of
    // shown_.
    QVariantMap rowMap(int row) const;

    QAbstractItemModel* rows() { return &rowsModel_; }
    int count() const { return shownCount(); }
    bool available() const { return available_; }
    const QString& search() const { return search_; }
    void setSearch(const QString& search);
    Filter filter() const { return filter_; }
    void setFilter(Filter filter);
    const QString& category() const { return category_; }
    const QString& tag() const { return tag_; }
    const QString& redFlag() const { return redFlag_; }
    const QStringList& categories() const { return categories_; }
    const QStringList& tags() const { return tags_; }
    const QStringList& redFlags() const { return redFlags_; }
    bool more() const { return more_; }
    bool fetching() const { return fetching_; }
    Period period() const { return period_; }
    qlonglong fromMs() const { return fromMs_; }
    qlonglong toMs() const { return toMs_; }
    bool filtered() const;
    const QString& callFilter() const { return callFilter_; }
    int pageSize() const { return kPageSize; }
    // Compares the size of every loaded page together with 50. For example, after one full page of
    // 50 it is true, and after a first page of 12 it is false.
    bool pageFull() const { return recordings_.size() >= static_cast<std::size_t>(kPageSize); }

    const QString& openId() const { return openId_; }
    QString openSeance() const;
    QString openLabel() const;
    QString openTitle() const;
    QString openDetail() const;
    qlonglong openStartedAtMs() const;
    QString exportName() const;
    qlonglong openBytes() const;
    bool openHasAudio() const;
    bool openMixed() const;
    bool openUnreadable() const { return unreadable_; }
    bool openUnfinished() const;
    bool playerShown() const { return playerShown_; }
    bool readingShown() const { return readingShown_; }
    bool playing() const { return playing_; }
    bool starting() const { return starting_; }
    qlonglong positionMs() const { return positionMs_; }
    qlonglong durationMs() const { return durationMs_; }
    double speed() const { return speed_; }
    // The write side of the speed property. The Speed hook carries the factor out, and the value
    // starts at 1.0.
    void setSpeed(double speed);
    bool nearSide() const { return nearSide_; }
    bool farSide() const { return farSide_; }

public Q_SLOTS:
    void showCategory(const QString& code);
    void showTag(const QString& code);
    void showRedFlag(const QString& code);
    void refresh();
    // playFirst defaults to false. The field playFirst_ holds the same kind of flag across the
    // reload.
    void showCallsOf(const QString& callId, bool playFirst = false);
    void showPeriod(kelvane::ui::RecordingsViewModel::Period period);
    void showDates(qlonglong fromMs, qlonglong toMs);
    void showEverything();
    void remove(const QString& id);
    void togglePin(const QString& id);
    void rename(const QString& id, const QString& name);
    int indexOf(const QString& id) const;
    void loadMore();
    QString listName() const;
    // Returns whether the list could be written to the target the person chose. As a const
    // function it cannot change the model's state while doing so.
    bool saveListTo(const QUrl& target) const;
    void importFiles(const QList<QUrl>& files);

    void open(const QString& id);
    void play(const QString& id);
    void togglePlay();
    void startPlaying();
    void stop();
    void closePlayer();
    void closeReading();
    void showReading();
    void seek(qlonglong positionMs);
    void listenTo(bool nearSide, bool farSide);
    void toggleNear();
    void toggleFar();
    void saveAs(const QUrl& target);
    QVariantList nearWaveNow() const;
    QVariantList farWaveNow() const;
    QVariantList bothWavesNow() const;

Q_SIGNALS:
    // offset is an int count of rows for the program to fetch from. It pairs with the limit and
    // offset that currentQuery leaves at 0.
    void moreWanted(int offset);
    void facetsChanged();
    void rowsChanged();
    void availableChanged();
    void filterChanged();
    // Reports how many files were brought in and how many were refused.
    void imported(int brought, int refused);
    void openChanged();
    void playbackChanged();
    void sought();
    void panelsChanged();
    void waveChanged();

private:
    struct Hooks {
        Plain reload;
        Open open;
        ById stopPlayback;
        Plain pause;
        Plain resume;
        Seek seek;
        Speed speed;
        Channels channels;
        ById remove;
        ById togglePin;
        SaveCopy saveCopy;
        Rename rename;
    };

    void takePage(std::vector<core::Recording> page, bool available, bool first);
    void replaceRecordings(std::vector<core::Recording> next);
    // before is read by reference, while after is taken by value so it can be kept or moved. The
    // two lists of pointers describe the view before and after a change.
    void announceRows(const std::vector<const core::Recording*>& before, std::vector<const core::Recording*> after);
    void refreshKept(const std::vector<const core::Recording*>& before);
    void reload() const;
    void filterMoved();
    void showFacet(QString& facet, const QString& code);
    // Returns a midnight as a system_clock time point, given milliseconds and a day offset. The
    // clock set with setClock supplies "today".
    std::chrono::system_clock::time_point midnightOf(qint64 ms, int addDays) const;

    const core::Recording* loaded(const QString& id) const;
    const core::Recording* openRecording() const { return loaded(openId_); }
    bool playable(const core::Recording* recording) const;
    QString partyNames(const core::Recording& recording) const;
    QString bookName(const std::string& number) const;
    void openWith(const QString& id, bool play);
    void reopenWhenFinished();
    void clearPlayback();
    // Const, taking an id: it sends the stop through the stopPlayback hook without changing the
    // model.
    void callStop(const QString& id) const;

    Clock clock_;
    Hooks hooks_;
    Importer importer_;
    RecordingRows rowsModel_;

    // A push into recordings_ may reallocate it and invalidate every pointer in shown_. shownIds_
    // holds the ids as strings, which survive that.
    std::vector<core::Recording> recordings_;  // every page loaded, in the order they came
    std::vector<const core::Recording*> shown_;  // the ones not deleted, into recordings_
    std::vector<std::string> shownIds_;
    core::ContactBook book_;

    QString search_;
    Filter filter_ = Filter::All;
    QString category_;
    QString tag_;
    QString redFlag_;
    QString callFilter_;
    Period period_ = Period::Any;
    qint64 fromMs_ = 0;
    qint64 toMs_ = 0;
    QStringList categories_;
    QStringList tags_;
    QStringList redFlags_;
    bool more_ = false;
    bool fetching_ = false;
    // Starts true, so the list counts as available until a page says otherwise.
    bool available_ = true;
    bool playFirst_ = false;

    QString openId_;
    bool playerShown_ = false;
    bool readingShown_ = false;
    bool playing_ = false;
    bool starting_ = false;
    bool inPlayer_ = false;  // the last report concerned the open recording
    qint64 positionMs_ = 0;
    qint64 durationMs_ = 0;
    double speed_ = 1.0;
    // Both sides start on, and the Channels hook carries the pair out together.
    bool nearSide_ = true;
    bool farSide_ = true;
    bool unreadable_ = false;
    bool reopenMark_ = false;
    std::vector<double> nearWave_;
    std::vector<double> farWave_;
    // A third wave series beside near and far, read through bothWavesNow.
    std::vector<double> bothWaves_;
};

}  // namespace kelvane::ui
