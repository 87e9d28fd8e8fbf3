#include "Player/Formulas/MissionAttribute.h"

#include <cstdint>

namespace attrcal::MissionAttribute {

int getMissionFirstExp(unsigned short i) {
    const uint32_t next = i + 1U;
    // The product wraps in 32 bits, as the server's does, before the signed division.
    const auto product = static_cast<int32_t>(5 * next * (i + 60U));
    return product / 10;
}

int getMissionExp(unsigned short i) {
    return static_cast<int32_t>(static_cast<uint32_t>(getMissionFirstExp(i)) + 6 * (i + 1U));
}

} // namespace attrcal::MissionAttribute
