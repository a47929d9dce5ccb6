// The call card's and the keys' types cannot be made from QML, and say why (what QML reads of them is the Qt
// Quick Test in app/qmltests). Registered here as the program's QML module registers them, under a module name
// of the test's own.

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>
#include <string>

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

constexpr const char* kModule = "KelvaneCallsUnderTest";

struct CallTypesInQml : ::testing::Test {
    // Registration is process-wide, so it is done once for the suite. Each reason string is what
    // the engine reports on an attempt to create the type, and NoneCanBeMadeFromQml looks for it.
    static void SetUpTestSuite() {
        qmlRegisterUncreatableType<CallViewModel>(kModule, 1, 0, "CallViewModel",
                                                  "Created by the application and exposed as `calls`.");
        qmlRegisterUncreatableType<ButtonsViewModel>(kModule, 1, 0, "ButtonsViewModel",
                                                     "Created by the application and exposed as `buttons`.");
        qmlRegisterUncreatableType<Dialling>(kModule, 1, 0, "Dialling", "Exists for its enums.");
    }

    // The instances are given to QML under the names calls and buttons that the reason strings
    // mention.
    CallTypesInQml() {
        engine.rootContext()->setContextProperty("calls", &calls);
        engine.rootContext()->setContextProperty("buttons", &buttons);
    }

    // errorString() is read after create(), so it holds the reason creation failed. The test
    // expects create() to give null for every type here.
    std::unique_ptr<QObject> load(const QByteArray& body, QString* errors = nullptr) {
        QQmlComponent component(&engine);
        // Each body is prefixed with imports of QtQml and of the test's module, so "CallViewModel
        // {}" names the type registered above.
        component.setData("import QtQml\nimport " + QByteArray(kModule) + "\n" + body, QUrl("qrc:/under_test.qml"));
        std::unique_ptr<QObject> made(component.create());
        if (errors != nullptr) *errors = component.errorString();
        return made;
    }

    kelvane::core::EventLoop loop;
    kelvane::core::testing::FakeBackend backend;
    // Members are built in the order they are declared, so backend and loop exist before the
    // controller, and the controller before redial and calls. The engine is declared last, so it
    // is destroyed first, while the objects it exposes still exist.
    kelvane::core::CallController controller{backend, loop, {}, [](const kelvane::core::CallInfo&) {}};
    kelvane::core::RedialController redial{controller, loop, {}, {}};
    CallViewModel calls{controller, redial, [](std::function<void()>) {}, {}};
    ButtonsViewModel buttons{{}};
    QQmlEngine engine;
};

TEST_F(CallTypesInQml, NoneCanBeMadeFromQml) {
    const std::pair<const char*, const char*> types[] = {
        {"CallViewModel {}", "Created by the application and exposed as `calls`."},
        {"ButtonsViewModel {}", "Created by the application and exposed as `buttons`."},
        {"Dialling {}", "Exists for its enums."},
    };
    for (const auto& [body, reason] : types) {
        QString errors;
        EXPECT_EQ(load(body, &errors), nullptr) << body;
        // Besides failing, each type must report its own reason among the errors.
        EXPECT_TRUE(errors.contains(reason)) << errors.toStdString();
    }
}

}  // namespace
