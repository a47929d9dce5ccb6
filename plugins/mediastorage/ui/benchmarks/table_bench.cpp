// Scrolling the recordings window's table over a long library: the real window offscreen on Qt Quick's software
// renderer at 760 × 600, over the real view model fed ten thousand rows a page at a time. Each iteration scrolls
// one screen, then one wheel step of 40 pixels, and renders a frame; the counter is the rows alive. Beside it
// the same scrolling of a bare list with one text per row over the same model.
#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QByteArray>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/ui/shell/ui_plugin_loader.h"
#include "kelvane/ui/shell/ui_registry.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace kelvane::plugins::mediastorage::bench {

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "kelvane_mediastorage_ui_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the program's exit runs Qt's own clean-up after the statics went.
    static QGuiApplication* made = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        auto* app = new QGuiApplication(argc, argv);
        // The module's resources, as the program's loader opens it; never closed.
        const std::string file = std::string(KELVANE_PLUGINS_DIRECTORY) + "/mediastorage/" +
                                 kelvane::shell::uiLibraryFileName("mediastorage");
        if (!::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) std::abort();
        return app;
    }();
    return *made;
}

}  // namespace kelvane::plugins::mediastorage::bench

namespace {

using kelvane::ui::RecordingsViewModel;
namespace stand_ins = kelvane::plugins::mediastorage::bench;

constexpr int kRows = 10000;


// Mixed as a library is: a third filed under a category with flags and tags, some pinned, some captured, a
// few still being recorded, names in several scripts.
std::vector<kelvane::core::Recording> page(int first, int count) {
    static const char* const names[] = {"Ada Lovelace", "Линус Торвальдс", "李小龙", "Ελένη Παπαδοπούλου",
                                        "محمد علي", "Søren Kierkegaard"};
    std::vector<kelvane::core::Recording> rows;
    const auto start = std::chrono::system_clock::now();
    for (int i = first; i < first + count; ++i) {
        kelvane::core::Recording row;
        row.id = "r" + std::to_string(i);
        row.seance_id = "s" + std::to_string(i / 2);
        row.started_at = start - std::chrono::minutes(17 * i);
        row.duration_ms = 1000 * (30 + i % 900);
        row.remote_number = "+1555" + std::to_string(100000 + i);
        row.remote_name = names[i % 6];
        row.file_path = "2026/12/" + row.id + ".mp3";
        row.direction = i % 2 ? kelvane::core::CallDirection::incoming : kelvane::core::CallDirection::outgoing;
        if (i % 3 == 0) {
            row.category_code = "sales";
            row.red_flags = {"churn"};
            row.tags = {"renewal", "pricing"};
            row.score = 4;
            row.super_summary = "Agreed to move the review to Friday and to send the figures first.";
        }
        row.pinned = i % 7 == 0;
        if (i % 5 == 0) row.source = kelvane::core::RecordingSource::external;
        row.unfinished = i % 997 == 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

// One window with the document at `address` over a library of ten thousand rows.
struct Scene {
    kelvane::shell::UiRegistry registry;
    RecordingsViewModel library;
    stand_ins::Settings settings;
    stand_ins::Taxonomy taxonomy;
    stand_ins::Desktop desktop;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> body;
    QQuickItem* list = nullptr;

    // The window's body from its address, or the bare list from its text.
    explicit Scene(const QString& address, const QByteArray& text = {}) {
        library.setFirstPage(page(0, RecordingsViewModel::kPageSize), true);
        for (int first = RecordingsViewModel::kPageSize; first < kRows; first += RecordingsViewModel::kPageSize)
            library.appendPage(page(first, RecordingsViewModel::kPageSize), true);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlContext* root = engine.rootContext();
        root->setContextProperty(QStringLiteral("recordings"), &library);
        root->setContextProperty(QStringLiteral("settings"), &settings);
        root->setContextProperty(QStringLiteral("taxonomy"), &taxonomy);
        root->setContextProperty(QStringLiteral("jobs"), nullptr);
        root->setContextProperty(QStringLiteral("uiRegistry"), &registry);
        root->setContextProperty(QStringLiteral("desktop"), &desktop);
        window.resize(760, 600);
        QQmlComponent component(&engine);
        if (text.isEmpty())
            component.loadUrl(QUrl(address));
        else
            component.setData(text, QUrl(address));
        body.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!body) {
            qWarning("%s: %s", qPrintable(address), qPrintable(component.errorString()));
            std::abort();
        }
        body->setParentItem(window.contentItem());
        body->setSize(QSizeF(760, 600));
        body->setProperty("glyphs", QStringLiteral("qrc:/glyphs/filled"));
        window.show();
        window.grabWindow();
        list = body->property("table").value<QQuickItem*>();
        if (!list) list = body.get();
    }

    int alive() const {
        int rows = 0;
        const auto items = list->property("contentItem").value<QQuickItem*>()->childItems();
        for (const QQuickItem* item : items) rows += item->isVisible() ? 1 : 0;
        return rows;
    }

    void run(benchmark::State& state) {
        const qreal screen = list->height();
        for (auto _ : state) {
            const qreal end = list->property("contentHeight").toReal() - screen;
            qreal y = list->property("contentY").toReal() + screen;
            if (y + 40 > end) y = 0;
            list->setProperty("contentY", y);
            list->setProperty("contentY", y + 40);
            window.grabWindow();
        }
        state.counters["rows_alive"] = alive();
    }
};

void scrollTheTable(benchmark::State& state) {
    stand_ins::application();
    Scene scene(QStringLiteral("qrc:/qt/qml/Kelvane/MediaStorage/qml/RecordingsBody.qml"));
    scene.run(state);
}
BENCHMARK(scrollTheTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same rows in a bare list: one text per row, nothing else.
constexpr char kBareList[] = R"(
import QtQuick
ListView {
    clip: true
    model: recordings.rows
    delegate: Text {
        required property var modelData
        width: ListView.view.width
        height: 56
        text: modelData.name
        textFormat: Text.PlainText
    }
}
)";

void scrollABareList(benchmark::State& state) {
    stand_ins::application();
    Scene scene(QStringLiteral("file:///bench/BareList.qml"), kBareList);
    scene.run(state);
}
BENCHMARK(scrollABareList)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
