// The settings area: the body over the real registry and the real settings view model, whose jobs wait in a
// queue until the test drains it; section pages are fixture documents of the program's resources, and a
// catalogue made for the test stands for a language switched to while the program runs.

#include <QCoreApplication>
#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "kelvane/app/about/about.h"
#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/app/startup/monolith_contributions.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/settings/setting_changes.h"
#include "kelvane/ui/integration/link_handler.h"
#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

using kelvane::ui::SettingsViewModel;

// Counts what the log was asked to forget.
class CountingSink : public kelvane::core::ILogSink {
public:
    void write(const kelvane::core::LogRecord&) override {}
    bool clear() override {
        ++clears;
        return true;
    }
    int clears = 0;
};

// The desktop's link choices as the test sets them, each reading and each claim counted.
class RecordingLinks : public kelvane::ui::ILinkHandler {
public:
    kelvane::ui::LinkHandlerState state() const override {
        ++reads;
        return current;
    }
    bool becomeTheHandler() override {
        ++claims;
        current.ours = true;
        current.heldBy.clear();
        return true;
    }
    kelvane::ui::LinkHandlerState current;
    mutable int reads = 0;
    int claims = 0;
};

// What the tests ask of the program around the body: sections registered and withdrawn, changes held back,
// the settings' queued jobs run, and the interface language switched.
class SettingsBench : public QObject {
    Q_OBJECT
    Q_PROPERTY(int withdrawals READ withdrawals NOTIFY counted)
    Q_PROPERTY(int refreshes READ refreshes NOTIFY counted)
    Q_PROPERTY(int clears READ clears NOTIFY counted)
    Q_PROPERTY(int waiting READ waiting NOTIFY counted)
    Q_PROPERTY(QStringList opened READ opened NOTIFY counted)
    Q_PROPERTY(int linkReads READ linkReads NOTIFY counted)
    Q_PROPERTY(int linkClaims READ linkClaims NOTIFY counted)

public:
    SettingsBench(kelvane::shell::UiRegistry& registry, QQmlEngine& engine)
        : registry_(registry), engine_(engine), sink_(std::make_shared<CountingSink>()), catalogues_(true) {
        kelvane::core::Logger::instance().setSink(sink_);
        // No browser opens: each address handed to the desktop is written down instead.
        for (const char* scheme : {"https", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        settings_.setLinkHandler(&links_);
    }
    ~SettingsBench() override {
        for (const char* scheme : {"https", "http"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        kelvane::core::Logger::instance().setSink(nullptr);
    }

    SettingsViewModel& settings() { return settings_; }

    // The program's own bands, as start-up declares them.
    Q_INVOKABLE void declareBands() { kelvane::ui::registerMonolithSectionGroups(registry_); }
    // A section whose title is read in the interface language ("SettingsFixture" context).
    Q_INVOKABLE void addSection(const QString& id, const QString& group, int order, const QString& owner,
                                const QString& title, const QString& page) {
        const QByteArray source = title.toUtf8();
        registry_.addSettingsSection(id, group, order, owner,
                                     [source] { return QCoreApplication::translate("SettingsFixture", source); },
                                     QUrl(page));
    }
    Q_INVOKABLE void forget(const QString& owner) { registry_.forget(owner); }
    // A window some module contributes, by its id alone.
    Q_INVOKABLE void addWindow(const QString& id, const QString& owner) {
        registry_.addWindow(id, 10, owner, [id] { return id; }, QUrl(QStringLiteral("qrc:/nowhere.qml")), {});
    }
    // Where the program's own pages are.
    Q_INVOKABLE void addProgramSections() { kelvane::ui::registerMonolithSections(registry_); }
    // What the desktop answers about links from now on; the view model hears of it when it asks.
    Q_INVOKABLE void setLinks(bool available, bool ours, const QString& heldBy) {
        links_.current = {available, ours, heldBy.toStdString()};
    }
    Q_INVOKABLE void setFromAnImage(bool image) { settings_.setFromAnImage(image); }
    // What the desktop answered for every binding, as the shell reports it after taking them.
    Q_INVOKABLE void reportGrabs(int grab, bool available) {
        std::vector<kelvane::ui::HotkeyGrab> outcomes;
        for (int action = 0; action <= static_cast<int>(kelvane::core::HotkeyAction::showWindow); ++action)
            outcomes.push_back({static_cast<kelvane::core::HotkeyAction>(action), grab});
        settings_.showHotkeyRegistration(outcomes, available);
    }
    // The machine's locale as the C library reads it; empty unsets the variable.
    Q_INVOKABLE void setEnvironment(const QString& name, const QString& value) {
        if (value.isEmpty())
            qunsetenv(name.toLatin1().constData());
        else
            qputenv(name.toLatin1().constData(), value.toUtf8());
    }
    Q_INVOKABLE void forgetOpened() {
        opened_.clear();
        Q_EMIT counted();
    }

    // So many changes held back, the last of them applying at `schedule`.
    Q_INVOKABLE void holdBack(int count, int schedule) {
        std::vector<kelvane::core::SettingChange> pending;
        for (int i = 0; i < count; ++i) {
            kelvane::core::SettingChange change;
            change.area = kelvane::core::SettingArea::microphone;
            change.schedule = i + 1 == count ? static_cast<kelvane::core::ApplySchedule>(schedule)
                                             : kelvane::core::ApplySchedule::now;
            pending.push_back(change);
        }
        settings_.showPending(std::move(pending));
    }
    // Runs the settings' jobs as the engine thread would; says how many ran.
    Q_INVOKABLE int drain() {
        int ran = 0;
        while (!jobs_.empty()) {
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            job();
            ++ran;
        }
        Q_EMIT counted();
        return ran;
    }

    // Switches the interface language as the program does: the catalogue first, then the engine's language,
    // the bindings and the registry's titles. "en" takes the test's catalogue away.
    Q_INVOKABLE bool speak(const QString& code) {
        if (!catalogues_.use(code == QStringLiteral("en")
                                 ? QString()
                                 : QStringLiteral(":/settings-language/settings_%1.qm").arg(code)))
            return false;
        engine_.setUiLanguage(code);
        engine_.retranslate();
        registry_.bumpRevision();
        return true;
    }

    int withdrawals() const { return withdrawals_; }
    int refreshes() const { return refreshes_; }
    int clears() const { return sink_->clears; }
    int waiting() const { return static_cast<int>(jobs_.size()); }
    QStringList opened() const { return opened_; }
    int linkReads() const { return links_.reads; }
    int linkClaims() const { return links_.claims; }

public Q_SLOTS:
    void open(const QUrl& address) {
        opened_.append(address.toString());
        Q_EMIT counted();
    }

Q_SIGNALS:
    void counted();

private:
    kelvane::shell::UiRegistry& registry_;
    QQmlEngine& engine_;
    std::shared_ptr<CountingSink> sink_;
    kelvane::ui::testing::TestCatalogues catalogues_;
    std::deque<std::function<void()>> jobs_;
    QStringList opened_;
    RecordingLinks links_;
    int withdrawals_ = 0;
    int refreshes_ = 0;
    SettingsViewModel settings_{[this](std::function<void()> job) { jobs_.push_back(std::move(job)); },
                                // The controller withdraws what it held and reports nothing pending.
                                [this] {
                                    ++withdrawals_;
                                    QMetaObject::invokeMethod(&settings_, [this] { settings_.showPending({}); },
                                                              Qt::QueuedConnection);
                                },
                                {},
                                [this] { ++refreshes_; },
                                {},
                                {},
                                {},
                                {},
                                {}};
};

class SettingsSetup : public kelvane::ui::testing::HarnessSetup {
    Q_OBJECT

public Q_SLOTS:
    // The bench lets go of the log and the catalogues while the application is still there.
    void cleanupTestCase() {
        bench_.reset();
        about_.reset();
        HarnessSetup::cleanupTestCase();
    }

protected:
    void publishMore(QQmlEngine& engine, kelvane::ui::testing::QmlHarness& harness) override {
        // The last file's bench lets go of the log before this one takes it.
        bench_.reset();
        bench_ = std::make_unique<SettingsBench>(harness.registry(), engine);
        engine.rootContext()->setContextProperty("bench", bench_.get());
        engine.rootContext()->setContextProperty("settings", &bench_->settings());
        about_.reset();
        about_ = std::make_unique<kelvane::ui::About>();
        engine.rootContext()->setContextProperty("about", about_.get());
    }

private:
    std::unique_ptr<SettingsBench> bench_;
    std::unique_ptr<kelvane::ui::About> about_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kelvane_settings, SettingsSetup)

#include "settings_setup.moc"
