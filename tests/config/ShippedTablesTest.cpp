/*
 * Checks the game's real configuration tables through GameData's static lookups. The fixture
 * selects the shipped tables and loads them before each test, so a test body starts with every
 * table already in memory. The first test follows ids from table to table and expects each one it
 * visits to lead to a row. The rest pin chosen rows and computed results to literal numbers, so
 * editing the shipped data can require changing the expectations here too. A captured log lives
 * beside the tables, letting tests examine the messages as well as the returned values.
 */
#include "Config/GameData.h"
#include "tests/config/TableFiles.h"
#include "tests/support/CapturedLog.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

namespace {

// Exchange outputs below this are reward types (silver, experience, gold ...), not items.
constexpr int kFirstItemId = 10;

// Shared fixture. GoogleTest builds a new instance for each test, so the log starts afresh each
// time, while GameData is reached through static members and is loaded again by SetUp.
class ShippedTables : public testing::Test {
protected:
    // The tables have to be selected before loadAllConf reads them. The check is an ASSERT because
    // a fatal failure in SetUp makes GoogleTest skip the test body, which would otherwise
    // dereference rows that were never loaded.
    void SetUp() override {
        useShippedTables();
        ASSERT_EQ(GameData::loadAllConf(), 1);
    }

    // Ids below kFirstItemId pass without a lookup: 9 is accepted as it stands, while 10 must have
    // an item row. The expectations are non-fatal, so one run reports every bad entry in the list,
    // labelled with the owner given in where.
    static void expectItems(const std::vector<ItemUnit_t>& list, const std::string& where) {
        for (const ItemUnit_t& entry : list) {
            EXPECT_TRUE(entry.itemId < kFirstItemId || GameData::getItem(entry.itemId)) << where << " " << entry.itemId;
        }
    }

    // Unlike expectItems this makes no exception for small ids, so a drop list may name only real
    // items, never a reward type.
    static void expectDrops(const std::vector<itemDrop_t>& list, const std::string& where) {
        for (const itemDrop_t& drop : list) {
            EXPECT_NE(GameData::getItem(drop.itemId), nullptr) << where << " " << drop.itemId;
        }
    }

