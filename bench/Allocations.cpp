#include "bench/Allocations.h"

#include <malloc.h>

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

void tally() {
    if (t_counting) {
        ++t_count;
    }
}

} // namespace

extern "C" {

// Every allocation of the process comes here first, operator new's included.
void* malloc(size_t size) noexcept {
    tally();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    tally();
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept {
    tally();
    return __libc_realloc(block, size);
}
}

namespace allocations {

void startCounting() {
    t_count = 0;
    t_counting = true;
}

uint64_t stopCounting() {
    t_counting = false;
    return t_count;
}

size_t liveBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace allocations
