#include "qml_harness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QtQml/qqml.h>

#include "kelvane/app/sound/signal_drawing.h"
#include "kelvane/core/settings/settings_enums.h"

namespace kelvane::ui::testing {

QmlHarness::QmlHarness(QQmlContext& root, QObject* parent) : QObject(parent), root_(root) {
    freshProfile();
    useLayout(QStringLiteral("windows"));
    root_.setContextProperty(QStringLiteral("harness"), this);
    root_.setContextProperty(QStringLiteral("uiRegistry"), &registry_);
    root_.setContextProperty(QStringLiteral("startup"), &startup_);
    root_.setContextProperty(QStringLiteral("startsHidden"), false);
}

QmlHarness::~QmlHarness() {
    // The folder may have been left unwritable by a test.
    profileWritable(true);
}

void QmlHarness::publish(const QString& name, const QVariant& value) {
    root_.setContextProperty(name, value);
}

bool QmlHarness::useLayout(const QString& name) {
    const auto layout = core::parseLayout(name.toStdString());
    if (!layout) return false;
    auto shape = std::make_unique<PhoneShape>(layoutValue(*layout));
    auto windows = std::make_unique<WindowMemory>(layoutName(*layout));
    root_.setContextProperty(QStringLiteral("shape"), shape.get());
    root_.setContextProperty(QStringLiteral("windows"), windows.get());
    // The old ones go only once nothing published refers to them.
    shape_ = std::move(shape);
    windows_ = std::move(windows);
    layout_ = name;
    Q_EMIT layoutChanged();
    return true;
}

QString QmlHarness::freshProfile() {
    if (profile_) profileWritable(true);
    profile_ = std::make_unique<QTemporaryDir>();
    qputenv("KELVANE_PROFILE", profile_->path().toUtf8());
    Q_EMIT profileChanged();
    return profile_->path();
}

QString QmlHarness::profile() const {
    return profile_ ? profile_->path() : QString();
}

QVariant QmlHarness::remembered(const QString& path) const {
    const QString file = WindowMemory::file();
    if (file.isEmpty() || !QFileInfo::exists(file)) return {};
    return QSettings(file, QSettings::IniFormat).value(path);
}

void QmlHarness::profileWritable(bool writable) {
    if (!profile_) return;
    // A file where the data folder belongs: nothing can be written there, whoever runs the tests.
    const QString data = profile_->path() + QStringLiteral("/data");
    const QString aside = profile_->path() + QStringLiteral("/data.aside");
    if (writable) {
        if (!QFileInfo(data).isFile()) return;
        QFile::remove(data);
        QDir().rename(aside, data);
        return;
    }
    if (QFileInfo(data).isFile()) return;
    QDir().mkpath(data);
    QDir().rename(data, aside);
    QFile blocker(data);
    blocker.open(QIODevice::WriteOnly);
}

QString QmlHarness::resourceText(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QStringList QmlHarness::resourceFiles(const QString& folder) const {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QString QmlHarness::environment(const QString& name) const {
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

void QmlHarness::setStartup(bool ready, const QString& problem) {
    startup_.set(ready, problem);
}

QString QmlHarness::toleratedWarnings() {
    // The offscreen platform also says it keeps no size bounds of its own and cannot raise a window; the window
    // still keeps them, and raising is a request the desktop may refuse anywhere.
    return QStringLiteral("SystemTrayIcon|system tray|does not support propagateSizeHints|does not support raise");
}

QString QmlHarness::unexpectedWarnings() {
    return QStringLiteral("^(?!.*(%1)).*").arg(toleratedWarnings());
}

void HarnessSetup::applicationAvailable() {
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // As the program registers it before its first document.
    qmlRegisterType<SignalDrawing>("Kelvane", 1, 0, "SignalDrawing");
}

void HarnessSetup::qmlEngineAvailable(QQmlEngine* engine) {
    // Qt 6.4 leaves the compiled-in modules' root out of the import path.
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // One harness per test file: each file has an engine of its own.
    harness_.reset();
    harness_ = std::make_unique<QmlHarness>(*engine->rootContext());
    publishMore(*engine, *harness_);
}

void HarnessSetup::cleanupTestCase() {
    harness_.reset();
}

void HarnessSetup::publishMore(QQmlEngine&, QmlHarness&) {}

}  // namespace kelvane::ui::testing
