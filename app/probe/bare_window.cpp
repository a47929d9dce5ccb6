// The bare Qt Quick program the window's benchmarks measure the phone beside: one ApplicationWindow with one
// Label on the same Qt, style and platform; with "--list <n>", a bare ListView over the history's own model
// holding n calls, its delegate one line of text. The frame meter watches it as it watches the phone.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "kelvane/app/directory/history_view_model.h"

namespace {

constexpr char kLabel[] = R"(import QtQuick
import QtQuick.Controls
ApplicationWindow {
    property bool quitting: false
    width: 400; height: 640; visible: true
    Label { anchors.centerIn: parent; text: "Kelvane" }
}
)";

constexpr char kList[] = R"(import QtQuick
import QtQuick.Controls
ApplicationWindow {
    property bool quitting: false
    width: 400; height: 640; visible: true
    ListView {
        objectName: "callList"
        anchors.fill: parent
        model: history.rows
        delegate: Label { width: ListView.view.width; height: 48; text: index }
    }
}
)";

std::vector<kelvane::core::CallRecord> calls(int count) {
    std::vector<kelvane::core::CallRecord> out(static_cast<std::size_t>(count));
    const auto now = std::chrono::system_clock::now();
    for (int i = 0; i < count; ++i) {
        auto& call = out[static_cast<std::size_t>(i)];
        call.id = "call-" + std::to_string(i);
        call.number = "+1555" + std::to_string(1000000 + i);
        call.startedAt = now - std::chrono::minutes(i);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    int rows = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--list") == 0) rows = std::atoi(argv[i + 1]);
    kelvane::ui::HistoryViewModel history({});
    if (rows > 0) history.setCalls(calls(rows));
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("history"), &history);
    engine.loadData(rows > 0 ? QByteArray(kList) : QByteArray(kLabel));
    return engine.rootObjects().isEmpty() ? 1 : application.exec();
}
