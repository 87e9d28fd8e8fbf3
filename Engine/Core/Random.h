#pragma once

#include <cstdint>
#include <optional>

// The C library's 48-bit generator, from which every random choice of the game is drawn. Main thread only.
namespace engine {

/// Seeds the generator from the calendar's time, or with the pinned seed when there is one.
void seedRandom();
/// Makes a run repeatable: every later `seedRandom` uses this seed.
void pinRandomSeed(std::optional<int64_t> seed);

/// The next value, from 0 to 2^31 - 1.
int32_t nextRandom();

/// The next value, from 0 to 2^31 - 1, of a second stream seeded alongside the first, for choices that change only
/// what the player sees (a loading picture, a hint): drawing them leaves the fights and drops of a seed as they were.
int32_t nextCosmeticRandom();

} // namespace engine
