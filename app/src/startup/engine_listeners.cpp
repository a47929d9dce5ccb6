#include "kelvane/app/startup/engine_listeners.h"

#include <QMetaObject>
#include <QPointer>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <utility>

#include "kelvane/plugins/kelvane/engine_host.h"

namespace kelvane::ui {

void onEngineThreadNow(plugins::kelvane::EngineHost& telephone, const std::function<void()>& work) {
    if (!telephone.engineThread.joinable() || telephone.engineThread.get_id() == std::this_thread::get_id()) {
        work();
        return;
    }
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ran = done->get_future();
    telephone.post([work, done] {
        work();
        done->set_value();
    });
    // A stop that came first leaves the job queued for a later start: then nothing calls the listeners now,
    // and doing the work here as well is harmless.
    while (ran.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (!telephone.engineThread.joinable()) {
            work();
            return;
        }
    }
}

void queueTo(QObject* context, std::function<void()> work) {
    if (context == nullptr) return;
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

}  // namespace kelvane::ui
