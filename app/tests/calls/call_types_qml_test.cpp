// What QML reads of the call card's and the keys' view models. The types are registered here as the
// program's QML module registers them, uncreatable with their reasons, under a module name of the test's own.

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
    static void SetUpTestSuite() {
        qmlRegisterUncreatableType<CallViewModel>(kModule, 1, 0, "CallViewModel",
                                                  "Created by the application and exposed as `calls`.");
        qmlRegisterUncreatableType<ButtonsViewModel>(kModule, 1, 0, "ButtonsViewModel",
                                                     "Created by the application and exposed as `buttons`.");
        qmlRegisterUncreatableType<Dialling>(kModule, 1, 0, "Dialling", "Exists for its enums.");
    }

    CallTypesInQml() {
        engine.rootContext()->setContextProperty("calls", &calls);
        engine.rootContext()->setContextProperty("buttons", &buttons);
    }

    std::unique_ptr<QObject> load(const QByteArray& body, QString* errors = nullptr) {
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport " + QByteArray(kModule) + "\n" + body, QUrl("qrc:/under_test.qml"));
        std::unique_ptr<QObject> made(component.create());
        if (errors != nullptr) *errors = component.errorString();
        return made;
    }

    kelvane::core::EventLoop loop;
    kelvane::core::testing::FakeBackend backend;
    kelvane::core::CallController controller{backend, loop, {}, [](const kelvane::core::CallInfo&) {}};
    kelvane::core::RedialController redial{controller, loop, {}, {}};
    CallViewModel calls{controller, redial, [](std::function<void()>) {}, {}};
    ButtonsViewModel buttons{{}};
    QQmlEngine engine;
};

TEST_F(CallTypesInQml, TheListsAndEnumerationsAreReadable) {
    kelvane::core::CallInfo caller;
    caller.id = "in-1";
    caller.direction = kelvane::core::CallDirection::incoming;
    caller.state = kelvane::core::CallState::ringingIn;
    caller.remoteUri = "sip:eve@example.org";
    caller.remoteName = "<b>Eve</b>";
    calls.callUpdated(caller);
    buttons.setButtons({{"button-1", "Empty", "", "", true}});

    QString errors;
    const auto root = load(R"(
QtObject {
    property string who: calls.callList[0].who
    property int ringingIn: CallViewModel.RingingIn
    property bool rings: calls.state === CallViewModel.RingingIn
    property int noLine: Dialling.Refusal.NoLine
    property int refusal: -1
    property Connections refusals: Connections {
        target: buttons
        function onDialRefused(reason) { refusal = reason }
    }
})",
                           &errors);
    ASSERT_NE(root, nullptr) << errors.toStdString();
    EXPECT_EQ(root->property("who").toString(), "<b>Eve</b>");
    EXPECT_EQ(root->property("ringingIn").toInt(), 3);
    EXPECT_TRUE(root->property("rings").toBool());
    EXPECT_EQ(root->property("noLine").toInt(), 1);

    buttons.dial("button-1");
    EXPECT_EQ(root->property("refusal").toInt(), static_cast<int>(Dialling::Refusal::NothingToDial));
}

TEST_F(CallTypesInQml, NoneCanBeMadeFromQml) {
    const std::pair<const char*, const char*> types[] = {
        {"CallViewModel {}", "Created by the application and exposed as `calls`."},
        {"ButtonsViewModel {}", "Created by the application and exposed as `buttons`."},
        {"Dialling {}", "Exists for its enums."},
    };
    for (const auto& [body, reason] : types) {
        QString errors;
        EXPECT_EQ(load(body, &errors), nullptr) << body;
        EXPECT_TRUE(errors.contains(reason)) << errors.toStdString();
    }
}

}  // namespace
