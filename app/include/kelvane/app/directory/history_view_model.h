#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "kelvane/app/calls/dialling.h"
#include "kelvane/core/calls/call_record.h"
#include "kelvane/core/contacts/contact.h"
#include "kelvane/core/contacts/contact_book.h"
#include "kelvane/core/settings/account_config.h"

namespace kelvane::ui {

class HistoryViewModel;

// The history's rows for a QML list: one role, "call", read from the view model's records on each ask. Its
// row count is its own and changes only inside the matching notification.
class HistoryRows : public QAbstractListModel {
    Q_OBJECT

public:
    explicit HistoryRows(const HistoryViewModel& owner);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    friend class HistoryViewModel;
    // Each runs `change` between the notification's two halves; the count follows the owner's rows.
    void insert(int first, int count, const std::function<void()>& change);
    void remove(int first, int count, const std::function<void()>& change);
    void reset(const std::function<void()>& change);
    void refresh(int first, int last);

    const HistoryViewModel& owner_;
    int count_ = 0;
};

// The call history for QML: finished calls newest first in pages of fifty with a kind filter and a search,
// the grouped strip of the newest calls, the flag of a missed call nobody has seen, and a row's actions. It
// never touches the call log: it builds the queries, and the answers come back through the feeding
// operations. GUI thread only.
class HistoryViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(int shown READ shown NOTIFY callsChanged)
    Q_PROPERTY(Filter filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filterChanged)
    Q_PROPERTY(bool more READ more NOTIFY callsChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool unseenMissed READ unseenMissed NOTIFY unseenChanged)
    Q_PROPERTY(bool filtered READ filtered NOTIFY filterChanged)
    Q_PROPERTY(QVariantList newest READ newest NOTIFY newestChanged)
    Q_PROPERTY(int newestCount READ newestCount NOTIFY newestChanged)
    Q_PROPERTY(bool anyNewest READ anyNewest NOTIFY newestChanged)

public:
    enum class Filter { All = 0, Missed = 1, Declined = 2, Incoming = 3, Outgoing = 4 };
    Q_ENUM(Filter)
    // The numbers of core::CallOutcome.
    enum class Outcome { Answered = 0, Missed = 1, Declined = 2, Failed = 3, PickedUpElsewhere = 4 };
    Q_ENUM(Outcome)
    enum class Mark { AnsweredHere = 0, Placed = 1, GotAway = 2, NoConversation = 3 };
    Q_ENUM(Mark)
    // The numbers of core::AutoAnswer.
    enum class Answered { Person = 0, Invitation = 1, AccountSetting = 2, SwitchRequest = 3 };
    Q_ENUM(Answered)
    enum class Stamp { Time = 0, Yesterday = 1, Weekday = 2, DayMonth = 3, DayMonthYear = 4 };
    Q_ENUM(Stamp)

    static constexpr int kPage = 50;
    static constexpr int kNewestAsked = 120;
    static constexpr int kMostNewest = 15;

    using Clock = std::function<std::chrono::system_clock::time_point()>;
    // An empty clock reads the system clock.
    explicit HistoryViewModel(Clock clock, QObject* parent = nullptr);

    QAbstractItemModel* rows() { return &rowsModel_; }
    int shown() const { return static_cast<int>(rows_.size()); }
    Filter filter() const { return filter_; }
    void setFilter(Filter filter);
    const QString& search() const { return search_; }
    void setSearch(const QString& search);
    bool more() const { return more_; }
    bool available() const { return available_; }
    bool unseenMissed() const { return unseenMissed_; }
    bool filtered() const { return filter_ != Filter::All || !search_.isEmpty(); }
    QVariantList newest() const;
    int newestCount() const { return static_cast<int>(newest().size()); }
    bool anyNewest() const { return !strip_.empty(); }

    Q_INVOKABLE void watching(QObject* who, bool onScreen);
    Q_INVOKABLE void showMore();
    Q_INVOKABLE void redial(const QString& id);
    Q_INVOKABLE void forget(const QString& id);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QVariantMap contactSeed(const QString& id) const;
    Q_INVOKABLE QVariantMap newestAt(int index) const;

    // For the application, on the GUI thread.
    core::CallLogQuery currentQuery() const;
    core::CallLogQuery nextPageQuery() const;
    core::CallLogQuery newestQuery() const;
    void setCalls(std::vector<core::CallRecord> records);
    void appendPage(std::vector<core::CallRecord> records);
    void setNewest(std::vector<core::CallRecord> records);
    void setContacts(std::vector<core::Contact> contacts);
    void setLines(std::vector<core::AccountConfig> lines, std::string dialAccountId);
    void setAvailable(bool available);
    // A missed incoming call was recorded: raises the flag unless somebody has the history on screen.
    void noteMissed();

    const std::vector<core::CallRecord>& records() const { return rows_; }
    QVariantMap rowMap(const core::CallRecord& record) const;

Q_SIGNALS:
    void callsChanged();
    void newestChanged();
    void filterChanged();
    void availableChanged();
    void unseenChanged();
    void queryChanged();
    void pageRequested();
    void dialRequested(QString number, QString accountId);
    void dialRefused(kelvane::ui::Dialling::Refusal reason);
    void callDropped(QString id);
    void clearRequested();

private:
    void filterMoved();
    void refreshAllRows();
    void refreshChanged(const std::vector<core::CallRecord>& shown);
    const core::CallRecord* findRecord(const QString& id) const;
    Stamp stampOf(const core::CallRecord& record) const;
    QString nameOf(const core::CallRecord& record) const;
    bool knownOf(const core::CallRecord& record) const;
    QString lineLabelOf(const core::CallRecord& record) const;
    bool lineMissingOf(const core::CallRecord& record) const;

    Clock clock_;
    HistoryRows rowsModel_;
    std::vector<core::CallRecord> rows_;
    std::vector<core::CallRecord> strip_;
    std::vector<core::AccountConfig> lines_;
    std::string dialAccountId_;
    core::ContactBook book_;
    Filter filter_ = Filter::All;
    QString search_;
    int wanted_ = kPage;
    bool more_ = false;
    bool pagePending_ = false;
    bool available_ = true;
    bool unseenMissed_ = false;
    QHash<QObject*, bool> watchers_;  // keys only: never dereferenced
};

}  // namespace kelvane::ui
