/*
 * Tests the program's Kelvane QML module, which is linked statically through Q_IMPORT_QML_PLUGIN.
 * make compiles a snippet that imports QtQuick and Kelvane, and returns either the created object
 * or null, with the component's errors written out. The first test checks that StartupState and
 * About can be created, that each listed type refuses creation with its stated reason, and that
 * DemoCalls is not a type at all. The second test uses QtSayings to capture every Qt message while
 * an engine holding a RightMenu is built and destroyed. It then checks that no message reports an
 * object still being created.
 */
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QStringList>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <mutex>

#include "kelvane/app/about/about.h"
#include "kelvane/app/startup/startup_state.h"

// The program's QML module, linked into the tests as into the program.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

// Errors are read after setData and again after create, so the caller sees either compile or
// creation errors; the returned pointer owns the root object.
std::unique_ptr<QObject> make(QQmlEngine& engine, const QByteArray& body, QString* errors) {
    QQmlComponent component(&engine);
    // The fixed qrc URL gives the snippet a base for resolving names and identifies it in error
    // texts.
    component.setData("import QtQuick\nimport Kelvane 1.0\n" + body, QUrl("qrc:/module-test.qml"));
    *errors = component.errorString();
    if (component.isError()) return nullptr;
    std::unique_ptr<QObject> made(component.create());
    *errors = component.errorString();
    return made;
}

TEST(KelvaneModule, MakesAboutAndStartupStateAndRefusesTheRestWithTheirReasons) {
    QQmlEngine engine;
    // The module is found under this resource prefix, where Qt places QML modules by default.
    engine.addImportPath("qrc:/qt/qml");
    QString errors;

    auto startup = make(engine, "StartupState {}", &errors);
    ASSERT_NE(startup, nullptr) << errors.toStdString();
    EXPECT_NE(qobject_cast<kelvane::ui::StartupState*>(startup.get()), nullptr);
    auto about = make(engine, "About {}", &errors);
    ASSERT_NE(about, nullptr) << errors.toStdString();
    EXPECT_NE(qobject_cast<kelvane::ui::About*>(about.get()), nullptr);

    // Each type is declared by the module but must refuse creation, and the paired text must
    // appear in the error; a type that becomes creatable or changes its reason fails here.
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

// What Qt says while it lasts, kept; the handler before it comes back when it goes.
class QtSayings {
public:
    // The handler being replaced is stored here and reinstated by the destructor, so the previous
    // handler is back once the object goes.
    QtSayings() { before_ = qInstallMessageHandler(&QtSayings::keep); }
    ~QtSayings() { qInstallMessageHandler(before_); }
    QtSayings(const QtSayings&) = delete;
    QtSayings& operator=(const QtSayings&) = delete;
    static QStringList said() {
        // Qt may log from any thread, so reads and appends go through one mutex.
        std::lock_guard guard(lock());
        return kept();
    }

private:
    // Only the text is kept; the message type and the context are ignored.
    static void keep(QtMsgType, const QMessageLogContext&, const QString& text) {
        std::lock_guard guard(lock());
        kept().append(text);
    }
    static std::mutex& lock() {
        static std::mutex mutex;
        return mutex;
    }
    // Function-local statics let the plain function pointer handed to Qt reach state without an
    // object; they are created on first use.
    static QStringList& kept() {
        // The list is never cleared, so messages from an earlier QtSayings in the same process
        // remain in it.
        static QStringList list;
        return list;
    }
    QtMessageHandler before_ = nullptr;
};

// A menu whose user gives it a list of its own and fills it as it is made (the recogniser picker, a reading's
// menu): when the engine goes, nothing of the menu is left counted as still being made.
TEST(KelvaneModule, AMenuWithAListOfItsOwnLeavesNothingHalfMadeAtTheEngineEnd) {
    // Installed before the engine exists so that messages logged while it is destroyed at the
    // block's end are caught.
    QtSayings sayings;
    {
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlPropertyMap settings;
        settings.insert("runningLayout", 0);
        // The snippet is given a `settings` object holding runningLayout 0.
        engine.rootContext()->setContextProperty("settings", &settings);
        QString errors;
        auto menu = make(engine,
                         "import QtQuick.Controls\n"
                         "Item {\n"
                         "    id: host\n"
                         "    RightMenu {\n"
                         "        id: menu\n"
                         "        host: host\n"
                         "        contentItem: ListView { model: menu.contentModel }\n"
                         "        MenuItem { text: \"one\" }\n"
                         "    }\n"
                         "}\n",
                         &errors);
        ASSERT_NE(menu, nullptr) << errors.toStdString();
    }
    // This runs after the block, so the engine is already gone; any message about an object in the
    // process of being created fails.
    for (const QString& line : QtSayings::said())
        EXPECT_FALSE(line.contains(QLatin1String("in the process of being created"))) << line.toStdString();
}

}  // namespace
