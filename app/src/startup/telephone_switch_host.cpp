/*
 * Adapts an engine host into TelephoneSwitch hooks that call it by reference; a joinable engine
 * thread counts as running.
 */
#include "kelvane/app/startup/telephone_switch.h"
#include "kelvane/plugins/kelvane/engine_host.h"

namespace kelvane::ui {

TelephoneSwitch::Telephone telephoneOf(plugins::kelvane::EngineHost& host) {
    return {[&host] { return host.start(); }, [&host] { host.stop(); },
            [&host] { return host.engineThread.joinable(); }};
}

}  // namespace kelvane::ui
