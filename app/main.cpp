#include <QtQml/qqmlextensionplugin.h>

#include "kelvane/app/startup/program.h"

// The program's QML module is linked in statically.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

int main(int argc, char** argv) {
    kelvane::ui::ProgramSetup setup;
    setup.splash = QUrl(QStringLiteral("qrc:/qt/qml/Kelvane/qml/Splash.qml"));
    setup.main = QUrl(QStringLiteral("qrc:/qt/qml/Kelvane/qml/Main.qml"));
    return kelvane::ui::runProgram(argc, argv, setup);
}
