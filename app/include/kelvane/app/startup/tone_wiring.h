#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include "kelvane/core/settings/config_model.h"

namespace kelvane::plugins::kelvane {
class EngineHost;
}

namespace kelvane::ui {

class CallViewModel;
class ToneRequests;

// The call card's sound wishes played by the telephone: tone requests (only the newest of those still on
// their way acts), the redial sound and the key sounds, each played on the engine thread. GUI thread.
class ToneWiring {
public:
    struct Parts {
        plugins::kelvane::EngineHost& telephone;
        CallViewModel& calls;
        QObject& context;  // the application object
    };

    // GUI thread: the ringtone chosen in the audio settings last applied. Filled before `wire`; empty rings
    // the default ringtone.
    std::function<core::RingtoneChoice()> ringtone;

    explicit ToneWiring(Parts parts);
    // Disconnects.
    ~ToneWiring();
    ToneWiring(const ToneWiring&) = delete;
    ToneWiring& operator=(const ToneWiring&) = delete;

    // Once: the tone requests, then the redial and key sounds.
    void wire();
    void unwire();

private:
    Parts parts_;
    std::shared_ptr<ToneRequests> requests_;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace kelvane::ui
