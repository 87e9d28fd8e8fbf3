#include "Engine/Core/Random.h"

#include "Engine/Core/Clock.h"

#include <cstdlib>

namespace engine {
namespace {

std::optional<int64_t> pinnedSeed;

} // namespace

void seedRandom() {
    srand48(pinnedSeed.value_or(Clock::current().unixTime()));
}

void pinRandomSeed(std::optional<int64_t> seed) {
    pinnedSeed = seed;
}

int32_t nextRandom() {
    return static_cast<int32_t>(lrand48());
}

} // namespace engine
