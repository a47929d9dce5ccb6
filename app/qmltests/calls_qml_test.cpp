// A Qt Quick Test of what the call card and the keys show QML, through the program's own QML module.

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <functional>
#include <memory>

#include "fake_backend.h"
#include "kelvane/app/calls/buttons_view_model.h"
#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/calls/redial.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/ui/calls/call_view_model.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

using kelvane::ui::ButtonsViewModel;
using kelvane::ui::CallViewModel;

// The view models over idle controllers, one caller ringing and one key without a number.
class CallsSetup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine) {
        // Qt 6.4 leaves the compiled-in modules' root out of the import path.
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));

        kelvane::core::CallInfo caller;
        caller.id = "in-1";
        caller.direction = kelvane::core::CallDirection::incoming;
        caller.state = kelvane::core::CallState::ringingIn;
        caller.remoteUri = "sip:eve@example.org";
        caller.remoteName = "<b>Eve</b><img src=\"http://127.0.0.1:9/x\">";
        calls_.callUpdated(caller);
        buttons_.setButtons({{"button-1", "Empty", "", "", true}});

        engine->rootContext()->setContextProperty("calls", &calls_);
        engine->rootContext()->setContextProperty("buttons", &buttons_);
    }

private:
    kelvane::core::EventLoop loop_;
    kelvane::core::testing::FakeBackend backend_;
    kelvane::core::CallController controller_{backend_, loop_, {}, [](const kelvane::core::CallInfo&) {}};
    kelvane::core::RedialController redial_{controller_, loop_, {}, {}};
    CallViewModel calls_{controller_, redial_, [](std::function<void()>) {}, {}};
    ButtonsViewModel buttons_{{}};
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kelvane_calls, CallsSetup)

#include "calls_qml_test.moc"
