#include <gtest/gtest.h>

#include <QGuiApplication>

// One application for the whole program: translators and the QML module registrations need it. The tests'
// environment sets QT_QPA_PLATFORM=offscreen.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
