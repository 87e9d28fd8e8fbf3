/*
 * Reads the missions with their stages, prizes, obstacles and traps, and the thief drops that
 * stand beside them in the file. readRows sends each MISSION to readMission, which reads the
 * mission's own fields first and then its child elements by name. A mission joins the list as its
 * last step, so a failed one never gets in, but its failure also ends the read of the whole table.
 * The lookups then work on the finished list in file order.
 */
#include "Config/BattleMissionConf.h"

#include "Engine/Core/Log.h"

namespace {

constexpr size_t kNeedItemNumbers = 20;
constexpr size_t kScoreNumbers = 4;
constexpr size_t kPictureNameBytes = 63;
constexpr size_t kSceneTypeBytes = 63;
// A wave entry stands for at most this many monsters, so that a wrong count cannot exhaust the memory.
constexpr int kMostMonstersPerEntry = 1000;

// The result of the row is not asked for, so a bad field in a trap does not reject its mission.
void readTrap(engine::XmlElement element, TrapUnit& trap) {
    TableRow(element)
        .optional("ID", trap.id, 0)
        .optional("trapType", trap.kind, 0)
        .optional("hp", trap.maxHp, 4)
        .optionalWhole("attackout", trap.outAttack, 1.0f)
        .optionalWhole("attackin", trap.inAttack, 1.0f)
        .optionalWhole("defout", trap.outDefence, 1.0f)
        .optionalWhole("defin", trap.inDefence, 1.0f)
        .floats("pos", trap.pos)
        .floats("size", trap.size)
        .optional("attackInterval", trap.attackInterval, 0.0f)
        .optional("judgeCollide", trap.judgeCollide, 0)
        .optional("exp", trap.exp, 0)
        .drops("drop", trap.drop, true);
}

void readStage(engine::XmlElement element, std::vector<MissionStage_t>& stages) {
    MissionStage_t stage;
    TableRow row(element);
    row.required("clipScreenX", stage.clipScreenX).required("clipScreenLen", stage.clipScreenLen);
    if (!row.ok()) {
        // A stage without a readable position or length is left out, and the rest of the mission
        // still loads.
        return;
    }
    row.optional("refreshTime", stage.refreshTime, 1.0f);
    for (const engine::XmlElement wave : childrenNamed(element, "BORN_MONSTER")) {
        // Each BORN_MONSTER makes a clip even when it holds no MONSTER, so a clip's index is the
        // wave's place in the stage.
        std::vector<MonsterUnit>& clip = stage.clips.emplace_back();
        for (const engine::XmlElement entry : childrenNamed(wave, "MONSTER")) {
            int count = 1;
            MonsterUnit unit;
            TableRow(entry)
                .optional("count", count, 1)
                .optional("ID", unit.id, 1)
                .optional("bornType", unit.bornType, 0)
                .optionalWhole("basePosY", unit.basePosY, 1.0f)
                .optional("isRight", unit.isRight, 1)
                .optionalWhole("clipScreenX", unit.clipScreenX, 0.0f);
            if (count > kMostMonstersPerEntry) {
                // Logged before the cut, so the log shows the count from the file: 5000 is
                // reported as 5000 and then becomes 1000.
                engine::log("MONSTER count ERR: ID=%d count=%d", unit.id, count);
                count = kMostMonstersPerEntry;
            }
            // A count of 3 adds three equal units. Zero and negative counts add none; the test
            // keeps a negative number from turning into a huge unsigned size.
            clip.insert(clip.end(), count > 0 ? count : 0, unit);
        }
    }
    stages.push_back(std::move(stage));
}

void readPrizes(engine::XmlElement element, std::vector<itemDrop_t>& fixed, std::vector<itemDrop_t>& chance) {
    decodeDropItemArray(element, "prize", fixed, false);
    decodeDropItemArray(element, "changePrize", chance, true);
}

} // namespace

BattleMissionConf::BattleMissionConf()
    : ConfigTable("BattleMissionConf::loadFromFile xmlParseDoc mission_config.xml failded",
                  "BattleMissionConf::loadFromFile xmlDocGetRootElement mission_config.xml failded") {}

// A scan in file order, so of two missions with one id the later is reached only through
// missions(). The pointer leads into the vector and is good until the list changes.
const MissionConf_t* BattleMissionConf::getMission(unsigned id) const {
    for (const MissionConf_t& mission : m_missions) {
        if (static_cast<unsigned>(mission.id) == id) {
            return &mission;
        }
    }
    return nullptr;
}

// `count` goes in and out: the caller sets it to the entries in use, at most the size of `out`,
// and an unknown mission leaves both untouched. With `out` holding monster 5 twice and `count` 1,
// waves of 5, 5 and 7 give 5 four times, 7 once and `count` 2. Monsters already listed are still
// counted when the array is full.
void BattleMissionConf::getMonsterCountInfo(unsigned missionId, std::span<MonsterCountInfo_t> out, int& count) const {
    const MissionConf_t* mission = getMission(missionId);
    if (!mission) {
        return;
    }
    for (const MissionStage_t& stage : mission->stages) {
        for (const std::vector<MonsterUnit>& clip : stage.clips) {
            for (const MonsterUnit& unit : clip) {
                bool counted = false;
                for (int i = 0; i < count && !counted; ++i) {
                    engine::log("BattleMissionConf::getMonsterCountInfo:[%d %d]", out[i].monsterId, unit.id);
                    if (out[i].monsterId == unit.id) {
                        ++out[i].count;
                        counted = true;
                    }
                }
                // A full array takes no new monster.
                if (!counted && count >= 0 && static_cast<size_t>(count) < out.size()) {
                    out[count++] = {unit.id, 1};
                }
            }
        }
    }
}

