/*
 * Builds the panel's single tab and swaps the window under it. Loading makes the tab and its glow,
 * then selects the tab through the same handler a touch uses, so a window opens at once. The
 * window reports claims back through onGetBonusSucc, which only refreshes the glow. The panel
 * becomes the tutorial's delegate when constructed and hands that role back to the community layer
 * when destroyed.
 */
#include "Community/Bonus/PnlBonusFrame.h"

#include "Community/Bonus/PlatformBonusType.h"
#include "Community/Bonus/PnlBonusWindow.h"
#include "Community/CommunityLayer.h"
#include "Controlls/PressedButton.h"
#include "Controlls/TouchPriorities.h"
#include "GameManager.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/EffectResource.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

using namespace engine;

namespace {

constexpr int kTabPriority = -99;
constexpr uint32_t kGlowEffect = 19;
const Point kGlowRise{0, 15};

} // namespace

PnlBonusFrame::PnlBonusFrame() {
    uiId = kUiBonus;
    TutorialManager::getInstance()->setDelegate(this);
}

PnlBonusFrame::~PnlBonusFrame() {
    // Hands the role back only while this panel still holds it, so a delegate set by someone else
    // later stays.
    if (TutorialManager* driver = TutorialManager::existingInstance(); driver && driver->getDelegate() == this) {
        driver->setDelegate(dynamic_cast<TutorialUIDelegate*>(GameManager::sharedInstance()->getCommunityLayer()));
    }
}

TouchLayer* PnlBonusFrame::loadLayer() {
    createOption();
    setPrority(priority::kScreen);
    m_close->setTouchPriority(kTabPriority);
    return this;
}

void PnlBonusFrame::createOption() {
    const Point middle(m_holder->getContentSize().width / 2, m_holder->getContentSize().height / 2);
    PressedButton* tab =
        PressedButton::create("Bonus/tab_bonus_normal.png", "Bonus/tab_bonus_select.png", kTabPriority, true);
    tab->setName("TabBonus");
    tab->setPosition(middle);
    tab->setEndCallback({this, &PnlBonusFrame::onOptionSelect});
    m_holder->addChild(tab, -1);
    // Set before onOptionSelect below, which compares the touched button with it and opens a
    // window only on a match.
    m_tab = tab;
    if (Sprite* glow = EffectResource::sharedInstance()->spriteWithEffect(kGlowEffect, true, false)) {
        glow->setPosition(middle + kGlowRise);
        glow->setVisible(UserDataEx::shareInstance()->hasPlatformBonus());
        m_holder->addChild(glow, 1, kGlowTag);
    }
    onOptionSelect(tab);
}

void PnlBonusFrame::onOptionSelect(Node* button) {
    auto* pressed = dynamic_cast<PressedButton*>(button);
    if (!pressed) {
        return;
    }
    pressed->setSelected(true);
    // The old window goes first even when its own tab is touched again, so a repeated touch
    // rebuilds the page.
    if (PnlBonusWindow* old = m_window.get()) {
        old->removeFromParentAndCleanup(true);
    }
    m_window = nullptr;
    KvTutorialLayer::getInstance()->setControlTipVisible(false);
    if (pressed != m_tab.get()) {
        if (PressedButton* tab = m_tab.get()) {
            tab->setSelected(false);
        }
        return;
    }
    if (PnlBonusWindow* window = PnlBonusWindow::open(this)) {
        window->setListener(this);
        addChild(window);
        m_window = window;
    }
}

void PnlBonusFrame::onGetBonusSucc(int kind) {
    if (kind != kBonusWeekLogin && kind != kBonusLevelTarget) {
        return;
    }
    // The child is absent when createOption got no effect sprite.
    if (Node* glow = m_holder->getChildByTag(kGlowTag)) {
        glow->setVisible(UserDataEx::shareInstance()->hasPlatformBonus());
    }
}

void PnlBonusFrame::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
