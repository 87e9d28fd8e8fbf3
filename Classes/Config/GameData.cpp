/*
 * Creates the rule tables in one chain and answers queries from them. Each table sits in a static
 * pointer, and lookups pass it through ready(), so loadAllConf has to run first: before that they
 * give null, 0 or an empty container. Most lookups just forward to one table. The others work
 * something out, such as a partner's attributes from the partner, level and profession records, or
 * a partner skill's level from its experience.
 */
#include "Config/GameData.h"

#include "Engine/Core/Log.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// The professions for which getPartnerAttrConf works out attributes; a partner with another one
// gets null.
constexpr int kFirstProfession = 1;
constexpr int kLastProfession = 3;

/// Creates the table unless it exists, and loads it; false when the load fails.
template <class Table>
bool create(Table*& table, const char* path) {
    // The test is for existence, not for a good load, so a table is read from its file at most
    // once through this function.
    if (table) {
        return true;
    }
    // The tables live for the whole run.
    table = std::make_unique<Table>().release();
    // The pointer is already set when the load runs. A table that fails therefore stays in place
    // with the rows read so far, and ready() keeps them out of the lookups.
    if (!table->loadFromFile(path)) {
        engine::logBadAsset(path, engine::format("init %s config error", path));
        return false;
    }
    return true;
}

/// A base value scaled by a partner's factor, truncated toward zero.
int scaled(int base, double weight, float factor) {
    // The double weight makes the whole product a double, and the fraction is cut only once, at
    // the end: base 101, weight 0.6 and factor 1.5 give 90.9 and so 90.
    return truncated(base * weight * factor);
}

// The result type is whatever the callback returns, and it must be a pointer for the nullptr
// branch to fit. Queries that return numbers, references or containers test the table themselves
// instead.
template <class Lookup>
auto lookup(const auto* table, Lookup&& find) -> decltype(find(*table)) {
    return table ? find(*table) : nullptr;
}

} // namespace

int GameData::loadAllConf() {
    // The && chain runs from left to right and stops at the first false, so the tables after a
    // failing one are not created and their pointers stay null. A new table needs a link in this
    // chain as well as its pointer.
    const bool loaded =
        create(pBattleMissionConf, "config/mission_config.xml") &&
        create(pThrowAttackConfig, "config/throw_attack_config.xml") && create(pAIConfig, "config/ai_config.xml") &&
        create(pLVConf, "config/level_config.xml") && create(pCommunitymapConf, "config/community_config.xml") &&
        create(pSkillConf, "config/skill.xml") && create(pPartnerSkillConf, "config/partner_skill.xml") &&
        create(pRoleAttrConf, "config/role_attr_config.xml") && create(pItemConfig, "config/item.xml") &&
        create(pShopConf, "config/shop.xml") && create(pSwapItemConfig, "config/swap.xml") &&
        create(pEquipUpgradeConfig, "config/equip_upgrade.xml") &&
        create(pRoleNerveConfig, "config/nerve_config.xml") &&
        create(pRoleForceConfig, "config/role_force_config.xml") && create(pMonsterConf, "config/monster_config.xml") &&
        create(pPartnerConfig, "config/partner.xml") && create(pBattleSceneConf, "config/scence_config.xml") &&
        create(pPrestigeChallengeConfig, "config/prestige_challenge.xml") && create(pTaskConfig, "config/tasks.xml") &&
        create(pTutorialConfig, "config/tutorial.xml") && create(pAwardTaskConfig, "config/award_tasks.xml") &&
        create(pVipConf, "config/vip_config.xml") && create(pActivityConf, "config/activity_config.xml");
    return loaded ? 1 : 0;
}

const MissionConf_t* GameData::getBattleMission(unsigned id) {
    // The callback runs before lookup returns, so capturing the argument by reference is enough.
    // The other forwarding lookups rely on the same thing.
    return lookup(ready(pBattleMissionConf), [&](const BattleMissionConf& table) { return table.getMission(id); });
}

void GameData::getMonsterCountInfo(unsigned missionId, std::span<MonsterCountInfo_t> out, int& count) {
    // Without a ready table neither `out` nor `count` is written, so the caller has to give them
    // starting values.
    if (const BattleMissionConf* table = ready(pBattleMissionConf)) {
        table->getMonsterCountInfo(missionId, out, count);
    }
}

const ThrowAttackConfig_t* GameData::getThrowAttackConf(uint16_t id) {
    return lookup(ready(pThrowAttackConfig),
                  [&](const ThrowAttackConfig& table) { return table.getThrowAttackFromID(id); });
}

