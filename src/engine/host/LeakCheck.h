#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

// What software GL keeps for itself looks leaked once the driver is unloaded. Declared right after a GlWindow, this
// brings the sanitizer's one leak check forward to just before that.
struct LeakCheck {
#ifdef __SANITIZE_ADDRESS__
    ~LeakCheck() { __lsan_do_leak_check(); }
#endif
};

}
