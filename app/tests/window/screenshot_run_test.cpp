#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <QString>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "kelvane/testkit/child_process.h"
#include "kelvane/testkit/sip_switch.h"
#include "startup/temporary_profile.h"

// The built program with its plugins on a private X server, photographing its own window in a profile that
// holds one line to a registrar on 127.0.0.1.
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object, and puts the old value back.
class Setting {
public:
    Setting(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~Setting() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Runs a program to its end, at most `seconds`; its exit status, or -1 when it did not end in time.
int runToTheEnd(std::vector<std::string> arguments, const fs::path& output, int seconds) {
    kelvane::testkit::Peer program(std::move(arguments), {.input = false, .output = output});
    int status = 0;
    if (!program.waitForExit(seconds, &status)) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool flat(const QImage& picture) {
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != first) return false;
    return true;
}

std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

class ScreenshotRunPeer : public ::testing::Test {
protected:
    TemporaryProfile profile_;
};

TEST_F(ScreenshotRunPeer, TheNamedScenesArePhotographedAndTheUnknownOneIsOnlyTold) {
    const fs::path folder = profile_.folder();
    kelvane::testkit::SippSwitch registrar(folder, "registrar.xml");
    ASSERT_TRUE(registrar.started());
    {
        // The line saved with its password, as a person would with the terminal telephone.
        Setting password("KELVANE_SIP_PASSWORD", "secret1");
        const std::string cli = (fs::path(KELVANE_PROGRAM).parent_path() / "kelvane-cli").string();
        ASSERT_EQ(runToTheEnd({cli, "--account", "line-office", "--user", "alice", "--domain", "127.0.0.1",
                               "--port", std::to_string(registrar.port()), "--save", "--no-audio"},
                              folder / "cli.txt", 120),
                  0)
            << textOf(folder / "cli.txt");
    }
    const fs::path into = folder / "pictures";
    fs::create_directories(into);

    // The X client libraries keep allocations to the end of the process, as in the picture areas.
    Setting platform("QT_QPA_PLATFORM", "xcb");
    Setting sanitizer("ASAN_OPTIONS", "detect_leaks=0");
    const auto started = std::chrono::steady_clock::now();
    const int code = runToTheEnd({"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", KELVANE_PROGRAM, "--screenshot",
                                  "dialer,nosuch,call", "--screenshot-into", into.string()},
                                 folder / "program.txt", 240);
    EXPECT_EQ(code, 0) << textOf(folder / "program.txt");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(240));

    EXPECT_EQ(filesIn(into), (std::set<std::string>{"call.png", "dialer.png"}));
    const std::string log = textOf(folder / "profile" / "logs" / "kelvane.log");
    EXPECT_NE(log.find("screenshots: there is no scene called nosuch\n"), std::string::npos) << log.substr(0, 4000);
    for (const char* scene : {"dialer", "call"}) {
        const QImage picture(QString::fromStdString((into / (std::string(scene) + ".png")).string()), "PNG");
        ASSERT_FALSE(picture.isNull()) << scene;
        EXPECT_FALSE(flat(picture)) << scene;
        // The phone's window as it stood, at the device pixel ratio of the private server.
        const std::string size = std::to_string(picture.width()) + "x" + std::to_string(picture.height());
        EXPECT_NE(log.find(std::string(scene) + ": " + size + " into "), std::string::npos) << scene << " " << size;
        EXPECT_GE(picture.width(), 300) << scene;
        EXPECT_GT(picture.height(), picture.width()) << scene;
    }
}

// The README's pictures are committed, so reading it needs no build: every one it names is there, a PNG picture
// that is not of one colour.
TEST(ReadmePictures, EveryPictureTheReadmeNamesIsCommittedAndNotFlat) {
    const fs::path source = std::getenv("KELVANE_SOURCE_DIR");
    const std::string readme = textOf(source / "README.md");
    const std::regex named("docs/pictures/[a-z-]+\\.png");
    std::set<std::string> pictures;
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), named); it != std::sregex_iterator(); ++it)
        pictures.insert(it->str());
    EXPECT_FALSE(pictures.empty());
    for (const auto& name : pictures) {
        const QImage picture(QString::fromStdString((source / name).string()), "PNG");
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_FALSE(flat(picture)) << name;
    }
}

}  // namespace
