#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>

// One application for the whole program: models, timers and resources need it. The tests' environment
// sets QT_QPA_PLATFORM=offscreen.
int main(int argc, char** argv) {
    // Local dates are tested in one known zone, set before anything reads the zone.
    ::setenv("TZ", "Europe/Berlin", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
