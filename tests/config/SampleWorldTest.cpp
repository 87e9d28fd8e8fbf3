/*
 * Checks that the shipped game data fits together: that ids named in one table exist in the
 * others, that the files named were built, and that a player can get through the game with what it
 * pays. The fixture loads every table through GameData before each test and collects the icon
 * frame names, and the tests then walk the rows. Most walks go from a mission through its stages
 * and their clips to the units, and from a unit to its monster row. The tests about progress
 * replay the main line task by task, adding up experience and turning it into a level with
 * GameData::getLV().
 */
#include "Config/BattleSceneConf.h"
#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Xml.h"
#include "tests/config/TableFiles.h"
#include "tests/support/CapturedLog.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

namespace {

constexpr int kTowns = 5;
// An NPC id is its town's id times 100 plus its own number: in town 3 the people are 300 to 399,
// with the portal to the stages at 300 and the one to the world at 399.
constexpr int kNpcsPerTown = 100;
constexpr int kStagePortal = 0;
constexpr int kWorldPortal = 99;
constexpr int kProfessions = 3;
constexpr int kTopVip = 12;
constexpr int kMedicine = 10001;
constexpr int kLastRewardType = 7;
constexpr int kExpReward = 1;
constexpr int kFirstItemId = 10;
constexpr int kFirstTownStageId = 10;
constexpr int kStageIdLimit = 10001;
constexpr int kBranchTask = 701;
// Partner ids start above every profession, so that a unit id names a partner or a profession, never both.
constexpr int kFirstPartner = 1001;
// The last three digits of a skill id number it within its profession: 2005 is an active skill of
// profession 2, and 2008 a lasting one.
constexpr unsigned kLastActiveSkill = 7;
constexpr unsigned kFirstOpenSkills = 3;
constexpr unsigned kTopSkillLevel = 10;
constexpr unsigned kSkillIdFactor = 1000;
// The enum is unscoped so that its values compare directly with the plain integers of the task
// table.
enum FinishType { kKill = 1, kStage = 2, kCollect = 3, kTalk = 4 };
// Only a Stage of type 1 makes its NPC start the talk.
constexpr int kTalkStage = 1;

/// The experience that an exchange pays; none for no exchange.
uint64_t expPaidBy(int swapId) {
    // The sign is tested before the cast, since a negative id would turn into a large unsigned
    // one. An id that no exchange has pays nothing, just like 0.
    const SwapItem_t* swap = swapId > 0 ? GameData::getSwapItem(static_cast<unsigned>(swapId)) : nullptr;
    uint64_t gained = 0;
    // The conditional yields a temporary copy of the list, which the range-for keeps alive until
    // the loop ends.
    for (const ItemUnit_t& item : swap ? swap->itemOut : std::vector<ItemUnit_t>{}) {
        gained += item.itemId == kExpReward ? static_cast<uint64_t>(item.count) : 0;
    }
    return gained;
}

/// The built game files, and the frame names of the sheets that hold icons.
class SampleWorld : public testing::Test {
protected:
    void SetUp() override {
        useShippedTables();
        // A fatal failure here keeps the test body from running, which is why the tests can use
        // the tables' pointers without checking them.
        ASSERT_EQ(GameData::loadAllConf(), 1);
        for (const char* sheet : {"item/items.plist"}) {
            const std::optional<engine::XmlDocument> plist = engine::XmlDocument::load(sheet);
            ASSERT_TRUE(plist) << sheet;
            collectKeys(plist->root());
        }
    }

    static bool built(const std::string& asset) { return std::filesystem::exists(folders::assets() + "/" + asset); }

    // Property lists nest their dictionaries, so this descends through every element and gathers
    // the text of each key at any depth. The set holds more than frame names, which does no harm
    // to lookups by a full frame name.
    void collectKeys(engine::XmlElement element) {
        for (const engine::XmlElement child : element.children()) {
            if (child.name() == "key") {
                m_frames.insert(child.text());
            }
            collectKeys(child);
        }
    }

    /// The unit ids of config/sprite_resource.xml.
    static std::set<int> unitIds() {
        // If the file cannot be loaded the set stays empty, and the tests that look up units in it
        // fail.
        std::set<int> ids;
        const std::optional<engine::XmlDocument> units = engine::XmlDocument::load("config/sprite_resource.xml");
        if (units) {
            for (const engine::XmlElement sprite : units->root().children()) {
                if (const char* id = sprite.attribute("ID")) {
                    ids.insert(std::atoi(id));
                }
            }
        }
        return ids;
    }

