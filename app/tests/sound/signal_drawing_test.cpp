/*
 * Tests SignalDrawing in two ways. First, its pure geometry helpers are checked against worked
 * tables. Second, a CountedDrawing sits in a software-rendered 256×96 window, reading a
 * SoundViewModel fed by FakeTaps. Time runs on two clocks: `steady` drives the model and moves 50
 * ms per written frame, while `epoch` drives the item and only the halo test moves it by hand.
 * frames() writes audio into both channels and ticks the model. grab() renders a frame, and the
 * tests inspect its pixels for hue, grey or white, or count how many paints happened.
 */
#include "kelvane/app/sound/signal_drawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>
#include <QSignalSpy>

#include <filesystem>
#include <memory>
#include <set>

#include "sound_fakes.h"

namespace kelvane::ui {
namespace {

using namespace testing;

// Offset is pitch times the progress clamped to 0..1, so with pitch 2: progress 0.5 gives 1,
// progress 3 gives 2, and progress −1 gives 0. A zero width or a count of 1 gives all zeros.
TEST(SignalGeometry, BarsAcrossTheWidth) {
    const struct {
        double width;
        int count;
        double progress;
        BarGeometry geometry;
    } cases[] = {
        {256, 140, 0, {2, 0, 1.5}},         // 128 pitches of 2; the width floor of 1.5 (2 × 0.62 = 1.24)
        {256, 140, 0.5, {2, 1, 1.5}},
        {256, 140, 3, {2, 2, 1.5}},         // progress clamped to 1
        {512, 140, -1, {4, 0, 4 * 0.62}},
        {100, 5, 0, {100, 0, 62}},          // fewer than twelve: one pitch across
        {0, 140, 0, {0, 0, 0}},
        {256, 1, 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const BarGeometry g = barGeometry(c.width, c.count, c.progress);
        EXPECT_DOUBLE_EQ(g.pitch, c.geometry.pitch) << c.width << " " << c.count;
        EXPECT_DOUBLE_EQ(g.offset, c.geometry.offset) << c.width << " " << c.count;
        EXPECT_DOUBLE_EQ(g.barWidth, c.geometry.barWidth) << c.width << " " << c.count;
    }
    const BarGeometry g = barGeometry(256, 140, 0.5);
    // The newest of 140, index 139, sits at 256 − 1 = 255, and a larger index clamps to the same
    // place. Index 0 is 139 pitches back, at 255 − 278 = −23, which is off the left edge. A count
    // of 0 puts it at the width itself.
    EXPECT_DOUBLE_EQ(barPosition(g, 256, 139, 140), 255);  // the newest at W − offset
    EXPECT_DOUBLE_EQ(barPosition(g, 256, 500, 140), 255);
    EXPECT_DOUBLE_EQ(barPosition(g, 256, 0, 140), 255 - 2 * 139);
    EXPECT_DOUBLE_EQ(barPosition(g, 256, 3, 0), 256);

    // Opacity rises from 0.25 at x = 0 to 1 at 62.5 % of the width (x = 160 of 256). Halfway
    // there, at x = 80, it is 0.25 + 0.75 × 0.5 = 0.625. A zero width gives 1.
    EXPECT_DOUBLE_EQ(barOpacity(0, 256), 0.25);
    EXPECT_DOUBLE_EQ(barOpacity(160, 256), 1);  // 62.5 %
    EXPECT_DOUBLE_EQ(barOpacity(256, 256), 1);
    EXPECT_DOUBLE_EQ(barOpacity(80, 256), 0.625);
    EXPECT_DOUBLE_EQ(barOpacity(-5, 0), 1);

    // The input is clamped to 0..1, and the middle is not linear: 0.5 eases to about 0.5547.
    EXPECT_DOUBLE_EQ(easeLevel(-1), 0);
    EXPECT_DOUBLE_EQ(easeLevel(1), 1);
    EXPECT_DOUBLE_EQ(easeLevel(2), 1);
    EXPECT_NEAR(easeLevel(0.5), 0.5547, 1e-4);
}

// Counts paints, so a test sees whether a setter scheduled one.
class CountedDrawing : public SignalDrawing {
public:
    using SignalDrawing::SignalDrawing;
    // The count goes up before the base paint, so every render of this item is counted.
    void paint(QPainter* painter) override {
        ++paints;
        SignalDrawing::paint(painter);
    }
    int paints = 0;
};

class Drawing : public ::testing::Test {
protected:
    // The software renderer is chosen once, before any window exists, so grabWindow renders on the
    // CPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override {
        model.setClock([this] { return steady; });
        model.setDrawing(core::Visualisation::spectrum);  // so every getter has something
        // Draining runs any jobs that setSource posted, so each test starts from a settled model.
        model.setSource("call-1");
        queue.drain();
        window.setColor(Qt::white);
        window.resize(256, 96);
        item = new CountedDrawing(window.contentItem());
        item->setSize(QSizeF(256, 96));
        // The item's clock is separate from the model's and stays at `epoch` unless a test moves
        // it.
        item->setClock([this] { return epoch; });
        window.show();
    }

    // Frames on both sides: the near side at the amplitude, the far side at half of it.
    void frames(double amplitude, std::size_t count) {
        // `written` carries the sample position across calls, so the sine's phase continues. Each
        // frame is kSlice samples, which is 50 ms at 16 kHz, so `steady` moves 50 to match.
        for (std::size_t i = 0; i < count; ++i, ++written) {
            write(taps.signals.local(), tone(amplitude, 1, written * kSlice));
            write(taps.signals.remote(), tone(amplitude / 2, 1, written * kSlice));
            steady += 50;
            model.tick();
        }
    }
    // grabWindow renders a fresh frame. Converting to ARGB32 makes pixel() return values that can
    // be compared directly.
    QImage grab() { return window.grabWindow().convertToFormat(QImage::Format_ARGB32); }

    FakeTaps taps;
    PostQueue queue;
    qint64 steady = 0;
    qint64 epoch = 1'700'000'000'000;
    std::size_t written = 0;
    SoundViewModel model{&taps, queue.poster()};
    QQuickWindow window;
    CountedDrawing* item = nullptr;  // owned by the window's content item
};

TEST_F(Drawing, SettersEmitOnceAndRepaintOnlyOnAChange) {
    grab();
    const int painted = item->paints;
    QSignalSpy colours(item, &SignalDrawing::coloursChanged);
    QSignalSpy shapes(item, &SignalDrawing::shapeChanged);
    QSignalSpy sides(item, &SignalDrawing::sideChanged);
    QSignalSpy initials(item, &SignalDrawing::initialsChanged);
    QSignalSpy feeds(item, &SignalDrawing::feedChanged);
    // These repeat the values the item already holds, as the zero counts below assert, so none of
    // them emits a signal or schedules a paint.
    item->setLocalColour(QColor("#26A69A"));
    item->setRemoteColour(QColor("#5C6BC0"));
    item->setFaint(QColor(128, 128, 128, 60));
    item->setShape(SignalDrawing::Shape::Bar);
    item->setSide(SignalDrawing::Side::Local);
    item->setInitials("");
    item->setFeed(nullptr);
    grab();
    EXPECT_EQ(item->paints, painted);
    EXPECT_EQ(colours.count() + shapes.count() + sides.count() + initials.count() + feeds.count(), 0);

    // Each pair sets the same value twice, so only the first call is a change. That gives one
    // signal per property, and the three changes are repainted together in a single paint before
    // the next grab.
    item->setFaint(QColor(10, 20, 30, 60));
    item->setFaint(QColor(10, 20, 30, 60));
    item->setInitials("AB");
    item->setInitials("AB");
    item->setFeed(&model);
    item->setFeed(&model);
    EXPECT_EQ(colours.count(), 1);
    EXPECT_EQ(initials.count(), 1);
    EXPECT_EQ(feeds.count(), 1);
    grab();
    EXPECT_EQ(item->paints, painted + 1);

    frames(0.3, 1);  // the feed's `advanced` repaints
    grab();
    EXPECT_EQ(item->paints, painted + 2);
}

TEST_F(Drawing, EveryShapeOverAShowingFeedDrawsSomething) {
    item->setFeed(&model);
    item->setInitials("KV");
    frames(0.3, 40);
    const std::filesystem::path into = std::filesystem::current_path() / "test-artifacts" / "signal-drawing";
    std::filesystem::create_directories(into);
    const std::pair<SignalDrawing::Shape, const char*> shapes[] = {
        {SignalDrawing::Shape::Bar, "bar"},           {SignalDrawing::Shape::Upright, "upright"},
        {SignalDrawing::Shape::Histogram, "histogram"}, {SignalDrawing::Shape::Wave, "wave"},
        {SignalDrawing::Shape::Spectrum, "spectrum"}, {SignalDrawing::Shape::Aurora, "aurora"},
        {SignalDrawing::Shape::Halo, "halo"},
    };
    // The order matters: Upright shrinks the item to 24 wide, and Histogram, which comes next,
    // restores 256 for itself and every later shape.
    for (const auto& [shape, name] : shapes) {
        item->setShape(shape);
        if (shape == SignalDrawing::Shape::Upright) item->setSize(QSizeF(24, 96));
        if (shape == SignalDrawing::Shape::Histogram) item->setSize(QSizeF(256, 96));
        const QImage image = grab();
        // Each image is written under test-artifacts so it can be looked at after a run; the
        // assertion uses only the in-memory image.
        image.save(QString::fromStdString((into / (std::string(name) + ".png")).string()));
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 3u) << name;
    }
}

TEST_F(Drawing, NothingWithoutAFeedOrWhenTheFeedIsGone) {
    // Flat means every pixel is the window's white background.
    const auto flat = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        return true;
    };
    EXPECT_TRUE(flat(grab()));
    // A separate model is used so it can be destroyed while the item still points at it.
    auto passing = std::make_unique<SoundViewModel>(&taps, queue.poster());
    item->setFeed(passing.get());
    EXPECT_FALSE(flat(grab()));  // the track
    passing.reset();
    // Destroying the model clears the item's feed on its own, with no setFeed(nullptr) call.
    EXPECT_EQ(item->feed(), nullptr);
    item->setShape(SignalDrawing::Shape::Upright);  // something to repaint for
    EXPECT_TRUE(flat(grab()));
}

