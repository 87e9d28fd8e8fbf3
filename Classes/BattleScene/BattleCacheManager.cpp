/*
 * Collects the names of the sprite sheets a battle needs, without loading them itself.
 * `loadResourcesBeforBattle` rebuilds the battle list from the shared sheets, the mission, the
 * hero and the partners, and `getResourcesVec` hands that list out. `loadPartnerResource` keeps a
 * separate list of what a partner needs beyond it, so it has to run after the battle list is
 * built.
 */
#include "BattleScene/BattleCacheManager.h"

#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Config/MonsterConf.h"
#include "Config/PartnerSkillConf.h"
#include "Engine/Core/Log.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "ResourcesManager/ResourcesManager.h"
#include "ResourcesManager/UnitResource.h"

namespace {

// A skill code divided by this gives the key of the unit's skill entry: 1203 leads to entry 12,
// and the last two digits play no part.
constexpr int kSkillCodeScale = 100;
constexpr const char* kSharedSheets[] = {"action/explode.plist", "action/AttackHit.plist", "action/born.plist",
                                         "action/Role_standby_1006.plist"};

} // namespace

BattleCacheManager* BattleCacheManager::sharedInstance() {
    static BattleCacheManager instance;
    return &instance;
}

// Monster sheets are entered in both lists, so `m_monsters` marks a part of `m_battle`. A unit
// without a configuration adds nothing.
void BattleCacheManager::addUnitSheets(unsigned unitId, bool monster) {
    const UnitResource_t* unit = ResourcesManager::sharedInstance()->getUnitResConf(unitId);
    if (!unit) {
        return;
    }
    for (const std::string& sheet : unit->sources) {
        m_battle.insert(sheet);
        if (monster) {
            m_monsters.insert(sheet);
        }
    }
}

void BattleCacheManager::loadResourcesBeforBattle(int missionId) {
    // All three lists are emptied, so nothing is carried over from an earlier battle; partner
    // sheets gathered before this call are lost too.
    m_battle.clear();
    m_monsters.clear();
    m_partner.clear();
    m_battle.insert(std::begin(kSharedSheets), std::end(kSharedSheets));

    // An unknown mission leaves out only traps and monsters; the hero and partners are still
    // added.
    if (const MissionConf_t* mission = GameData::getBattleMission(static_cast<unsigned>(missionId))) {
        for (const MissionStage_t& stage : mission->stages) {
            for (const TrapUnit& trap : mission->traps) {
                addUnitSheets(trap.id, true);
            }
            for (const std::vector<MonsterUnit>& group : stage.clips) {
                for (const MonsterUnit& entry : group) {
                    // A clip entry names a monster, whose configuration leads to the unit
                    // resource, while a trap's id above is used as the unit id directly.
                    if (const MonsterUnitConf* monster = GameData::getMonsterConf(static_cast<unsigned>(entry.id))) {
                        addUnitSheets(static_cast<unsigned>(monster->resourceID), true);
                    }
                }
            }
        }
    }

    UserData* user = UserData::sharedInstance();
    if (const HeroData* hero = user->getHero()) {
        const auto& skills = user->battleSkills;
        loadUnitResource(hero->resourceId, static_cast<int>(skills[0]), static_cast<int>(skills[1]),
                         static_cast<int>(skills[2]));
    }
    // The partners fight too: without their sheets they cannot be made and stay out of the battle.
    for (const auto& [seat, partner] : user->battlePartners()) {
        // A seat may hold no partner.
        if (partner) {
            addUnitSheets(partner->resourceId, false);
        }
    }
}

// Adds to the battle list without clearing it, so it can extend a list that is already built. Only
// the skills given are added, not all that the unit has.
void BattleCacheManager::loadUnitResource(unsigned unitId, int skillCode1, int skillCode2, int skillCode3) {
    const UnitResource_t* unit = ResourcesManager::sharedInstance()->getUnitResConf(unitId);
    if (!unit) {
        return;
    }
    m_battle.insert(unit->sources.begin(), unit->sources.end());
    for (int code : {skillCode1, skillCode2, skillCode3}) {
        // 0 stands for no skill.
        if (code == 0) {
            continue;
        }
        const auto skill = unit->skills.find(code / kSkillCodeScale);
        if (skill != unit->skills.end()) {
            m_battle.insert(skill->second.sources.begin(), skill->second.sources.end());
        }
    }
}

// Replaces the partner list with the sheets of the unit, its partner skill entry and the
// configured skill that `m_battle` does not already hold. `m_battle` itself stays unchanged. An
// unknown unit or skill id just leaves its share out.
void BattleCacheManager::loadPartnerResource(unsigned unitId, unsigned partnerSkillId) {
    m_partner.clear();
    const auto addMissing = [this](const std::vector<std::string>& sheets) {
        for (const std::string& sheet : sheets) {
            if (!m_battle.contains(sheet)) {
                m_partner.insert(sheet);
            }
        }
    };
    if (const UnitResource_t* unit = ResourcesManager::sharedInstance()->getUnitResConf(unitId)) {
        addMissing(unit->sources);
        if (const auto skill = unit->skills.find(kPartnerSkillEntry); skill != unit->skills.end()) {
            addMissing(skill->second.sources);
        }
    }
    if (const PartnerSkillConf_t* skill = GameData::getPartnerSkillConf(partnerSkillId)) {
        addMissing(skill->resources);
    }
}

// Appends to `list` without clearing it, and leaves out the sheets held in `m_partner`.
void BattleCacheManager::getResourcesVec(std::vector<std::string>& list) const {
    for (const std::string& sheet : m_battle) {
        // The loading screen's list goes to the log, where a desktop build shows it.
        engine::log("%s", sheet.c_str());
        list.push_back(sheet);
    }
}