const AIJudgeTree* GameData::getAiJudgeTree(uint16_t id) {
    return lookup(ready(pAIConfig), [&](const AIConfig& table) { return table.getAIFromID(id); });
}

int GameData::getLV(uint64_t exp) {
    const LVConf* table = ready(pLVConf);
    // A 0 here also stands for a missing table, so callers should not take it for a level read
    // from the file.
    return table ? table->getLevelFromExp(exp) : 0;
}

uint64_t GameData::getLVExp(int level) {
    const LVConf* table = ready(pLVConf);
    return table ? table->getLVExp(level) : 0;
}

int GameData::getLVLimit() {
    const LVConf* table = ready(pLVConf);
    return table ? table->getLVLimit() : 0;
}

uint64_t GameData::getExpLimit() {
    const LVConf* table = ready(pLVConf);
    return table ? table->getExpLimit() : 0;
}

uint64_t GameData::getNextLvExp(uint64_t exp) {
    const LVConf* table = ready(pLVConf);
    return table ? table->getNextLvExp(exp) : 0;
}

const CommunitymapConf_t* GameData::getCmdMapConf(unsigned id) {
    return lookup(ready(pCommunitymapConf), [&](const CommunitymapConf& table) { return table.getCommunity(id); });
}

std::vector<const CommunitymapConf_t*> GameData::getCmdMapConfByLevel(int level) {
    std::vector<const CommunitymapConf_t*> open;
    if (const CommunitymapConf* table = ready(pCommunitymapConf)) {
        for (const CommunitymapConf_t& town : table->communities()) {
            // The needed level itself counts as open: a town with needLevel 10 is listed from
            // level 10 on. The pointers lead into the table's own vector and hold only until that
            // table is unloaded or loaded again.
            if (town.needLevel <= level) {
                open.push_back(&town);
            }
        }
    }
    return open;
}

const CommunityNPC_t* GameData::getNpcConf(int id) {
    return lookup(ready(pCommunitymapConf), [&](const CommunitymapConf& table) { return table.getNpc(id); });
}

const CmtNPCResource_t* GameData::getNpcResourceConf(int id) {
    return lookup(ready(pCommunitymapConf), [&](const CommunitymapConf& table) { return table.getNpcResource(id); });
}

const SkillConf_t* GameData::getSkillConf(unsigned id) {
    return lookup(ready(pSkillConf), [&](const SkillConf& table) { return table.getSkill(id); });
}

const SkillLevel_t* GameData::getSkillConf(unsigned id, unsigned level) {
    return lookup(ready(pSkillConf), [&](const SkillConf& table) { return table.getSkillLevel(id, level); });
}

const std::vector<unsigned>& GameData::getHeroSkillVec(unsigned profession) {
    // Static because the function returns a reference; a local vector would be gone by the time
    // the caller reads it.
    static const std::vector<unsigned> none;
    const SkillConf* table = ready(pSkillConf);
    return table ? table->getHeroSkillVec(profession) : none;
}

const PartnerSkillConf_t* GameData::getPartnerSkillConf(unsigned id) {
    return lookup(ready(pPartnerSkillConf), [&](const PartnerSkillConf& table) { return table.getPartnerSkill(id); });
}

unsigned GameData::getPartnerSkillLvByExp(unsigned id, unsigned exp) {
    const PartnerSkillConf_t* skill = getPartnerSkillConf(id);
    if (!skill) {
        return 0;
    }
    const auto factor = static_cast<uint32_t>(skill->addHurt);
    for (uint32_t level = 1; level <= PartnerSkillConf::kMaxLevel; ++level) {
        // Level n ends where the experience reaches addHurt times 1 + 2 + ... + n. With addHurt
        // 100, experience 0 to 99 is level 1, 100 to 299 is level 2 and 300 to 599 is level 3.
        // Experience past the last threshold falls out of the loop and gets the top level, as does
        // any experience when addHurt is 0.
        if (exp < factor * (level * (level + 1) / 2)) {
            return level;
        }
    }
    return PartnerSkillConf::kMaxLevel;
}

unsigned GameData::getPartnerSkillExpByLv(unsigned id, unsigned level) {
    const PartnerSkillConf_t* skill = getPartnerSkillConf(id);
    if (!skill) {
        return 0;
    }
    // The counterpart of getPartnerSkillLvByExp, so the two formulas must change together: with
    // addHurt 100, level 3 starts at 100 * 2 * 3 / 2 = 300, the first value that method puts at
    // level 3. Levels 0 and 1 both give 0. The level is not capped at the top one.
    return static_cast<uint32_t>(skill->addHurt) * (level - 1) * level / 2;
}

