/*
 * Fills one row of the partner list and passes its taps on to a delegate by the row's index.
 * setItem builds the row and ends in setNum, which can also refresh the aptitude and button alone.
 * The delegate is held weakly, so without one the taps do nothing.
 */
#include "Community/Partner/PnlTravelScrollItem.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kBackgroundPriority = -40;
constexpr float kBottomMargin = 10;

} // namespace

TouchLayer* PnlTravelScrollItem::loadLayer() {
    // Set once for the disabled state, so setNum changes the button's words just by disabling it.
    m_travel->setTitleForState("已满级", Button::State::Disabled);
    return this;
}

void PnlTravelScrollItem::setItem(int index, int quality, int level, [[maybe_unused]] int unused, const char* name,
                                  const char* headImage, int aptitude, bool enabled) {
    m_index = index;
    // Built on the first call only, so filling the row again does not stack a second background.
    if (!m_background) {
        KvSelectButton* background =
            KvSelectButton::create(format("PnlPartnerResource/partner_cell_%d.png", quality).c_str(),
                                   "PnlPartnerResource/partner_cell_sele.png", kBackgroundPriority, false);
        // The list lays its pages a little low; the cell stands on the row's bottom margin.
        const Size size = getContentSize();
        // Half the margin is added to the middle: a row 100 high puts the cell's centre at 55.
        background->setPosition(size.width / 2, (size.height + kBottomMargin) / 2);
        background->setName("RowBackground");
        background->setEndCallback({this, &PnlTravelScrollItem::onBgClick});
        // Order -1 puts the cell behind the row's other children.
        addChild(background, -1);
        m_background = background;
    }
    m_level->setString(format("%d", level));
    m_name->setString(name ? name : "");
    // The old head goes first, or a refilled row would show two.
    m_portrait->removeAllChildrenWithCleanup(true);
    Sprite* head = Sprite::create(headImage ? headImage : "");
    const Size holder = m_portrait->getContentSize();
    head->setPosition(holder.width / 2, holder.height / 2);
    m_portrait->addChild(head);
    setNum(aptitude, enabled);
}

void PnlTravelScrollItem::setNum(int aptitude, bool enabled) {
    m_aptitude->setString(format("+%d", aptitude));
    m_travel->setEnabled(enabled);
}

void PnlTravelScrollItem::setSelected(bool selected) {
    if (KvSelectButton* background = m_background.get()) {
        selected ? background->selet() : background->unselet();
    }
}

bool PnlTravelScrollItem::getSelected() const {
    const KvSelectButton* background = m_background.get();
    return background && background->getTurnOn();
}

void PnlTravelScrollItem::onBgClick([[maybe_unused]] Node* sender) {
    if (PnlTravelScrollItemDelegate* delegate = m_delegate.get()) {
        delegate->onTravelScrollItemBgClick(m_index);
    }
}

// The row is reported as chosen before the travel click, so the list can make it the current one
// first.
void PnlTravelScrollItem::onTravelClick([[maybe_unused]] Node* sender) {
    if (PnlTravelScrollItemDelegate* delegate = m_delegate.get()) {
        delegate->onTravelScrollItemBgClick(m_index);
        delegate->onTravelScrollItemTravelClick(m_index);
    }
}
