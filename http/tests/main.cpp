#include <gtest/gtest.h>

#include <csignal>

// A peer that closes its end would otherwise end the test program on the next write.
int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
