#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kelvane/core/lines/lamp_state.h"
#include "kelvane/core/lines/line_watch_backend.h"
#include "kelvane/core/settings/phone_button.h"

namespace kelvane::core {

// Decides which buttons are watched, through which account and at which address, keeps the backend's
// watches in step and reports one lamp per button. Runs on the engine's loop thread; the watch id
// given to the backend is the button id.
class BusyLampController : public ILineWatchBackend::Observer {
public:
    using LampCallback = std::function<void(const std::string& buttonId, LampState lamp)>;
    // The address to watch for a button's number on an account.
    using AddressBuilder =
        std::function<std::string(const std::string& number, const std::string& accountId)>;

    // What one active watch was started with.
    struct Watch {
        std::string account;
        std::string address;

        bool operator==(const Watch&) const = default;
    };

    // An empty address builder watches the number as it is. Registers itself with the backend.
    BusyLampController(ILineWatchBackend& backend, LampCallback onLamp, AddressBuilder addressFor);
    // Detaches and stops every watch, reporting no lamp.
    ~BusyLampController() override;
    BusyLampController(const BusyLampController&) = delete;
    BusyLampController& operator=(const BusyLampController&) = delete;

    // `dialAccount` serves the buttons that name no account.
    void setButtons(std::vector<PhoneButton> buttons, std::string dialAccount);
    void setAccountRegistered(const std::string& accountId, bool registered);

    // The first button with the id, or null.
    const PhoneButton* find(const std::string& buttonId) const;
    // The lamp last reported, a default one when none was.
    LampState stateOf(const std::string& buttonId) const;
    std::map<std::string, LampState> states() const { return lamps_; }

private:
    void onLineState(const std::string& watchId, LineState state) override;
    void onWatchFailed(const std::string& watchId, int status) override;

    void reconcile();
    void report(const std::string& buttonId, LampState lamp);

    ILineWatchBackend& backend_;
    LampCallback onLamp_;
    AddressBuilder addressFor_;
    std::vector<PhoneButton> buttons_;
    std::string dialAccount_;
    std::set<std::string> registered_;
    std::map<std::string, Watch> watches_;
    std::map<std::string, LampState> lamps_;
};

}  // namespace kelvane::core
