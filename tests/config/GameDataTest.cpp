/*
 * Drives GameData::loadAllConf() over the shipped tables and over copies in which one table is
 * missing or altered, then checks what the lookups answer. A test that breaks a table builds a
 * CopiedTables first, because its constructor points the shared asset root at the copy that
 * loadAllConf() will read. The load goes table by table and returns 0 at the first failure, so the
 * table pointers in GameData show how far it got. One test uses table objects of its own instead,
 * to follow a load, an unload and a second load.
 */
#include "Config/GameData.h"
#include "tests/config/TableFiles.h"
#include "tests/support/CapturedLog.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// A copy of the shipped tables that a test may break.
class CopiedTables {
public:
    // Called without options, fs::copy takes the files directly inside config and skips
    // subfolders. The asset root is set for the shared FileUtils, so every later load by relative
    // path reads this copy; the object has to live as long as tables are being loaded from it.
    CopiedTables() {
        fs::copy(folders::assets() + "/config", m_folder.path() + "/config");
        engine::FileUtils::sharedInstance()->setAssetRoot(m_folder.path());
    }

    // fs::remove only returns false for a name that does not exist, so a misspelt table name shows
    // up later, when the load succeeds against expectation.
    void remove(const std::string& name) const { fs::remove(m_folder.path() + "/config/" + name); }
    void replace(const std::string& name, std::string_view text) const { m_folder.write("config/" + name, text); }

private:
    TempFolder m_folder;
};

TEST(GameData, LoadsEveryShippedTable) {
    useShippedTables();
    const CapturedLog log;

    EXPECT_EQ(GameData::loadAllConf(), 1);

    EXPECT_THAT(log.problems(), testing::IsEmpty());
    EXPECT_NE(GameData::getBattleMission(11), nullptr);
    EXPECT_NE(GameData::getActivityConf(1), nullptr);
    EXPECT_TRUE(GameData::pActivityConf->isLoaded());
}

TEST(GameData, StopsAtTheFirstTableThatFailsAndLeavesTheRestUncreated) {
    const CopiedTables tables;
    tables.remove("ai_config.xml");
    const CapturedLog log;

    EXPECT_EQ(GameData::loadAllConf(), 0);

    EXPECT_TRUE(log.contains("init config/ai_config.xml config error"));
    EXPECT_TRUE(log.contains("AIConfig::loadAIFromXML xmlParseDoc AiConfig.xml failded"));
    // Missions and throw attacks load before the AI table, so their rows are already available
    // when the load stops.
    EXPECT_NE(GameData::getBattleMission(11), nullptr);
    EXPECT_NE(GameData::getThrowAttackConf(1), nullptr);
    // The table object exists even though its file could not be read. The lookup below therefore
    // has to answer null for a table that is present but not loaded, while the level table after
    // it has no object at all.
    ASSERT_NE(GameData::pAIConfig, nullptr);
    EXPECT_EQ(GameData::getAiJudgeTree(1), nullptr);
    EXPECT_EQ(GameData::pLVConf, nullptr);
    EXPECT_EQ(GameData::pActivityConf, nullptr);
    EXPECT_EQ(GameData::getMonsterConf(101), nullptr);
}

// Without the missions no table gets loaded, so every lookup here has to cope by itself: numbers
// come back as 0, rows as null, and lists and maps as empty.
TEST(GameData, MissingTablesAnswerEveryLookupWithItsMissValue) {
    const CopiedTables tables;
    tables.remove("mission_config.xml");
    const CapturedLog log;
    ASSERT_EQ(GameData::loadAllConf(), 0);
    RoleAttrConf_t attributes;
    RoleForceConf_t force;
    int count = 0;
    std::array<MonsterCountInfo_t, 4> counts{};

    EXPECT_EQ(GameData::getLV(500), 0);
    EXPECT_EQ(GameData::getLVExp(2), 0u);
    EXPECT_EQ(GameData::getLVLimit(), 0);
    EXPECT_EQ(GameData::getCmdMapConf(1), nullptr);
    EXPECT_TRUE(GameData::getCmdMapConfByLevel(99).empty());
    EXPECT_EQ(GameData::getSkillConf(1001, 1), nullptr);
    EXPECT_TRUE(GameData::getHeroSkillVec(1).empty());
    const std::map<int, std::tuple<int, int, int>> learned;
    EXPECT_FALSE(GameData::isEnableUnlockSkill(1001, &learned));
    EXPECT_EQ(GameData::getPartnerSkillLvByExp(50001, 100), 0u);
    EXPECT_EQ(GameData::getPartnerAttrConf(1, 1, &attributes), nullptr);
    EXPECT_TRUE(GameData::getPartnerMap().empty());
    EXPECT_TRUE(GameData::getPartnerPiece(91010).empty());
    EXPECT_EQ(GameData::getShopItem(1), nullptr);
    EXPECT_EQ(GameData::getRoleNerve(1), nullptr);
    EXPECT_EQ(GameData::getRoleForceLevel(1000), 0u);
    EXPECT_EQ(GameData::getRoleForceConf(1, &force), nullptr);
    EXPECT_EQ(GameData::getPrestigeChallengeCount(), 0);
    EXPECT_EQ(GameData::getTutorialConfWithLevel(1), nullptr);
    EXPECT_EQ(GameData::getVipFunction(1, 0), 0);
    EXPECT_TRUE(GameData::getActivityMap().empty());
    // The count is returned through the reference, and it started at 0 above, so it must not be
    // raised when there is no mission to count.
    GameData::getMonsterCountInfo(11, counts, count);
    EXPECT_EQ(count, 0);
}

