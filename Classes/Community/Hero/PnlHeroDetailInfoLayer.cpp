/*
 * Writes a role's figures into the labels of the detail tab. refreshInfo does the whole work in
 * one pass and has to be called again whenever the role changes, since nothing here listens for
 * changes. A null role leaves the previous figures standing.
 */
#include "Community/Hero/PnlHeroDetailInfoLayer.h"

#include "Community/Hero/HeroFigures.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

TouchLayer* PnlHeroDetailInfoLayer::loadLayer() {
    setPrority(priority::kScreen);
    return this;
}

void PnlHeroDetailInfoLayer::refreshInfo(RoleData* role) {
    if (!role) {
        return;
    }
    // The attributes are refreshed before any getter below reads them.
    role->refreshBaseAttr();
    if (Node* head = getChildByTag(kHeadTag)) {
        head->removeAllChildren();
        Sprite* icon = Sprite::create(engine::format("headicon/headicon_%d.png", static_cast<int>(role->getRoleId())));
        const Size size = head->getContentSize();
        icon->setPosition(size.width / 2, size.height / 2);
        head->addChild(icon);
    }
    // An unknown profession yields an empty text, and the label then keeps what it showed before.
    if (const std::string profession = HeroFigures::professionText(*role); !profession.empty()) {
        m_profession->setString(profession);
    }
    m_level->setString(engine::format("LV.%d", role->getLV()));
    // Pairs each label with its value, so one loop formats them all; a new figure needs only a row
    // here.
    const std::pair<LabelTTF*, int> values[] = {
        {m_crit, role->getCrit()},
        {m_recover, role->getRecoverHP()},
        {m_reduceHurt, role->getReduceHurt()},
        {m_addHurt, role->getAddhurt()},
        {m_suck, role->getSuckHP()},
        {m_toughness, role->getToughness()},
        {m_life, role->getMaxHp()},
        {m_outDefence, role->getOutDefence()},
        {m_inDefence, role->getInDefence()},
        {m_outAttack, role->getOutAttack()},
        {m_inAttack, role->getInAttack()},
    };
    for (const auto& [label, value] : values) {
        label->setString(engine::format("%d", value));
    }
}
