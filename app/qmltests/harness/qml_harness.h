#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlContext>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

#include "kelvane/app/startup/startup_state.h"
#include "kelvane/ui/desktop/phone_shape.h"
#include "kelvane/ui/desktop/window_memory.h"
#include "kelvane/ui/shell/ui_registry.h"

// What every Qt Quick Test of the program's module stands on: the module's import path, the Material style,
// a profile of its own, and the real shell objects the documents read (`uiRegistry`, `windows`, `startup`,
// `shape`, `startsHidden`). The tests reach it as the context property `harness` and publish their own fakes
// or real objects through it before they make a document.
namespace kelvane::ui::testing {

class QmlHarness : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString layout READ layout NOTIFY layoutChanged)
    Q_PROPERTY(QString profile READ profile NOTIFY profileChanged)
    Q_PROPERTY(QString toleratedWarnings READ toleratedWarnings CONSTANT)
    Q_PROPERTY(QString unexpectedWarnings READ unexpectedWarnings CONSTANT)

public:
    explicit QmlHarness(QQmlContext& root, QObject* parent = nullptr);
    ~QmlHarness() override;

    // Sets (or replaces) a context property of the engine's root context: a fake made in QML, a real object
    // made in C++, or a plain value.
    Q_INVOKABLE void publish(const QString& name, const QVariant& value);
    // A real PhoneShape and WindowMemory for the layout named as `shape.name` says it ("windows", "compact",
    // …), published as `shape` and `windows`. False for an unknown name. Documents made later read them.
    Q_INVOKABLE bool useLayout(const QString& name);
    // A fresh, empty profile for the window memory (and anything else that reads the profile's folders).
    Q_INVOKABLE QString freshProfile();
    // A value of the profile's "windows.ini" as the window memory wrote it ("windows/compact/main"); undefined
    // when absent.
    Q_INVOKABLE QVariant remembered(const QString& path) const;
    // Makes the profile's data folder unusable (false: nothing can be written there) or usable again (true).
    Q_INVOKABLE void profileWritable(bool writable);
    // The text of a file of the program's resources (":/qt/qml/Kelvane/qmldir"); empty when there is none.
    Q_INVOKABLE QString resourceText(const QString& path) const;
    // The names of the files in a folder of the program's resources, sorted.
    Q_INVOKABLE QStringList resourceFiles(const QString& folder) const;
    // An environment variable's value; empty when it is not set.
    Q_INVOKABLE QString environment(const QString& name) const;
    // The telephone's start as `startup` tells it.
    Q_INVOKABLE void setStartup(bool ready, const QString& problem);

    QString layout() const { return layout_; }
    QString profile() const;
    // Warnings a test may see without failing: the labs tray icon's report that it has no notification area
    // (offscreen there never is one) and the offscreen platform's that it hands size bounds to no window system
    // and raises no window.
    static QString toleratedWarnings();
    // Every warning but those, as the pattern the tests hand to failOnWarning.
    static QString unexpectedWarnings();

    shell::UiRegistry& registry() { return registry_; }
    StartupState& startup() { return startup_; }

Q_SIGNALS:
    void layoutChanged();
    void profileChanged();

private:
    QQmlContext& root_;
    std::unique_ptr<QTemporaryDir> profile_;
    shell::UiRegistry registry_;
    StartupState startup_;
    std::unique_ptr<PhoneShape> shape_;
    std::unique_ptr<WindowMemory> windows_;
    QString layout_;
};

// The set-up object of a test program (QUICK_TEST_MAIN_WITH_SETUP): a harness in the layout "windows", a fresh
// profile, and the harness's objects published. An area with real objects of its own derives from it and
// publishes them in `publishMore`, which runs after the harness's.
class HarnessSetup : public QObject {
    Q_OBJECT

public:
    QmlHarness* harness() const { return harness_.get(); }

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

protected:
    virtual void publishMore(QQmlEngine& engine, QmlHarness& harness);

private:
    std::unique_ptr<QmlHarness> harness_;
};

}  // namespace kelvane::ui::testing
