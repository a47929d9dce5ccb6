/*
 * Adapts the engine host to the prompter's needs by forwarding each call to host_. When the host
 * has no call controller or no recording controller, the queries fall back to empty lists or zero.
 */
#include "kelvane/app/prompter/prompter_engine.h"

#include <utility>

#include "kelvane/plugins/kelvane/engine_host.h"

namespace kelvane::ui {

void EngineHostPrompter::post(std::function<void()> work) {
    host_.post(std::move(work));
}

std::vector<core::CallInfo> EngineHostPrompter::calls() const {
    return host_.callController ? host_.callController->calls() : std::vector<core::CallInfo>{};
}

std::vector<core::RecordingController::State> EngineHostPrompter::recordingStates() const {
    return host_.recordingController ? host_.recordingController->states()
                                     : std::vector<core::RecordingController::State>{};
}

bool EngineHostPrompter::announced(const std::string& callKey) const {
    // With no recording controller, every call counts as announced, so this check alone never
    // refuses anything.
    return !host_.recordingController || host_.recordingController->announced(callKey);
}

std::chrono::milliseconds EngineHostPrompter::elapsed(const std::string& callKey) const {
    return host_.recordingController ? host_.recordingController->elapsed(callKey) : std::chrono::milliseconds(0);
}

core::RecordingFeed* EngineHostPrompter::listenTo(const std::string& key, const std::vector<std::string>& callKeys) {
    return host_.listenTo(key, callKeys);
}

void EngineHostPrompter::stopListening(const std::string& key) {
    host_.stopListening(key);
}

void EngineHostPrompter::pausePlaying(const std::string& key) {
    host_.pausePlaying(key);
}

void EngineHostPrompter::resumePlaying(const std::string& key) {
    host_.resumePlaying(key);
}

}  // namespace kelvane::ui
