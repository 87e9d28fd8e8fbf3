#include "Config/PartnerConfig.h"

#include "Config/TableRow.h"

PartnerConfig::PartnerConfig()
    : ConfigTable("PartnerConf::loadFromFile xmlParseDoc partner.xml failded",
                  "PartnerConf::loadFromFile xmlDocGetRootElement partner.xml failded") {}

const PartnerConf_t* PartnerConfig::getPartnerConf(int id) const {
    const auto found = m_partners.find(id);
    return found == m_partners.end() ? nullptr : &found->second;
}

bool PartnerConfig::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "PARTNER")) {
        PartnerConf_t partner;
        const bool ok = TableRow(element)
                            .required("ID", partner.id)
                            .required("resourceID", partner.resourceID)
                            .required("item_id", partner.item_id)
                            .requiredText("name", partner.name, 31)
                            .optional("need_yxb", partner.need_yxb, 0)
                            .optional("need_gold", partner.need_gold, 0)
                            .optional("need_prestige", partner.need_prestige, 0)
                            .required("profession", partner.profession)
                            .required("quarty", partner.quarty)
                            .required("talent", partner.talent)
                            .required("talent_value", partner.talent_value)
                            .required("partner_fac", partner.partner_fac)
                            .required("aptitude_fac", partner.aptitude_fac)
                            .required("HP", partner.HP)
                            .required("inAtt", partner.inAtt)
                            .required("outAtt", partner.outAtt)
                            .required("inDef", partner.inDef)
                            .required("outDef", partner.outDef)
                            .optional("aiID", partner.aiID, 7)
                            .ok();
        if (!ok) {
            return false;
        }
        for (const engine::XmlElement each : childrenNamed(element, "RELATION")) {
            PartnerRelate_t& relation = partner.relations.emplace_back();
            const bool read = TableRow(each)
                                  .ints("relate_partner", relation.relate_partner, 0)
                                  .optional("skill", relation.skill, 0)
                                  .required("effect_type", relation.effect_type)
                                  .required("effect_value", relation.effect_value)
                                  .optionalText("desc", relation.desc, 127)
                                  .ok();
            if (!read) {
                return false;
            }
        }
        m_partners.try_emplace(partner.id, std::move(partner));
    }
    return true;
}
