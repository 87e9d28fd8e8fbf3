/*
 * Writes one partner's figures into the labels of the panel. setItem() fills the head, name and
 * levels and picks the colours, while setRow() serves the seven attribute setters.
 */
#include "Community/Partner/PnlAptitudePanel.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kLevelZ = 100;
const Color kNextLevel{0, 255, 0};

} // namespace

// The doubled percent sign prints a single one: 301 and 50 give "301" and "(50%)".
void PnlAptitudePanel::setRow(LabelTTF* value, LabelTTF* rate, int amount, int percent) {
    value->setString(format("%d", amount));
    rate->setString(format("(%d%%)", percent));
}

void PnlAptitudePanel::setItem(int level, int quality, const char* name, const char* headImage, int aptitude,
                               bool fromPanel) {
    m_level->setString(format("%d", level));
    m_level->setZOrder(kLevelZ);
    m_name->setString(name ? name : "");
    // This panel names its own colours of the qualities.
    switch (quality) {
    case 2:
        m_name->setColor({0, 255, 0});
        break;
    case 3:
        m_name->setColor({0, 0, 255});
        break;
    case 4:
        m_name->setColor({139, 0, 255});
        break;
    case 5:
        m_name->setColor({255, 127, 0});
        break;
    // Any other quality leaves the name in the colour it already has.
    default:
        break;
    }
    // The old head goes first, since the panel is filled again for each chosen partner and the
    // heads would otherwise pile up.
    m_portrait->removeAllChildrenWithCleanup(true);
    Sprite* head = Sprite::create(headImage ? headImage : "");
    const Size holder = m_portrait->getContentSize();
    head->setPosition(holder.width / 2, holder.height / 2);
    m_portrait->addChild(head);
    m_aptitude->setString(format("+%d", aptitude));
    if (!fromPanel) {
        for (LabelTTF* label : {m_aptitude.get(), m_hpRate.get(), m_toughRate.get(), m_outAttackRate.get(),
                                m_outDefRate.get(), m_inAttackRate.get(), m_inDefRate.get(), m_critRate.get()}) {
            label->setColor(kNextLevel);
        }
    }
}
