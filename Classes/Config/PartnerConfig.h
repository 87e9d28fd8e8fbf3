#pragma once

#include "Config/ConfigTable.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// A bonus that a partner gains while the partners it names fight beside it, or while it wears a partner skill.
struct PartnerRelate_t {
    /// Ended by a 0.
    std::array<int, 4> relate_partner{};
    int skill = 0;
    uint8_t effect_type = 0;
    float effect_value = 0;
    std::string desc;
};

struct PartnerConf_t {
    int id = 0;
    int resourceID = 0;
    int item_id = 0;
    std::string name;
    int need_yxb = 0;
    int need_gold = 0;
    int need_prestige = 0;
    uint8_t profession = 0;
    uint8_t quarty = 0;
    uint8_t talent = 0;
    float talent_value = 0;
    float partner_fac = 0;
    float aptitude_fac = 0;
    int HP = 0;
    int inAtt = 0;
    int outAtt = 0;
    int inDef = 0;
    int outDef = 0;
    int aiID = 7;
    std::vector<PartnerRelate_t> relations;
};

/// The partners that can be recruited, by id.
class PartnerConfig : public ConfigTable {
public:
    PartnerConfig();

    const PartnerConf_t* getPartnerConf(int id) const;
    const std::map<int, PartnerConf_t>& getPartnerMap() const { return m_partners; }

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_partners.clear(); }

    std::map<int, PartnerConf_t> m_partners;
};
