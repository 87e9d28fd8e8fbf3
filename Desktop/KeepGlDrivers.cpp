// The GL drivers allocate a little for themselves and are unloaded when the last context goes, after which the leak
// checker can no longer tell whose those bytes were. Keeping them loaded lets the suppressions name them.

#include <dlfcn.h>

#include <array>

namespace {

[[gnu::constructor]] void keepGlDriversLoaded() {
    constexpr std::array drivers{"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                 "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"};
    for (const char* driver : drivers) {
        // A driver that is not installed is simply not kept.
        dlopen(driver, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
    }
}

} // namespace
