#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

#include "kelvane/core/calls/call_controller.h"

// The screenshot scenes' calls: the real call controller is handed the reports the SIP stack would give,
// so calls arrive, connect, are held and end without a PBX. They ring, end, go into the history and send
// webhooks as any call would. Every operation is posted to the engine thread and returns at once.
namespace kelvane::ui {

class DemoCalls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application and exposed as `demo`.")

public:
    using Post = std::function<void(std::function<void()>)>;

    // `accountId`: the first enabled account at start, or empty when none is enabled.
    DemoCalls(core::CallController& controller, std::string accountId, Post post, QObject* parent = nullptr);

    // A call from "sip:<number>@" a host under the testing domain, on the demonstration account.
    Q_INVOKABLE void arrives(const QString& callId, const QString& number);
    Q_INVOKABLE void connected(const QString& callId);
    Q_INVOKABLE void held(const QString& callId);
    Q_INVOKABLE void heldByThem(const QString& callId);
    Q_INVOKABLE void activated(const QString& callId);
    // Every call the controller lists ends as hung up on this side.
    Q_INVOKABLE void quiet();

private:
    // The face the SIP stack reports through.
    core::ICallBackend::Observer& observer() { return controller_; }

    core::CallController& controller_;
    std::string accountId_;
    Post post_;
};

}  // namespace kelvane::ui
