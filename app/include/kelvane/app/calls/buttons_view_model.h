#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kelvane/app/calls/dialling.h"
#include "kelvane/core/lines/lamp_state.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/phone_button.h"

namespace kelvane::ui {

// The speed-dial keys with their busy lamps, and the editor that adds, changes, orders and removes them.
// It places no call and saves nothing: it asks with `dialRequested`, hands each edit over with
// `buttonsEdited`, and is told the keys, lines and lamps by the program. GUI thread only.
class ButtonsViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY buttonsChanged)
    Q_PROPERTY(QVariantList panel READ panel NOTIFY buttonsChanged)
    Q_PROPERTY(bool any READ any NOTIFY buttonsChanged)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY linesChanged)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectionChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY selectionChanged)
    Q_PROPERTY(bool addingNew READ addingNew NOTIFY selectionChanged)
    Q_PROPERTY(QString draftTitle READ draftTitle WRITE setDraftTitle NOTIFY editorChanged)
    Q_PROPERTY(QString draftNumber READ draftNumber WRITE setDraftNumber NOTIFY editorChanged)
    Q_PROPERTY(QString draftLine READ draftLine WRITE setDraftLine NOTIFY editorChanged)
    Q_PROPERTY(bool draftWatched READ draftWatched WRITE setDraftWatched NOTIFY editorChanged)
    Q_PROPERTY(bool canWatch READ canWatch NOTIFY editorChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY editorChanged)

public:
    enum class Lamp : int { Unknown = 0, Idle = 1, Ringing = 2, Busy = 3 };
    Q_ENUM(Lamp)
    enum class Trouble : int { None = 0, NoLine = 1, Asking = 2, NoSuchLine = 3, Refused = 4, Silent = 5 };
    Q_ENUM(Trouble)

    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // An empty clock reads the steady clock.
    explicit ButtonsViewModel(Clock clock, QObject* parent = nullptr);

    // A second press of the same key within this is taken for a bounce.
    static constexpr std::chrono::milliseconds kSecondPress{400};

    QVariantList buttons() const;
    QVariantList panel() const;
    bool any() const;
    QVariantList lines() const;

    // The program's entry points.
    void setButtons(std::vector<core::PhoneButton> buttons);
    // `dialAccountId` serves the keys that name no line.
    void setLines(std::vector<core::AccountConfig> lines, const QString& dialAccountId);
    void setLamp(const QString& buttonId, core::LampState lamp);

public Q_SLOTS:
    QString selectedId() const { return selectedId_; }
    bool editing() const { return editing_; }
    bool addingNew() const { return addingNew_; }
    QString draftTitle() const { return draft_.title; }
    QString draftNumber() const { return draft_.number; }
    QString draftLine() const { return draft_.line; }
    bool draftWatched() const { return draft_.watched; }
    bool canWatch() const;
    bool canSave() const;
    void setDraftTitle(const QString& title);
    void setDraftNumber(const QString& number);
    void setDraftLine(const QString& accountId);
    void setDraftWatched(bool watched);

    void dial(const QString& buttonId);
    void select(const QString& buttonId);
    void addButton();
    void save();
    void cancel();
    void removeButton(const QString& buttonId);
    void moveButton(const QString& buttonId, int by);

Q_SIGNALS:
    void buttonsChanged();
    void linesChanged();
    void selectionChanged();
    void editorChanged();
    // The usable keys, in order, each with "id", "title", "number", "accountId" and "watched".
    void buttonsEdited(QVariantList buttons);
    void dialRequested(QString target, QString accountId);
    void dialRefused(kelvane::ui::Dialling::Refusal reason);

private:
    struct Draft {
        QString id;
        QString title;
        QString number;
        QString line;
        bool watched = true;
    };

    int enabledLines() const;
    QVariantMap mapOf(const core::PhoneButton& button) const;
    QVariantList editedList() const;
    void announceEdit();
    void closeEditor();

    Clock clock_;
    std::vector<core::PhoneButton> keys_;
    std::vector<core::AccountConfig> lines_;
    std::string dialAccountId_;
    std::map<std::string, core::LampState> lamps_;
    std::string lastDialledKey_;
    std::chrono::steady_clock::time_point lastDialledAt_{};
    QString selectedId_;
    bool editing_ = false;
    bool addingNew_ = false;
    Draft draft_;
};

}  // namespace kelvane::ui
