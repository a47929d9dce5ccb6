/*
 * Reads screenshot options from the command line and, through a Screenshots object, grabs named Qt
 * Quick windows into PNG files in an output directory. Each option function returns the value that
 * follows one flag. The constructor keeps the wanted names, the directory, the capturing value and
 * the JSON object read from the content file, and clears them all unless both names and a
 * directory were given. take raises the window, moves the pointer aside, waits for painting to
 * settle, grabs the scene and saves it through a temporary file, logging each refusal as a
 * warning.
 */
#include "kelvane/ui/screenshots/screenshots.h"

#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QQuickWindow>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QtGlobal>

#include <utility>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

namespace {

// How long take spins a local event loop before grabbing, so that raising, resizing and painting
// can complete.
constexpr int kSettleMilliseconds = 250;
// Sampling stride used by flat: for a 1080 by 1920 grab it compares 99 columns by 175 rows of
// samples rather than every pixel.
constexpr int kSampleStep = 11;

QString optionValue(const QStringList& arguments, const QString& option) {
    // Starts at 1 to skip the program name and stops one short of the end, so a flag is read only
    // when a value follows it; the first occurrence wins, and a trailing flag yields an empty
    // string.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == option) return arguments[i + 1];
    return {};
}

void refuse(const QString& name, const QString& reason) {
    core::Logger::instance().log(core::LogLevel::warning, "screenshots", (name + ": " + reason).toStdString());
}

// An empty path, an unreadable file and text that is not a JSON object all give an empty map; the
// last two also warn.
QVariantMap readContent(const QString& path) {
    if (path.isEmpty()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("%s", qUtf8Printable(QStringLiteral("screenshots: cannot read the office at ") + path +
                                      QLatin1Char(' ') + file.errorString()));
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning("%s", qUtf8Printable(QStringLiteral("screenshots: the office at ") + path +
                                      QStringLiteral(" is not an object: ") + error.errorString()));
        return {};
    }
    return document.object().toVariantMap();
}

// Accepts a single path component only, so the PNG lands directly inside the output directory.
bool plainFileName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/'));
}

// Nothing painted yet: every sampled pixel has the colour of the top-left one.
bool flat(const QImage& picture) {
    // A null grab, or one only a single pixel wide or tall, also counts as flat and is refused.
    if (picture.isNull() || picture.width() <= 1 || picture.height() <= 1) return true;
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); y += kSampleStep)
        for (int x = 0; x < picture.width(); x += kSampleStep)
            if (picture.pixel(x, y) != first) return false;
    return true;
}

// The pointer goes to the screen's far side from the window, out of the picture.
void movePointerAway(const QWindow& window) {
    QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    const QPoint centre = window.frameGeometry().center();
    // Picks the corner diagonally opposite the window's centre, one pixel inside the screen; on a
    // 1920 by 1080 screen at the origin with the centre at (400, 300), that is (1918, 1078).
    const int x = centre.x() < area.center().x() ? area.right() - 1 : area.left() + 1;
    const int y = centre.y() < area.center().y() ? area.bottom() - 1 : area.top() + 1;
    QCursor::setPos(screen, x, y);
}

}  // namespace

// Splits the value on commas, trims each part and drops empty ones, so " a, ,b " gives "a" and
// "b".
QStringList screenshotNames(const QStringList& arguments) {
    QStringList names;
    for (const QString& name : optionValue(arguments, QStringLiteral("--screenshot")).split(QLatin1Char(',')))
        if (!name.trimmed().isEmpty()) names.append(name.trimmed());
    return names;
}

QString screenshotIntoOption(const QStringList& arguments) {
    return optionValue(arguments, QStringLiteral("--screenshot-into"));
}

QString screenshotCapturingOption(const QStringList& arguments) {
    return optionValue(arguments, QStringLiteral("--screenshot-capturing"));
}

QString screenshotContentOption(const QStringList& arguments) {
    return optionValue(arguments, QStringLiteral("--screenshot-content"));
}

QString screenshotLanguageOption(const QStringList& arguments) {
    return optionValue(arguments, QStringLiteral("--screenshot-language"));
}

Screenshots::Screenshots(QStringList wanted, QString into, QString capturing, const QString& contentFile,
                         QObject* parent)
    : QObject(parent), wanted_(std::move(wanted)), into_(std::move(into)), capturing_(std::move(capturing)),
      content_(readContent(contentFile)) {
    // All three settings are cleared together, so take stops at its first check and returns false
    // without logging.
    if (wanted_.isEmpty() || into_.isEmpty()) {
        wanted_.clear();
        into_.clear();
        capturing_.clear();
    }
}

void Screenshots::notePhoneBuilt() {
    // Latches: only the first call emits.
    if (phoneBuilt_) return;
    phoneBuilt_ = true;
    Q_EMIT phoneBuiltChanged();
}

bool Screenshots::take(const QString& name, QObject* window) {
    if (into_.isEmpty()) return false;
    if (!plainFileName(name)) {
        refuse(name, QStringLiteral("is not a file name"));
        return false;
    }
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (quick == nullptr) {
        refuse(name, QStringLiteral("there is no such window"));
        return false;
    }
    if (!QDir().mkpath(into_)) {
        refuse(name, QStringLiteral("cannot make ") + into_);
        return false;
    }

    quick->raise();
    // Only a window with a native handle gets the stay-on-top flag, which is set on its outermost
    // parent and left in place afterwards.
    if (quick->handle() != nullptr) {
        QWindow* top = quick;
        while (top->parent() != nullptr) top = top->parent();
        if (!top->flags().testFlag(Qt::WindowStaysOnTopHint)) top->setFlag(Qt::WindowStaysOnTopHint, true);
    }
    movePointerAway(*quick);
    // The nested loop keeps delivering events, timers and queued signals during the wait, so other
    // code may run before the grab.
    QEventLoop settling;
    QTimer::singleShot(kSettleMilliseconds, &settling, &QEventLoop::quit);
    settling.exec();

    // Rendered from the scene, not read off the screen: nothing another program draws can be in it.
    const QImage picture = quick->grabWindow();
    if (flat(picture)) {
        refuse(name, QStringLiteral("the window grabbed as one flat colour, so it had not painted or it does not fit "
                                    "the screen"));
        return false;
    }
    const QString path = QDir(into_).filePath(name + QStringLiteral(".png"));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an earlier picture of the same name untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) {
        refuse(name, QStringLiteral("cannot write ") + path);
        return false;
    }
    core::Logger::instance().log(core::LogLevel::info, "screenshots",
                                 (name + QStringLiteral(": ") + QString::number(picture.width()) +
                                  QLatin1Char('x') + QString::number(picture.height()) +
                                  QStringLiteral(" into ") + path)
                                     .toStdString());
    return true;
}

}  // namespace kelvane::ui
