#pragma once

#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

#include <optional>

// The window shown when the main window or the splash cannot be made: what went wrong and where the rest
// of it is written. Its QML is part of the program, so no missing file can take it away too.
namespace kelvane::ui {

inline constexpr char kApologyAddress[] = "qrc:/kelvane/apology.qml";
// An ApplicationWindow "apology" with the strings heading, said, hint and closeText. Every label shows
// plain text: the warnings it quotes may carry a contact's name.
extern const char kApologyQml[];

// The warnings, one a line; "The window could not be built." when there are none.
QString apologyReason(const QStringList& warnings);

// (Re)builds the apology in `holder` and shows it, a child of `application`, with the reason and the
// log's path, translated in the context "Apology". Null when it cannot be made: the event loop is then
// told to end with 1.
QObject* showApology(QQmlEngine& engine, std::optional<QQmlComponent>& holder, QObject* application,
                     const QString& reason, const QString& logFile);

}  // namespace kelvane::ui
