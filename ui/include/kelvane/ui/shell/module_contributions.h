#pragma once

// What every interface module's contributions are made of: titles that follow the interface language and the
// addresses of the module's own documents.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include "kelvane/ui/shell/ui_registry.h"

namespace kelvane::shell {

// Translated in `context` each time it is read, so a title follows the interface language. Both texts must live
// as long as the registry holds the title: string literals do.
inline TitleFunction translatedTitle(const char* context, const char* text) {
    return [context, text] { return QCoreApplication::translate(context, text); };
}

// A document of the QML module Kelvane.<module>, where qt_add_qml_module puts it.
inline QUrl moduleDocument(const char* module, const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Kelvane/%1/qml/%2").arg(QLatin1String(module), QLatin1String(file)));
}

}  // namespace kelvane::shell