// qreal hue is −1 for greys, and the saturation check keeps pale or grey pixels from counting as a
// hue match.
bool sameHue(QColor a, QColor b) { return std::abs(a.hsvHue() - b.hsvHue()) <= 8 && a.hsvSaturation() > 60; }
// Equal channels make the pixel grey, and the limit of 250 excludes the white background.
bool grey(QColor c) { return c.red() == c.green() && c.green() == c.blue() && c.red() < 250; }

// No frames are written, so the level is 0. The cap at the left end (x 4 and 10) still takes the
// local colour, and the track from x 30 to x 190 is grey.
TEST_F(Drawing, ABarAtLevelZeroShowsItsCapAndTheTrack) {
    item->setSize(QSizeF(200, 20));
    item->setFeed(&model);
    const QImage image = grab();
    EXPECT_EQ(model.levelOf(true), 0);
    EXPECT_TRUE(sameHue(image.pixelColor(10, 10), item->localColour())) << image.pixelColor(10, 10).name().toStdString();
    EXPECT_TRUE(sameHue(image.pixelColor(4, 10), item->localColour()));
    EXPECT_TRUE(grey(image.pixelColor(30, 10))) << image.pixelColor(30, 10).name().toStdString();
    EXPECT_TRUE(grey(image.pixelColor(190, 10)));
    EXPECT_EQ(image.pixelColor(199, 0), QColor(Qt::white));  // outside the rounded end
    // The item is only 20 high, so y 40 is plain window.
    EXPECT_EQ(image.pixelColor(100, 40), QColor(Qt::white)); // below the item

    // Switching side recolours the cap with the remote colour.
    item->setSide(SignalDrawing::Side::Remote);
    EXPECT_TRUE(sameHue(grab().pixelColor(10, 10), item->remoteColour()));
}

