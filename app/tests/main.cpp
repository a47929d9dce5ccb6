#include <gtest/gtest.h>

#include <QGuiApplication>

// One application for the whole program: queued calls and QTRY_COMPARE need its event loop. The tests'
// environment sets QT_QPA_PLATFORM=offscreen.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
