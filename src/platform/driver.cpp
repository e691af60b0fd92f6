/*
 * Holds the platform's one driver, without owning it, and aborts if it is needed before being set.
 */
#include "platform/driver.h"

#include <cstdio>
#include <cstdlib>

namespace {
Driver* gDriver = nullptr;
}

void SetDriver(Driver* driver) { gDriver = driver; }

Driver& CurrentDriver() {
    if (!gDriver) {
        std::fputs("platform: no driver set before the windowing layer was used\n", stderr);
        std::abort();
    }
    return *gDriver;
}
