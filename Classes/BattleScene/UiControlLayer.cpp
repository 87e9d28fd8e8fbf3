/*
 * Lays a half-transparent grey sheet with text buttons over the screen and lets them steer the
 * running battle. init() builds the sheet and two menus, then turns on touch, and the layer claims
 * touches that reach it so that they do not fall through to the battle. The handlers act through
 * GameManager or by posting the same win and loss notes to whoever observes them. Whether outlines
 * are shown is read from the battle once, when the buttons are made, and written back on each
 * toggle.
 */
#include "BattleScene/UiControlLayer.h"

#include "BattleScene/BattleLayer.h"
#include "BattleScene/BattleMapUnits.h"
#include "BattleScene/BattleUnitSprite.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/LabelTTF.h"
#include "GameManager.h"
#include "Global.h"
#include "Notifications.h"

namespace {

constexpr float kFontSize = 40;
constexpr float kGap = 80;
constexpr engine::Color kYellow{255, 255, 0};
constexpr engine::Color kBlue{0, 0, 255};
constexpr uint8_t kGreyOpacity = 128;

engine::MenuItemLabel* item(const char* text, engine::Color colour, const engine::MenuItem::Activate& activate) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Arial", kFontSize);
    label->setColor(colour);
    engine::MenuItemLabel* entry = engine::MenuItemLabel::create(label, activate);
    // Anchored at the lower left, so an item's right end is its x plus its width, which
    // createBtns() relies on to set up the row.
    entry->setAnchorPoint(engine::kAnchorBottomLeft);
    return entry;
}

BattleLayer* stageBattle() {
    // Null when there is no battle layer or it is of another type, so callers check the result.
    return dynamic_cast<BattleLayer*>(GameManager::sharedInstance()->getBattleLayer());
}

} // namespace

bool UiControlLayer::init() {
    if (!Layer::init()) {
        engine::log("UiControlLayer: the layer could not be made");
        return false;
    }
    engine::LayerColor* grey = engine::LayerColor::create({128, 128, 128, kGreyOpacity});
    addChild(grey);
    createBtns();
    createClose();
    setTouchEnabled(true);
    return true;
}

void UiControlLayer::registerWithTouchDispatcher() {
    // The last argument makes the layer swallow the touches it claims, and ccTouchBegan() claims
    // them all.
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kPriority, true);
}

bool UiControlLayer::ccTouchBegan(engine::Touch* /*touch*/) {
    return true;
}

void UiControlLayer::createBtns() {
    // Without a stage battle the toggle starts from the member's default, false.
    if (BattleLayer* battle = stageBattle()) {
        m_showAttackRect = battle->getShowAttackRect();
    }
    engine::MenuItemLabel* toggle = item("", kYellow, {this, &UiControlLayer::onShowAttackRect});
    m_toggle = dynamic_cast<engine::LabelTTF*>(toggle->getLabel());
    showToggle();
    toggle->setPosition(40, 500);
    engine::MenuItemLabel* reset = item("重新开始", kYellow, {this, &UiControlLayer::onResetGame});
    reset->setPosition(toggle->getPositionX() + toggle->getContentSize().width + kGap, 500);
    engine::MenuItemLabel* win = item("胜利", kYellow, {this, &UiControlLayer::onVictory});
    // Each item of the row starts a gap after the one before it: with the previous one at x 300
    // and 160 wide, this one goes to 300 + 160 + 80 = 540.
    win->setPosition(reset->getPositionX() + reset->getContentSize().width + kGap, 500);
    engine::MenuItemLabel* lose = item("失败", kYellow, {this, &UiControlLayer::onFailure});
    lose->setPosition(win->getPositionX() + win->getContentSize().width + kGap, 500);
    engine::MenuItemLabel* back = item("返回", kYellow, {this, &UiControlLayer::onReturn});
    back->setPosition(40, 450);
    engine::Menu* menu = engine::Menu::create({toggle, reset, win, lose, back});
    // At the origin, so that the items' positions are also positions in this layer.
    menu->setPosition(0, 0);
    addChild(menu);
}

void UiControlLayer::createClose() {
    engine::MenuItemLabel* close = item("关闭", kBlue, {this, &UiControlLayer::onClose});
    // Replaces the anchor set by item(): the top right corner now lies 20 in from both screen
    // edges, whatever the width of the text.
    close->setAnchorPoint({1, 1});
    close->setPosition(Global::_screen_width - 20, Global::_screen_heigth - 20);
    engine::Menu* menu = engine::Menu::create({close});
    menu->setPosition(0, 0);
    addChild(menu);
}

void UiControlLayer::showToggle() {
    if (!m_toggle) {
        return;
    }
    // The text names what the next press does, not the present state: while outlines are shown it
    // offers to hide them, in blue.
    m_toggle->setString(m_showAttackRect ? "隐藏攻击区域" : "显示攻击区域");
    m_toggle->setColor(m_showAttackRect ? kBlue : kYellow);
}

void UiControlLayer::onShowAttackRect(engine::Node* /*sender*/) {
    m_showAttackRect = !m_showAttackRect;
    showToggle();
    if (BattleLayer* battle = stageBattle()) {
        // The battle keeps the setting, and createBtns() reads it back when the panel is opened
        // again; the map is told separately to apply it.
        battle->setShowAttackRect(m_showAttackRect);
        if (BattleMapUnits* map = battle->getMap()) {
            map->setAttacRectShow(m_showAttackRect);
        }
    }
}

void UiControlLayer::onResetGame(engine::Node* /*sender*/) {
    // The panel leaves first, and nothing after this line touches its members, since it may be
    // gone by then.
    removeFromParent();
    GameManager::sharedInstance()->restartBattle();
}

void UiControlLayer::onVictory(engine::Node* /*sender*/) {
    engine::postNotification(note::BATTLEWIN_NOTE);
    removeFromParent();
}

void UiControlLayer::onFailure(engine::Node* /*sender*/) {
    engine::postNotification(note::BATTLELOST_NOTE);
    removeFromParent();
}

void UiControlLayer::onReturn(engine::Node* /*sender*/) {
    // Unlike the other ways out, this does not remove the panel itself.
    GameManager::sharedInstance()->exitBattleLayer();
}

void UiControlLayer::onClose(engine::Node* /*sender*/) {
    removeFromParentAndCleanup(true);
}
