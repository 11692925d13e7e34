#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define NW_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NW_LEAK_CHECKED 1
#endif
#endif
#ifdef NW_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

// The system's video and GL drivers keep a few allocations for the life of the process (a bare
// SDL program that opens and closes a GL window shows the same). The leak checker is told to
// look away while the driver sets up and tears down, and only then; our own allocations stay checked.
struct DriverAllocations {
#ifdef NW_LEAK_CHECKED
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#else
    // Nothing to do without the leak checker; a user-written destructor keeps scopes warning-free.
    ~DriverAllocations() {}
#endif
};
