// The program as the window tests run it: its QML module linked in, the fixture QML the test names (a file,
// or an address in the program's resources such as the real main window's), the null sound device, and the
// telephone's start held back until a file exists when the test asks for it. The tests copy it where no
// plugins lie beside it.

#include <QtQml/qqmlextensionplugin.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "kelvane/app/startup/program.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

QUrl fixture(const char* variable) {
    const char* named = std::getenv(variable);
    if (named == nullptr) return {};
    const QString text = QString::fromLocal8Bit(named);
    return text.startsWith(QLatin1String("qrc:")) ? QUrl(text) : QUrl::fromLocalFile(text);
}

}  // namespace

int main(int argc, char** argv) {
    kelvane::ui::ProgramSetup setup;
    setup.splash = fixture("KELVANE_PROBE_SPLASH");
    setup.main = fixture("KELVANE_PROBE_MAIN");
    setup.nullAudio = true;
    if (const char* gate = std::getenv("KELVANE_PROBE_HOLD_UNTIL")) {
        const std::filesystem::path file(gate);
        setup.beforeTelephoneStart = [file] {
            while (!std::filesystem::exists(file)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        };
    }
    return kelvane::ui::runProgram(argc, argv, setup);
}
