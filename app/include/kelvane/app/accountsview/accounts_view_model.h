#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kelvane/app/accountsview/tray_line.h"
#include "kelvane/core/lines/engine.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/setting_changes.h"

namespace kelvane::ui {

// The lines as the window sees them: the configured accounts with the registration state the engine last
// reported, the dial account, the one account worth talking about (the spotlight), the password store's state
// and an editor for one account. It stores nothing and registers nothing itself: changes to the configuration
// leave as signals, registration work as closures posted to the engine thread. It is the engine's listener;
// each report is queued to the GUI thread before it touches anything.
//
// The password typed in the editor is never readable: `password` reads empty and leaves only as the second
// argument of `accountSubmitted`.
class AccountsViewModel : public QObject, public core::EngineListener {
    Q_OBJECT
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY accountsChanged)
    Q_PROPERTY(int count READ count NOTIFY accountsChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY accountsChanged)
    Q_PROPERTY(bool severalLines READ severalLines NOTIFY accountsChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY accountsChanged)
    Q_PROPERTY(QString spotlightLabel READ spotlightLabel NOTIFY accountsChanged)
    Q_PROPERTY(State spotlightState READ spotlightState NOTIFY accountsChanged)
    Q_PROPERTY(Problem spotlightProblem READ spotlightProblem NOTIFY accountsChanged)
    Q_PROPERTY(int spotlightSipStatus READ spotlightSipStatus NOTIFY accountsChanged)
    Q_PROPERTY(QString spotlightDetail READ spotlightDetail NOTIFY accountsChanged)
    Q_PROPERTY(bool spotlightRetrying READ spotlightRetrying NOTIFY accountsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY accountsChanged)
    Q_PROPERTY(int failedCount READ failedCount NOTIFY accountsChanged)
    Q_PROPERTY(QString dialAccount READ dialAccount NOTIFY accountsChanged)
    Q_PROPERTY(QString dialLabel READ dialLabel NOTIFY accountsChanged)
    Q_PROPERTY(Keyring keyring READ keyring NOTIFY keyringChanged)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectionChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY selectionChanged)
    Q_PROPERTY(bool addingNew READ addingNew NOTIFY selectionChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY editorChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY editorChanged)
    Q_PROPERTY(QString domain READ domain WRITE setDomain NOTIFY editorChanged)
    Q_PROPERTY(QString authUser READ authUser WRITE setAuthUser NOTIFY editorChanged)
    Q_PROPERTY(QString registrar READ registrar WRITE setRegistrar NOTIFY editorChanged)
    Q_PROPERTY(QString outboundProxy READ outboundProxy WRITE setOutboundProxy NOTIFY editorChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY editorChanged)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY editorChanged)
    Q_PROPERTY(Dtmf dtmfTransport READ dtmfTransport WRITE setDtmfTransport NOTIFY editorChanged)
    Q_PROPERTY(bool autoAnswer READ autoAnswer WRITE setAutoAnswer NOTIFY editorChanged)
    Q_PROPERTY(
        int autoAnswerAfterSeconds READ autoAnswerAfterSeconds WRITE setAutoAnswerAfterSeconds NOTIFY editorChanged)
    Q_PROPERTY(int maxAutoAnswerAfterSeconds READ maxAutoAnswerAfterSeconds CONSTANT)
    Q_PROPERTY(Transport transport READ transport WRITE setTransport NOTIFY editorChanged)
    Q_PROPERTY(bool verifyCertificate READ verifyCertificate WRITE setVerifyCertificate NOTIFY editorChanged)
    Q_PROPERTY(Encryption mediaEncryption READ mediaEncryption WRITE setMediaEncryption NOTIFY editorChanged)
    Q_PROPERTY(int expirySeconds READ expirySeconds WRITE setExpirySeconds NOTIFY editorChanged)
    Q_PROPERTY(Fault fault READ fault NOTIFY editorChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY editorChanged)
    Q_PROPERTY(State selectedState READ selectedState NOTIFY accountsChanged)

