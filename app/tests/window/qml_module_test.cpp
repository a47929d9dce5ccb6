#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

#include "kelvane/app/about/about.h"
#include "kelvane/app/startup/startup_state.h"

// The program's QML module, linked into the tests as into the program.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

std::unique_ptr<QObject> make(QQmlEngine& engine, const QByteArray& body, QString* errors) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Kelvane 1.0\n" + body, QUrl("qrc:/module-test.qml"));
    *errors = component.errorString();
    if (component.isError()) return nullptr;
    std::unique_ptr<QObject> made(component.create());
    *errors = component.errorString();
    return made;
}

TEST(KelvaneModule, MakesAboutAndStartupStateAndRefusesTheRestWithTheirReasons) {
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QString errors;

    auto startup = make(engine, "StartupState {}", &errors);
    ASSERT_NE(startup, nullptr) << errors.toStdString();
    EXPECT_NE(qobject_cast<kelvane::ui::StartupState*>(startup.get()), nullptr);
    auto about = make(engine, "About {}", &errors);
    ASSERT_NE(about, nullptr) << errors.toStdString();
    EXPECT_NE(qobject_cast<kelvane::ui::About*>(about.get()), nullptr);

    const std::pair<const char*, const char*> refused[] = {
        {"AccountsViewModel", "Created by the application and exposed as `accounts`."},
        {"ButtonsViewModel", "Created by the application and exposed as `buttons`."},
        {"CallViewModel", "Created by the application and exposed as `calls`."},
        {"ContactsViewModel", "Created by the application and exposed as `contacts`."},
        {"Desktop", "Created by the application and exposed as `desktop`."},
        {"DiagnosticsViewModel", "Created by the application and exposed as `diagnostics`."},
        {"Dialling", "Exists for its enums."},
        {"HistoryViewModel", "Created by the application and exposed as `history`."},
        {"PhoneShape", "Created by the application and exposed as `shape`."},
        {"RecordingsViewModel", "Created by the application and exposed as `recordings`."},
        {"SettingsViewModel", "Created by the application and exposed as `settings`."},
        {"SingleInstance", "Created by the application and exposed as `instance`."},
        {"SoundViewModel", "Built by the shell"},
        {"StorageViewModel", "Created by the application and exposed as `storage`."},
        {"TrayViewModel", "Provided by the shell"},
        {"UpdateViewModel", "Owned by the shell, which gives it to QML as a context property"},
        {"WindowMemory", "Created by the application and exposed as `windows`."},
    };
    for (const auto& [type, reason] : refused) {
        auto made = make(engine, QByteArray(type) + " {}", &errors);
        EXPECT_TRUE(made == nullptr) << type;
        EXPECT_TRUE(errors.contains(QString::fromUtf8(reason))) << type << ": " << errors.toStdString();
    }

    // The demonstration objects are reached as context properties only.
    auto demo = make(engine, "DemoCalls {}", &errors);
    EXPECT_TRUE(demo == nullptr);
    EXPECT_TRUE(errors.contains("DemoCalls is not a type")) << errors.toStdString();
}

}  // namespace
