#include <gtest/gtest.h>

#include <QGuiApplication>

#include <string_view>

#include "desktop/leaving_copy.h"

// One application for the whole program: timers, translators and resources need it. The tests' environment
// sets QT_QPA_PLATFORM=offscreen.
int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == kLeavingCopyOption)
        return runLeavingCopy(argc, argv, QString::fromLocal8Bit(argv[2]));
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
