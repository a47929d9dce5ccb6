#pragma once

#include <QUrl>

#include <functional>

// The graphical program from its arguments to its exit code.
namespace kelvane::ui {

// Chosen by whoever calls runProgram, never by the command line or the environment: the program passes
// its module's addresses and real sound, tests a fixture's QML files and may choose the null device.
struct ProgramSetup {
    QUrl splash;
    QUrl main;
    bool nullAudio = false;
    // Runs on the engine start thread before the telephone starts; tests hold the start back with it.
    std::function<void()> beforeTelephoneStart;
};

int runProgram(int& argc, char** argv, const ProgramSetup& setup);

}  // namespace kelvane::ui
