#pragma once

#include <filesystem>
#include <string>

#include "kelvane/testkit/child_process.h"

namespace kelvane::sip::testing {

using testkit::freePort;
using testkit::Peer;
using testkit::runLoopFor;
using testkit::runUntil;
using testkit::waitForListener;

// Where the sipp scenarios are.
std::filesystem::path sippScenario(const std::string& name);

}  // namespace kelvane::sip::testing
