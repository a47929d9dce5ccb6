// The capture and recording modules' documents, made from the addresses the modules contributed. The registry
// (`uiRegistry`) is filled as the program fills it: the real interface module loader with the telephone as a
// built-in and the capture and recording modules opened from the build's plugins directory. The language is English, with the
// modules' plural forms written out. Besides the harness it publishes:
//   `modules`: the loader over that registry (`withdraw`, `bringBack`, `broughtIn`, `failures`);
//   `realSettings`: the program's settings view model, its requests run at once by a runner that hands the
//   recording group to `requests`;
//   `requests`: the recording groups asked for (`count`, `last`: the group's fields by name);
//   `language`: a catalogue made for the test, installed while a page stands.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <filesystem>
#include <memory>
#include <string>

#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/plugins/kelvane/telephone_interface.h"
#include "kelvane/testkit/tree_paths.h"
#include "kelvane/ui/language/translations.h"
#include "kelvane/ui/shell/ui_plugin_loader.h"
#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace kelvane::ui::testing {

namespace {

const std::filesystem::path kPlugins = KELVANE_PLUGINS_DIRECTORY;

}  // namespace

// The interface module loader as start-up makes it, over a registry of its own that the documents read as
// `uiRegistry`: the loader forgets what it brought in when it goes, so the registry must outlive it.
class Modules : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList broughtIn READ broughtIn NOTIFY changed)
    Q_PROPERTY(QStringList failures READ failures NOTIFY changed)

public:
    Modules()
        : loader_([this](container::Severity, std::string_view, std::string_view message) {
              failures_.append(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
          }) {
        loader_.addBuiltIn("kelvane", plugins::kelvane::contributeInterface);
        const auto report = loader_.loadAll(kPlugins, {"kelvane", "capture", "recording"}, registry_);
        for (const auto& name : report.broughtIn) broughtIn_.append(QString::fromStdString(name));
    }

    shell::UiRegistry& registry() { return registry_; }
    QStringList broughtIn() const { return broughtIn_; }
    QStringList failures() const { return failures_; }
    Q_INVOKABLE void withdraw(const QString& name) {
        loader_.withdraw(name.toStdString(), registry_);
        broughtIn_.removeAll(name);
        Q_EMIT changed();
    }
    // True when the interface is in the registry again.
    Q_INVOKABLE bool bringBack(const QString& name) {
        const auto outcome = loader_.load(kPlugins, name.toStdString(), registry_);
        if (outcome.code != shell::UiPluginLoader::kBroughtIn) return false;
        if (!broughtIn_.contains(name)) broughtIn_.append(name);
        Q_EMIT changed();
        return true;
    }

Q_SIGNALS:
    void changed();

private:
    shell::UiRegistry registry_;
    QStringList broughtIn_;
    QStringList failures_;
    shell::UiPluginLoader loader_;
};

// The recording groups the view model asked for, newest last.
class Requests : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QVariantMap last READ last NOTIFY changed)

public:
    void take(const core::RecordingSettings& group) {
        ++count_;
        last_ = {{"policy", static_cast<int>(group.policy)},
                 {"consent", static_cast<int>(group.consent)},
                 {"announcement", QString::fromStdString(group.announcement)},
                 {"toneIntervalSeconds", group.toneIntervalSeconds},
                 {"keepNotices", group.keepNotices},
                 {"keepStems", group.keepStems},
                 {"maxAgeDays", group.maxAgeDays},
                 {"maxSizeMegabytes", group.maxSizeMegabytes},
                 {"dropStemsAfterDays", group.dropStemsAfterDays},
                 {"freeSpaceFloorMegabytes", group.freeSpaceFloorMegabytes}};
        QStringList accounts;
        for (const auto& account : group.accounts) accounts.append(QString::fromStdString(account));
        last_.insert("accounts", accounts);
        Q_EMIT changed();
    }
    int count() const { return count_; }
    QVariantMap last() const { return last_; }
    void forget() {
        count_ = 0;
        last_.clear();
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    int count_ = 0;
    QVariantMap last_;
};

// The settings view model with every request run at once; `reset` brings back a new profile's recording group.
class RealSettings : public SettingsViewModel {
    Q_OBJECT

public:
    explicit RealSettings(Requests& requests)
        : SettingsViewModel([](std::function<void()> work) { work(); }, nullptr, nullptr, nullptr, AudioProbe{},
                            nullptr, nullptr, nullptr, nullptr) {
        setRecordingRequester([&requests](core::RecordingSettings group) { requests.take(group); });
    }
    Q_INVOKABLE void reset() { showRecording({}); }
};

class CaptureSetup : public HarnessSetup {
    Q_OBJECT

public Q_SLOTS:
    void cleanupTestCase() {
        settings_.reset();
        modules_.reset();
        language_.reset();
        HarnessSetup::cleanupTestCase();
    }

protected:
    void publishMore(QQmlEngine& engine, QmlHarness& harness) override {
        (void)engine;
        // The previous file's documents are gone with its engine; its loader forgot what it brought in.
        settings_.reset();
        modules_.reset();
        modules_ = std::make_unique<Modules>();
        settings_ = std::make_unique<RealSettings>(requests_);
        requests_.forget();
        language_ = std::make_unique<TestLanguage>(QStringLiteral(":/capture-language/capture_%1.qm"));
        harness.publish("modules", QVariant::fromValue<QObject*>(modules_.get()));
        harness.publish("uiRegistry", QVariant::fromValue<QObject*>(&modules_->registry()));
        harness.publish("realSettings", QVariant::fromValue<QObject*>(settings_.get()));
        harness.publish("requests", QVariant::fromValue<QObject*>(&requests_));
        harness.publish("language", QVariant::fromValue<QObject*>(language_.get()));
        // English, with the modules' plural forms written out.
        installTranslators(nullptr, modules_->registry(), QStringLiteral("en"));
    }

private:
    Requests requests_;
    std::unique_ptr<Modules> modules_;
    std::unique_ptr<RealSettings> settings_;
    std::unique_ptr<TestLanguage> language_;
};

}  // namespace kelvane::ui::testing

QUICK_TEST_MAIN_WITH_SETUP(kelvane_qml_capture, kelvane::ui::testing::CaptureSetup)

#include "capture_setup.moc"
