/*
 * Replaces the numbers in all shipped tables with one hostile value, loads whatever still loads,
 * and then calls the lookups with keys at and around likely limits. Each value is a separate case
 * of one parameterised test, with a folder and asset root of its own. Most results are dropped on
 * purpose: a lookup passes by returning at all, and the few expectations check that loading got to
 * the end and that counts stay within their array.
 */
#include "Config/GameData.h"
#include "tests/config/TableFiles.h"
#include "tests/support/CapturedLog.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;

/// The shipped tables with every number, and every list of numbers, replaced by one hostile value.
void writeTablesWithEveryNumber(const TempFolder& folder, const std::string& value) {
    // Matches a whole attribute value made of digits, signs, dots, commas and spaces. EXP="100"
    // and relate_partner="2,3" are both replaced, while file="x.plist" and an empty value stay as
    // they are.
    const std::regex number(R"re(="[-0-9., ]+")re");
    for (const fs::directory_entry& entry : fs::directory_iterator(folders::assets() + "/config")) {
        // An unreadable file throws here, so a table cannot silently drop out of the test.
        const std::string text = engine::readFile(entry.path()).value();
        // The declaration keeps its version.
        const size_t body = text.find("?>");
        // Every table needs an XML declaration: if "?>" were not found, substr would throw for a
        // position past the end.
        folder.write("config/" + entry.path().filename().string(),
                     text.substr(0, body) + std::regex_replace(text.substr(body), number, "=\"" + value + "\""));
    }
}

class HostileNumbers : public testing::TestWithParam<const char*> {};

// Whatever the numbers, loading stops cleanly and no lookup reaches outside its table.
TEST_P(HostileNumbers, NeitherLoadingNorAnyLookupGoesAstray) {
    const TempFolder folder;
    writeTablesWithEveryNumber(folder, GetParam());
    engine::FileUtils::sharedInstance()->setAssetRoot(folder.path());
    const CapturedLog log;

    // A table that fails stays as it is, so each further call goes on with the tables after it.
    constexpr int kTables = 23;
    // Each call that returns 0 stands for one failed table. With two failing tables the third call
    // returns nonzero and the loop ends at 2; the bound stops it should the calls never succeed.
    int failures = 0;
    while (failures < kTables && GameData::loadAllConf() == 0) {
        ++failures;
    }

    EXPECT_LT(failures, kTables);
    EXPECT_NE(GameData::pActivityConf, nullptr);
    // The missions check none of their numbers, so they always load.
    ASSERT_NE(GameData::pBattleMissionConf, nullptr);
    EXPECT_TRUE(GameData::pBattleMissionConf->isLoaded());
    // The keys sit in pairs on both sides of limits, such as 640 and 641 for the nerves. The casts
    // below add more: -1 becomes 4294967295 as unsigned and 65535 as uint16_t, and 65536 becomes 0
    // as uint16_t.
    const std::vector<int> keys = {-1, 0, 1, 2, 3, 12, 13, 50, 200, 201, 600, 601, 640, 641, 10001, 65536, INT32_MAX};
    RoleAttrConf_t attributes;
    RoleForceConf_t force;
    const std::map<int, std::tuple<int, int, int>> learned{{1001, {1001, 10, 0}}};
    for (const int key : keys) {
        const auto id = static_cast<unsigned>(key);
        std::array<MonsterCountInfo_t, 8> counts{};
        int count = 0;
        GameData::getBattleMission(id);
        GameData::getMonsterCountInfo(id, counts, count);
        // The array has 8 entries, so a larger count would send a caller past its end.
        EXPECT_LE(count, 8);
        GameData::getThrowAttackConf(static_cast<uint16_t>(key));
        GameData::getAiJudgeTree(static_cast<uint16_t>(key));
        GameData::getLV(id);
        GameData::getLVExp(key);
        GameData::getNextLvExp(id);
        GameData::getCmdMapConf(id);
        GameData::getCmdMapConfByLevel(key);
        GameData::getNpcConf(key);
        GameData::getNpcResourceConf(key);
        GameData::getSkillConf(id);
        GameData::getSkillConf(1001, id);
        GameData::getHeroSkillVec(id);
        GameData::isEnableUnlockSkill(id, &learned);
        GameData::getPartnerSkillConf(id);
        GameData::getPartnerSkillLvByExp(50001, id);
        GameData::getPartnerSkillExpByLv(50001, id);
        GameData::getRoleAttrConf(key, key);
        GameData::getPartnerAttrConf(key, key, &attributes);
        GameData::getPartnerAttrConf(1, key, &attributes);
        GameData::getItem(id);
        GameData::getPartnerPiece(id);
        GameData::getShopItem(key);
        GameData::getSwapItem(key);
        GameData::getEquipmentUpgradeConf(key);
        GameData::getRoleNerve(id);
        GameData::getRoleForceLevel(id);
        GameData::getRoleForceSum(id);
        GameData::getRoleForceConf(id, &force);
        GameData::getMonsterConf(id);
        GameData::getSceneConf(key);
        GameData::getPrestigeChallenge(id);
        GameData::getPrestigeChallengeByMissionID(key);
        GameData::getTaskConf(id);
        GameData::getAwardTaskConfig(id);
        GameData::getTutorialConfByStep(key);
        GameData::getTutorialConfWithTaskID(key);
        GameData::getTutorialConfWithLevel(key);
        // The function index is as untrusted as the level, so all 17 by 17 pairs are tried.
        for (const int index : keys) {
            GameData::getVipFunction(key, index);
        }
        GameData::getActivityConf(key);
        // These two are called on the table itself, so the pointer has to be checked here.
        if (GameData::pLVConf) {
            GameData::pLVConf->getPercent(id);
        }
        if (GameData::pVipConf) {
            GameData::pVipConf->getVipLvByCostGold(key);
        }
    }
    GameData::getActivityMap();
    GameData::getPartnerMap();
    GameData::getPrestigeChallengeCount();
}

// Among the values, -2147483649 lies one below the 32-bit range, 4294967297 would be cut to 1 in
// 32 bits, and 1e40 is too large for a float. The two lists are longer than some fields that read
// lists expect.
INSTANTIATE_TEST_SUITE_P(Values, HostileNumbers,
                         testing::Values("-1", "0", "-2147483649", "2147483647", "4294967297", "99999", "-700",
                                         "1,2,3,-4,5,6,7,8,9", "600,601,12,13,640,641,200,201,4000,-5", "1e40", "nan"));

} // namespace
