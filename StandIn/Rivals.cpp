/*
 * Holds a fixed table of sample players and works out the skills and battle power shown for a
 * fighter. find searches the table that all builds, while skills and powerOf work from plain
 * numbers, so they serve any profession and level.
 */
#include "StandIn/Rivals.h"

#include "Config/GameData.h"
#include "Config/UnitBaseConf.h"

#include <algorithm>

namespace rivals {

const std::vector<Rival>& all() {
    // Built on the first call and kept until the program ends, so pointers from find stay valid.
    static const std::vector<Rival> table = {
        {90001, 1, "云中鹤", 18, {40002, 40101}, {{1001, 16, 1}, {1002, 15, 0}}},
        {90002, 2, "燕南天", 25, {40002, 40101}, {{1001, 24, 1}, {1002, 23, 2}}},
        {90003, 3, "花满楼", 12, {40001}, {}},
        {90004, 1, "陆小凤", 8, {40001, 40101}, {{1002, 8, 1}}},
        {90005, 3, "楚留香", 30, {40002, 40101}, {{1002, 29, 1}, {1001, 28, 2}}},
        {90006, 2, "小鱼儿", 3, {}, {}},
    };
    return table;
}

const Rival* find(uint32_t id) {
    for (const Rival& rival : all()) {
        if (rival.id == id) {
            return &rival;
        }
    }
    return nullptr;
}

std::pair<uint32_t, uint32_t> skills(uint32_t profession, uint32_t level) {
    constexpr uint32_t kSkillIdFactor = 1000;
    constexpr uint32_t kSkillCodeFactor = 100;
    constexpr uint32_t kLevelsPerSkillLevel = 5;
    // Level 18 gives 18 / 5 + 1 = 4, so profession 1 gets 100104 and 100204.
    const uint32_t skillLevel = level / kLevelsPerSkillLevel + 1;
    return {(profession * kSkillIdFactor + 1) * kSkillCodeFactor + skillLevel,
            (profession * kSkillIdFactor + 2) * kSkillCodeFactor + skillLevel};
}

uint32_t powerOf(uint32_t profession, uint32_t level, const std::array<int32_t, 6>& trained,
                 const std::array<int, 12>& worn) {
    const RoleAttrConf_t* row = GameData::getRoleAttrConf(static_cast<int>(level), static_cast<int>(profession));
    if (!row) {
        return 0;
    }
    UnitBaseConf block;
    // worn is indexed by attribute type, so worn[0] is not read, while trained counts from 0;
    // hence the indices differ by one. From crit on there is no trained value to add.
    block.maxHp = row->life + trained[0] + worn[1];
    block.outAttack = static_cast<float>(row->outAttack + trained[1] + worn[2]);
    block.outDefence = static_cast<float>(row->outDef + trained[2] + worn[3]);
    block.inAttack = static_cast<float>(row->inAttack + trained[3] + worn[4]);
    block.inDefence = static_cast<float>(row->inDef + trained[4] + worn[5]);
    block.toughness = static_cast<float>(row->toughness + trained[5] + worn[6]);
    block.crit = static_cast<float>(row->crit + worn[7]);
    block.recoverHp = static_cast<float>(row->recoverHP + worn[8]);
    block.reduceHurt = static_cast<float>(row->reduceHurt + worn[9]);
    block.addHurt = static_cast<float>(row->addhurt + worn[10]);
    block.suckHp = static_cast<float>(row->suckHP + worn[11]);
    // Clamped before the cast, since a negative value would become a huge unsigned one.
    return static_cast<uint32_t>(std::max(block.getFightPoint(), 0));
}

} // namespace rivals