    // As a member it is constructed before SetUp runs, so it already exists while the tables are
    // being loaded.
    CapturedLog m_log;
};

// Starts from missions, then goes through monsters, towns, tasks, bounties, shops, swaps,
// partners, upgrades and prestige challenges. EXPECT is used where the walk can go on after a
// failure, and ASSERT where the next line dereferences the pointer; a failed ASSERT ends the whole
// test, leaving the later tables unchecked.
TEST_F(ShippedTables, EveryReferenceBetweenTablesLeadsToARow) {
    for (const MissionConf_t& mission : GameData::pBattleMissionConf->missions()) {
        const std::string where = "mission " + std::to_string(mission.id);
        EXPECT_NE(GameData::getCmdMapConf(mission.communityID), nullptr) << where;
        EXPECT_NE(GameData::getSceneConf(mission.scenesResourceID), nullptr) << where;
        // A bossID of 0 means the mission has no boss, so only other values need a monster row.
        EXPECT_TRUE(mission.bossID == 0 || GameData::getMonsterConf(mission.bossID)) << where;
        // Iterating over addresses avoids copying the vectors. The braced list also requires all
        // five members to have the same type, so a list of another type needs its own call.
        for (const auto* list : {&mission.passPrize, &mission.passChangePrize, &mission.firstPrize,
                                 &mission.firstChangePrize, &mission.dropLimit}) {
            expectDrops(*list, where);
        }
        expectItems(mission.needItem, where);
        for (const MissionStage_t& stage : mission.stages) {
            for (const std::vector<MonsterUnit>& clip : stage.clips) {
                for (const MonsterUnit& unit : clip) {
                    EXPECT_NE(GameData::getMonsterConf(unit.id), nullptr) << where << " monster " << unit.id;
                }
            }
        }
    }
    // Only these three monsters have their AI tree, mission and drops followed; a new monster must
    // be added here to get the same checks.
    for (const unsigned id : {101u, 102u, 103u}) {
        const MonsterUnitConf* monster = GameData::getMonsterConf(id);
        ASSERT_NE(monster, nullptr);
        EXPECT_NE(GameData::getAiJudgeTree(monster->aiID), nullptr) << "monster " << id;
        EXPECT_NE(GameData::getBattleMission(monster->missionID), nullptr) << "monster " << id;
        expectDrops(monster->drop, "monster " + std::to_string(id));
    }
    // Level 99 lies above the level limit of 60, so this picks up every town that a role can reach
    // by level.
    for (const CommunitymapConf_t* town : GameData::getCmdMapConfByLevel(99)) {
        for (const int npcId : town->npcs) {
            const CommunityNPC_t* npc = GameData::getNpcConf(npcId);
            ASSERT_NE(npc, nullptr) << "npc " << npcId;
            EXPECT_NE(GameData::getNpcResourceConf(npc->ResourceID), nullptr) << "npc " << npcId;
            EXPECT_TRUE(npc->shop == 0 || GameData::getShopItem(npc->shop)) << "npc " << npcId;
        }
        for (const int missionId : town->missions) {
            EXPECT_NE(GameData::getBattleMission(missionId), nullptr) << town->name;
        }
        for (const CmtBossMission& boss : town->bossMissions) {
            EXPECT_NE(GameData::getBattleMission(boss.bossMissionId), nullptr) << town->name;
        }
    }
    // The loop ends at the first id without a row, so task ids must run from 1 without gaps for
    // all of them to be visited. The bounty loop below relies on the same numbering.
    for (unsigned id = 1; GameData::getTaskConf(id); ++id) {
        const TaskConfig_t* task = GameData::getTaskConf(id);
        EXPECT_NE(GameData::getNpcConf(task->accpeptNPC), nullptr) << "task " << id;
        EXPECT_NE(GameData::getNpcConf(task->finishNPC), nullptr) << "task " << id;
        // Slots without a reward hold 0 and are skipped.
        for (const int swap : task->swapID) {
            EXPECT_TRUE(swap == 0 || GameData::getSwapItem(swap)) << "task " << id;
        }
    }
    for (unsigned id = 1; GameData::getAwardTaskConfig(id); ++id) {
        EXPECT_NE(GameData::getSwapItem(GameData::getAwardTaskConfig(id)->swapID), nullptr) << "bounty " << id;
    }
    for (const int shop : {1, 2}) {
        expectItems(*GameData::getShopItem(shop), "shop " + std::to_string(shop));
    }
    for (const int swapId : {1101, 1102, 1103, 2001}) {
        const SwapItem_t* swap = GameData::getSwapItem(swapId);
        ASSERT_NE(swap, nullptr);
        expectItems(swap->itemIn, "swap " + std::to_string(swapId));
        expectItems(swap->itemOut, "swap " + std::to_string(swapId));
    }
    // Checks the link in both directions: the partner names its card item, and that item must name
    // the same partner id back. Two partners sharing one card would therefore fail for at least
    // one of them.
    for (const auto& [id, partner] : GameData::getPartnerMap()) {
        const item* card = GameData::getItem(partner.item_id);
        ASSERT_NE(card, nullptr) << "partner " << id;
        EXPECT_EQ(card->partnerID, id);
        EXPECT_NE(GameData::getAiJudgeTree(partner.aiID), nullptr) << "partner " << id;
        EXPECT_NE(GameData::getRoleAttrConf(1, partner.profession), nullptr) << "partner " << id;
    }
    const EquipUpgradeConf_t* upgrade = GameData::getEquipmentUpgradeConf(40001);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_NE(GameData::getItem(upgrade->next_equip), nullptr);
    expectItems(upgrade->need, "upgrade");
    // Challenges are numbered from 1, so the count itself is the last valid number.
    for (int n = 1; n <= GameData::getPrestigeChallengeCount(); ++n) {
        EXPECT_NE(GameData::getSwapItem(GameData::getPrestigeChallenge(n)->giftID), nullptr) << "prestige " << n;
        EXPECT_NE(GameData::getBattleMission(static_cast<unsigned>(GameData::getPrestigeChallenge(n)->missionID)),
                  nullptr)
            << "prestige " << n;
    }
    // Has to stay last, so that it covers everything the lookups above may have logged. The task
    // and bounty loops each finish on a lookup that finds nothing, so a miss there must not be
    // logged as a problem.
    EXPECT_THAT(m_log.problems(), testing::IsEmpty());
}

TEST_F(ShippedTables, LevelsFollowTheirCumulativeExperience) {
    // Level n needs 50 n (n + 1), so it ends at 50 n (n + 1) (n + 2) / 3: 100, 400, 1000 ... 3782000 at level 60.
    EXPECT_EQ(GameData::getLV(0), 1);
    // The end of a level already belongs to the next one: 99 is still level 1, while 100 is level
    // 2.
    EXPECT_EQ(GameData::getLV(99), 1);
    EXPECT_EQ(GameData::getLV(100), 2);
    // getLVExp gives the experience at which a level starts, which is the end of the level before:
    // level 3 starts at 400 and level 11 at 22000. Level 61 has no row and gives 0.
    EXPECT_EQ(GameData::getLVExp(3), 400u);
    EXPECT_EQ(GameData::getLVExp(11), 22000u);
    EXPECT_EQ(GameData::getLVExp(61), 0u);
    EXPECT_EQ(GameData::getLVLimit(), 60);
    EXPECT_EQ(GameData::getExpLimit(), 3782000u);
    EXPECT_EQ(GameData::getNextLvExp(150), 1000u);
    // Progress is measured within the current level. Level 2 runs from 100 to 400, so 250 is 150
    // of 300, or one half.
    EXPECT_FLOAT_EQ(GameData::pLVConf->getPercent(250), 0.5f);
    // This amount is exactly the end of level 60, and there is no level 61 to move to. The result
    // stays at 60 and the input is reported in the log.
    EXPECT_EQ(GameData::getLV(3782000), 60);
    EXPECT_TRUE(m_log.contains("input error exp [3782000]"));
}

TEST_F(ShippedTables, PartnerAttributesScaleTheProfessionsBaseByThePartnersFactor) {
    // Partner 1002 is of profession 1 with factor 1.2; the base at level 1 is life 500, outer attack 60, outer defence
    // 30, inner attack 20, inner defence 20, crit 10, toughness 10.
    RoleAttrConf_t out;
    // On success the function returns the caller's own buffer, so a null check and the filled
    // values come from one call. A level past 60 or an unknown partner id returns null, as the
    // last two checks show.
    ASSERT_EQ(GameData::getPartnerAttrConf(1, 1002, &out), &out);

    EXPECT_EQ(out.life, 360 + 200);
    EXPECT_EQ(out.outAttack, 86 + 30);
    EXPECT_EQ(out.inAttack, 28 + 5);
    EXPECT_EQ(out.outDef, 28 + 15);
    EXPECT_EQ(out.inDef, 19 + 5);
    EXPECT_EQ(out.crit, 24);
    EXPECT_EQ(out.toughness, 24);
    EXPECT_FLOAT_EQ(out.maxLife, 6000.0f);
    EXPECT_FLOAT_EQ(out.maxOutAttack, 1728.0f);
    EXPECT_FLOAT_EQ(out.maxToughness, 360.0f);
    EXPECT_EQ(GameData::getPartnerAttrConf(61, 1002, &out), nullptr);
    EXPECT_EQ(GameData::getPartnerAttrConf(1, 9, &out), nullptr);
}

TEST_F(ShippedTables, GrowthTablesAddUpTheirRows) {
    const RoleNerve_t* nerve = GameData::getRoleNerve(4);
    ASSERT_NE(nerve, nullptr);
    // The first round opens life 50, then 5 each of outer attack, outer defence and inner attack; the second
    // round adds half as much again, so its first point gives life 75.
    EXPECT_THAT(nerve->sums, ElementsAre(50, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0));
    // Sums are cumulative over all points so far. Point 4 has 50 life, another 50 is added by the
    // end of the first round, and point 9 opens the second round with 75, making 175. Rounds are
    // thus eight points long, and point 640 closes round 80.
    EXPECT_EQ(GameData::getRoleNerve(9)->sums[0], 50 + 50 + 75);
    EXPECT_EQ(GameData::getRoleNerve(640)->need_level, 60);
    EXPECT_STREQ(GameData::getRoleNerve(640)->name.c_str(), "涌泉穴80重");
    // Row 0 exists with zero sums, so a role that has opened no point needs no special case,
    // whereas 641 is past the end and gives null.
    EXPECT_EQ(GameData::getRoleNerve(0)->sums[0], 0);
    EXPECT_EQ(GameData::getRoleNerve(641), nullptr);

    EXPECT_EQ(GameData::getRoleForceLevel(99), 0u);
    EXPECT_EQ(GameData::getRoleForceLevel(100), 1u);
    // 999 is one short of the 1000 that ends level 3, so only two levels are complete. Here a
    // level counts once its end is reached, and the count starts at 0, unlike role levels, which
    // start at 1.
    EXPECT_EQ(GameData::getRoleForceLevel(999), 2u);
    // 100, 400, 1000, 2000, 3500 and 5600 end the first six levels.
    EXPECT_EQ(GameData::getRoleForceLevel(5000), 5u);
    EXPECT_EQ(GameData::getRoleForceSum(3)->life, 250);
    RoleForceConf_t own;
    ASSERT_NE(GameData::getRoleForceConf(2, &own), nullptr);
    // getRoleForceConf gives one level's own share, not the running total: level 2 spans 100 to
    // 400, hence 300, and level 4 spans 1000 to 2000, hence 1000. getRoleForceSum adds the levels
    // up.
    EXPECT_EQ(own.forceExp, 300);
    EXPECT_EQ(own.life, 80);
    EXPECT_EQ(GameData::getRoleForceConf(0, &own), nullptr);
    ASSERT_NE(GameData::getRoleForceConf(4, &own), nullptr);
    EXPECT_EQ(own.forceExp, 1000);
    EXPECT_EQ(own.life, 160);
    EXPECT_EQ(GameData::getRoleForceConf(81, &own), nullptr);

    EXPECT_EQ(GameData::getPrestigeChallengeCount(), 3);
    EXPECT_EQ(GameData::getPrestigeChallenge(2)->titleName, "初露锋芒");
    EXPECT_EQ(GameData::getPrestigeChallengeByMissionID(30003)->id, 3);
}

TEST_F(ShippedTables, VipLevelsFollowRechargedGold) {
    // Levels 1, 2, 3 ... start at 10, 100, 500 ... gold; level 12 at 500000.
    EXPECT_EQ(GameData::pVipConf->getVipLvByCostGold(9), 0);
    EXPECT_EQ(GameData::pVipConf->getVipLvByCostGold(10), 1);
    // 499 is one below the 500 that starts level 3, so the level is still 2.
    EXPECT_EQ(GameData::pVipConf->getVipLvByCostGold(499), 2);
    EXPECT_EQ(GameData::pVipConf->getVipLvByCostGold(500000), 12);
    EXPECT_EQ(GameData::getVipFunction(3, 8), 8);
    EXPECT_EQ(GameData::getVipFunction(3, 30), 0);
    // Levels 13 and -1 both answer 0 instead of failing, so a caller cannot tell such a level from
    // a function whose value is 0.
    EXPECT_EQ(GameData::getVipFunction(13, 0), 0);
    EXPECT_EQ(GameData::getVipFunction(-1, 0), 0);
    EXPECT_EQ(GameData::getVipFunction(1, 50), 0);
}

TEST_F(ShippedTables, SkillsKnowTheirLevelsProfessionsAndPrerequisites) {
    EXPECT_THAT(GameData::getHeroSkillVec(1),
                ElementsAre(1001u, 1002u, 1003u, 1004u, 1005u, 1006u, 1007u, 1008u, 1009u, 1010u, 1011u));
    EXPECT_EQ(GameData::getHeroSkillVec(3).size(), 11u);
    EXPECT_TRUE(GameData::getHeroSkillVec(4).empty());
    const SkillLevel_t* level = GameData::getSkillConf(1001, 2);
    ASSERT_NE(level, nullptr);
    // A skill used in battle raises attributes only by a share.
    EXPECT_EQ(level->OutAttackValue, 0);
    EXPECT_FLOAT_EQ(level->OutAttackPrecent, 0.08f);
    EXPECT_EQ(GameData::getSkillConf(1001, 201), nullptr);
    EXPECT_EQ(GameData::getSkillConf(1001, 0), nullptr);

    // The map is keyed by skill id, and the middle number of the tuple is the skill's level. The
    // two maps differ only there, which places the requirement of skill 1008 at level 10 of skill
    // 1001.
    const std::map<int, std::tuple<unsigned, unsigned, unsigned>> atTen{{1001, {1001, 10, 0}}};
    const std::map<int, std::tuple<unsigned, unsigned, unsigned>> atNine{{1001, {1001, 9, 0}}};
    EXPECT_TRUE(GameData::isEnableUnlockSkill(1008, &atTen));
    EXPECT_FALSE(GameData::isEnableUnlockSkill(1008, &atNine));
    // Skill 1001 can be unlocked with either map because nothing it needs is missing, while the
    // unknown id 9999 is refused rather than treated as having no prerequisite.
    EXPECT_TRUE(GameData::isEnableUnlockSkill(1001, &atNine));
    EXPECT_FALSE(GameData::isEnableUnlockSkill(9999, &atTen));

    // The experience factor of skill 50001 is 100: level L ends at 100 x L(L+1)/2.
    EXPECT_EQ(GameData::getPartnerSkillLvByExp(50001, 99), 1u);
    EXPECT_EQ(GameData::getPartnerSkillLvByExp(50001, 100), 2u);
    EXPECT_EQ(GameData::getPartnerSkillLvByExp(50001, 299), 2u);
    // 5500 is the end of level 10 by the formula, 100 x 55, yet the result remains 10 and does not
    // step on to 11.
    EXPECT_EQ(GameData::getPartnerSkillLvByExp(50001, 5500), 10u);
    EXPECT_EQ(GameData::getPartnerSkillExpByLv(50001, 3), 300u);
    EXPECT_THAT(GameData::getPartnerSkillConf(50001)->resources,
                ElementsAre("action/throw_1_fly.plist", "action/throw_1_hit.plist"));
}

TEST_F(ShippedTables, TownsTasksAndTutorialsReadTheirNestedRows) {
    const CommunitymapConf_t* town = GameData::getCmdMapConf(1);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->name, "临安城");
    // Four people, then the stage portal and the world portal.
    EXPECT_THAT(town->npcs, ElementsAre(101, 102, 103, 104, 100, 199));
    // The missions keep the order given in the table, 11, 13, 12; ElementsAre would fail if
    // loading sorted them.
    EXPECT_THAT(town->missions, ElementsAre(11, 13, 12));
    ASSERT_EQ(town->bossMissions.size(), 3u);
    EXPECT_EQ(town->bossMissions[2].bossMissionId, 10003);
    EXPECT_EQ(town->bossMissions[2].unlockMissionId, 12);
    EXPECT_EQ(GameData::getCmdMapConfByLevel(4).size(), 1u);
    // The second town appears at level 5, so levels 4 and 5 test both sides of its threshold.
    EXPECT_EQ(GameData::getCmdMapConfByLevel(5).size(), 2u);
    EXPECT_FLOAT_EQ(GameData::getNpcConf(102)->pos[0], 720.0f);

