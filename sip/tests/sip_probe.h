#pragma once

#include <cstdint>
#include <string>

namespace kelvane::core {
class EventLoop;
}

namespace kelvane::sip::testing {

// Threads of this process right now.
int threadCount();

// Whether `ss` lists a listening socket on that port ("-lun" for UDP, "-ltn" for TCP).
bool ssShows(const char* flags, std::uint16_t port);

// Sends an OPTIONS request over UDP to the stack on that port and runs the loop until the answer
// comes (empty after ten seconds without one). The whole answer, as it arrived.
std::string answerToOptions(core::EventLoop& loop, std::uint16_t port);

}  // namespace kelvane::sip::testing
