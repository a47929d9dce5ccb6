#pragma once

#include <QAbstractListModel>
#include <QCollator>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstddef>
#include <string>
#include <vector>

#include "kelvane/app/calls/dialling.h"
#include "kelvane/core/contacts/contact.h"
#include "kelvane/core/settings/account_config.h"

namespace kelvane::ui {

class ContactsViewModel;

// The shown contacts for a QML list: one role, "contact", read from the view model's book on each ask.
class ContactRows : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ContactRows(const ContactsViewModel& owner);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    friend class ContactsViewModel;
    void show(std::vector<std::size_t> positions);

    const ContactsViewModel& owner_;
    std::vector<std::size_t> shown_;  // positions into the book
};

// The address book for QML: contacts sorted for the interface language, a search over names and numbers, an
// editor for one contact, and dialling a contact on the line it asks for. It never touches the store: saves,
// removals and calls leave as signals, and the book comes back through `setContacts`. GUI thread only.
class ContactsViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(int shown READ shown NOTIFY contactsChanged)
    Q_PROPERTY(int total READ total NOTIFY contactsChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editorChanged)
    Q_PROPERTY(QString editingId READ editingId NOTIFY editorChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY editorChanged)
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY editorChanged)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY editorChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY editorChanged)
    Q_PROPERTY(Fault fault READ fault NOTIFY editorChanged)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY linesChanged)

public:
    // The numbers of core::ContactProblem.
    enum class Fault { None = 0, MissingName = 1, MissingNumber = 2 };
    Q_ENUM(Fault)

    explicit ContactsViewModel(QObject* parent = nullptr);

    QAbstractItemModel* rows() { return &rows_; }
    int shown() const { return static_cast<int>(rows_.shown_.size()); }
    int total() const { return static_cast<int>(book_.size()); }
    const QString& search() const { return search_; }
    void setSearch(const QString& search);
    bool available() const { return available_; }
    bool editing() const { return editing_; }
    const QString& editingId() const { return editingId_; }
    const QString& name() const { return name_; }
    void setName(const QString& name);
    const QString& number() const { return number_; }
    void setNumber(const QString& number);
    const QString& accountId() const { return accountId_; }
    void setAccountId(const QString& accountId);
    bool canSave() const;
    Fault fault() const;
    QVariantList lines() const;

    Q_INVOKABLE void addContact(const QString& number = {}, const QString& name = {});
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void cancelEdit();
    Q_INVOKABLE void save();
    Q_INVOKABLE void removeContact(const QString& id);
    Q_INVOKABLE void dial(const QString& id);
    Q_INVOKABLE QVariantMap lineFor(const QString& id) const;

    // Feeding, from the application on the GUI thread; none of them touches the editor.
    void setContacts(std::vector<core::Contact> contacts);
    void setLines(std::vector<core::AccountConfig> lines, std::string dialAccountId);
    // The C locale sorts as English.
    void setLocale(const QLocale& locale);
    void setAvailable(bool available);

    // The row map of the book entry at `position` (for the list model).
    QVariantMap rowAt(std::size_t position) const;

Q_SIGNALS:
    void contactsChanged();
    void searchChanged();
    void availableChanged();
    void editorChanged();
    void linesChanged();
    void contactSubmitted(kelvane::core::Contact contact);
    void contactDropped(QString id);
    void dialRequested(QString number, QString accountId);
    void dialRefused(kelvane::ui::Dialling::Refusal reason);

private:
    struct Entry {
        core::Contact contact;
        QString name;
        QString number;
        QCollatorSortKey key;
    };

    void sortBook(std::vector<core::Contact> contacts);
    void showRows();
    void closeEditor();
    const core::Contact* findContact(const QString& id) const;
    core::Contact draft() const;
    QString lineLabelOf(const core::Contact& contact) const;
    bool lineMissingOf(const core::Contact& contact) const;

    ContactRows rows_;
    std::vector<Entry> book_;
    std::vector<core::AccountConfig> lines_;
    std::string dialAccountId_;
    QString search_;
    QLocale locale_;
    bool available_ = true;
    bool editing_ = false;
    QString editingId_;
    QString name_;
    QString number_;
    QString accountId_;
};

}  // namespace kelvane::ui
