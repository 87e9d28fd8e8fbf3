#include "Engine/Core/Random.h"

#include "Engine/Core/Clock.h"

#include <array>
#include <cstdlib>

namespace engine {
namespace {

std::optional<int64_t> pinnedSeed;

/// The 48-bit state of the cosmetic stream, low word first, as the C library's re-entrant form keeps it.
std::array<unsigned short, 3> cosmeticState{};

/// Mixed into the seed, so that the cosmetic stream does not repeat the main one.
constexpr uint32_t kCosmeticMix = 0x9e3779b9U;
/// The low word the C library gives a seeded state.
constexpr unsigned short kSeededLowWord = 0x330e;
constexpr int kWordBits = 16;
constexpr uint32_t kWordMask = 0xffffU;

} // namespace

void seedRandom() {
    const int64_t seed = pinnedSeed.value_or(Clock::current().unixTime());
    srand48(seed);
    const uint32_t mixed = static_cast<uint32_t>(seed) ^ kCosmeticMix;
    cosmeticState = {kSeededLowWord, static_cast<unsigned short>(mixed & kWordMask),
                     static_cast<unsigned short>(mixed >> kWordBits)};
}

void pinRandomSeed(std::optional<int64_t> seed) {
    pinnedSeed = seed;
}

int32_t nextRandom() {
    return static_cast<int32_t>(lrand48());
}

int32_t nextCosmeticRandom() {
    return static_cast<int32_t>(nrand48(cosmeticState.data()));
}

} // namespace engine