public:
    // The numbers of core::RegistrationState.
    enum class State : int { Offline = 0, Registering = 1, Registered = 2, Failed = 3, Unregistering = 4 };
    Q_ENUM(State)
    // 0 to 9 are the numbers of core::RegistrationErrorCategory; any other category reads Unknown.
    enum class Problem : int {
        None = 0,
        InvalidConfiguration = 1,
        PasswordUnavailable = 2,
        AuthenticationRejected = 3,
        Forbidden = 4,
        AccountNotFound = 5,
        RegistrarUnreachable = 6,
        DomainNotResolved = 7,
        ServerUnavailable = 8,
        CertificateNotTrusted = 9,
        Unknown = 10,
    };
    Q_ENUM(Problem)
    enum class Dtmf : int { Rfc2833 = 0, SipInfo = 1 };
    Q_ENUM(Dtmf)
    enum class Transport : int { Udp = 0, Tcp = 1, Tls = 2 };
    Q_ENUM(Transport)
    enum class Encryption : int { Off = 0, Offered = 1, Required = 2 };
    Q_ENUM(Encryption)
    // The editor's validation result.
    enum class Fault : int { None = 0, MissingUsername = 1, MissingDomain = 2, InvalidPort = 3, InvalidExpiry = 4 };
    Q_ENUM(Fault)
    // The password store as start-up last found it.
    enum class Keyring : int { Working = 0, Sealed = 1, Locked = 2, Unreadable = 3, Unavailable = 4 };
    Q_ENUM(Keyring)

    static constexpr int kMaxAutoAnswerAfterSeconds = 20;

    using Post = std::function<void(std::function<void()>)>;

    // The engine is not owned and outlives the view model; `post` hands a closure to the engine thread. The
    // listener is installed through `post`, so the engine sees it on its own thread before any report.
    AccountsViewModel(core::Engine& engine, Post post, QObject* parent = nullptr);
    // Detaches directly: start-up destroys the view model after the engine thread has ended. Reports still
    // queued are dropped with it.
    ~AccountsViewModel() override;
    AccountsViewModel(const AccountsViewModel&) = delete;
    AccountsViewModel& operator=(const AccountsViewModel&) = delete;

    // --- Fed by start-up on the GUI thread.
    void setAccounts(std::vector<core::AccountConfig> accounts, std::string dialAccountId);
    // The accounts with a held-back account change; they read as leaving.
    void showPending(const std::vector<core::SettingChange>& changes);
    void setKeyring(Keyring keyring);
    // The account's password could not be read; `status` names the store's answer ("denied", ...).
    void passwordUnavailable(const std::string& accountId, const std::string& status);
    // A copy of the account, or the default account for an unknown id.
    core::AccountConfig configOf(const QString& accountId) const;
    std::vector<TrayLine> trayLines() const;

    // Engine thread: queues the report to the GUI thread and does nothing else.
    void onRegistrationChanged(const std::string& accountId, core::RegistrationState state,
                               const core::RegistrationError& error) override;

    // --- Read by QML.
    QVariantList accounts() const;
    int count() const { return static_cast<int>(accounts_.size()); }
    int lineCount() const;
    bool severalLines() const { return lineCount() > 1; }
    bool connected() const;
    QString spotlightLabel() const;
    State spotlightState() const;
    Problem spotlightProblem() const;
    int spotlightSipStatus() const;
    QString spotlightDetail() const;
    bool spotlightRetrying() const;
    bool busy() const;
    int failedCount() const;
    QString dialAccount() const { return QString::fromStdString(dialAccount_); }
    QString dialLabel() const;
    Keyring keyring() const { return keyring_; }
    QString selectedId() const { return QString::fromStdString(draft_.id); }
    bool editing() const { return editing_; }
    bool addingNew() const { return editing_ && draft_.id.empty(); }

    QString displayName() const { return QString::fromStdString(draft_.displayName); }
    void setDisplayName(const QString& value);
    QString username() const { return QString::fromStdString(draft_.username); }
    void setUsername(const QString& value);
    QString domain() const { return QString::fromStdString(draft_.domain); }
    void setDomain(const QString& value);
    QString authUser() const { return QString::fromStdString(draft_.authUser); }
    void setAuthUser(const QString& value);
    QString registrar() const { return QString::fromStdString(draft_.registrar); }
    void setRegistrar(const QString& value);
    QString outboundProxy() const { return QString::fromStdString(draft_.outboundProxy); }
    void setOutboundProxy(const QString& value);
    // Always the empty text: what was typed is never shown back.
    QString password() const { return {}; }
    // Keeps what was typed; announces nothing.
    void setPassword(const QString& value) { password_ = value; }
    int port() const { return port_; }
    void setPort(int value);
    Dtmf dtmfTransport() const;
    void setDtmfTransport(Dtmf value);
    bool autoAnswer() const { return draft_.autoAnswer; }
    void setAutoAnswer(bool value);
    int autoAnswerAfterSeconds() const { return static_cast<int>(draft_.autoAnswerAfterSeconds.count()); }
    void setAutoAnswerAfterSeconds(int value);
    int maxAutoAnswerAfterSeconds() const { return kMaxAutoAnswerAfterSeconds; }
    Transport transport() const;
    void setTransport(Transport value);
    bool verifyCertificate() const { return draft_.verifyCertificate; }
    void setVerifyCertificate(bool value);
    Encryption mediaEncryption() const;
    void setMediaEncryption(Encryption value);
    int expirySeconds() const { return expiry_; }
    void setExpirySeconds(int value);
    Fault fault() const;
    bool canSave() const { return editing_ && fault() == Fault::None; }
    State selectedState() const;

    Q_INVOKABLE QVariantMap accountAt(int index) const;
    Q_INVOKABLE kelvane::ui::AccountsViewModel::State stateOf(const QString& accountId) const;
    Q_INVOKABLE QString labelOf(const QString& accountId) const;
    // layOutInRows with filled lines, for the line chips under the dialler.
    Q_INVOKABLE QVariantMap chipPlaces(const QVariantList& widths, double available, double spacing,
                                       double rowHeight, double rowSpacing) const;

