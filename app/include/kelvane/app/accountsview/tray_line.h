#pragma once

#include <string>

#include "kelvane/core/lines/registration.h"

namespace kelvane::ui {

// One account as the tray sees it.
struct TrayLine {
    std::string label;  // core::shortAccountLabel, UTF-8
    bool enabled = false;
    core::RegistrationState state = core::RegistrationState::offline;

    bool operator==(const TrayLine&) const = default;
};

}  // namespace kelvane::ui
