/*
 * Checks the screenshot request from end to end. Free functions read each option as the argument
 * that follows its exact spelling. A `Screenshots` object holds the names, folder, capturing label
 * and content file, and exposes them to QML. Its `take` saves a Qt Quick window as
 * `<folder>/<name>.png`. The `ScreenshotTake` fixture shows QML windows through the software
 * renderer and sends the program's logger into a `LineCatcher`. Saved pictures are read back
 * through pngtopnm, so the test compares real pixels rather than Qt's own reading of the file.
 * `QtWarnings` catches the Qt warnings that the content-file checks produce.
 */
#include "kelvane/ui/screenshots/screenshots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"
#include "test_folder.h"

namespace ui = kelvane::ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// What reaches Qt's message handler while it lives.
class QtWarnings {
public:
    // Keeps the handler it replaces so the destructor can put it back. The caught texts are one
    // shared static list, so two live instances would fill the same list.
    QtWarnings() { previous_ = qInstallMessageHandler(&QtWarnings::keep); }
    // Restores the handler before clearing, so the next `QtWarnings` starts with an empty list.
    // Texts caught while this one lived stay readable until then.
    ~QtWarnings() {
        qInstallMessageHandler(previous_);
        caught().clear();
    }
    // A function-local static, because `qInstallMessageHandler` takes a plain function pointer and
    // `keep` therefore has no instance to write to.
    static std::vector<std::string>& caught() {
        static std::vector<std::string> texts;
        return texts;
    }

private:
    // Only warnings are kept, and the context is dropped, so tests compare the bare message text.
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) caught().push_back(text.toStdString());
    }
    QtMessageHandler previous_ = nullptr;
};

// One row of the option table: the command line, the names expected from it and the folder
// expected from it.
struct Options {
    QStringList arguments;
    QStringList names;
    QString into;
};

TEST(ScreenshotOptions, EachIsTheArgumentAfterItsExactSpelling) {
    // The rows pin down several rules. A value is split on commas, trimmed, and empty pieces are
    // dropped. An option given last has no value. The `=` form and other letter cases are not the
    // option. The first argument is the program's name and is never read as an option. When an
    // option is repeated, only its first value counts.
    const Options cases[] = {
        {{"kelvane", "--screenshot", " digest, ,transcript ,", "--screenshot-into", "/tmp/shots"},
         {"digest", "transcript"},
         "/tmp/shots"},
        {{"kelvane", "--screenshot-into", "/tmp/shots", "--screenshot"}, {}, "/tmp/shots"},  // last: no value
        {{"kelvane", "--screenshot=digest", "--Screenshot", "calls"}, {}, ""},
        {{"--screenshot", "digest"}, {}, ""},  // the program's own name is no option
        {{"kelvane", "--screenshot", "calls", "--screenshot", "dialer"}, {"calls"}, ""},
        {{}, {}, ""},
    };
    for (const auto& c : cases) {
        // The streamed command line names the row when an expectation fails.
        EXPECT_EQ(ui::screenshotNames(c.arguments), c.names) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(ui::screenshotIntoOption(c.arguments), c.into) << c.arguments.join(' ').toStdString();
    }
    // The capturing, content and language options follow the same rule: each value is the next
    // argument.
    const QStringList arguments = {"kelvane", "--screenshot-capturing", "Weekly review", "--screenshot-content",
                                   "/tmp/office.json", "--screenshot-language", "de"};
    EXPECT_EQ(ui::screenshotCapturingOption(arguments), "Weekly review");
    EXPECT_EQ(ui::screenshotLanguageOption(arguments), "de");
    EXPECT_EQ(ui::screenshotContentOption(arguments), "/tmp/office.json");
    // An option given last, with nothing after it, reads as empty.
    EXPECT_EQ(ui::screenshotContentOption({"kelvane", "--screenshot-capturing"}), "");
}

TEST(ScreenshotRequest, NothingIsWantedWithoutNamesOrWithoutAFolder) {
    // A request counts only when it has both names and a folder. Without a folder, nothing is
    // wanted. Without names, there is no folder. Either way, there is no capturing label.
    ui::Screenshots noFolder({"digest"}, "", "Weekly review", "");
    EXPECT_THAT(noFolder.wanted(), IsEmpty());
    EXPECT_EQ(noFolder.capturing(), "");
    EXPECT_FALSE(noFolder.take("digest", nullptr));  // not even a word

    ui::Screenshots noNames({}, "/tmp/shots", "Weekly review", "");
    EXPECT_EQ(noNames.into(), "");
    EXPECT_EQ(noNames.capturing(), "");

    ui::Screenshots both({"digest", "calls"}, "/tmp/shots", "Weekly review", "");
    EXPECT_EQ(both.wanted(), QStringList({"digest", "calls"}));
    EXPECT_EQ(both.into(), "/tmp/shots");
    EXPECT_EQ(both.capturing(), "Weekly review");
    // What QML sees.
    EXPECT_EQ(both.property("wanted").toStringList(), both.wanted());
    // Reads the class info through the meta-object, because that text is what QML reports when a
    // document tries to create the type itself.
    const QMetaObject& meta = ui::Screenshots::staticMetaObject;
    EXPECT_STREQ(meta.classInfo(meta.indexOfClassInfo("QML.UncreatableReason")).value(),
                 "Created by the application and exposed as `shots`.");
}

