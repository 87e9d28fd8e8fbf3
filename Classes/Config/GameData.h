#pragma once

#include "Config/AIConfig.h"
#include "Config/ActivityConf.h"
#include "Config/AwardTaskConfig.h"
#include "Config/BattleMissionConf.h"
#include "Config/BattleSceneConf.h"
#include "Config/CommunitymapConf.h"
#include "Config/EquipUpgradeConfig.h"
#include "Config/ItemConfig.h"
#include "Config/LVConf.h"
#include "Config/MonsterConf.h"
#include "Config/PartnerConfig.h"
#include "Config/PartnerSkillConf.h"
#include "Config/PrestigeChallengeConfig.h"
#include "Config/RoleAttrConf.h"
#include "Config/RoleForceConfig.h"
#include "Config/RoleNerveConfig.h"
#include "Config/ShopConf.h"
#include "Config/SkillConf.h"
#include "Config/SwapItemConfig.h"
#include "Config/TaskConfig.h"
#include "Config/ThrowAttackConfig.h"
#include "Config/TutorialConfig.h"
#include "Config/VipConf.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

/// The one way to the game's rules: the 23 tables, loaded once at start, and a lookup for each kind of record.
/// Lookups hand out pointers into the tables, which live for the whole run. A table that is missing or failed to
/// load answers every lookup as if it had no rows.
class GameData {
public:
    GameData() = delete;

    /// Loads the tables in their fixed order and stops at the first that fails: 1 when all loaded, else 0.
    static int loadAllConf();

    static const MissionConf_t* getBattleMission(unsigned id);
    static void getMonsterCountInfo(unsigned missionId, std::span<MonsterCountInfo_t> out, int& count);
    static const ThrowAttackConfig_t* getThrowAttackConf(uint16_t id);
    static const AIJudgeTree* getAiJudgeTree(uint16_t id);

    /// 0 without a level table.
    static int getLV(uint64_t exp);
    /// The experience at which the level starts; 0 for a level outside the table.
    static uint64_t getLVExp(int level);
    static int getLVLimit();
    static uint64_t getExpLimit();
    static uint64_t getNextLvExp(uint64_t exp);

    static const CommunitymapConf_t* getCmdMapConf(unsigned id);
    /// The towns open at the level, in file order.
    static std::vector<const CommunitymapConf_t*> getCmdMapConfByLevel(int level);
    static const CommunityNPC_t* getNpcConf(int id);
    static const CmtNPCResource_t* getNpcResourceConf(int id);

    static const SkillConf_t* getSkillConf(unsigned id);
    /// Null for a missing skill or a level outside 1 to 200.
    static const SkillLevel_t* getSkillConf(unsigned id, unsigned level);
    /// Empty for a profession other than 1 to 3.
    static const std::vector<unsigned>& getHeroSkillVec(unsigned profession);
    /// False for a missing skill. `learned` maps skill ids to records {skill id, level, third word}.
    template <class LearnedSkills>
    static bool isEnableUnlockSkill(unsigned id, const LearnedSkills* learned) {
        return ready(pSkillConf) && pSkillConf->isEnableUnlockSkill(id, learned);
    }

    static const PartnerSkillConf_t* getPartnerSkillConf(unsigned id);
    /// The level, 1 to 10, of the experience; 0 for a missing skill.
    static unsigned getPartnerSkillLvByExp(unsigned id, unsigned exp);
    /// The experience at which the level starts; 0 for a missing skill.
    static unsigned getPartnerSkillExpByLv(unsigned id, unsigned level);

    static const RoleAttrConf_t* getRoleAttrConf(int level, int profession);
    /// A partner's attributes at the level, written into `out`; null when the partner, its profession or the
    /// attributes of that level are missing.
    static RoleAttrConf_t* getPartnerAttrConf(int level, int partnerId, RoleAttrConf_t* out);
    static const PartnerConf_t* getPartnerConf(int id);
    static const std::map<int, PartnerConf_t>& getPartnerMap();

    static const item* getItem(uint32_t id);
    static std::vector<uint32_t> getPartnerPiece(uint32_t id);
    static const std::vector<ItemUnit_t>* getShopItem(int shopId);
    static const SwapItem_t* getSwapItem(int id);
    static const EquipUpgradeConf_t* getEquipmentUpgradeConf(int equipId);

    static const RoleNerve_t* getRoleNerve(unsigned level);
    static unsigned getRoleForceLevel(unsigned exp);
    static const RoleForceConf_t* getRoleForceSum(unsigned level);
    static RoleForceConf_t* getRoleForceConf(unsigned level, RoleForceConf_t* out);

    static const MonsterUnitConf* getMonsterConf(unsigned id);
    static const SceneConf_t* getSceneConf(int id);

    static int getPrestigeChallengeCount();
    static const PrestigeChallenge_t* getPrestigeChallenge(unsigned n);
    static const PrestigeChallenge_t* getPrestigeChallengeByMissionID(int missionId);

    static const TaskConfig_t* getTaskConf(unsigned id);
    static const AwardTask_t* getAwardTaskConfig(unsigned id);
    static const TutorialConfig_t* getTutorialConfByStep(int step);
    static const TutorialConfig_t* getTutorialConfWithTaskID(int taskId);
    static const TutorialConfig_t* getTutorialConfWithLevel(int level);

    /// 0 outside levels 0 to 12 or functions 0 to 49.
    static int getVipFunction(int vipLevel, int index);
    static const ActivityConf_t* getActivityConf(int id);
    static std::map<int, const ActivityConf_t*> getActivityMap();

    // Null until created; a table stays once created, loaded or not.
    static inline BattleMissionConf* pBattleMissionConf = nullptr;
    static inline ThrowAttackConfig* pThrowAttackConfig = nullptr;
    static inline AIConfig* pAIConfig = nullptr;
    static inline LVConf* pLVConf = nullptr;
    static inline CommunitymapConf* pCommunitymapConf = nullptr;
    static inline SkillConf* pSkillConf = nullptr;
    static inline PartnerSkillConf* pPartnerSkillConf = nullptr;
    static inline RoleAttrConf* pRoleAttrConf = nullptr;
    static inline ItemConfig* pItemConfig = nullptr;
    static inline ShopConf* pShopConf = nullptr;
    static inline SwapItemConfig* pSwapItemConfig = nullptr;
    static inline EquipUpgradeConfig* pEquipUpgradeConfig = nullptr;
    static inline RoleNerveConfig* pRoleNerveConfig = nullptr;
    static inline RoleForceConfig* pRoleForceConfig = nullptr;
    static inline MonsterConf* pMonsterConf = nullptr;
    static inline PartnerConfig* pPartnerConfig = nullptr;
    static inline BattleSceneConf* pBattleSceneConf = nullptr;
    static inline PrestigeChallengeConfig* pPrestigeChallengeConfig = nullptr;
    static inline TaskConfig* pTaskConfig = nullptr;
    static inline TutorialConfig* pTutorialConfig = nullptr;
    static inline AwardTaskConfig* pAwardTaskConfig = nullptr;
    static inline VipConf* pVipConf = nullptr;
    static inline ActivityConf* pActivityConf = nullptr;

private:
    /// The table when it loaded, else null.
    template <class Table>
    static const Table* ready(const Table* table) {
        return table && table->isLoaded() ? table : nullptr;
    }
};
