#include "kelvane/app/startup/program.h"

int main(int argc, char** argv) { return kelvane::ui::runProgram(argc, argv, kelvane::ui::ProgramSetup{}); }