    const TaskConfig_t* task = GameData::getTaskConf(2);
    ASSERT_NE(task, nullptr);
    EXPECT_THAT(task->swapID, ElementsAre(0, 1102, 1102, 1102));
    EXPECT_EQ(task->npcTalk[0], "山贼就在城外山道，去吧。");
    // An empty line is kept as an empty string, so the later texts hold their positions.
    EXPECT_EQ(task->npcTalk[1], "");
    EXPECT_EQ(task->npcTalk[2], "山贼已散，百姓们可以安心赶路了。");
    EXPECT_EQ(task->talks.size(), 3u);
    EXPECT_EQ(task->npcID, 11);
    EXPECT_THAT(GameData::getTaskConf(1)->swapID, ElementsAre(1101, 0, 0, 0));

    // A new role's first step is the opening story: a town step without operations.
    EXPECT_EQ(GameData::getTutorialConfByStep(1)->type, 1);
    EXPECT_TRUE(GameData::getTutorialConfByStep(1)->operations.empty());
    // The second task's reward, a blade or a robe by profession, is offered to be worn at once.
    EXPECT_EQ(GameData::getTutorialConfWithTaskID(2)->step, 2);
    EXPECT_THAT(GameData::getTutorialConfByStep(2)->need_item_id, ElementsAre(40001, 40101));
    // Activate, equip and close: the skill screen points at each in turn.
    EXPECT_EQ(GameData::getTutorialConfByStep(4)->operations.size(), 3u);
    EXPECT_EQ(GameData::getTutorialConfWithLevel(3)->step, 5);
    EXPECT_EQ(GameData::getAwardTaskConfig(601), nullptr);
    EXPECT_EQ(GameData::getAwardTaskConfig(2)->needCount, 20);
}

