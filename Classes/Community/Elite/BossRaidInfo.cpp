/*
 * Builds one battle's block for the sweep list and pays out its experience while doing so, which
 * means that building the same report twice would pay twice. The bag's room goes in as
 * `freeSlots`, passes through the layout and comes back through `getBagLeft`.
 */
#include "Community/Elite/BossRaidInfo.h"

#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Config/MonsterConf.h"
#include "Controlls/ColorLabelTTF.h"
#include "Controlls/RaidLines.h"
#include "Engine/Core/Log.h"
#include "Network/Protocol/Records.h"
#include "Player/UserData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kExp = 1;
constexpr engine::Color kBossName{255, 0, 0};

// Gives an empty name when the stage or its monster has no row, so the title is still built.
std::string bossName(uint32_t stage) {
    const MissionConf_t* row = GameData::getBattleMission(stage);
    const MonsterUnitConf* boss = row ? GameData::getMonsterConf(static_cast<unsigned>(row->bossID)) : nullptr;
    return boss ? boss->name : std::string();
}

/// The experience line of a block, which is the player's as soon as it is shown.
void grantShownExp(const std::vector<item_unit_t>& units) {
    // Takes the first entry with this id; a list without one grants nothing.
    const auto exp = std::ranges::find(units, kExp, &item_unit_t::item_id);
    if (exp != units.end()) {
        UserData::sharedInstance()->addExp(exp->count);
    }
}

} // namespace

BossRaidInfo* BossRaidInfo::create(const auto_battle_t& battle, int index, int freeSlots) {
    return engine::create<BossRaidInfo>(battle, index, freeSlots);
}

bool BossRaidInfo::init(const auto_battle_t& battle, int index, int freeSlots) {
    if (!Sprite::init()) {
        return false;
    }
    setTag(static_cast<int32_t>(battle.stage_id));
    ColorLabelTTF* title =
        ColorLabelTTF::create(engine::format("第%d轮战斗:  $挑战精英%s$", index + 1, bossName(battle.stage_id).c_str()),
                              {255, 255, 255}, {kBossName}, "Arial-BoldMT", 20);
    RaidLines::layOut(*this, title, battle.drops, battle.clear_rewards, index > 0, &freeSlots);
    grantShownExp(battle.drops);
    grantShownExp(battle.clear_rewards);
    // Read after `layOut`, which gets the address of `freeSlots` and may change it.
    m_bagLeft = freeSlots;
    return true;
}