const RoleAttrConf_t* GameData::getRoleAttrConf(int level, int profession) {
    return lookup(ready(pRoleAttrConf),
                  [&](const RoleAttrConf& table) { return table.getRoleAttrConf(level, profession); });
}

RoleAttrConf_t* GameData::getPartnerAttrConf(int level, int partnerId, RoleAttrConf_t* out) {
    const PartnerConf_t* partner = getPartnerConf(partnerId);
    // These checks come before anything is written, so a null result leaves `out` as it was. The
    // same holds when the base attributes are missing.
    if (!out || !partner || partner->profession < kFirstProfession || partner->profession > kLastProfession) {
        return nullptr;
    }
    const RoleAttrConf_t* base = getRoleAttrConf(level, partner->profession);
    if (!base) {
        return nullptr;
    }
    const float factor = partner->partner_fac;
    // The partner's own value is added after scaling, so the factor does not touch it: base life
    // 1000, factor 1.5 and HP 200 give 900 + 200 = 1100. The sum is formed in 64 bits because
    // adding two large ints could overflow, which is undefined in C++.
    out->life = wrapping(int64_t{scaled(base->life, 0.6, factor)} + partner->HP);
    out->outAttack = wrapping(int64_t{scaled(base->outAttack, 1.2, factor)} + partner->outAtt);
    out->inAttack = wrapping(int64_t{scaled(base->inAttack, 1.2, factor)} + partner->inAtt);
    out->outDef = wrapping(int64_t{scaled(base->outDef, 0.8, factor)} + partner->outDef);
    out->inDef = wrapping(int64_t{scaled(base->inDef, 0.8, factor)} + partner->inDef);
    // Critical and toughness are doubled and scaled, with no value of the partner's own added:
    // base 25 and factor 1.5 give 75.
    out->crit = truncated(2.0f * static_cast<float>(base->crit) * factor);
    out->toughness = truncated(2.0f * static_cast<float>(base->toughness) * factor);
    // These four are taken over from the base record as they are; the partner's factor plays no
    // part.
    out->reduceHurt = base->reduceHurt;
    out->addhurt = base->addhurt;
    out->recoverHP = base->recoverHP;
    out->suckHP = base->suckHP;
    // The maxima come from the base record and the factor alone, without the partner's own
    // additions: base life 1000 and factor 1.5 give 15000. The weights are multiplied in 64 bits,
    // so a large base value cannot overflow an int before the conversion to float.
    out->maxLife = static_cast<float>(int64_t{10} * base->life) * factor;
    out->maxOutAttack = static_cast<float>(int64_t{24} * base->outAttack) * factor;
    out->maxInAttack = static_cast<float>(int64_t{24} * base->inAttack) * factor;
    out->maxOutDef = static_cast<float>(int64_t{16} * base->outDef) * factor;
    out->maxInDef = static_cast<float>(int64_t{16} * base->inDef) * factor;
    out->maxToughness = static_cast<float>(int64_t{30} * base->toughness) * factor;
    return out;
}

const PartnerConf_t* GameData::getPartnerConf(int id) {
    return lookup(ready(pPartnerConfig), [&](const PartnerConfig& table) { return table.getPartnerConf(id); });
}

const std::map<int, PartnerConf_t>& GameData::getPartnerMap() {
    // Shared by every call that finds no table, so the returned reference stays valid.
    static const std::map<int, PartnerConf_t> none;
    const PartnerConfig* table = ready(pPartnerConfig);
    return table ? table->getPartnerMap() : none;
}

const item* GameData::getItem(uint32_t id) {
    return lookup(ready(pItemConfig), [&](const ItemConfig& table) { return table.getItem(id); });
}

std::vector<uint32_t> GameData::getPartnerPiece(uint32_t id) {
    const ItemConfig* table = ready(pItemConfig);
    // Returned by value, so the caller owns the list and may change it without touching the table.
    return table ? table->getPartnerPieceVec(id) : std::vector<uint32_t>();
}

const std::vector<ItemUnit_t>* GameData::getShopItem(int shopId) {
    return lookup(ready(pShopConf), [&](const ShopConf& table) { return table.getItemVec(shopId); });
}

const SwapItem_t* GameData::getSwapItem(int id) {
    return lookup(ready(pSwapItemConfig), [&](const SwapItemConfig& table) { return table.getSwapItem(id); });
}

