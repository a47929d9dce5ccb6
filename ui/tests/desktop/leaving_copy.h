#pragma once

#include <QString>

// A running copy for the single-instance tests: the test program started again with this option and a
// server name claims the name and leaves when asked to ("quit"), or after 30 s.
inline constexpr const char* kLeavingCopyOption = "--leaving-copy";

int runLeavingCopy(int argc, char** argv, const QString& serverName);
