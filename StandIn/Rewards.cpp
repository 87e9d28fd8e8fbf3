/*
 * Adds and takes currencies, counters and items for a role. giveGains passes its gains one by one
 * to give, which changes the Role in memory for types up to kLast and writes other types to the
 * bag through saves.roles; payCosts reaches the same counters through counterOf. Counter changes
 * last only if the caller saves the Role, so after a false the caller must drop its copy.
 */
#include "StandIn/Rewards.h"

#include "Config/TableRow.h"
#include "Network/Protocol/Records.h"
#include "StandIn/Saves.h"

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
        // Compares with the room left, because the sum itself could wrap: a counter at 4294967290
        // has room for 5, so 6 is refused.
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

bool give(Saves& saves, Roles::Role& role, uint32_t type, uint32_t count) {
    // Types 8 and 9 also go to grant, which refuses them as they have no counter.
    return type <= kLast ? grant(role, type, count) : saves.roles.addToBag(role.id, type, count, role.bagCapacity);
}

bool giveGains(Saves& saves, Roles::Role& role, const std::vector<ItemUnit_t>& gains, std::vector<item_unit_t>* given) {
    for (const ItemUnit_t& gain : gains) {
        // Must precede the casts, which would turn a negative number into a huge one.
        if (gain.count <= 0 || gain.itemId < 0) {
            continue;
        }
        const auto type = static_cast<uint32_t>(gain.itemId);
        const auto count = static_cast<uint32_t>(gain.count);
        if (!give(saves, role, type, count)) {
            return false;
        }
        if (given) {
            given->push_back({type, count});
        }
    }
    return true;
}

bool payCosts(Roles::Role& role, const std::vector<ItemUnit_t>& costs) {
    for (const ItemUnit_t& cost : costs) {
        if (cost.count <= 0) {
            continue;
        }
        uint32_t* counter = counterOf(role, static_cast<uint32_t>(cost.itemId));
        // A repeated type is checked against what is left: with 100 silver, costs of 60 and 50
        // fail at the second, with 40 remaining in the Role.
        if (!counter || *counter < static_cast<uint32_t>(cost.count)) {
            return false;
        }
        *counter -= static_cast<uint32_t>(cost.count);
    }
    return true;
}

} // namespace rewards
