#pragma once

// Where liblinphone itself loses memory, a test holds a StackLeaks for as long as the stack does it:
// what is allocated meanwhile is not reported as leaked.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
namespace kelvane::sip::testing {
using StackLeaks = __lsan::ScopedDisabler;
}
#else
namespace kelvane::sip::testing {
// Without the sanitizer there is nothing to excuse; the constructor keeps a holder from looking unused.
struct StackLeaks {
    StackLeaks() {}
};
}  // namespace kelvane::sip::testing
#endif
