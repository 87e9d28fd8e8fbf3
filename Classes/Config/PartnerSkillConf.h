#pragma once

#include "Config/ConfigTable.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct PartnerSkillConf_t {
    unsigned id = 0;
    std::string name;
    std::string desc;
    /// The skill's top level.
    int maxLevel = 0;
    int relateHurt = 10;
    /// The damage bonus, which is also the factor of the experience that each level takes.
    int addHurt = 10;
    int quarty = 2;
    int throwMode = 0;
    float bescper = 0.1f;
    std::vector<uint16_t> throwIdVec;
    /// Animation files under "action/".
    std::vector<std::string> resources;
};

/// The skills that partners wear, by id.
class PartnerSkillConf : public ConfigTable {
public:
    static constexpr int kMaxLevel = 10;

    PartnerSkillConf();

    const PartnerSkillConf_t* getPartnerSkill(unsigned id) const;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_skills.clear(); }

    std::map<unsigned, PartnerSkillConf_t> m_skills;
};
