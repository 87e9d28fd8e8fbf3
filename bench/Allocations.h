#pragma once

#include <cstddef>
#include <cstdint>

/// The heap as the benchmarks see it: allocations counted on the calling thread while counting is on (the game's,
/// and apart from them the GL driver's), and the bytes held at a moment.
namespace allocations {

/// Counts from now the allocations made on this thread.
void startCounting();
/// Stops counting and gives the number of the game's allocations since the start.
uint64_t stopCounting();
/// Those the GL driver made for itself in the same time, counted apart.
uint64_t driverAllocations();
/// Bytes of the heap in use, large blocks of their own included.
size_t liveBytes();

} // namespace allocations
