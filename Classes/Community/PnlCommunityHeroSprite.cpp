/*
 * Fills the town's status block from UserData and HeroData and fills it again when one of two
 * attribute notifications arrives. The constructor subscribes; onSceneLoaded then adds the VIP
 * button, the head button and the energy bar in code and calls refresh for the first values. An
 * energy purchase runs in steps through m_energy: onAdd asks, onShowDialog receives the count by
 * notification and shows the offer, and onAddConfirm buys. The switch for the other players keeps
 * its state in UserData, so it does not belong to this panel.
 */
#include "Community/PnlCommunityHeroSprite.h"

#include "Community/CommunityLayer.h"
#include "Community/MenuTags.h"
#include "Controlls/KvBaseButton.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/ProgressTimer.h"
#include "GameManager.h"
#include "Notifications.h"
#include "Platform/Analytics.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"

namespace {

constexpr const char* kVipIcon = "PnlCommunityResource/community_vip_icon.png";
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.5f;

} // namespace

PnlCommunityHeroSprite::PnlCommunityHeroSprite() {
    observe(note::SETUSERATTR_NOTE, &PnlCommunityHeroSprite::refresh);
    observe(note::ATTRBITECHANGE_NOTE, &PnlCommunityHeroSprite::refresh);
    observe(note::GET_ENERY_COUNT, &PnlCommunityHeroSprite::onShowDialog);
}

// Runs after the scene file's parts are bound. With a part absent it stops before touching any,
// and refresh does the same, so an incomplete panel stays bare instead of following a null part.
void PnlCommunityHeroSprite::onSceneLoaded() {
    Panel::onSceneLoaded();
    if (!complete()) {
        return;
    }
    KvScaleButton* vip = KvScaleButton::create(kVipIcon, priority::kPortraitControl);
    vip->setPosition(58, -11);
    vip->setTouchRect({-20, -20, 120, 85});
    vip->setEndCallback({this, &PnlCommunityHeroSprite::onVipIcon});
    addChild(vip, 1);
    // The VIP button goes in at order 1, so the level label is raised to 2 to stay readable on top
    // of it.
    LblStrength->setZOrder(1);
    LblVIPLv->setZOrder(2);
    const int profession = static_cast<int>(UserData::sharedInstance()->getHero()->getRoleId());
    KvBaseButton* head = KvBaseButton::create(engine::format("headicon/headicon_%d.png", profession).c_str(),
                                              priority::kPortraitControl);
    head->setPosition(64, 61);
    head->setEndCallback({this, &PnlCommunityHeroSprite::onHeadIcon});
    addChild(head, 1);
    BtnBuyVIP->setVisible(false);
    if (auto* picture = getChildByTag<engine::Sprite>(kEnergyBarTag)) {
        // The picture serves as the bar's source and is then taken off the panel; holding it here
        // keeps it valid until the block ends.
        const engine::Retained<engine::Sprite> keep(picture);
        m_energyBar = engine::ProgressTimer::create(picture);
        m_energyBar->setType(engine::ProgressTimer::Type::Bar);
        // A midpoint at the left and a change rate along x alone make the bar grow from left to
        // right at full height.
        m_energyBar->setMidpoint({0, 0});
        m_energyBar->setBarChangeRate({1, 0});
        m_energyBar->setAnchorPoint({0, 0});
        const engine::Size size = picture->getContentSize();
        const engine::Point anchor = picture->getAnchorPoint();
        // The bar is anchored at its bottom left corner, so the picture's own anchor is taken out
        // of its position. A picture 100 wide at x 200 with anchor 0.5 puts the bar at 200 - 50 =
        // 150.
        m_energyBar->setPosition(picture->getPositionX() - anchor.x * size.width,
                                 picture->getPositionY() - anchor.y * size.height);
        removeChild(picture);
        addChild(m_energyBar, 0);
    }
    refresh();
}

// Also called directly, without a note. With no hero yet, level and fight point show as 0.
void PnlCommunityHeroSprite::refresh([[maybe_unused]] engine::Object* note) {
    UserData* user = UserData::sharedInstance();
    HeroData* hero = user->getHero();
    const int level = hero ? hero->getLV() : 0;
    const int energy = static_cast<int>(user->getEnery());
    if (!complete()) {
        return;
    }
    LblName->setString(user->getRoleName());
    const std::string levelText = engine::format("%d", level);
    LblLv->setString(levelText);
    platform::Analytics::setUserLevel(levelText);
    LblGold->setString(UserData::getShortNum(user->getGold()));
    LblYXB->setString(UserData::getShortNum(user->getyxb()));
    LblStrength->setString(engine::format("%d/%d", energy, kMaxEnergy));
    if (m_energyBar) {
        // The division is in whole numbers, so the percentage is rounded down: 37 of 200 gives 18.
        m_energyBar->setPercentage(static_cast<float>(energy * 100 / kMaxEnergy));
    }
    LblVIPLv->setString(engine::format("%d", user->getVipLevel()));
    LblFightVal->setString(engine::format("%d", hero ? hero->getFightPoint() : 0));
    // The pulse repeats forever, so the old one is stopped and the scale reset before the energy
    // is judged. Otherwise pulses would pile up with each refresh, or go on after the energy had
    // risen.
    BtnAdd->stopAllActions();
    BtnAdd->setScale(1.0f);
    if (energy <= kLowEnergy) {
        BtnAdd->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(kPulseTime, kPulseScale), engine::ScaleTo::create(kPulseTime, 1.0f))));
    }
}

void PnlCommunityHeroSprite::onAdd([[maybe_unused]] engine::Node* sender) {
    engine::postNotification(note::CMTHEROSTOPRUN_NOTE);
    m_energy.ask(true);
}

// Takes the count as the notification's payload and lets m_energy decide, from it and the present
// gold, which box to show.
void PnlCommunityHeroSprite::onShowDialog(engine::Object* countText) {
    const EnergyPurchase::Offer offer =
        m_energy.countArrived(engine::intValueOf(countText), UserData::sharedInstance()->getGold());
    m_energy.showOffer(offer, {this, &PnlCommunityHeroSprite::onAddConfirm});
}

void PnlCommunityHeroSprite::onAddConfirm([[maybe_unused]] engine::Node* sender) {
    m_energy.buy();
}

void PnlCommunityHeroSprite::onShowPlayer([[maybe_unused]] engine::Node* sender) {
    UserData* user = UserData::sharedInstance();
    // The caption names what the next tap does.
    const char* caption = user->hidePlayers ? "隐藏玩家" : "显示玩家";
    m_showPlayer->setTitleForState(caption, engine::Button::State::Normal);
    m_showPlayer->setTitleForState(caption, engine::Button::State::Highlighted);
    user->hidePlayers = !user->hidePlayers;
    engine::postNotification(note::CHANGEHIDDENPLAYER_NOTE);
}

void PnlCommunityHeroSprite::onBuyVip([[maybe_unused]] engine::Node* sender) {}

void PnlCommunityHeroSprite::onVipIcon([[maybe_unused]] engine::Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuVip, kSubLayerNewRoot);
}

void PnlCommunityHeroSprite::onHeadIcon(engine::Node* sender) {
    if (CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer()) {
        town->onRoleIconBtn(sender);
    }
}
