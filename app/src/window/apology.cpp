/*
 * Builds a fallback window that explains why the phone could not start, from QML held inline in a
 * string. apologyReason turns the collected Qt warnings into the text shown. showApology compiles
 * the component, creates the window, parents it to the application and fills in its text
 * properties. If no window can be made, it ends the event loop with code 1.
 */
#include "kelvane/app/window/apology.h"

#include <QCoreApplication>
#include <QUrl>
#include <QVariant>

namespace kelvane::ui {

// Every label uses plain text, so warning text that contains markup is shown literally. The Close
// button quits the application.
const char kApologyQml[] = R"(import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: apology
    property string heading: ""
    property string said: ""
    property string hint: ""
    property string closeText: ""
    width: 620
    height: 320
    visible: true
    title: "Kelvane"

    Column {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12
        Label {
            text: apology.heading
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.bold: true
        }
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: apology.said
        }
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            opacity: 0.7
            text: apology.hint
        }
        Button {
            text: apology.closeText
            onClicked: Qt.quit()
        }
    }
}
)";

QString apologyReason(const QStringList& warnings) {
    // With no warnings a fixed sentence stands in; otherwise each warning gets its own line.
    if (warnings.isEmpty()) return QStringLiteral("The window could not be built.");
    return warnings.join(QLatin1Char('\n'));
}

QObject* showApology(QQmlEngine& engine, std::optional<QQmlComponent>& holder, QObject* application,
                     const QString& reason, const QString& logFile) {
    // The holder's old component is destroyed before a new one is built on the same engine.
    holder.reset();
    holder.emplace(&engine);
    holder->setData(QByteArray(kApologyQml), QUrl(QString::fromLatin1(kApologyAddress)));
    // An error in the component or a failed create leaves nothing to show, so the application
    // exits with code 1 and the caller gets null.
    QObject* window = holder->isError() ? nullptr : holder->create();
    if (window == nullptr) {
        QCoreApplication::exit(1);
        return nullptr;
    }
    // The window is parented to the application object, so it lives as long as that object does.
    window->setParent(application);
    window->setProperty("heading", QCoreApplication::translate("Apology", "The phone could not start."));
    window->setProperty("said", reason);
    window->setProperty("hint", QCoreApplication::translate("Apology", "The whole of it is in %1").arg(logFile));
    window->setProperty("closeText", QCoreApplication::translate("Apology", "Close"));
    return window;
}

}  // namespace kelvane::ui
