/*
 * Builds the private PulseAudio daemon with a null sink named kelvane_speakers and a null source
 * named kelvane_mic, so sound tests get named devices without real hardware.
 */
#include "pulse_server.h"

namespace kelvane::sip::testing {

PulseServer::PulseServer()
    : daemon_({"module-null-sink sink_name=kelvane_speakers sink_properties=device.description=Test_Speakers",
               "module-null-source source_name=kelvane_mic description=Test_Microphone"}) {}

}  // namespace kelvane::sip::testing