TEST(ScreenshotRequest, TheContentFileMustHoldOneObject) {
    TestFolder folder;
    // The content file must be a JSON object. Nested objects and arrays come back as `QVariantMap`
    // and `QVariantList`, as the two lookups below walk them.
    writeText(folder / "office.json", R"({"prompter": {"sales": ["Hello"]}, "name": "Acme"})");
    writeText(folder / "array.json", "[1, 2]");
    writeText(folder / "broken.json", "{\"name\": ");
    const auto path = [&](const char* name) { return QString::fromStdString((folder / name).string()); };

    // Constructed before any `Screenshots`, so that every warning raised by a constructor is
    // caught.
    QtWarnings warnings;
    ui::Screenshots good({"digest"}, "/tmp/shots", "", path("office.json"));
    EXPECT_EQ(good.content().value("name").toString(), "Acme");
    EXPECT_EQ(good.content().value("prompter").toMap().value("sales").toList().value(0).toString(), "Hello");
    // An empty content path reads nothing and warns nothing, so the list is still empty here.
    EXPECT_TRUE(ui::Screenshots({}, "", "", "").content().isEmpty());
    EXPECT_THAT(QtWarnings::caught(), IsEmpty());

    EXPECT_TRUE(ui::Screenshots({"digest"}, "/tmp/shots", "", path("array.json")).content().isEmpty());
    EXPECT_TRUE(ui::Screenshots({"digest"}, "/tmp/shots", "", path("broken.json")).content().isEmpty());
    EXPECT_TRUE(ui::Screenshots({"digest"}, "/tmp/shots", "", path("missing.json")).content().isEmpty());
    // `path("")` ends in a separator and names the folder itself, so the read fails because it is
    // a directory.
    EXPECT_TRUE(ui::Screenshots({"digest"}, "/tmp/shots", "", path("")).content().isEmpty());  // a folder
    // Parse failures and read failures are worded differently. `array.json` is valid JSON but not
    // an object, so the parser's own error text says no error occurred. The warnings are expected
    // in the order the constructors ran.
    const std::string office = "screenshots: the office at " + path("").toStdString();
    const std::string cannotRead = "screenshots: cannot read the office at " + path("").toStdString();
    EXPECT_THAT(QtWarnings::caught(), ElementsAre(office + "array.json is not an object: no error occurred",
                                                  office + "broken.json is not an object: unterminated object",
                                                  cannotRead + "missing.json No such file or directory",
                                                  cannotRead + " file to open is a directory"));
}

// `phoneBuiltChanged` fires only when the flag goes from false to true, so the second
// `notePhoneBuilt` emits nothing.
TEST(ScreenshotRequest, ThePhoneIsBuiltOnce) {
    ui::Screenshots shots({"digest"}, "/tmp/shots", "", "");
    QSignalSpy built(&shots, &ui::Screenshots::phoneBuiltChanged);
    EXPECT_FALSE(shots.phoneBuilt());
    shots.notePhoneBuilt();
    shots.notePhoneBuilt();
    EXPECT_TRUE(shots.phoneBuilt());
    EXPECT_EQ(built.count(), 1);
}

// The pixels of a PNG as netpbm's pngtopnm reads them: width, height and one (r, g, b) per pixel.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<int> values;
    // Returns the three components of the pixel at column `x`, row `y`. Components are stored row
    // by row, three per pixel. For example, at width 60, pixel (30, 20) starts at index
    // 3·(20·60+30) = 3690. `x` and `y` must lie inside the picture.
    std::vector<int> at(int x, int y) const {
        const auto first = values.begin() + 3 * (y * width + x);
        return {first, first + 3};
    }
};

