#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// What the recordings window reads of its neighbours beside the library, answered plainly: the benchmark
// measures the window, not the settings or the dictionaries.
class QGuiApplication;

namespace kelvane::plugins::mediastorage::bench {

// The one application of the program, offscreen on the software renderer, with the module's library opened as the
// program's loader opens it (never closed).
QGuiApplication& application();

class Settings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString glyphSet READ glyphSet CONSTANT)
    Q_PROPERTY(bool captureEnabled READ captureEnabled CONSTANT)
    Q_PROPERTY(int runningLayout READ runningLayout CONSTANT)

public:
    QString glyphSet() const { return QStringLiteral("qrc:/glyphs/filled"); }
    bool captureEnabled() const { return true; }
    int runningLayout() const { return 0; }
};

class Taxonomy : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    int count() const { return 3; }
    Q_INVOKABLE QString titleOf(const QString& kind, const QString& code) const { return kind + QLatin1Char(' ') + code; }
};

class Desktop : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QString shortcutText(int) const { return {}; }
};

}  // namespace kelvane::plugins::mediastorage::bench
