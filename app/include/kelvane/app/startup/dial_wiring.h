#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

#include "kelvane/app/calls/buttons_view_model.h"
#include "kelvane/app/calls/dialling.h"
#include "kelvane/app/directory/contacts_view_model.h"
#include "kelvane/app/directory/history_view_model.h"
#include "kelvane/plugins/kelvane/engine_host.h"

namespace kelvane::ui {

// Calls placed from a history row, a contact or a speed-dial key. Each of the three view models only asks;
// the call is placed on the engine thread, and a refusal goes back, queued, to the view model that asked and
// to no other. Installs no engine listener; the connections and the jobs hold the engine host and the
// application, which outlive them, and reach the view models through guarded pointers, never this object.
class DialWiring {
public:
    struct Parts {
        plugins::kelvane::EngineHost& telephone;
        HistoryViewModel& history;
        ContactsViewModel& contacts;
        ButtonsViewModel& buttons;
        // The context of the connections and the target of the hand-overs; lives on the GUI thread.
        QObject& application;
    };

    explicit DialWiring(Parts parts);
    DialWiring(const DialWiring&) = delete;
    DialWiring& operator=(const DialWiring&) = delete;

    // Connects the history's, then the contacts', then the keys' dial requests. GUI thread, once.
    void wire();

    // One request, as the connections make it: `refused` runs on the GUI thread with the reason when no
    // call was placed. GUI thread.
    void dial(const QString& number, const QString& accountKey, std::function<void(Dialling::Refusal)> refused);

private:
    template <typename Model>
    void connectPath(Model& model);

    Parts parts_;
};

}  // namespace kelvane::ui
