#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kelvane/app/calls/dialling.h"
#include "kelvane/core/settings/account_config.h"

namespace kelvane::ui {

// The engine-thread half of a dial asked for by a history row, a contact or a key: the account looked up
// by its key, the target made from the number, the call placed. Nothing when the call is under way, else
// why not (Vanished or TooManyCalls), logged once at warning.
//
// `accountById` answers null for a key it does not know; `place` takes the account key, the target and
// the text as dialled and answers the new call's key, empty when it placed nothing.
std::optional<Dialling::Refusal> placeFromList(
    const std::string& number, const std::string& accountKey,
    const std::function<const core::AccountConfig*(const std::string&)>& accountById,
    const std::function<std::string(const std::string& account, const std::string& target,
                                    const std::string& dialled)>& place);

}  // namespace kelvane::ui
