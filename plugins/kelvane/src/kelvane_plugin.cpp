/*
 * Connects the telephone to the plugin container. initialize needs the storage service, declares
 * the telephone collections through it and takes its call log, then offers the call log and, when
 * a host is given, the engine as versioned services. Only when every step succeeds is the
 * availability callback told true; leaving tells it false.
 */
#include "kelvane/plugins/kelvane/kelvane_plugin.h"

#include <utility>

#include "kelvane/plugins/kelvane/collections.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::plugins::kelvane {

namespace {

constexpr char kCalls[] = "kelvane.calls";
constexpr char kEngine[] = "kelvane.engine";
constexpr container::Version kServiceVersion{1, 0, 0};

}  // namespace

KelvanePlugin::KelvanePlugin(EngineHost* host, std::function<void(bool)> availability)
    : host_(host), availability_(std::move(availability)) {}

KelvanePlugin::~KelvanePlugin() = default;

// Fails with an error text and false at the first step that fails, before availability is
// signalled.
bool KelvanePlugin::initialize(container::PluginContext& context, std::string& error) {
    auto* storage = context.find<storage::IStorageAccess>("storage.access", {});
    if (!storage) {
        error = "the storage service is not there";
        return false;
    }
    // Queued to the storage thread; a declaration the database refuses is the storage side's to report.
    storage->declareCollections(std::string(kCollectionOwner), kCollectionVersion,
                                std::string(collectionsDdl()));

    callLog_ = storage->history();
    if (!callLog_) {
        error = "the store offers no call log";
        return false;
    }
    if (!context.offer(kCalls, kServiceVersion, callLog_)) {
        error = std::string("something else already offers ") + kCalls;
        return false;
    }
    // Without a host the engine is not offered, and initialization can still succeed.
    if (host_ && !context.offer(kEngine, kServiceVersion, host_)) {
        error = std::string("something else already offers ") + kEngine;
        return false;
    }
    if (availability_) availability_(true);
    return true;
}

void KelvanePlugin::leaving() {
    if (availability_) availability_(false);
}

}  // namespace kelvane::plugins::kelvane