const EquipUpgradeConf_t* GameData::getEquipmentUpgradeConf(int equipId) {
    return lookup(ready(pEquipUpgradeConfig),
                  [&](const EquipUpgradeConfig& table) { return table.getEquipUpgrade(equipId); });
}

const RoleNerve_t* GameData::getRoleNerve(unsigned level) {
    return lookup(ready(pRoleNerveConfig), [&](const RoleNerveConfig& table) { return table.getRoleNerve(level); });
}

unsigned GameData::getRoleForceLevel(unsigned exp) {
    const RoleForceConfig* table = ready(pRoleForceConfig);
    // A 0 from here can mean that the table is not ready, not only what the table itself answers.
    return table ? table->getRoleForceLevel(exp) : 0;
}

const RoleForceConf_t* GameData::getRoleForceSum(unsigned level) {
    return lookup(ready(pRoleForceConfig), [&](const RoleForceConfig& table) { return table.getRoleForceSum(level); });
}

RoleForceConf_t* GameData::getRoleForceConf(unsigned level, RoleForceConf_t* out) {
    return lookup(ready(pRoleForceConfig),
                  [&](const RoleForceConfig& table) { return table.getRoleForceConf(level, out); });
}

const MonsterUnitConf* GameData::getMonsterConf(unsigned id) {
    return lookup(ready(pMonsterConf), [&](const MonsterConf& table) { return table.getMonster(id); });
}

const SceneConf_t* GameData::getSceneConf(int id) {
    return lookup(ready(pBattleSceneConf), [&](const BattleSceneConf& table) { return table.getSceneConf(id); });
}

int GameData::getPrestigeChallengeCount() {
    const PrestigeChallengeConfig* table = ready(pPrestigeChallengeConfig);
    return table ? table->getPrestigeChallengeCount() : 0;
}

const PrestigeChallenge_t* GameData::getPrestigeChallenge(unsigned n) {
    return lookup(ready(pPrestigeChallengeConfig),
                  [&](const PrestigeChallengeConfig& table) { return table.getPrestigeChallenge(n); });
}

const PrestigeChallenge_t* GameData::getPrestigeChallengeByMissionID(int missionId) {
    return lookup(ready(pPrestigeChallengeConfig), [&](const PrestigeChallengeConfig& table) {
        return table.getPrestigeChallengeByMissionID(missionId);
    });
}

const TaskConfig_t* GameData::getTaskConf(unsigned id) {
    return lookup(ready(pTaskConfig), [&](const TaskConfig& table) { return table.getTaskConfig(id); });
}

const AwardTask_t* GameData::getAwardTaskConfig(unsigned id) {
    // Ids above the limit are turned away before the table is asked; kMaxId itself still goes
    // through.
    if (id > AwardTaskConfig::kMaxId) {
        return nullptr;
    }
    return lookup(ready(pAwardTaskConfig), [&](const AwardTaskConfig& table) { return table.getAwardTaskConfig(id); });
}

const TutorialConfig_t* GameData::getTutorialConfByStep(int step) {
    return lookup(ready(pTutorialConfig),
                  [&](const TutorialConfig& table) { return table.getTutorialConfByStep(step); });
}

const TutorialConfig_t* GameData::getTutorialConfWithTaskID(int taskId) {
    return lookup(ready(pTutorialConfig),
                  [&](const TutorialConfig& table) { return table.getTutorialConfWithTask(taskId); });
}

const TutorialConfig_t* GameData::getTutorialConfWithLevel(int level) {
    return lookup(ready(pTutorialConfig),
                  [&](const TutorialConfig& table) { return table.getTutorialConfWithLevel(level); });
}

int GameData::getVipFunction(int vipLevel, int index) {
    const VipConf* table = ready(pVipConf);
    // The caller cannot tell a missing table from a 0 that the table gives.
    return table ? table->getVipFunction(vipLevel, index) : 0;
}

const ActivityConf_t* GameData::getActivityConf(int id) {
    return lookup(ready(pActivityConf), [&](const ActivityConf& table) { return table.getActivityByID(id); });
}

std::map<int, const ActivityConf_t*> GameData::getActivityMap() {
    std::map<int, const ActivityConf_t*> copy;
    if (const ActivityConf* table = ready(pActivityConf)) {
        for (const auto& [id, activity] : table->activities()) {
            // Only the index is new: the map belongs to the caller, but its values point at the
            // table's own records. They dangle once that table is unloaded, so the map should not
            // be kept beyond that.
            copy.emplace(id, &activity);
        }
    }
    return copy;
}
