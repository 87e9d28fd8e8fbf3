#pragma once

#include "Config/ConfigTable.h"
#include "Config/TableRow.h"
#include "Config/UnitBaseConf.h"

#include <array>
#include <span>
#include <string>
#include <vector>

/// One monster of a wave; a file entry with a count appears that many times.
struct MonsterUnit {
    int id = 1;
    int isRight = 1;
    float basePosY = 1.0f;
    uint8_t bornType = 0;
    float clipScreenX = 0;
};

/// A stretch of the map and the waves of monsters born in it; each clip is one wave.
struct MissionStage_t {
    float clipScreenX = 0;
    float clipScreenLen = 0;
    float refreshTime = 1.0f;
    std::vector<std::vector<MonsterUnit>> clips;
};

struct Obstacle_t {
    int resID = 0;
    std::array<float, 2> pos{};
    float width = 0;
    float height = 0;
};

/// A trap: a stat block that stands still, with its own size, rhythm and drops.
struct TrapUnit : UnitBaseConf {
    std::array<float, 2> pos{};
    std::array<float, 2> size{};
    float attackInterval = 0;
    int judgeCollide = 0;
    int exp = 0;
    std::vector<itemDrop_t> drop;
};

/// One picture of a battle background.
struct MissionBG_t {
    std::string pic;
    bool flipX = false;
    float fPosX = 0;
    float fPosY = 0;
};

struct MonsterCountInfo_t {
    int monsterId = 0;
    int count = 0;
};

struct MissionConf_t {
    int id = 0;
    std::string name;
    std::string desc;
    std::string strSceneFile = "BattleScene/SceneBg/bs_1_1.ccbi";
    int communityID = 1;
    int missionType = 0;
    int enterLevel = 1;
    /// The time limit, in seconds.
    float passTime = 0;
    float horizonHeight = 0;
    std::array<float, 2> rolePos{};
    std::array<float, 2> missionPos{};
    int line = 0;
    std::array<float, 2> linePos{};
    /// A monster id.
    int bossID = 0;
    /// A battle scene id.
    int scenesResourceID = 0;
    std::vector<ItemUnit_t> needItem;
    std::vector<itemDrop_t> passPrize;
    std::vector<itemDrop_t> passChangePrize;
    std::vector<itemDrop_t> firstPrize;
    std::vector<itemDrop_t> firstChangePrize;
    std::vector<itemDrop_t> dropLimit;
    /// The unit kind whose deaths count towards `killCnt`.
    int winType = 0;
    int killCnt = 0;
    std::array<int, 3> missionSore{};
    std::vector<MissionStage_t> stages;
    std::vector<Obstacle_t> obstacles;
    std::vector<TrapUnit> traps;
};

/// The missions, in file order, with their stages, waves, prizes, obstacles and traps.
class BattleMissionConf : public ConfigTable {
public:
    BattleMissionConf();

    const std::vector<MissionConf_t>& missions() const { return m_missions; }
    /// The first mission of that id, or null.
    const MissionConf_t* getMission(unsigned id) const;
    /// Counts the monsters of every wave of the mission into `out`, whose first `count` entries are already in use.
    void getMonsterCountInfo(unsigned missionId, std::span<MonsterCountInfo_t> out, int& count) const;

    static bool loadMissionBgScene(engine::XmlElement element, float& posY, std::vector<MissionBG_t>& list);

    std::array<int, 4> thiefLimits{};
    std::vector<itemDrop_t> thiefDrops;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override {
        m_missions.clear();
        thiefLimits = {};
        thiefDrops.clear();
    }
    bool readMission(engine::XmlElement element);

    std::vector<MissionConf_t> m_missions;
};
