// The test program of the interface modules' documents: the harness's registry holds what the modules contribute
// (the linked ones through their contribute functions, the loaded ones from the build's plugins directory), so the
// tests make each document from the address its module registered. The language is English, with the modules'
// plural forms written out. Besides the harness it publishes:
//   `browser`: every address the program asked the desktop to open, none of them opened;
//   `realSettings`: the program's settings view model, its token keepers writing into `keeper`;
//   `keeper`: what reached the token keepers (`handed`, a list of "api:<token>" and "webhook:<token>");
//   `listener`: a TCP listener on 127.0.0.1 at a free port (`port`), counting who connects (`connections`),
//   where a test points an address that must never be fetched;
//   `realSound`: the program's sound view model over no feed, for what the drawings are handed.

#include <QCoreApplication>
#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/app/sound/sound_view_model.h"
#include "kelvane/plugins/diagnostics/diagnostics_interface.h"
#include "kelvane/plugins/integration/integration_interface.h"
#include "kelvane/plugins/kelvane/telephone_interface.h"
#include "kelvane/testkit/tree_paths.h"
#include "kelvane/ui/language/translations.h"
#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace kelvane::ui::testing {

// What reached the token keepers, in order.
class Keeper : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList handed READ handed NOTIFY handedChanged)

public:
    QStringList handed() const { return handed_; }
    void keep(const QString& text) {
        handed_.append(text);
        Q_EMIT handedChanged();
    }
    Q_INVOKABLE void forget() {
        handed_.clear();
        Q_EMIT handedChanged();
    }

Q_SIGNALS:
    void handedChanged();

private:
    QStringList handed_;
};

class InterfacesSetup : public HarnessSetup {
    Q_OBJECT

protected:
    void publishMore(QQmlEngine& engine, QmlHarness& harness) override {
        // Every engine's own: the previous test file's catcher lets the handlers go before this one takes them.
        browser_.reset();
        browser_ = std::make_unique<Browser>();
        keeper_ = std::make_unique<Keeper>();
        settings_ = std::make_unique<SettingsViewModel>(nullptr, nullptr, nullptr, nullptr,
                                                        SettingsViewModel::AudioProbe{}, nullptr, nullptr, nullptr,
                                                        nullptr);
        settings_->setApiTokenKeeper([this](const QString& token) {
            keeper_->keep("api:" + token);
            settings_->setApiTokenStored(!token.isEmpty());
        });
        settings_->setWebhookTokenKeeper([this](const QString& token) {
            keeper_->keep("webhook:" + token);
            settings_->setWebhookTokenStored(!token.isEmpty());
        });
        harness.publish("browser", QVariant::fromValue<QObject*>(browser_.get()));
        harness.publish("keeper", QVariant::fromValue<QObject*>(keeper_.get()));
        harness.publish("realSettings", QVariant::fromValue<QObject*>(settings_.get()));
        sound_ = std::make_unique<SoundViewModel>(nullptr, SoundViewModel::Post{});
        harness.publish("realSound", QVariant::fromValue<QObject*>(sound_.get()));
        listener_ = std::make_unique<Listener>();
        harness.publish("listener", QVariant::fromValue<QObject*>(listener_.get()));
        language_ = std::make_unique<kelvane::ui::testing::TestLanguage>(
            QStringLiteral(":/interfaces-language/dialler_%1.qm"));
        harness.publish("language", QVariant::fromValue<QObject*>(language_.get()));

        shell::UiRegistry& registry = harness.registry();
        plugins::integration::contributeInterface(registry);
        plugins::diagnostics::contributeInterface(registry);
        plugins::kelvane::contributeInterface(registry);
        // The loaded modules as the loader opens them; never closed, as in the program.
        contributeLoadedModules(registry, KELVANE_PLUGINS_DIRECTORY, {"webui"});
        // English, with the modules' plural forms written out.
        installTranslators(nullptr, registry, QStringLiteral("en"));
        (void)engine;
    }

private:
    std::unique_ptr<Browser> browser_;
    std::unique_ptr<Keeper> keeper_;
    std::unique_ptr<SettingsViewModel> settings_;
    std::unique_ptr<kelvane::ui::testing::TestLanguage> language_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<SoundViewModel> sound_;
};

}  // namespace kelvane::ui::testing

QUICK_TEST_MAIN_WITH_SETUP(kelvane_qml_interfaces, kelvane::ui::testing::InterfacesSetup)

#include "interfaces_setup.moc"
