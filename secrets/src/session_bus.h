#pragma once

#include <chrono>

namespace kelvane::secrets {

// Whether the session bus named by DBUS_SESSION_BUS_ADDRESS accepts a connection within the deadline.
// Without the variable nothing is tried (no autolaunch). A success is remembered for the process; after
// a bus that did not answer in time, GLib's session connection must not be touched again.
bool sessionBusAnswers(std::chrono::milliseconds deadline);

}  // namespace kelvane::secrets
