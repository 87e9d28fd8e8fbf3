/*
 * Swaps the pages of a two-tab screen and keeps its gold label current. loadLayer builds the tab
 * buttons, draws the gold and then selects the tavern through onOptionSelect, the same path a tap
 * takes. A selection removes the shown page, opens the chosen one and shows the shortcut button
 * that goes with it. The gold label's tag holds the amount last drawn; showDeposit compares it
 * with the player's gold to decide whether to blink before updateDeposit redraws the label.
 */
#include "Community/Partner/PnlEnlistFrame.h"

#include "Community/MenuTags.h"
#include "Community/PanelOpener.h"
#include "Community/Partner/PnlExchangeLayer.h"
#include "Community/Partner/PnlTavernLayer.h"
#include "Community/Vip/PnlRechargeLayer.h"
#include "Controlls/PressedButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "GameManager.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

const Point kPagePlace{11, 55};
const Color kPlain{255, 255, 255};
const Color kChanged{255, 0, 0};
constexpr float kBlinkSeconds = 1.0f;
constexpr uint32_t kBlinks = 3;

} // namespace

PnlEnlistFrame::PnlEnlistFrame() {
    observe(note::SETUSERATTR_NOTE, &PnlEnlistFrame::showDeposit);
}

TouchLayer* PnlEnlistFrame::loadLayer() {
    setPrority(priority::kScreen);
    m_close->setTouchPriority(kControlPriority);
    m_shop->setTouchPriority(kControlPriority);
    m_recharge->setTouchPriority(kControlPriority);
    createOption();
    updateDeposit();
    // createOption must have run by now, since it fills m_tavernButton; if that button could not
    // be made, the frame opens without a page.
    if (PressedButton* tavern = m_tavernButton.get()) {
        onOptionSelect(tavern);
    }
    return this;
}

void PnlEnlistFrame::createOption() {
    for (Sprite* area : {m_tavernTab.get(), m_exchangeTab.get()}) {
        PressedButton* button = PressedButton::create("public/public_btn_menu.png", "public/public_btn_menu_sele.png",
                                                      kControlPriority, true);
        if (!button) {
            continue;
        }
        const Size size = area->getContentSize();
        button->setPosition(size.width / 2, size.height / 2);
        button->setEndCallback({this, &PnlEnlistFrame::onOptionSelect});
        area->addChild(button);
        (area == m_tavernTab.get() ? m_tavernButton : m_exchangeButton) = button;
    }
}

void PnlEnlistFrame::onOptionSelect(Node* tabButton) {
    auto* pressed = dynamic_cast<PressedButton*>(tabButton);
    if (!pressed) {
        return;
    }
    pressed->setSelected(true);
    // The old page goes before the next one opens, also when the selected tab is chosen again, so
    // pages do not pile up.
    if (Node* shown = m_page.get()) {
        shown->removeFromParent();
    }
    Node* page = nullptr;
    if (pressed == m_tavernButton.get()) {
        page = PnlTavernLayer::open(this);
        m_shop->setVisible(false);
        m_recharge->setVisible(true);
    } else if (PressedButton* tavern = m_tavernButton.get()) {
        tavern->setSelected(false);
    }
    if (pressed == m_exchangeButton.get()) {
        page = PnlExchangeLayer::open(this);
        m_shop->setVisible(true);
        m_recharge->setVisible(false);
    } else if (PressedButton* exchange = m_exchangeButton.get()) {
        exchange->setSelected(false);
    }
    if (page) {
        page->setPosition(kPagePlace);
        // The page hangs beside the tabs, so kPagePlace counts from the tabs' parent; the frame
        // itself stands in when they have none.
        Node* frame = m_tavernTab->getParent();
        (frame ? frame : this)->addChild(page);
        m_page = page;
    }
}

void PnlEnlistFrame::updateDeposit() {
    const uint32_t gold = UserData::sharedInstance()->getGold();
    m_gold->setString(UserData::getShortNum(gold));
    m_gold->setColor(kPlain);
    m_gold->setVisible(true);
    // The tag keeps the full amount, which the shortened text may lose. The casts undo each other:
    // 3000000000 is stored as -1294967296 and reads back as 3000000000.
    m_gold->setTag(static_cast<int32_t>(gold));
}

void PnlEnlistFrame::showDeposit() {
    m_gold->stopAllActions();
    if (static_cast<uint32_t>(m_gold->getTag()) == UserData::sharedInstance()->getGold()) {
        return;
    }
    // The label blinks in red with the old amount still on it; blinked then sets the new number,
    // the plain colour and the visibility.
    m_gold->setColor(kChanged);
    m_gold->runAction(
        Sequence::create({Blink::create(kBlinkSeconds, kBlinks), CallFunc::create({this, &PnlEnlistFrame::blinked})}));
}

void PnlEnlistFrame::blinked([[maybe_unused]] Node* label) {
    updateDeposit();
}

void PnlEnlistFrame::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}

void PnlEnlistFrame::onShop([[maybe_unused]] Node* sender) {
    if (PanelOpener::find(PanelOpener::table(), kMenuMall)) {
        GameManager::sharedInstance()->showLayerWithMenuType(kMenuMall, kSubLayerOnTop);
    }
}

void PnlEnlistFrame::onRecharge([[maybe_unused]] Node* sender) {
    if (PnlRechargeLayer* recharge = PnlRechargeLayer::open(this)) {
        addChild(recharge);
    }
}