Pixels readByPngtopnm(const std::filesystem::path& file) {
    // `-plain` asks for the ASCII P3 form: the magic, then width, height and maximum, then one
    // number per component. Error output is discarded, so a failed run simply yields no text.
    std::istringstream text(commandOutput("pngtopnm -plain '" + file.string() + "' 2>/dev/null"));
    Pixels pixels;
    std::string magic;
    int maximum = 0;
    text >> magic >> pixels.width >> pixels.height >> maximum;
    // Any other form or depth gives an empty `Pixels` with width 0, which the tests' width
    // assertions then reject. A maximum of 255 lets the expected components be written as 0 and
    // 255.
    if (magic != "P3" || maximum != 255) return {};
    for (int value = 0; text >> value;) pixels.values.push_back(value);
    // A count that does not match width·height·3, such as none at all, gives an empty result
    // rather than a partial picture.
    if (pixels.values.size() != static_cast<std::size_t>(3 * pixels.width * pixels.height)) return {};
    return pixels;
}

// Qt Quick windows drawn by the software renderer, which the offscreen platform can show.
class ScreenshotTake : public ::testing::Test {
protected:
    // Set once for the suite, before any Quick window exists, because the graphics API must be
    // chosen before the first window is made.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
    // Each test collects the logger's lines in its own catcher. TearDown detaches it again.
    void SetUp() override { kelvane::core::Logger::instance().setSink(lines); }
    void TearDown() override { kelvane::core::Logger::instance().setSink(nullptr); }

    // A shown window made from QML text.
    std::unique_ptr<QQuickWindow> window(const QByteArray& qml) {
        // Built against the fixture's engine. `import QtQuick` is prefixed so that the test QML
        // can start at its root item.
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n" + qml, QUrl());
        // The created object is null when creation failed or when the root is not a
        // `QQuickWindow`. In that case the component's errors are printed.
        std::unique_ptr<QQuickWindow> made(qobject_cast<QQuickWindow*>(component.create()));
        EXPECT_NE(made, nullptr) << component.errorString().toStdString();
        if (made) {
            // Waits until the window is exposed, so that it has been drawn before any grab.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(made.get()));
        }
        return made;
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        // Each line is rendered as "source message", for example "screenshots" then "dialer: 60x40
        // into …", which is the form the tests expect.
        for (const auto& line : lines->lines) texts.push_back(line.source + " " + line.message);
        return texts;
    }
    std::vector<std::string> filesIn(const std::filesystem::path& folder) const {
        std::vector<std::string> names;
        std::error_code ignored;
        // Errors are ignored, so a folder that was never made lists as empty. Tests use this to
        // show that nothing was written.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
            names.push_back(entry.path().filename().string());
        return names;
    }

    TestFolder folder;
    // Member order matters here: `folder` must be built before `into` reads it. The `shots`
    // subfolder does not exist yet; `take` is expected to make it.
    QString into = QString::fromStdString((folder / "shots").string());
    QQmlEngine engine;
    // Shared, because the logger holds the catcher as its sink while the fixture reads its lines.
    std::shared_ptr<kelvane::core::testing::LineCatcher> lines = std::make_shared<kelvane::core::testing::LineCatcher>();
};

TEST_F(ScreenshotTake, APaintedWindowIsSavedAsAPictureOfWhatItShows) {
    // The left half is red, the lower right quarter is blue and the rest is white, so every region
    // must survive the grab.
    auto painted = window(R"(
        Window {
            width: 60; height: 40; visible: true; color: "white"
            Rectangle { x: 0; y: 0; width: 30; height: 40; color: "#ff0000" }
            Rectangle { x: 30; y: 20; width: 30; height: 20; color: "#0000ff" }
        })");
    ASSERT_NE(painted, nullptr);
    ui::Screenshots shots({"dialer"}, into, "", "");
    ASSERT_TRUE(shots.take("dialer", painted.get()));
    // `take` raises the window to stay on top before grabbing it.
    EXPECT_TRUE(painted->flags().testFlag(Qt::WindowStaysOnTopHint));

    const auto file = folder / "shots" / "dialer.png";
    // The log line gives the name, the grabbed size as width×height, and the file written.
    EXPECT_THAT(messages(), ElementsAre("screenshots dialer: 60x40 into " + file.string()));
    EXPECT_THAT(filesIn(folder / "shots"), ElementsAre("dialer.png"));  // no temporary left beside it
    const Pixels pixels = readByPngtopnm(file);
    ASSERT_EQ(pixels.width, 60);
    ASSERT_EQ(pixels.height, 40);
    // The pairs are opposite corners of each region: (0,0) and (29,39) for red, (30,0) and (59,19)
    // for white, (30,20) and (59,39) for blue.
    EXPECT_THAT(pixels.at(0, 0), ElementsAre(255, 0, 0));
    EXPECT_THAT(pixels.at(29, 39), ElementsAre(255, 0, 0));
    EXPECT_THAT(pixels.at(30, 0), ElementsAre(255, 255, 255));
    EXPECT_THAT(pixels.at(59, 19), ElementsAre(255, 255, 255));
    EXPECT_THAT(pixels.at(30, 20), ElementsAre(0, 0, 255));
    EXPECT_THAT(pixels.at(59, 39), ElementsAre(0, 0, 255));

    // Taken again, the picture is replaced whole.
    ASSERT_TRUE(shots.take("dialer", painted.get()));
    // The same window grabbed again must give the same pixels in the same file.
    EXPECT_EQ(readByPngtopnm(file).values, pixels.values);
}

