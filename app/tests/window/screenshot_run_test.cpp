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
#include "kelvane/testkit/tree_paths.h"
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
    void SetUp() override {
        ASSERT_TRUE(registrar_.started());
        // The line saved with its password, as a person would with the terminal telephone.
        Setting password("KELVANE_SIP_PASSWORD", "secret1");
        const std::string cli = (fs::path(KELVANE_PROGRAM).parent_path() / "kelvane-cli").string();
        ASSERT_EQ(runToTheEnd({cli, "--account", "line-office", "--user", "alice", "--domain", "127.0.0.1", "--port",
                               std::to_string(registrar_.port()), "--save", "--no-audio"},
                              profile_.folder() / "cli.txt", 120),
                  0)
            << textOf(profile_.folder() / "cli.txt");
        into_ = profile_.folder() / "pictures";
        fs::create_directories(into_);
    }

    // The program photographing `scenes` on a private X server; its exit status.
    int photograph(const std::string& scenes, std::vector<std::string> more = {}) {
        // The X client libraries keep allocations to the end of the process, as in the picture areas.
        Setting platform("QT_QPA_PLATFORM", "xcb");
        Setting sanitizer("ASAN_OPTIONS", "detect_leaks=0");
        std::vector<std::string> command = {"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24 -noreset", KELVANE_PROGRAM,
                                            "--screenshot", scenes, "--screenshot-into", into_.string()};
        command.insert(command.end(), more.begin(), more.end());
        return runToTheEnd(command, profile_.folder() / "program.txt", 240);
    }
    std::string log() const { return textOf(profile_.folder() / "profile" / "logs" / "kelvane.log"); }
    QImage picture(const std::string& scene) const {
        return QImage(QString::fromStdString((into_ / (scene + ".png")).string()), "PNG");
    }

    TemporaryProfile profile_;
    kelvane::testkit::SippSwitch registrar_{profile_.folder(), "registrar.xml"};
    fs::path into_;
};

TEST_F(ScreenshotRunPeer, TheNamedScenesArePhotographedAndTheUnknownOneIsOnlyTold) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(photograph("dialer,nosuch,call"), 0) << textOf(profile_.folder() / "program.txt");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(240));

    EXPECT_EQ(filesIn(into_), (std::set<std::string>{"call.png", "dialer.png"}));
    const std::string said = log();
    EXPECT_NE(said.find("screenshots: there is no scene called nosuch\n"), std::string::npos) << said.substr(0, 4000);
    for (const char* scene : {"dialer", "call"}) {
        const QImage shot = picture(scene);
        ASSERT_FALSE(shot.isNull()) << scene;
        EXPECT_FALSE(flat(shot)) << scene;
        // The phone's window as it stood, at the device pixel ratio of the private server.
        const std::string size = std::to_string(shot.width()) + "x" + std::to_string(shot.height());
        EXPECT_NE(said.find(std::string(scene) + ": " + size + " into "), std::string::npos) << scene << " " << size;
        EXPECT_GE(shot.width(), 300) << scene;
        EXPECT_GT(shot.height(), shot.width()) << scene;
    }
}

// The main window, the settings window and a module's window photographed in German, which the run chose
// without the profile's own choice being touched.
TEST_F(ScreenshotRunPeer, ThePicturesCanBeTakenInAnotherLanguage) {
    EXPECT_EQ(photograph("dialer,devices,directory", {"--screenshot-language", "de"}), 0)
        << textOf(profile_.folder() / "program.txt");
    EXPECT_EQ(filesIn(into_), (std::set<std::string>{"devices.png", "dialer.png", "directory.png"}));
    for (const char* scene : {"dialer", "devices", "directory"}) {
        const QImage shot = picture(scene);
        ASSERT_FALSE(shot.isNull()) << scene;
        EXPECT_FALSE(flat(shot)) << scene;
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
