#include "bench/Allocations.h"

#include <dlfcn.h>
#include <malloc.h>

#include <array>
#include <cstring>

// glibc's own allocator, under the names it keeps for programs that put their own in front of it.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
}

namespace {

// Other threads (the link, the HTTP worker, sound) are not counted: a frame is the main thread's.
thread_local bool t_counting = false;
thread_local uint64_t t_count = 0;
thread_local uint64_t t_driverCount = 0;

/// Whether the allocation was asked for by the GL driver, a phone's own affair and not the game's.
bool byTheDriver(void* caller) {
    constexpr std::array kDrivers{"/dri/", "libGL", "libEGL", "libglapi", "libgallium", "libLLVM"};
    Dl_info info{};
    if (dladdr(caller, &info) == 0 || !info.dli_fname) {
        return false;
    }
    for (const char* driver : kDrivers) {
        if (std::strstr(info.dli_fname, driver)) {
            return true;
        }
    }
    return false;
}

void tally(void* caller) {
    if (t_counting) {
        t_counting = false;
        ++(byTheDriver(caller) ? t_driverCount : t_count);
        t_counting = true;
    }
}

} // namespace

extern "C" {

// Every allocation of the process comes here first, operator new's included.
void* malloc(size_t size) noexcept {
    tally(__builtin_return_address(0));
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    tally(__builtin_return_address(0));
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept {
    tally(__builtin_return_address(0));
    return __libc_realloc(block, size);
}
}

namespace allocations {

void startCounting() {
    t_count = 0;
    t_driverCount = 0;
    t_counting = true;
}

uint64_t stopCounting() {
    t_counting = false;
    return t_count;
}

uint64_t driverAllocations() {
    return t_driverCount;
}

size_t liveBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace allocations
