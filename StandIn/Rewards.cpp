#include "StandIn/Rewards.h"

#include <limits>

namespace rewards {

uint32_t* counterOf(Roles::Role& role, uint32_t type) {
    switch (type) {
    case kSilver:
        return &role.silver;
    case kGold:
        return &role.gold;
    case kPower:
        return &role.power;
    case kNerve:
        return &role.nervePoints;
    case kEnergy:
        return &role.energy;
    case kPrestige:
        return &role.prestige;
    case kForceExp:
        return &role.forceExp;
    default:
        return nullptr;
    }
}

bool grant(Roles::Role& role, uint32_t type, uint32_t amount) {
    if (type == kExp) {
        if (amount > std::numeric_limits<uint64_t>::max() - role.exp) {
            return false;
        }
        role.exp += amount;
        return true;
    }
    uint32_t* counter = counterOf(role, type);
    if (!counter || amount > std::numeric_limits<uint32_t>::max() - *counter) {
        return false;
    }
    *counter += amount;
    return true;
}

} // namespace rewards