TEST(GameData, ATableThatFailedHalfWayKeepsItsRowsButAnswersNothing) {
    const CopiedTables tables;
    // Level 3 is missing, so reading stops at the row for level 4 and levels 1 and 2 remain.
    tables.replace("level_config.xml", R"(<ROOT><LEVEL LV="1" EXP="100"/><LEVEL LV="2" EXP="200"/>
                                          <LEVEL LV="4" EXP="400"/><LEVEL LV="5" EXP="500"/></ROOT>)");
    const CapturedLog log;

    EXPECT_EQ(GameData::loadAllConf(), 0);

    EXPECT_TRUE(log.contains("init config/level_config.xml config error"));
    ASSERT_NE(GameData::pLVConf, nullptr);
    EXPECT_EQ(GameData::pLVConf->getLVLimit(), 2);
    // The table still holds two rows, and 150 experience would fall into level 2 (100 to 299), yet
    // GameData answers 0 because the load did not finish.
    EXPECT_EQ(GameData::getLV(150), 0);
    EXPECT_EQ(GameData::getLVExp(2), 0u);
    // A second call creates nothing anew and goes on from the failed table.
    EXPECT_EQ(GameData::loadAllConf(), 1);
    // Still 2 and not 4, so the second call did not read the failed table again.
    EXPECT_EQ(GameData::pLVConf->getLVLimit(), 2);
}

TEST(GameData, ABrokenFileLogsItsTableAndItsPath) {
    const CopiedTables tables;
    tables.replace("item.xml", "<ROOT><ITEMS_KIND>");
    const CapturedLog log;

    EXPECT_EQ(GameData::loadAllConf(), 0);

    EXPECT_TRUE(log.contains("ItemConfig::loadFromFile xmlParseDoc item.xml failded"));
    EXPECT_TRUE(log.contains("init config/item.xml config error"));
    EXPECT_EQ(GameData::getItem(10001), nullptr);
    // The shop table comes after the items, so it was never created.
    EXPECT_EQ(GameData::pShopConf, nullptr);
}

TEST(GameData, APartnerOfNoProfessionHasNoAttributes) {
    const CopiedTables tables;
    tables.replace("partner.xml", R"(<ROOT><PARTNER ID="1" resourceID="201" item_id="60001" name="唐婉" profession="0"
        quarty="2" talent="1" talent_value="5" partner_fac="1.0" aptitude_fac="1.0" HP="100" inAtt="20" outAtt="5"
        inDef="10" outDef="5"/></ROOT>)");
    ASSERT_EQ(GameData::loadAllConf(), 1);
    RoleAttrConf_t out;

    // Profession 0 does not fail the load, and the partner's row can be found; only the
    // attributes, which depend on the profession, are refused.
    EXPECT_NE(GameData::getPartnerConf(1), nullptr);
    EXPECT_EQ(GameData::getPartnerAttrConf(1, 1, &out), nullptr);
    EXPECT_TRUE(GameData::getCmdMapConfByLevel(0).empty());
}

TEST(ConfigTable, UnloadingFreesTheRowsAndTheTableCanLoadAgain) {
    useShippedTables();
    LVConf levels;
    CommunitymapConf towns;
    AIConfig trees;
    ASSERT_TRUE(levels.loadFromFile("config/level_config.xml"));
    ASSERT_TRUE(towns.loadFromFile("config/community_config.xml"));
    ASSERT_TRUE(trees.loadFromFile("config/ai_config.xml"));

    levels.unload();
    towns.unload();
    trees.unloadAIConfig();

    EXPECT_FALSE(levels.isLoaded());
    EXPECT_EQ(levels.getLVLimit(), 0);
    EXPECT_TRUE(towns.communities().empty());
    EXPECT_EQ(towns.getNpc(101), nullptr);
    EXPECT_EQ(trees.getAIFromID(1), nullptr);
    // Levels must count up from 1, so a row left over from the first load would make this one
    // fail.
    ASSERT_TRUE(levels.loadFromFile("config/level_config.xml"));
    EXPECT_EQ(levels.getLVLimit(), 60);
}

TEST(GameData, EmptyRootFailsWithItsOwnLine) {
    const CopiedTables tables;
    // A document with nothing but a comment has no root element, and it is reported with the same
    // line as a file that cannot be parsed.
    tables.replace("shop.xml", "<!-- nothing -->");
    const CapturedLog log;

    EXPECT_EQ(GameData::loadAllConf(), 0);
    EXPECT_TRUE(log.contains("ShopConf::loadFromFile xmlParseDoc shop.xml failded"));
}

} // namespace