// Adds to `list` as it goes, so after a false return the pictures before the bad one are still in
// it. A bad `posY` alone does not fail the call.
bool BattleMissionConf::loadMissionBgScene(engine::XmlElement element, float& posY, std::vector<MissionBG_t>& list) {
    TableRow(element).optional("posY", posY, 0.0f);
    for (const engine::XmlElement picture : childrenNamed(element, "PICTURE")) {
        MissionBG_t background;
        const bool ok = TableRow(picture)
                            .requiredText("pic", background.pic, kPictureNameBytes)
                            .optional("flipX", background.flipX, false)
                            .optional("fPosX", background.fPosX, 0.0f)
                            .optional("fPosY", background.fPosY, 0.0f)
                            .ok();
        if (!ok) {
            return false;
        }
        list.push_back(background);
    }
    return true;
}

bool BattleMissionConf::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : root.children()) {
        if (element.name() == "THIEF_DROP") {
            load_from_file_helper(thiefLimits, firstChildNamed(element, "THIEF_LIMIT"), "itemList");
            for (const engine::XmlElement limit : childrenNamed(element, "DROP_LIMIT")) {
                decodeDropItemArray(limit, "itemList", thiefDrops, true);
            }
        } else if (element.name() == "MISSION" && !readMission(element)) {
            return false;
        }
    }
    return true;
}

// Any failure among the mission's own fields returns false before the children are looked at. Of
// the children, only BG_SCENE can reject the mission; those with other names than the ones below
// are passed over.
bool BattleMissionConf::readMission(engine::XmlElement element) {
    MissionConf_t mission;
    TableRow row(element);
    row.required("ID", mission.id);
    if (row.ok()) {
        engine::log("%d,", mission.id);
    }
    std::array<int, kNeedItemNumbers> needed{};
    std::array<int, kScoreNumbers> scores{};
    row.requiredText("name", mission.name, 255)
        .optionalText("desc", mission.desc, 255)
        .optionalText("strSceneFile", mission.strSceneFile, 255, "BattleScene/SceneBg/bs_1_1.ccbi")
        .required("missionType", mission.missionType)
        .optional("communityID", mission.communityID, 1)
        .optional("enterLevel", mission.enterLevel, 1)
        .required("passTime", mission.passTime)
        .optional("horizonHeight", mission.horizonHeight, 0.0f)
        .optional("winType", mission.winType, 0)
        .optional("killCnt", mission.killCnt, 0)
        .optional("bossID", mission.bossID, 0)
        .optional("scenesResourceID", mission.scenesResourceID, 0)
        .optional("line", mission.line, 0)
        .floats("rolePos", mission.rolePos)
        .floats("missionPos", mission.missionPos)
        .floats("linePos", mission.linePos)
        .ints("needItem", needed, 0)
        .ints("missionSore", scores, 0);
    if (!row.ok()) {
        return false;
    }
    // The numbers are pairs, at most ten of them, and the first pair of two zeros ends the list.
    // From 101, 3, 102, 1, 0, 0 come two entries; a pair with a single zero, such as 0, 5, is
    // still kept.
    for (size_t i = 0; i + 1 < needed.size() && (needed[i] != 0 || needed[i + 1] != 0); i += 2) {
        mission.needItem.push_back({needed[i], needed[i + 1]});
        engine::log("mission Need Item: %d %d %d", mission.id, needed[i], needed[i + 1]);
    }
    // Four scores are read but missionSore has room for three, so its size sets how many are
    // copied and the fourth is left behind.
    std::copy_n(scores.begin(), mission.missionSore.size(), mission.missionSore.begin());

    for (const engine::XmlElement child : element.children()) {
        const std::string_view name = child.name();
        if (name == "BG_SCENE") {
            std::string sceneType;
            if (!TableRow(child).requiredText("SCENE_TYPE", sceneType, kSceneTypeBytes).ok()) {
                return false;
            }
        } else if (name == "OBSTACLES") {
            for (const engine::XmlElement each : childrenNamed(child, "MAP_OBSTACLE")) {
                Obstacle_t& obstacle = mission.obstacles.emplace_back();
                TableRow(each)
                    .optional("resID", obstacle.resID, 0)
                    .floats("pos", obstacle.pos)
                    .optional("width", obstacle.width, 0.0f)
                    .optional("height", obstacle.height, 0.0f);
            }
        } else if (name == "TRAPS") {
            for (const engine::XmlElement each : childrenNamed(child, "TRAP")) {
                // The trap is filled in place inside the vector; the reference is used up before
                // the next emplace_back can move it.
                readTrap(each, mission.traps.emplace_back());
            }
        } else if (name == "PASS_PRIZE") {
            readPrizes(child, mission.passPrize, mission.passChangePrize);
        } else if (name == "FIRST_PRIZE") {
            readPrizes(child, mission.firstPrize, mission.firstChangePrize);
        } else if (name == "DROP_LIMIT") {
            decodeDropItemArray(child, "itemList", mission.dropLimit, false);
        } else if (name == "MISSION_STAGE") {
            readStage(child, mission.stages);
        }
    }
    // Must stay last, since `mission` is emptied by the move.
    m_missions.push_back(std::move(mission));
    return true;
}