TEST_F(ShippedTables, BattleAndEconomyRowsHoldWhatTheFilesSay) {
    std::array<MonsterCountInfo_t, 4> counts{};
    int count = 0;
    // Both the array and the count are outputs. The array has room for four kinds of monster and
    // count says how many entries are filled, which is why it is asserted before the entries are
    // read.
    GameData::getMonsterCountInfo(11, counts, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(counts[0].monsterId, 101);
    EXPECT_EQ(counts[0].count, 5);
    EXPECT_EQ(counts[1].count, 1);
    EXPECT_TRUE(GameData::getBattleMission(11)->needItem.empty());
    EXPECT_EQ(GameData::getBattleMission(12)->needItem.size(), 1u);
    EXPECT_EQ(GameData::getBattleMission(11)->traps.at(0).drop.size(), 1u);
    EXPECT_EQ(GameData::getThrowAttackConf(2)->throwValues[1], 160.0f);
    EXPECT_EQ(GameData::getAiJudgeTree(1)->at(1).judgeType, 0);

    EXPECT_EQ(GameData::getItem(40001)->item_type, 1);
    EXPECT_THAT(GameData::getPartnerPiece(91010), ElementsAre(60001u, 60002u));
    EXPECT_EQ(GameData::getSwapItem(2001)->randItemOut.size(), 3u);
    EXPECT_TRUE(GameData::getSwapItem(2001)->itemOut.empty());
    const ActivityConf_t* activity = GameData::getActivityConf(1);
    ASSERT_NE(activity, nullptr);
    ASSERT_EQ(activity->dates.size(), 1u);
    EXPECT_EQ(activity->dates[0].start, 20260101);
    EXPECT_EQ(activity->dates[0].end, 20261231);
    ASSERT_EQ(activity->times.size(), 2u);
    EXPECT_EQ(activity->times[1].start, 200000);
    // Comparing pointers shows that the map refers to the same rows that getActivityConf returns,
    // not copies of them. ElementsAre also fixes the size at three and the order by id.
    EXPECT_THAT(GameData::getActivityMap(), ElementsAre(Pair(1, activity), Pair(2, GameData::getActivityConf(2)),
                                                        Pair(1001, GameData::getActivityConf(1001))));
}

} // namespace
