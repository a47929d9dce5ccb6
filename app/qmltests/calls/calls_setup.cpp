// The calls area: what the call card and the keys show QML, over the real view models and idle controllers.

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
#include "qml_harness.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

using kelvane::ui::ButtonsViewModel;
using kelvane::ui::CallViewModel;

// The view models over idle controllers, one caller ringing and one key without a number.
class CallsSetup : public kelvane::ui::testing::HarnessSetup {
    Q_OBJECT

protected:
    void publishMore(QQmlEngine& engine, kelvane::ui::testing::QmlHarness&) override {
        kelvane::core::CallInfo caller;
        caller.id = "in-1";
        caller.direction = kelvane::core::CallDirection::incoming;
        caller.state = kelvane::core::CallState::ringingIn;
        caller.remoteUri = "sip:eve@example.org";
        caller.remoteName = "<b>Eve</b><img src=\"http://127.0.0.1:9/x\">";
        calls_.callUpdated(caller);
        buttons_.setButtons({{"button-1", "Empty", "", "", true}});

        engine.rootContext()->setContextProperty("calls", &calls_);
        engine.rootContext()->setContextProperty("buttons", &buttons_);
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

#include "calls_setup.moc"