TEST_F(ScreenshotTake, AWindowOfOneFlatColourIsRefusedAndNothingIsWritten) {
    auto blank = window(R"(Window { width: 60; height: 40; visible: true; color: "white" })");
    ASSERT_NE(blank, nullptr);
    ui::Screenshots shots({"calls"}, into, "", "");
    // An all-white window is refused, and the folder is not even created, since `filesIn` finds
    // nothing.
    EXPECT_FALSE(shots.take("calls", blank.get()));
    EXPECT_THAT(messages(), ElementsAre("screenshots calls: the window grabbed as one flat colour, so it had not "
                                        "painted or it does not fit the screen"));
    EXPECT_THAT(filesIn(folder / "shots"), IsEmpty());
}

TEST_F(ScreenshotTake, OnlyAQtQuickWindowIsTaken) {
    // Only a `QQuickWindow` can be taken. A plain `QWindow`, a null pointer and a non-window
    // object (the engine) each log "no such window", and the folder is never made.
    QWindow plain;
    plain.resize(60, 40);
    plain.show();
    ui::Screenshots shots({"calls"}, into, "", "");
    EXPECT_FALSE(shots.take("calls", &plain));
    EXPECT_FALSE(shots.take("digest", nullptr));
    EXPECT_FALSE(shots.take("digest", &engine));
    EXPECT_THAT(messages(), ElementsAre("screenshots calls: there is no such window",
                                        "screenshots digest: there is no such window",
                                        "screenshots digest: there is no such window"));
    EXPECT_FALSE(std::filesystem::exists(folder / "shots"));
}

TEST_F(ScreenshotTake, ANameThatIsNotAPlainFileNameIsRefused) {
    auto painted = window(R"(
        Window { width: 60; height: 40; visible: true; Rectangle { width: 30; height: 20; color: "red" } })");
    ASSERT_NE(painted, nullptr);
    ui::Screenshots shots({"calls"}, into, "", "");
    // Refused names are: empty, `.`, `..`, and anything containing a slash. They are refused
    // before any folder is made, so the test folder stays empty.
    for (const QString& name : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("../calls"),
                                QStringLiteral("a/b"), QStringLiteral("/tmp/calls")})
        EXPECT_FALSE(shots.take(name, painted.get())) << name.toStdString();
    EXPECT_THAT(messages(), ElementsAre("screenshots : is not a file name", "screenshots .: is not a file name",
                                        "screenshots ..: is not a file name",
                                        "screenshots ../calls: is not a file name", "screenshots a/b: is not a file name",
                                        "screenshots /tmp/calls: is not a file name"));
    EXPECT_THAT(filesIn(folder.path()), IsEmpty());
    // A name with blanks and dots is a file name all the same.
    EXPECT_TRUE(shots.take("calls .. list", painted.get()));
    EXPECT_THAT(filesIn(folder / "shots"), ElementsAre("calls .. list.png"));
}

TEST_F(ScreenshotTake, AFolderThatCannotBeMadeOrAFileThatCannotBeWrittenIsSaid) {
    auto painted = window(R"(
        Window { width: 60; height: 40; visible: true; Rectangle { width: 30; height: 20; color: "red" } })");
    ASSERT_NE(painted, nullptr);
    // A regular file standing at the folder's path makes creating the folder fail. The log names
    // the folder that could not be made.
    writeText(folder / "shots", "a file where the folder would be");
    ui::Screenshots shots({"calls"}, into, "", "");
    EXPECT_FALSE(shots.take("calls", painted.get()));
    EXPECT_THAT(messages(), ElementsAre("screenshots calls: cannot make " + into.toStdString()));

    // A folder where the picture would be: nothing replaces it, and nothing is left beside it.
    std::filesystem::remove(folder / "shots");
    // A directory named like the picture makes the write fail. It stays a directory, and no other
    // entry appears beside it.
    std::filesystem::create_directories(folder / "shots" / "calls.png");
    // Cleared so that only the second attempt's messages are compared.
    lines->lines.clear();
    EXPECT_FALSE(shots.take("calls", painted.get()));
    EXPECT_THAT(messages(), ElementsAre("screenshots calls: cannot write " + (folder / "shots" / "calls.png").string()));
    EXPECT_THAT(filesIn(folder / "shots"), ElementsAre("calls.png"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "shots" / "calls.png"));
}

}  // namespace
