#include <gtest/gtest.h>

#include <QCoreApplication>

// The event loop the queued reports need; nothing here draws.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
