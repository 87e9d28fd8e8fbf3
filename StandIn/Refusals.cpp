#include "StandIn/Refusals.h"

#include "StandIn/GameCommands.h"

#include <array>

namespace {

// One request in four, so that a player who tries again gets through.
constexpr uint64_t kShare = 4;
constexpr std::array kResults{code::kBadRequest, code::kBadData,  code::kNoSilver, code::kNoGold,
                              code::kBagFull,    code::kNoEnergy, code::kTooFew,   code::kBackToLogin};

// A well-mixed 64-bit hash of a counter (the finaliser of splitmix64).
uint64_t mixed(uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

} // namespace

uint32_t Refusals::next(uint32_t command) {
    if (!m_on) {
        return 0;
    }
    uint64_t count = 0;
    {
        const std::lock_guard lock(m_mutex);
        count = m_counts[command]++;
    }
    const uint64_t draw = mixed(mixed(m_seed ^ (static_cast<uint64_t>(command) << 32)) + count);
    if (draw % kShare != 0) {
        return 0;
    }
    return kResults[(draw / kShare) % kResults.size()];
}
