// Playing a conversation in the recordings window: the real window offscreen on Qt Quick's software renderer at
// 760 × 600 over the real view model with one forty-minute two-sided recording open, its waves set. Each
// iteration steps the window's clock by a frame (16 ms), hands the engine's report every third frame as the
// engine's 50 ms reports would come, moves the playhead and renders a frame. The counter is the canvases'
// paints per hundred frames. Beside it the same window with the conversation paused.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QUrl>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/app/jobs/jobs_view_model.h"
#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/ui/shell/ui_registry.h"
#include "stand_ins.h"

namespace kelvane::plugins::mediastorage::bench {

// The window's clock, stepped by the benchmark; and the paints of the pictures it watches.
class FrameClock : public QObject {
    Q_OBJECT
    Q_PROPERTY(double now READ now CONSTANT)

public:
    double now() const { return now_; }
    void step(double ms) { now_ += ms; }

    int paints() const { return paints_; }
    void forget() { paints_ = 0; }

public Q_SLOTS:
    void painted() { ++paints_; }

private:
    double now_ = 1.8e12;
    int paints_ = 0;
};

}  // namespace kelvane::plugins::mediastorage::bench

namespace {

using kelvane::ui::RecordingsViewModel;
namespace stand_ins = kelvane::plugins::mediastorage::bench;

constexpr qint64 kLengthMs = 40 * 60 * 1000;
constexpr double kFrameMs = 16;
constexpr int kValues = 4800;


// A voice: speech in bursts with pauses.
std::vector<double> voice(double phase) {
    std::vector<double> values(kValues);
    for (int i = 0; i < kValues; ++i) {
        const bool talking = std::sin(i / 23.0 + phase) > 0.1;
        values[i] = talking ? 0.25 + 0.7 * std::fabs(std::sin(i * 1.7 + phase)) : 0.02;
    }
    return values;
}

// The body with its clock the benchmark's; it is put on the screen once it has its size, so that the size is not
// taken for a window edge being dragged.
constexpr char kPlayingBody[] = R"(
import QtQuick
import Kelvane.MediaStorage
RecordingsBody {
    glyphs: "qrc:/glyphs/filled"
    clock: () => frameClock.now
}
)";

struct PlayingScene {
    kelvane::shell::UiRegistry registry;
    RecordingsViewModel library;
    kelvane::ui::JobsViewModel jobs;
    stand_ins::Settings settings;
    stand_ins::Taxonomy taxonomy;
    stand_ins::Desktop desktop;
    stand_ins::FrameClock clock;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> body;
    qint64 position = 0;
    bool playing = false;
    int canvases = 0;

    explicit PlayingScene(bool playing) : playing(playing) {
        kelvane::core::Recording row;
        row.id = "r1";
        row.seance_id = "s1";
        row.started_at = std::chrono::system_clock::now() - std::chrono::hours(3);
        row.duration_ms = kLengthMs;
        row.remote_number = "+15550100";
        row.remote_name = "Ada Lovelace";
        row.file_path = "2026/12/r1.mp3";
        library.setFirstPage({row}, true);
        QQmlContext* root = engine.rootContext();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        root->setContextProperty(QStringLiteral("recordings"), &library);
        root->setContextProperty(QStringLiteral("settings"), &settings);
        root->setContextProperty(QStringLiteral("taxonomy"), &taxonomy);
        root->setContextProperty(QStringLiteral("jobs"), &jobs);
        root->setContextProperty(QStringLiteral("uiRegistry"), &registry);
        root->setContextProperty(QStringLiteral("desktop"), &desktop);
        root->setContextProperty(QStringLiteral("frameClock"), &clock);
        window.resize(760, 600);
        QQmlComponent component(&engine);
        component.setData(kPlayingBody, QUrl(QStringLiteral("file:///bench/PlayingBody.qml")));
        body.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!body) {
            qWarning("%s", qPrintable(component.errorString()));
            std::abort();
        }
        body->setParentItem(window.contentItem());
        body->setSize(QSizeF(760, 600));
        body->setProperty("onScreen", true);
        window.show();
        // The canvases draw once the window's scene is up.
        for (int turn = 0; turn < 200 && !window.isSceneGraphInitialized(); ++turn)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        library.open(QStringLiteral("r1"));
        library.setWaves(QStringLiteral("r1"), voice(0), voice(3.1));
        position = 10 * 60 * 1000;
        library.playbackState(playing, position, kLengthMs, false, true);
        window.grabWindow();
        watchTheCanvases(body.get());
        if (canvases != 2) std::abort();
    }

    // The two canvases of the wave strip, found in the item tree (a repeater's delegates are not its QObject
    // children); other pictures of the window share the name, not the type.
    void watchTheCanvases(QQuickItem* item) {
        if (item->objectName() == QStringLiteral("picture") && item->inherits("QQuickCanvasItem"))
            canvases += QObject::connect(item, SIGNAL(paint(QRect)), &clock, SLOT(painted())) ? 1 : 0;
        for (QQuickItem* child : item->childItems()) watchTheCanvases(child);
    }

    void run(benchmark::State& state) {
        int frames = 0;
        clock.forget();
        for (auto _ : state) {
            clock.step(kFrameMs);
            if (++frames % 3 == 0 && playing) {
                position += 3 * static_cast<qint64>(kFrameMs);
                library.playbackState(true, position, kLengthMs, false, true);
            }
            QMetaObject::invokeMethod(body.get(), "movePlayhead");
            QCoreApplication::processEvents();
            window.grabWindow();
        }
        state.counters["paints_per_100_frames"] = frames > 0 ? 100.0 * clock.paints() / frames : 0.0;
    }
};

void playAConversation(benchmark::State& state) {
    stand_ins::application();
    PlayingScene scene(true);
    scene.run(state);
}
BENCHMARK(playAConversation)->Unit(benchmark::kMillisecond)->UseRealTime();

void holdAConversation(benchmark::State& state) {
    stand_ins::application();
    PlayingScene scene(false);
    scene.run(state);
}
BENCHMARK(holdAConversation)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

#include "player_bench.moc"
