/*
 * Owns one RegistrationController per account id, forwards start, stop and query calls to it, and
 * routes the backend's registration outcomes to it. The constructor registers this engine as the
 * backend's observer and the destructor clears that again. Controller state changes reach the
 * current EngineListener through a callback that each controller gets when it is added. The
 * self-refresh setting is stored here and pushed to existing and future controllers alike.
 */
#include <utility>

#include "kelvane/core/lines/engine.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {

namespace {

void note(const std::string& message, const std::string& accountId) {
    const LogAttribute attributes[] = {{"line", accountId}};
    Logger::instance().log(LogLevel::info, "registration", message, attributes);
}

}  // namespace

Engine::Engine(ISipBackend& backend, IScheduler& scheduler, RegistrationPolicy policy,
               std::function<double()> jitterSource)
    : backend_(backend), scheduler_(scheduler), policy_(policy), jitterSource_(std::move(jitterSource)) {
    backend_.setObserver(this);
}

Engine::~Engine() {
    // Each account is forgotten by the backend before its controller is destroyed, and the
    // observer is cleared only after that.
    for (const auto& [id, controller] : controllers_) backend_.forgetAccount(id);
    controllers_.clear();
    backend_.setObserver(nullptr);
}

ConfigProblem Engine::addAccount(AccountConfig config) {
    const ConfigProblem problem = config.validate();
    // An invalid configuration is returned as its problem and nothing is stored.
    if (problem != ConfigProblem::none) return problem;
    const std::string id = config.id;
    auto controller = std::make_unique<RegistrationController>(
        std::move(config), backend_, scheduler_, policy_, jitterSource_,
        [this](const std::string& accountId, RegistrationState state, const RegistrationError& error) {
            if (listener_ != nullptr) listener_->onRegistrationChanged(accountId, state, error);
        });
    controller->setSelfRefresh(selfRefresh_);
    note("line added", id);
    // An existing controller with the same id is replaced and destroyed here.
    controllers_[id] = std::move(controller);
    return ConfigProblem::none;
}

bool Engine::removeAccount(const std::string& id) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return false;
    // stop comes first, so a registered account asks to unregister before the backend forgets it.
    // The answer then finds no controller and is ignored.
    it->second->stop();
    controllers_.erase(it);
    backend_.forgetAccount(id);
    note("line removed", id);
    return true;
}

bool Engine::startRegistration(const std::string& id) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return false;
    it->second->start();
    return true;
}

bool Engine::stopRegistration(const std::string& id) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return false;
    it->second->stop();
    return true;
}

void Engine::stopAll() {
    for (auto& [id, controller] : controllers_) controller->stop();
}

const RegistrationController* Engine::find(const std::string& id) const {
    auto it = controllers_.find(id);
    return it == controllers_.end() ? nullptr : it->second.get();
}

RegistrationState Engine::registrationState(const std::string& id) const {
    const auto* controller = find(id);
    // An unknown id reads as offline, with an empty error and no retry pending.
    return controller != nullptr ? controller->state() : RegistrationState::offline;
}

RegistrationError Engine::lastError(const std::string& id) const {
    const auto* controller = find(id);
    return controller != nullptr ? controller->lastError() : RegistrationError{};
}

bool Engine::retryPending(const std::string& id) const {
    const auto* controller = find(id);
    return controller != nullptr && controller->retryPending();
}

bool Engine::hasAccount(const std::string& id) const {
    return find(id) != nullptr;
}

std::vector<std::string> Engine::accountIds() const {
    std::vector<std::string> ids;
    ids.reserve(controllers_.size());
    for (const auto& [id, controller] : controllers_) ids.push_back(id);
    return ids;
}

void Engine::setSelfRefresh(bool on) {
    // Stored so that accounts added later start with the same setting.
    selfRefresh_ = on;
    for (auto& [id, controller] : controllers_) controller->setSelfRefresh(on);
}

void Engine::setListener(EngineListener* listener) {
    listener_ = listener;
}

void Engine::setServerListener(ServerListener listener) {
    serverListener_ = std::move(listener);
}

void Engine::addressesChanged() {
    backend_.addressesChanged();
}

void Engine::onRegistrationOutcome(const std::string& accountId, const RegistrationOutcome& outcome) {
    // The server listener hears only successful outcomes that name a server, and it hears them
    // before the controller does, even for an id with no controller.
    if (serverListener_ && outcome.registered && !outcome.server.empty())
        serverListener_(accountId, outcome.server);
    auto it = controllers_.find(accountId);
    if (it != controllers_.end()) it->second->onOutcome(outcome);
}

}  // namespace kelvane::core
