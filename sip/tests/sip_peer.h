#pragma once

#include "kelvane/testkit/sip_peer.h"

namespace kelvane::sip::testing {

using testkit::freePort;
using testkit::Peer;
using testkit::runLoopFor;
using testkit::runUntil;
using testkit::sippScenario;
using testkit::waitForListener;

}  // namespace kelvane::sip::testing
