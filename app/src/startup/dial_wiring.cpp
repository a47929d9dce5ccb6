/*
 * Places calls asked for by the history, contacts and buttons models, or asked for directly,
 * through the engine. Placing runs on the engine thread. A refusal is queued back to the
 * application object, and for a model only while that model is alive.
 */
#include "kelvane/app/startup/dial_wiring.h"

#include <QMetaObject>

#include <optional>
#include <utility>

#include "kelvane/app/calls/place_from_list.h"

namespace kelvane::ui {

namespace {

// Posts the placing; the refusal, if any, comes back queued on `application`. Holds nothing of the wiring,
// so a connection may outlive it.
void placeAndTell(plugins::kelvane::EngineHost& telephone, QObject* application, const QString& number,
                  const QString& accountKey, std::function<void(Dialling::Refusal)> refused) {
    telephone.post([&telephone, application, number = number.toStdString(), accountKey = accountKey.toStdString(),
                    refused = std::move(refused)] {
        const std::optional<Dialling::Refusal> refusal = placeFromList(
            number, accountKey, [&telephone](const std::string& key) { return telephone.accountById(key); },
            [&telephone](const std::string& account, const std::string& target, const std::string& dialled) {
                // Without a call controller, placing yields an empty call id.
                return telephone.callController ? telephone.callController->place(account, target, dialled, 0, {}, {})
                                                : std::string();
            });
        // A placed call, or a caller that wants no refusal, ends it here.
        if (!refusal || !refused) return;
        QMetaObject::invokeMethod(
            application, [refused, reason = *refusal] { refused(reason); }, Qt::QueuedConnection);
    });
}

}  // namespace

DialWiring::DialWiring(Parts parts) : parts_(parts) {}

void DialWiring::wire() {
    connectPath(parts_.history);
    connectPath(parts_.contacts);
    connectPath(parts_.buttons);
}

template <typename Model>
void DialWiring::connectPath(Model& model) {
    QObject::connect(&model, &Model::dialRequested, &parts_.application,
                     [&telephone = parts_.telephone, application = &parts_.application,
                      asking = QPointer<Model>(&model)](const QString& number, const QString& accountKey) {
                         // The asking model is held weakly, so a model destroyed before the
                         // refusal arrives emits nothing.
                         placeAndTell(telephone, application, number, accountKey, [asking](Dialling::Refusal reason) {
                             if (asking) Q_EMIT asking->dialRefused(reason);
                         });
                     });
}

void DialWiring::dial(const QString& number, const QString& accountKey,
                      std::function<void(Dialling::Refusal)> refused) {
    // Direct requests take the same path as model requests, with the caller's own refusal
    // callback.
    placeAndTell(parts_.telephone, &parts_.application, number, accountKey, std::move(refused));
}

}  // namespace kelvane::ui
