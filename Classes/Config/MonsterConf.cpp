#include "Config/MonsterConf.h"

MonsterConf::MonsterConf()
    : ConfigTable("MonsterConf::loadFromFile xmlParseDoc Monster_config.xml failded",
                  "MonsterConf::loadFromFile xmlDocGetRootElement Monster_config.xml failded") {}

const MonsterUnitConf* MonsterConf::getMonster(unsigned id) const {
    const auto found = m_monsters.find(id);
    return found == m_monsters.end() ? nullptr : &found->second;
}

bool MonsterConf::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "MONSTER")) {
        MonsterUnitConf monster;
        const bool ok = TableRow(element)
                            .required("ID", monster.id)
                            .required("ResourceID", monster.resourceID)
                            .optional("aiID", monster.aiID, 1)
                            .optionalText("name", monster.name, 63)
                            .optional("missionID", monster.missionID, 1)
                            .required("monsterType", monster.kind)
                            .optional("hp", monster.maxHp, 400)
                            .optionalWhole("attackout", monster.outAttack, 1.0f)
                            .optionalWhole("attackin", monster.inAttack, 1.0f)
                            .optionalWhole("defout", monster.outDefence, 1.0f)
                            .optionalWhole("defin", monster.inDefence, 1.0f)
                            .optionalWhole("crit", monster.crit, 0.0f)
                            .optionalWhole("defcrit", monster.toughness, 0.0f)
                            .optionalWhole("recoverHP", monster.recoverHp, 0.0f)
                            .optionalWhole("reduceHurt", monster.reduceHurt, 0.0f)
                            .optionalWhole("addHurt", monster.addHurt, 0.0f)
                            .optionalWhole("suckHP", monster.suckHp, 0.0f)
                            .optional("maxDropGold", monster.maxDropGold, 1)
                            .optional("minDropGold", monster.minDropGold, 1)
                            .optionalWhole("dropGoldRatio", monster.dropGoldRatio, 1.0f)
                            .optional("level", monster.level, 1)
                            .optional("exp", monster.exp, 0)
                            .drops("drop", monster.drop, true)
                            .ok();
        if (!ok) {
            return false;
        }
        m_monsters.try_emplace(monster.id, std::move(monster));
    }
    return true;
}
