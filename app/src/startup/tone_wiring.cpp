/*
 * Connects the call view model's tone, redial and DTMF signals to a shared ToneRequests object,
 * whose jobs run on the engine host's thread. wire builds the requests and three connections once.
 * unwire disconnects them and drops this object's share, and the destructor calls unwire.
 */
#include "kelvane/app/startup/tone_wiring.h"

#include <utility>

#include "kelvane/app/calls/tone_requests.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/ui/calls/call_view_model.h"

namespace kelvane::ui {

ToneWiring::ToneWiring(Parts parts) : parts_(parts) {}

ToneWiring::~ToneWiring() {
    unwire();
}

void ToneWiring::wire() {
    // A repeated wire does nothing while requests_ is set; after unwire it builds everything
    // afresh.
    if (requests_) return;
    // The hooks capture the host by reference, so the host must outlive the requests.
    plugins::kelvane::EngineHost& telephone = parts_.telephone;
    // The tone jobs run on the engine thread, where the host plays tones.
    requests_ = std::make_shared<ToneRequests>(
        [&telephone](std::function<void()> job) { telephone.post(std::move(job)); },
        [&telephone](const std::string& file, bool looping, core::ToneOutput output, core::ToneLevel level) {
            telephone.startTone(file, looping, output, level);
        },
        [&telephone] { telephone.stopTone(); }, ringtone);
    CallViewModel* calls = &parts_.calls;
    QObject* context = &parts_.context;
    // Each slot holds its own copy of requests_, so the requests stay alive as long as a
    // connection does, not just as long as this object's pointer. The connection also ends when
    // the context object is destroyed.
    connections_.push_back(QObject::connect(calls, &CallViewModel::toneWanted, context,
                                            [requests = requests_](CallViewModel::Tone tone) {
                                                requests->toneWanted(tone);
                                            }));
    connections_.push_back(QObject::connect(calls, &CallViewModel::redialGotThrough, context,
                                            [requests = requests_] { requests->redialGotThrough(); }));
    connections_.push_back(QObject::connect(calls, &CallViewModel::dtmfPressed, context,
                                            [requests = requests_](const QString& key) {
                                                requests->dtmfPressed(key);
                                            }));
}

void ToneWiring::unwire() {
    for (const auto& connection : connections_) QObject::disconnect(connection);
    // Clearing the list lets a later wire start from an empty set of connections.
    connections_.clear();
    requests_.reset();
}

}  // namespace kelvane::ui
