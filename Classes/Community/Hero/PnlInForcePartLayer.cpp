/*
 * Fills one attribute card with a level's summed bonuses from the config table and lets its owner
 * recolour it.
 */
#include "Community/Hero/PnlInForcePartLayer.h"

#include "Config/GameData.h"
#include "Config/RoleForceConfig.h"
#include "Engine/Core/Log.h"

using namespace engine;

void PnlInForcePartLayer::setAttr(bool current, int level) {
    m_title->setString(current ? "当前属性" : "下级属性");
    static const RoleForceConf_t kNone;
    // A negative level would wrap to a huge unsigned number, so it skips the lookup and shows
    // kNone, as does a level without a row.
    const RoleForceConf_t* found = level >= 0 ? GameData::getRoleForceSum(static_cast<unsigned>(level)) : nullptr;
    const RoleForceConf_t& row = found ? *found : kNone;
    // Must keep the order of the label names in m_values, as the two are paired by index.
    const std::array<int, kValues> values = {row.life, row.outAttack, row.outDef,     row.inAttack, row.inDef,
                                             row.crit, row.toughness, row.reduceHurt, row.addHurt,  row.recoverHP};
    for (size_t i = 0; i < values.size(); ++i) {
        m_values[i]->setString(engine::format("+%d", values[i]));
    }
}

void PnlInForcePartLayer::setContentColor(Color title, Color values) {
    m_title->setColor(title);
    for (const Retained<LabelTTF>& label : m_values) {
        label->setColor(values);
    }
}
