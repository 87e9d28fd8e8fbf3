#pragma once

#include "Config/BattleMissionConf.h"
#include "Config/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

struct SceneConf_t {
    int id = 0;
    std::string music;
};

/// The battle scenes by id, with their music.
class BattleSceneConf : public ConfigTable {
public:
    BattleSceneConf();

    const SceneConf_t* getSceneConf(int id) const;

    static bool loadMissionBgScene(engine::XmlElement element, float& posY, std::vector<MissionBG_t>& list) {
        return BattleMissionConf::loadMissionBgScene(element, posY, list);
    }
    /// Appends the "file" of each "SOURCE" child; false at the first without one.
    static bool loadMissionResource(engine::XmlElement element, std::vector<std::string>& list);

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_scenes.clear(); }

    std::map<int, SceneConf_t> m_scenes;
};
