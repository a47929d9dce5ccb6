// A Qt Quick Test of what the call card and the keys show QML. The types are registered here as the program's
// QML module registers them (uncreatable, with their reasons), under a module name of the test's own.

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <functional>
#include <memory>

#include "fake_backend.h"
#include "kelvane/app/calls/buttons_view_model.h"
#include "kelvane/app/calls/dialling.h"
#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/calls/redial.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/ui/calls/call_view_model.h"

namespace {

using kelvane::ui::ButtonsViewModel;
using kelvane::ui::CallViewModel;
using kelvane::ui::Dialling;

// The view models over idle controllers, one caller ringing and one key without a number.
class CallsSetup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine) {
        const char* module = "KelvaneCallsUnderTest";
        qmlRegisterUncreatableType<CallViewModel>(module, 1, 0, "CallViewModel",
                                                  "Created by the application and exposed as `calls`.");
        qmlRegisterUncreatableType<ButtonsViewModel>(module, 1, 0, "ButtonsViewModel",
                                                     "Created by the application and exposed as `buttons`.");
        qmlRegisterUncreatableType<Dialling>(module, 1, 0, "Dialling", "Exists for its enums.");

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
