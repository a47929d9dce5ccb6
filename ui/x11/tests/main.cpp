#include <gtest/gtest.h>

#include <unistd.h>

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs this program again, with the same arguments, under xvfb-run on a 1280 × 800 screen of its own, and
// with a session bus of its own: Qt's accessibility bridge asks the session bus at the first focus change,
// and libdbus leaks when there is none.
int againUnderXvfb(int argc, char** argv) {
    std::error_code failed;
    std::string self = std::filesystem::read_symlink("/proc/self/exe", failed).string();
    if (failed) return 127;
    ::setenv("KELVANE_UNDER_XVFB", "1", 1);
    std::vector<std::string> words = {"dbus-run-session", "--", "xvfb-run", "-a", "-s",
                                      "-screen 0 1280x800x24 -noreset", self};
    for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
    std::vector<char*> arguments;
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    ::execvp(arguments[0], arguments.data());
    std::perror("dbus-run-session (packages dbus, xvfb and xauth are needed)");
    return 127;
}

bool listingOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).rfind("--gtest_list_tests", 0) == 0) return true;
    return false;
}

}  // namespace

// One application on the xcb platform for the whole program (QT_QPA_PLATFORM=xcb from the tests'
// environment).
int main(int argc, char** argv) {
    const bool listing = listingOnly(argc, argv);
    if (!listing && std::getenv("KELVANE_UNDER_XVFB") == nullptr) return againUnderXvfb(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (listing) return RUN_ALL_TESTS();
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