public Q_SLOTS:
    void select(const QString& accountId);
    void addAccount();
    void cancelEdit();
    void save();
    void removeAccount(const QString& accountId);
    void setAccountEnabled(const QString& accountId, bool enabled);
    void connectAccount(const QString& accountId);
    void disconnectAccount(const QString& accountId);
    // Asks every enabled line that is neither registered nor registering to register again; their number.
    int reconnectWhatIsDown();
    // The machine's addresses moved: the engine is told, then the lines that are down reconnect.
    int theAddressesMoved();
    void chooseDialAccount(const QString& accountId);
    // Swaps the account with the one `by` places away.
    void moveAccount(const QString& accountId, int by);

Q_SIGNALS:
    void accountsChanged();
    void selectionChanged();
    void editorChanged();
    void keyringChanged();
    void accountSubmitted(kelvane::core::AccountConfig account, QString password);
    void accountDropped(QString accountId);
    void accountChanged(kelvane::core::AccountConfig account);
    void dialAccountChosen(QString accountId);
    void accountOrderChanged(QStringList accountIds);

private:
    // The last report of one account id.
    struct Registration {
        State state = State::Offline;
        Problem problem = Problem::None;
        int sipStatus = 0;
        QString detail;
        bool retrying = false;
    };

    // GUI thread: the end of every report's hop.
    void record(const std::string& accountId, int state, int category, int status, const std::string& detail,
                bool retrying);
    const core::AccountConfig* find(const std::string& id) const;
    Registration registrationOf(const std::string& id) const;
    const core::AccountConfig* spotlight() const;
    Registration spotlightRegistration() const;
    QVariantMap rowOf(const core::AccountConfig& account) const;
    // The draft as it would be saved: texts trimmed, the editor's port and expiry.
    core::AccountConfig editedAccount() const;
    void openEditor(core::AccountConfig draft);
    void closeEditor();
    void setText(std::string core::AccountConfig::*field, const QString& value);
    void postConnect(const core::AccountConfig& account);

    core::Engine& engine_;
    Post post_;
    std::vector<core::AccountConfig> accounts_;
    std::string dialAccount_;
    std::map<std::string, Registration> registrations_;
    std::vector<std::string> leaving_;
    Keyring keyring_ = Keyring::Working;
    bool editing_ = false;
    core::AccountConfig draft_;
    QString password_;  // the one place the typed password is kept
    int port_ = 5060;
    int expiry_ = 300;
};

}  // namespace kelvane::ui