    /// Whether a monster met in some stage drops the item: only normal monsters and bosses drop.
    static bool droppedInAStage(int itemId) {
        constexpr int kNormal = 2;
        constexpr int kBoss = 4;
        for (const MissionConf_t& mission : GameData::pBattleMissionConf->missions()) {
            for (const MissionStage_t& stage : mission.stages) {
                for (const std::vector<MonsterUnit>& clip : stage.clips) {
                    for (const MonsterUnit& unit : clip) {
                        // The search starts from the waves and not from the monster table, so a
                        // monster that no stage brings does not count.
                        const MonsterUnitConf* monster = GameData::getMonsterConf(unit.id);
                        if (monster && (monster->kind == kNormal || monster->kind == kBoss) &&
                            std::ranges::any_of(monster->drop, [itemId](const itemDrop_t& drop) {
                                // A drop listed with rate 0 never falls, so it does not make the
                                // item obtainable.
                                return drop.itemId == itemId && drop.rate > 0;
                            })) {
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    }

    std::set<std::string> m_frames;
    CapturedLog m_log;
};

TEST_F(SampleWorld, TownsNumberTheirPeopleAndPortalsAndTheirStagesStayInRange) {
    std::set<int> stages;
    for (int id = 1; id <= kTowns; ++id) {
        const CommunitymapConf_t* town = GameData::getCmdMapConf(id);
        ASSERT_NE(town, nullptr) << "town " << id;
        EXPECT_TRUE(built(town->cityFile)) << town->cityFile;
        EXPECT_TRUE(built("music/" + town->music)) << town->music;
        // Copied into a set to look up the two portals by id, whatever order the town lists its
        // people in.
        std::set<int> npcs(town->npcs.begin(), town->npcs.end());
        EXPECT_TRUE(npcs.contains(id * kNpcsPerTown + kStagePortal)) << town->name;
        EXPECT_TRUE(npcs.contains(id * kNpcsPerTown + kWorldPortal)) << town->name;
        for (const int npcId : town->npcs) {
            // Integer division drops the person's number: 203 / 100 = 2. A person listed under the
            // wrong town fails here.
            EXPECT_EQ(npcId / kNpcsPerTown, id) << "npc " << npcId;
            const CommunityNPC_t* npc = GameData::getNpcConf(npcId);
            ASSERT_NE(npc, nullptr) << "npc " << npcId;
            const CmtNPCResource_t* look = GameData::getNpcResourceConf(npc->ResourceID);
            ASSERT_NE(look, nullptr) << "npc " << npcId;
            EXPECT_TRUE(built("npc/" + look->plistFile)) << look->plistFile;
            EXPECT_TRUE(built("headicon/" + look->headImage)) << look->headImage;
        }
        EXPECT_FALSE(town->missions.empty()) << town->name;
        for (const int missionId : town->missions) {
            EXPECT_TRUE(missionId == 1 || missionId == 2 ||
                        (missionId >= kFirstTownStageId && missionId < kStageIdLimit))
                << "stage " << missionId;
            const MissionConf_t* mission = GameData::getBattleMission(missionId);
            ASSERT_NE(mission, nullptr) << "stage " << missionId;
            // The link must hold in both directions: the town lists the stage, and the stage names
            // the town. This also keeps two towns from sharing a stage.
            EXPECT_EQ(mission->communityID, id) << "stage " << missionId;
            stages.insert(missionId);
        }
    }
    // Fails when a town is added without raising kTowns, which would leave the new town unchecked.
    EXPECT_EQ(GameData::getCmdMapConf(kTowns + 1), nullptr);
    EXPECT_GE(stages.size(), 8u);
}

TEST_F(SampleWorld, EachTownsSealOnTheWorldMapBearsACharacterOfItsName) {
    // The picture list is a source file and not a built asset, so it is read from the source tree
    // and parsed from its text.
    const std::optional<std::string> text = engine::readFile(folders::source() + "/assets/Map/map.pictures");
    ASSERT_TRUE(text);
    const std::optional<engine::XmlDocument> pictures = engine::XmlDocument::parse(*text);
    ASSERT_TRUE(pictures);
    std::map<std::string, std::string> glyphs;
    for (const engine::XmlElement picture : pictures->root().children()) {
        const char* name = picture.attribute("name");
        const char* glyph = picture.attribute("glyph");
        if (name && glyph) {
            glyphs[name] = glyph;
        }
    }
    for (int id = 1; id <= kTowns; ++id) {
        // Indexing the map adds an empty string for a town without a picture, and the next line
        // catches that.
        const std::string& glyph = glyphs[engine::format("town_%d.png", id)];
        // This must come before the search: an empty string is found in every name, so the check
        // below would pass for a town with no seal.
        ASSERT_FALSE(glyph.empty()) << "town " << id;
        EXPECT_NE(GameData::getCmdMapConf(id)->name.find(glyph), std::string::npos) << "town " << id << " " << glyph;
    }
}

TEST_F(SampleWorld, StagesNameTheirBackdropsMonstersAndTheirUnits) {
    const std::set<int> units = unitIds();
    // Mission 0 is the arena: a single stage without waves of its own, which is why other tests
    // skip it.
    const MissionConf_t* arena = GameData::getBattleMission(0);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->winType, 8);
    ASSERT_EQ(arena->stages.size(), 1u);
    EXPECT_TRUE(arena->stages[0].clips.empty());
    std::set<int> bosses;
    for (const MissionConf_t& mission : GameData::pBattleMissionConf->missions()) {
        const std::string where = "stage " + std::to_string(mission.id);
        EXPECT_TRUE(built(mission.strSceneFile)) << where << " " << mission.strSceneFile;
        // The battle plays its scene's music from the music folder by the bare name.
        if (const SceneConf_t* scene = GameData::getSceneConf(mission.scenesResourceID);
            scene && !scene->music.empty()) {
            EXPECT_TRUE(built("music/" + scene->music)) << where << " " << scene->music;
        }
        EXPECT_GT(mission.horizonHeight, 0.0f) << where;
        EXPECT_LT(mission.horizonHeight, 200.0f) << where;
        // The elite bosses from 10001 on lead with monsters of every kind; the bosses are those of the road.
        if (mission.bossID != 0 && mission.id < 10001) {
            // A set, because several stages may lead with the same boss; the count at the end is
            // of different bosses.
            bosses.insert(mission.bossID);
        }
        for (const MissionStage_t& stage : mission.stages) {
            for (const std::vector<MonsterUnit>& clip : stage.clips) {
                for (const MonsterUnit& unit : clip) {
                    const MonsterUnitConf* monster = GameData::getMonsterConf(unit.id);
                    ASSERT_NE(monster, nullptr) << where << " monster " << unit.id;
                    // The resource id is what the monster is drawn as, so it must be among the
                    // units of the sprite file and not merely a number in the monster table.
                    EXPECT_TRUE(units.contains(monster->resourceID)) << "monster " << unit.id;
                    EXPECT_NE(GameData::getAiJudgeTree(monster->aiID), nullptr) << "monster " << unit.id;
                    EXPECT_NE(GameData::getBattleMission(monster->missionID), nullptr) << "monster " << unit.id;
                    for (const itemDrop_t& drop : monster->drop) {
                        EXPECT_NE(GameData::getItem(drop.itemId), nullptr) << "monster " << unit.id;
                    }
                }
            }
        }
    }
    EXPECT_EQ(bosses.size(), 3u);
    // These trees are asked for by number, whether or not a monster in a stage uses them. Tree 7,
    // for one, is the default for a partner whose row names none.
    for (const int tree : {1, 7, 27, 28}) {
        EXPECT_NE(GameData::getAiJudgeTree(tree), nullptr) << "tree " << tree;
    }
}

// A stage is won when "killCnt" units of the kind "winType" have died; the hero's kind 0 never counts, so such a stage
// would be won at its first kill.
TEST_F(SampleWorld, EveryStageIsWonByKillsThatItsWavesCanBring) {
    constexpr int kHeroKind = 0;
    for (const MissionConf_t& mission : GameData::pBattleMissionConf->missions()) {
        // The arena has no waves, so it could never bring the kills counted below.
        if (mission.id == 0) {
            continue;
        }
        const std::string where = "stage " + std::to_string(mission.id);
        EXPECT_NE(mission.winType, kHeroKind) << where;
        EXPECT_GE(mission.killCnt, 1) << where;
        int brought = 0;
        for (const MissionStage_t& stage : mission.stages) {
            for (const std::vector<MonsterUnit>& clip : stage.clips) {
                for (const MonsterUnit& unit : clip) {
                    const MonsterUnitConf* monster = GameData::getMonsterConf(unit.id);
                    // Only units of the kind that wins the stage are counted. A stage that asks
                    // for 5 kills of kind 2 and brings 4 of them fails, however many others
                    // appear.
                    brought += monster && monster->kind == mission.winType ? 1 : 0;
                }
            }
        }
        EXPECT_GE(brought, mission.killCnt) << where;
    }
}

// The map is as wide as its backdrop's main layer (tag 3), and a stage whose last stretch runs past it is cut short.
TEST_F(SampleWorld, EveryBackdropRunsAsFarAsTheStagesPlayedOnIt) {
    constexpr const char* kMainLayer = "3";
    for (const MissionConf_t& mission : GameData::pBattleMissionConf->missions()) {
        const std::string where = "stage " + std::to_string(mission.id) + " on " + mission.strSceneFile;
        const std::optional<engine::XmlDocument> scene = engine::XmlDocument::load(mission.strSceneFile);
        ASSERT_TRUE(scene) << where;
        float width = 0;
        for (const engine::XmlElement layer : scene->root().children()) {
            const char* tag = layer.attribute("tag");
            const char* size = layer.attribute("size");
            // The string_view makes this a comparison of the text; two plain char pointers would
            // compare addresses.
            if (tag && size && std::string_view(tag) == kMainLayer) {
                // strtof stops at the first character that is not part of a number, so a size of
                // "2400,320" gives the width 2400.
                width = std::strtof(size, nullptr);
            }
        }
        float end = 0;
        for (const MissionStage_t& stage : mission.stages) {
            // Takes the furthest end over all stages, so their order does not matter. A stretch
            // that starts at 1600 and is 800 long needs a backdrop at least 2400 wide.
            end = std::max(end, stage.clipScreenX + stage.clipScreenLen);
        }
        EXPECT_GE(width, end) << where;
    }
}

// A trap is drawn as the unit its row names, so it names a figure of its own: never a profession's, a monster's or a
// partner's, or the stage shows a second hero.
TEST_F(SampleWorld, TrapsAreDrawnAsFiguresOfTheirOwn) {
    const std::set<int> units = unitIds();
    // Filled completely before the first trap is checked, because a trap in an early mission may
    // share its figure with a monster that only a later mission brings.
    std::set<int> taken;
    for (int profession = 1; profession <= kProfessions; ++profession) {
        taken.insert(profession);
    }
    for (const auto& [id, partner] : GameData::getPartnerMap()) {
        taken.insert(partner.resourceID);
    }
    for (const MissionConf_t& mission : GameData::pBattleMissionConf->missions()) {
        for (const MissionStage_t& stage : mission.stages) {
            for (const std::vector<MonsterUnit>& clip : stage.clips) {
                for (const MonsterUnit& unit : clip) {
                    if (const MonsterUnitConf* monster = GameData::getMonsterConf(unit.id)) {
                        taken.insert(monster->resourceID);
                    }
                }
            }
        }
    }
    size_t traps = 0;
    for (const MissionConf_t& mission : GameData::pBattleMissionConf->missions()) {
        for (const TrapUnit& trap : mission.traps) {
            const int figure = static_cast<int>(trap.id);
            EXPECT_TRUE(units.contains(figure)) << "stage " << mission.id << " trap " << figure;
            EXPECT_FALSE(taken.contains(figure)) << "stage " << mission.id << " trap " << figure;
            ++traps;
        }
    }
    // Without traps the loops above would check nothing and the test would pass empty.
    EXPECT_GT(traps, 0u);
}

TEST_F(SampleWorld, TheMainLineRunsWithoutGapsAndEveryTargetExists) {
    unsigned last = 0;
    // Walks up to the first id without a task. A gap in the numbering therefore looks like a
    // shorter line, and the minimum below notices if the line breaks off early.
    for (unsigned id = 1; GameData::getTaskConf(id); ++id) {
        last = id;
    }
    ASSERT_GE(last, 10u);
    std::set<int> finishTypes;
    std::vector<unsigned> ids;
    for (unsigned id = 1; id <= last; ++id) {
        ids.push_back(id);
    }
    // The branch task lies outside the consecutive numbers, so the walk does not reach it and it
    // is added by hand.
    ids.push_back(kBranchTask);
    for (const unsigned id : ids) {
        const TaskConfig_t* task = GameData::getTaskConf(id);
        ASSERT_NE(task, nullptr) << "task " << id;
        const std::string where = "task " + std::to_string(id);
        EXPECT_NE(GameData::getNpcConf(task->accpeptNPC), nullptr) << where;
        EXPECT_NE(GameData::getNpcConf(task->finishNPC), nullptr) << where;
        // 0 means that no task follows; any other number must be a task.
        EXPECT_TRUE(task->afterTaskID == 0 || GameData::getTaskConf(task->afterTaskID)) << where;
        for (const int swap : task->swapID) {
            EXPECT_TRUE(swap == 0 || GameData::getSwapItem(swap)) << where;
        }
        finishTypes.insert(task->finishType);
        switch (task->finishType) {
        case kKill:
            EXPECT_NE(GameData::getMonsterConf(task->needID), nullptr) << where;
            break;
        case kStage:
            EXPECT_NE(GameData::getBattleMission(task->needID), nullptr) << where;
            // A stage task may leave its npcID at 0, but if it has one it must be the same id as
            // the stage needed.
            EXPECT_TRUE(task->npcID == 0 || task->npcID == task->needID) << where;
            EXPECT_NE(task->stageType, kTalkStage) << where;
            for (const RoleTalk_t& line : task->talks) {
                EXPECT_TRUE(line.talkRoleID == 0 || GameData::getMonsterConf(line.talkRoleID)) << where;
            }
            break;
        case kCollect:
            EXPECT_NE(GameData::getItem(task->needID), nullptr) << where;
            // It is not enough that the item exists: some stage must really drop it, or the task
            // could never be finished.
            EXPECT_TRUE(droppedInAStage(task->needID)) << where;
            break;
        case kTalk:
            EXPECT_NE(GameData::getNpcConf(task->needID), nullptr) << where;
            EXPECT_EQ(task->npcID, task->needID) << where;
            EXPECT_EQ(task->stageType, kTalkStage) << where;
            break;
        default:
            ADD_FAILURE() << where << " has finish type " << task->finishType;
        }
    }
    // The set is sorted, so this holds only if each of the four types occurs at least once and no
    // other does. A type that no task used would leave its branch above untested.
    EXPECT_THAT(finishTypes, testing::ElementsAre(kKill, kStage, kCollect, kTalk));
    const TutorialConfig_t* first = GameData::getTutorialConfByStep(1);
    ASSERT_NE(first, nullptr);
}

TEST_F(SampleWorld, TheMainLinesRewardsBringAFreshHeroToEveryTasksLevelAndStage) {
    // Only what the line cannot be played without counts: the tasks' experience for every profession and the kills
    // that the kill tasks ask for. Stages' kills and the rounds a collect task takes come on top of it.
    uint64_t exp = 0;
    // The easiest open stage where the item drops, or none.
    const auto easiestDropping = [](int itemId) {
        // Starts at the largest int, which stays if no stage has the item; no level reaches it, so
        // the comparison in the loop below then fails.
        int easiest = std::numeric_limits<int>::max();
        for (const MissionConf_t& mission : GameData::pBattleMissionConf->missions()) {
            for (const MissionStage_t& stage : mission.stages) {
                for (const std::vector<MonsterUnit>& clip : stage.clips) {
                    for (const MonsterUnit& unit : clip) {
                        const MonsterUnitConf* monster = GameData::getMonsterConf(unit.id);
                        if (mission.id != 0 && monster &&
                            std::ranges::any_of(monster->drop,
                                                [itemId](const itemDrop_t& drop) { return drop.itemId == itemId; })) {
                            easiest = std::min(easiest, mission.enterLevel);
                        }
                    }
                }
            }
        }
        return easiest;
    };
    for (unsigned id = 1; const TaskConfig_t* task = GameData::getTaskConf(id); ++id) {
        const std::string where = "task " + std::to_string(id);
        // The level is taken before this task's own experience is added, since the player has to
        // meet the conditions when the task begins, with only the earlier tasks behind him.
        const int level = GameData::getLV(exp);
        EXPECT_GE(level, task->needLevel) << where;
        if (task->finishType == kStage) {
            const MissionConf_t* stage = GameData::getBattleMission(static_cast<unsigned>(task->needID));
            ASSERT_NE(stage, nullptr) << where;
            EXPECT_GE(level, stage->enterLevel) << where;
        } else if (task->finishType == kCollect) {
            EXPECT_GE(level, easiestDropping(task->needID)) << where;
        } else if (const MonsterUnitConf* monster =
                       task->finishType == kKill ? GameData::getMonsterConf(task->needID) : nullptr) {
            exp += static_cast<uint64_t>(task->needCount) * static_cast<uint64_t>(monster->exp);
        }
        // Slot 0 is paid to everyone and slots 1 to 3 to one profession each. The smallest of the
        // three is used, so that the slowest profession can also go on: with 50 for all and 30, 20
        // and 40 by profession, 70 is added.
        uint64_t least = std::numeric_limits<uint64_t>::max();
        for (size_t slot = 1; slot < task->swapID.size() && slot <= kProfessions; ++slot) {
            least = std::min(least, expPaidBy(task->swapID[slot]));
        }
        // If the task has no profession slots, least still holds its starting value and counts as
        // 0. Adding it as it is would lift the hero far beyond any level.
        exp += (task->swapID.empty() ? 0 : expPaidBy(task->swapID[0])) +
               (least == std::numeric_limits<uint64_t>::max() ? 0 : least);
    }
}

TEST_F(SampleWorld, TheMainLineLeadsToTheTutorialsLastLevelOneLevelATalkTaskAtMost) {
    // The guided tutorial has a step at each level up to its last, shown in the town at exactly that level: a reward
    // worth more than the level it is given at would carry a player past a step.
    int lastLevel = 0;
    for (int step = 1; const TutorialConfig_t* row = GameData::getTutorialConfByStep(step); ++step) {
        lastLevel = std::max(lastLevel, row->need_level);
    }
    // With a last level of 1 the final comparison would be met by a new hero and prove nothing.
    ASSERT_GT(lastLevel, 1);
    uint64_t exp = 0;
    for (unsigned id = 1; const TaskConfig_t* task = GameData::getTaskConf(id); ++id) {
        // Every player gets the first reward, and his profession's own besides.
        uint64_t least = std::numeric_limits<uint64_t>::max();
        // Both ends are needed: the least reward shows that every profession gets far enough, and
        // the greatest that none is carried past a level.
        uint64_t most = 0;
        for (size_t slot = 1; slot <= kProfessions; ++slot) {
            least = std::min(least, expPaidBy(task->swapID[slot]));
            most = std::max(most, expPaidBy(task->swapID[slot]));
        }
        exp += expPaidBy(task->swapID[0]) + least;
        // The kills that a kill task asks for come on top; stages' other kills and a collect task's rounds do too,
        // and are not counted.
        if (const MonsterUnitConf* monster =
                task->finishType == kKill ? GameData::getMonsterConf(task->needID) : nullptr) {
            exp += static_cast<uint64_t>(task->needCount) * static_cast<uint64_t>(monster->exp);
        }
        if (task->finishType == kTalk) {
            // The difference is the experience between the start of the task's level and the start
            // of the next. If these are 100 and 300, a talk task may pay 200 at most, counting the
            // richest profession's share.
            EXPECT_LE(expPaidBy(task->swapID[0]) + most,
                      GameData::getLVExp(task->needLevel + 1) - GameData::getLVExp(task->needLevel))
                << "task " << id;
        }
    }
    EXPECT_GE(GameData::getLV(exp), lastLevel);
}

TEST_F(SampleWorld, PartnersAreNumberedWithoutGapsFromTheirFirstIdAndHaveTheirHeadsCardsAndRelations) {
    const auto& partners = GameData::getPartnerMap();
    ASSERT_FALSE(partners.empty());
    int expected = kFirstPartner;
    for (const auto& [id, partner] : partners) {
        // Relies on the map running in ascending order of id. After a gap the expected number
        // stays behind, so the later partners are reported as well, and the first failure is the
        // one to look at.
        EXPECT_EQ(id, expected++);
        EXPECT_TRUE(built(engine::format("headicon/headicon_%d.png", id))) << "partner " << id;
        const item* card = GameData::getItem(partner.item_id);
        ASSERT_NE(card, nullptr) << "partner " << id;
        // The card and the partner must name each other; otherwise the card would lead to somebody
        // else.
        EXPECT_EQ(card->partnerID, id);
        for (const auto& relation : partner.relations) {
            for (const int other : relation.relate_partner) {
                // 0 marks an unused place in the fixed list of related partners.
                EXPECT_TRUE(other == 0 || partners.contains(other)) << "partner " << id << " names " << other;
            }
        }
    }
}

TEST_F(SampleWorld, PartnerTalentsAreSharesThatWeakenWithoutTurningAStatNegative) {
    // A talent multiplies a monster's stat by one less the value, and its text shows the value times a hundred as
    // a percentage, so a value is a share between 0 and 1.
    for (const auto& [id, partner] : GameData::getPartnerMap()) {
        // A value of 0.3 leaves 0.7 of the stat and reads as 30 percent. At 0 the talent would do
        // nothing, at 1 the stat would vanish. The load does not enforce this, as it also accepts
        // a row with the value 5.
        EXPECT_GT(partner.talent_value, 0) << "partner " << id;
        EXPECT_LT(partner.talent_value, 1) << "partner " << id;
    }
}

TEST_F(SampleWorld, RewardsItemsSkillsAndGrowthRowsAreComplete) {
    // Reward types share the number space of the items, so each needs an item row and an icon just
    // like a real item.
    for (int type = 0; type <= kLastRewardType; ++type) {
        EXPECT_NE(GameData::getItem(type), nullptr) << "reward type " << type;
        EXPECT_TRUE(m_frames.contains("item_" + std::to_string(type) + ".png")) << "reward type " << type;
    }
    EXPECT_NE(GameData::getItem(kMedicine), nullptr);
    EXPECT_TRUE(m_frames.contains("item_10001.png"));
    for (const MissionConf_t& mission : GameData::pBattleMissionConf->missions()) {
        // Goes over the addresses of the two lists, so that neither is copied.
        for (const auto* list : {&mission.passPrize, &mission.firstPrize}) {
            for (const itemDrop_t& drop : *list) {
                EXPECT_TRUE(m_frames.contains("item_" + std::to_string(drop.itemId) + ".png")) << drop.itemId;
            }
        }
    }
    for (unsigned id = 1; GameData::getTaskConf(id); ++id) {
        for (const int swapId : GameData::getTaskConf(id)->swapID) {
            const SwapItem_t* swap = swapId == 0 ? nullptr : GameData::getSwapItem(swapId);
            for (const ItemUnit_t& gain : swap ? swap->itemOut : std::vector<ItemUnit_t>{}) {
                EXPECT_NE(GameData::getItem(gain.itemId), nullptr) << "swap " << swapId;
                // Ids below 10 pass without an icon here; the reward types among them were checked
                // in the first loop.
                EXPECT_TRUE(gain.itemId < kFirstItemId ||
                            m_frames.contains("item_" + std::to_string(gain.itemId) + ".png"))
                    << "swap " << swapId;
            }
        }
    }
    for (int vip = 0; vip <= kTopVip; ++vip) {
        EXPECT_FALSE(GameData::pVipConf->getDescription(vip).empty()) << "vip " << vip;
    }
    // Makes sure that the loop below has levels to check.
    ASSERT_GT(GameData::getLVLimit(), 1);
    for (int level = 1; level <= GameData::getLVLimit(); ++level) {
        for (int profession = 1; profession <= kProfessions; ++profession) {
            EXPECT_NE(GameData::getRoleAttrConf(level, profession), nullptr) << level << " " << profession;
        }
    }
    size_t skills = 0;
    for (int profession = 1; profession <= kProfessions; ++profession) {
        for (const unsigned id : GameData::getHeroSkillVec(profession)) {
            ++skills;
            EXPECT_TRUE(built(engine::format("skillicon/skillicon_%u.png", id))) << "skill " << id;
            // The skill screen raises every skill to level 10 and shows a lasting skill's costs past it.
            const bool lasting = id % kSkillIdFactor > kLastActiveSkill;
            // Skill 2009 has the number 9, above 7, so it is lasting and must have a row for level
            // 11 as well; skill 2005 needs level 10 only.
            const SkillLevel_t* top = GameData::getSkillConf(id, lasting ? kTopSkillLevel + 1 : kTopSkillLevel);
            // A level the file does not give can come back as an empty row with skillLevel 0, so
            // testing the pointer alone is not enough.
            EXPECT_TRUE(top && top->skillLevel != 0) << "skill " << id;
            // Lasting skills are left out of what follows, which demands that a skill's rows give
            // no flat bonuses.
            if (lasting) {
                continue;
            }
            const SkillConf_t* skill = GameData::getSkillConf(id);
            ASSERT_NE(skill, nullptr);
            // The levels a skill holds are its rows, numbered from 1.
            for (unsigned level = 1; GameData::getSkillConf(id, level)->skillLevel == level; ++level) {
                const SkillLevel_t* row = GameData::getSkillConf(id, level);
                // An active skill must leave all these attributes at 0 on each of its levels.
                const int flat = row->InAttackValue + row->OutAttackValue + row->InDefValue + row->OutDefValue +
                                 row->AddhurtValue + row->ReducehurtValue + row->HPValue;
                EXPECT_EQ(flat, 0) << "skill " << id << " level " << level;
                EXPECT_EQ(row->defCritValue, 0.0f) << "skill " << id << " level " << level;
            }
        }
    }
    // Counts the skills of all three professions together, so one that falls out of its
    // profession's list is noticed even though the loops would simply skip it.
    EXPECT_EQ(skills, 33u);
}

TEST_F(SampleWorld, TheFirstThreeBattleSkillsOpenAtOnceAndNoOtherSkillOpensBeforeTheMainLineLeavesItsFights) {
    // The main line fights its way to 洛阳城 and then goes on by talk tasks, on which new skills are announced as they
    // open. Its fights pay less experience than its rewards, so twice the rewards up to its last fight is more than a
    // player holds when he leaves them.
    unsigned lastFight = 0;
    for (unsigned id = 1; const TaskConfig_t* task = GameData::getTaskConf(id); ++id) {
        // Keeps the id of the latest task that is not a talk. For the types kill, talk, stage,
        // talk the result is 3, so a talk between two fights does not end the count early.
        lastFight = task->finishType == kTalk ? lastFight : id;
    }
    ASSERT_GT(lastFight, 0U);
    uint64_t rewardedExp = 0;
    for (unsigned id = 1; id <= lastFight; ++id) {
        const TaskConfig_t* task = GameData::getTaskConf(id);
        // Every player gets the first reward, and the richest profession's own besides.
        uint64_t mostOfAProfession = 0;
        for (size_t slot = 1; slot < task->swapID.size(); ++slot) {
            // The largest share is taken here, not the smallest, because the aim is a level that
            // no player can have passed.
            mostOfAProfession = std::max(mostOfAProfession, expPaidBy(task->swapID[slot]));
        }
        rewardedExp += expPaidBy(task->swapID[0]) + mostOfAProfession;
    }
    // The doubling stands in for the fights' own experience: with 500 from rewards, the level is
    // the one for 1000.
    const int reached = GameData::getLV(2 * rewardedExp);
    ASSERT_GT(reached, 1);
    for (int profession = 1; profession <= kProfessions; ++profession) {
        for (const unsigned id : GameData::getHeroSkillVec(profession)) {
            const SkillConf_t* skill = GameData::getSkillConf(id);
            ASSERT_NE(skill, nullptr);
            // Skills 1001 to 1003, and likewise in the other professions, are the open ones; 1004
            // is the first that has to wait.
            if (id % kSkillIdFactor <= kFirstOpenSkills) {
                // A new role learns them on the skill screen from the start; they are never announced.
                EXPECT_EQ(skill->unlockLevel, 1) << "skill " << id;
            } else {
                // Strictly greater, since a skill that unlocks at the very level reached would
                // open while the fights are still going on.
                EXPECT_GT(skill->unlockLevel, reached) << "skill " << id;
            }
        }
    }
}

} // namespace
