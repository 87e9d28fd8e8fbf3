#include "Config/PartnerSkillConf.h"

#include "Config/TableRow.h"
#include "Engine/Core/Log.h"

namespace {

constexpr int kThrowIds = 50;

} // namespace

PartnerSkillConf::PartnerSkillConf()
    : ConfigTable("PartnerSkillConf::loadFromFile xmlParseFile Partnerskill.xml failded",
                  "PartnerSkillConf::loadFromFile xmlDocGetRootElement Partnerskill.xml failded") {}

const PartnerSkillConf_t* PartnerSkillConf::getPartnerSkill(unsigned id) const {
    const auto found = m_skills.find(id);
    return found == m_skills.end() ? nullptr : &found->second;
}

bool PartnerSkillConf::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "SKILL")) {
        PartnerSkillConf_t skill;
        // As for the hero skills, the row is kept even without these; the fields after a missing one stay empty.
        TableRow(element)
            .required("ID", skill.id)
            .requiredText("name", skill.name, 63)
            .requiredText("desc", skill.desc, 255)
            .required("LEVEL", skill.maxLevel);
        TableRow(element)
            .optional("relateHurt", skill.relateHurt, 10)
            .optional("addHurt", skill.addHurt, 10)
            .optional("quarty", skill.quarty, 2)
            .optional("bescper", skill.bescper, 0.1f)
            .optional("throwMode", skill.throwMode, 0);
        engine::log("add SKILL: %d", skill.id);

        int throws[kThrowIds];
        const int count = load_from_file_helper(throws, element, "throwIdVec");
        for (int i = 0; i < count; ++i) {
            skill.throwIdVec.push_back(static_cast<uint16_t>(throws[i]));
        }
        bool listEnded = false;
        for (const engine::XmlElement list : childrenNamed(element, "SOURCE_LIST")) {
            for (const engine::XmlElement source : childrenNamed(list, "SOURCE")) {
                std::string file;
                listEnded = listEnded || !TableRow(source).requiredText("file", file, 63).ok();
                if (listEnded) {
                    break;
                }
                skill.resources.push_back("action/" + file);
            }
        }
        m_skills.try_emplace(skill.id, std::move(skill));
    }
    return true;
}