TEST_F(Drawing, AFullPeakStandsAtTheRightEdge) {
    item->setSize(QSizeF(200, 20));
    item->setFeed(&model);
    // One full-scale frame followed by eight silent ones: the peak holds at 1 while the level
    // falls below 0.7.
    frames(1.0, 1);  // full scale, then falling while the peak holds
    frames(0.0, 8);
    ASSERT_EQ(model.peakOf(true), 1);
    ASSERT_LT(model.levelOf(true), 0.7);
    const QImage image = grab();
    // The held peak marks the last two columns, 198 and 199, while column 195, between the level
    // and the peak, stays grey.
    EXPECT_TRUE(sameHue(image.pixelColor(199, 10), item->localColour())) << image.pixelColor(199, 10).name().toStdString();
    EXPECT_TRUE(sameHue(image.pixelColor(198, 10), item->localColour()));
    EXPECT_TRUE(grey(image.pixelColor(195, 10))) << image.pixelColor(195, 10).name().toStdString();
}

TEST_F(Drawing, OneHaloRingPerLoudStretchGoneAfterElevenHundredMilliseconds) {
    item->setShape(SignalDrawing::Shape::Halo);
    item->setFeed(&model);
    qint64 born = 0;
    // Each round writes a loud frame, renders, and moves the item clock on by 16 ms. `born`
    // records the epoch of the first render that shows a ring.
    for (int i = 0; i < 8; ++i) {
        frames(1.0, 1);
        grab();
        if (born == 0 && item->haloRings() == 1) born = epoch;
        epoch += 16;
    }
    ASSERT_NE(born, 0);
    EXPECT_EQ(item->haloRings(), 1);  // armed at the ring's birth: no second one while loud
    // The ring still shows at 1100 ms after its birth and is gone at 1101 ms, so its life is 1100
    // ms inclusive.
    epoch = born + 1100;
    frames(1.0, 1);
    grab();
    EXPECT_EQ(item->haloRings(), 1);
    epoch = born + 1101;
    frames(1.0, 1);
    grab();
    EXPECT_EQ(item->haloRings(), 0);

    model.setSource("");  // quiet: the smoothed levels fall below 0.3
    // There are 25 repaints with no new frames and the item clock unchanged, and no ring may start
    // during them.
    for (int i = 0; i < 25; ++i) {
        item->update();
        grab();
    }
    EXPECT_EQ(item->haloRings(), 0);
    // Loud again: a new ring appears within four frames.
    model.setSource("call-1");
    for (int i = 0; i < 4; ++i) {
        frames(1.0, 1);
        grab();
    }
    EXPECT_EQ(item->haloRings(), 1);
}

}  // namespace
}  // namespace kelvane::ui
