/*
 * Keeps the backend's line watches in step with the configured phone buttons and with the accounts
 * that are registered, and reports each button's lamp through a callback. setButtons and
 * setAccountRegistered both end in reconcile. reconcile works out which watches are wanted, stops
 * the stale ones, starts the new ones and reports every button left unwatched. The backend answers
 * through onLineState and onWatchFailed, since the constructor registers this object as its
 * observer. Every lamp change goes through report, which stores it in lamps_ and calls the
 * callback only when the state differs.
 */
#include "kelvane/core/lines/busy_lamp_controller.h"

#include <utility>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {
namespace {

constexpr std::string_view kBusyLampControllerSource = "buttons";

}  // namespace

BusyLampController::BusyLampController(ILineWatchBackend& backend, LampCallback onLamp,
                                       AddressBuilder addressFor)
    : backend_(backend), onLamp_(std::move(onLamp)), addressFor_(std::move(addressFor)) {
    // When no builder is given, the watch address is the button's number as it stands, whatever
    // the account.
    if (!addressFor_) addressFor_ = [](const std::string& number, const std::string&) { return number; };
    backend_.setLineWatchObserver(this);
}

BusyLampController::~BusyLampController() {
    // The observer is cleared first, so stopping the watches below cannot call back into an object
    // being destroyed.
    backend_.setLineWatchObserver(nullptr);
    for (const auto& [id, watch] : watches_) backend_.stopWatching(id);
}

void BusyLampController::setButtons(std::vector<PhoneButton> buttons, std::string dialAccount) {
    buttons_ = std::move(buttons);
    dialAccount_ = std::move(dialAccount);
    reconcile();
    // reconcile has just reported every current button, so this only drops lamps whose button id
    // is gone.
    std::erase_if(lamps_, [this](const auto& entry) { return find(entry.first) == nullptr; });
}

void BusyLampController::setAccountRegistered(const std::string& accountId, bool registered) {
    // reconcile runs only when the set really changed, so a repeated report of the same state
    // costs nothing.
    const bool changed = registered ? registered_.insert(accountId).second : registered_.erase(accountId) > 0;
    if (changed) reconcile();
}

const PhoneButton* BusyLampController::find(const std::string& buttonId) const {
    for (const auto& button : buttons_)
        if (button.id == buttonId) return &button;
    return nullptr;
}

LampState BusyLampController::stateOf(const std::string& buttonId) const {
    auto it = lamps_.find(buttonId);
    return it == lamps_.end() ? LampState{} : it->second;
}

void BusyLampController::reconcile() {
    std::map<std::string, Watch> wanted;
    std::map<std::string, WatchTrouble> troubles;
    std::set<std::string> seen;
    for (const auto& button : buttons_) {
        // The first button with an id decides for it.
        if (!seen.insert(button.id).second) continue;
        if (!button.watched || !isUsable(button)) continue;
        // A button's own account wins; otherwise the dialling account passed to setButtons is
        // used.
        const std::string& account = button.account.empty() ? dialAccount_ : button.account;
        if (account.empty() || registered_.count(account) == 0) {
            const std::string why =
                account.empty() ? "the key names no line and there is no dialling account to fall back on"
                                : "line " + account + " is not registered";
            Logger::instance().log(LogLevel::info, kBusyLampControllerSource, "not watching " + button.number + " yet: " + why);
            // Recorded so that the final loop reports noLine for this button rather than none.
            troubles[button.id] = WatchTrouble::noLine;
            continue;
        }
        wanted[button.id] = Watch{account, addressFor_(button.number, account)};
    }

    for (auto it = watches_.begin(); it != watches_.end();) {
        auto want = wanted.find(it->first);
        // A watch is stopped when its button is gone, is no longer watched, or now wants a
        // different account or address.
        if (want == wanted.end() || !(want->second == it->second)) {
            backend_.stopWatching(it->first);
            it = watches_.erase(it);
        } else {
            ++it;
        }
    }

    for (const auto& [id, watch] : wanted) {
        // An unchanged watch is left running with no "asking" report, so its lamp keeps its last
        // state.
        if (watches_.count(id) != 0) continue;
        // The watch is stored before watchLine, so a backend that answers from inside watchLine
        // passes the check in onLineState.
        watches_[id] = watch;
        report(id, LampState{LineState::unknown, WatchTrouble::asking});
        backend_.watchLine(id, watch.account, watch.address);
    }

    // Every button without a watch shows unknown, with the trouble recorded above or none.
    for (const auto& button : buttons_) {
        if (watches_.count(button.id) != 0) continue;
        auto trouble = troubles.find(button.id);
        report(button.id, LampState{LineState::unknown,
                                    trouble == troubles.end() ? WatchTrouble::none : trouble->second});
    }
}

void BusyLampController::report(const std::string& buttonId, LampState lamp) {
    auto it = lamps_.find(buttonId);
    // Repeated identical states are swallowed here, so the callback sees only changes.
    if (it != lamps_.end() && it->second == lamp) return;
    lamps_[buttonId] = lamp;
    if (onLamp_) onLamp_(buttonId, lamp);
}

void BusyLampController::onLineState(const std::string& watchId, LineState state) {
    // Notices for ids that are no longer watched, such as a late answer after stopWatching, are
    // ignored.
    if (watches_.count(watchId) == 0) return;
    report(watchId, LampState{state, WatchTrouble::none});
}

void BusyLampController::onWatchFailed(const std::string& watchId, int status) {
    const WatchTrouble trouble = troubleFrom(status);
    Logger::instance().log(LogLevel::warning, kBusyLampControllerSource,
                           "the switch will not report " + watchId + ": " + std::to_string(status) + " (" +
                               std::string(toString(trouble)) + ")");
    // Any other trouble, such as silent, keeps the watch in place, and the lamp stays unknown
    // until a state arrives.
    report(watchId, LampState{LineState::unknown, trouble});
    // These will not change by themselves; the next reconciliation asks again.
    if (trouble == WatchTrouble::noSuchLine || trouble == WatchTrouble::refused) {
        backend_.stopWatching(watchId);
        watches_.erase(watchId);
    }
}

}  // namespace kelvane::core
