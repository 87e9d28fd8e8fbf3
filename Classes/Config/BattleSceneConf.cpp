/*
 * Reads SCENE rows into a map keyed by id and answers lookups from it, while a separate static
 * helper gathers file names from an element the caller supplies.
 */
#include "Config/BattleSceneConf.h"

#include "Config/TableRow.h"

BattleSceneConf::BattleSceneConf()
    : ConfigTable("BattleSceneConf::loadFromFile xmlParseFile BattleSceneConf.xml failded",
                  "BattleSceneConf::loadFromFile xmlDocGetRootElement BattleSceneConf.xml failded") {}

const SceneConf_t* BattleSceneConf::getSceneConf(int id) const {
    const auto found = m_scenes.find(id);
    return found == m_scenes.end() ? nullptr : &found->second;
}

bool BattleSceneConf::loadMissionResource(engine::XmlElement element, std::vector<std::string>& list) {
    for (const engine::XmlElement source : childrenNamed(element, "SOURCE")) {
        std::string file;
        if (!TableRow(source).requiredText("file", file, 63).ok()) {
            return false;
        }
        // Names appended before a failing child stay in the list, so a false result does not mean
        // an unchanged list.
        list.push_back(std::move(file));
    }
    return true;
}

bool BattleSceneConf::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "SCENE")) {
        SceneConf_t scene;
        if (!TableRow(element).required("ID", scene.id).optionalText("music", scene.music, 127).ok()) {
            return false;
        }
        // try_emplace keeps the first row of a repeated id and ignores later ones.
        m_scenes.try_emplace(scene.id, std::move(scene));
    }
    return true;
}
