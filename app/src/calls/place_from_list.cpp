/*
 * Dials a number chosen from a list through the account it was stored with. It returns nullopt
 * when the place callback hands back a non-empty key, and otherwise returns the refusal the caller
 * shows.
 */
#include "kelvane/app/calls/place_from_list.h"

#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

std::optional<Dialling::Refusal> placeFromList(
    const std::string& number, const std::string& accountKey,
    const std::function<const core::AccountConfig*(const std::string&)>& accountById,
    const std::function<std::string(const std::string&, const std::string&, const std::string&)>& place) {
    // An empty key or a missing lookup is treated like an account that has left the configuration.
    const core::AccountConfig* account = accountKey.empty() || !accountById ? nullptr : accountById(accountKey);
    if (account == nullptr) {
        core::Logger::instance().log(core::LogLevel::warning, "ui",
                                     "dial: the account " + accountKey + " is no longer in the configuration");
        return Dialling::Refusal::Vanished;
    }
    // A missing place callback yields an empty key and is reported as too many calls.
    const std::string key = place ? place(accountKey, core::dialTarget(number, *account), number) : std::string();
    if (!key.empty()) return std::nullopt;
    // The controller logged its own reason; whatever it was, the person hears that no more calls fit.
    core::Logger::instance().log(core::LogLevel::warning, "ui",
                                 "dial: refused, this phone is already carrying as many calls as it will");
    return Dialling::Refusal::TooManyCalls;
}

}  // namespace kelvane::ui
