#include "BattleScene/BattleLayerBase.h"

#include "BattleScene/BattleMapUnits.h"
#include "BattleScene/BattleUILayer.h"
#include "BattleScene/BattleUnitConf.h"
#include "BattleScene/CalculateDamage.h"
#include "BattleScene/HeroSprite.h"
#include "BattleScene/HpBarLayer.h"
#include "Config/GameData.h"
#include "Config/SkillConf.h"
#include "Controlls/KvRollButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"

#include <algorithm>

namespace {

constexpr int kSkillCodeScale = 100;
constexpr float kWarnGrow = 1.05f;
constexpr float kWarnInTime = 0.3f;
constexpr float kWarnOutTime = 0.5f;
constexpr uint8_t kWarnDim = 76;
constexpr uint8_t kWarnBright = 204;
constexpr int64_t kFullPercent = 100;
/// The roll button lights once the hero can pay for a roll.
constexpr int kRollReadyAbove = 9;

} // namespace

BattleLayerBase::BattleLayerBase() {
    engine::NotificationCenter* notes = engine::NotificationCenter::sharedInstance();
    notes->addObserver(note::MP_CHANGE_NOTE, {this, &BattleLayerBase::onMpChange});
    notes->addObserver(note::BUFFSKILL_BEGIN_NOTE, {this, &BattleLayerBase::onBuffBegin});
    notes->addObserver(note::BUFFSKILL_ENDUP_NOTE, {this, &BattleLayerBase::onBuffEndup});
    notes->addObserver(note::BUFFSKILL_END_NOTE, {this, &BattleLayerBase::onBuffEnd});
}

BattleLayerBase::~BattleLayerBase() {
    engine::NotificationCenter::sharedInstance()->removeAllObservers(this);
}

engine::Node* BattleLayerBase::getMapLayer() {
    return m_map;
}

void BattleLayerBase::createUI() {
    m_controls = BattleUILayer::create();
    m_controls->setDelegate(this);
    addChild(m_controls, kZControls);
}

void BattleLayerBase::setBattleType(kBattleType type) {
    m_battleType = type;
    CalculateDamage::setBattleType(type);
}

void BattleLayerBase::createRoleSprite() {
    HeroData* data = UserData::sharedInstance()->getHero();
    if (!data || !m_map) {
        return;
    }
    data->refreshBaseAttr();
    m_hero = HeroSprite::create(BattleUnitConf::fromRole(*data));
    if (!m_hero) {
        return;
    }
    m_map->addSelf(m_hero);
    m_map->createPartner();
    if (m_heroBar) {
        m_heroBar->attachUnit(m_hero);
    }
}

void BattleLayerBase::createUnitHpBar() {
    m_heroBar = HpBarLayer::create();
    if (!m_heroBar) {
        return;
    }
    m_heroBar->setPosition(0, Global::_screen_heigth);
    addChild(m_heroBar, kZControls);
    if (m_hero) {
        m_heroBar->attachUnit(m_hero);
    }
}

void BattleLayerBase::createMapBkg() {
    m_mapContainer = engine::Node::create();
    m_mapContainer->setPosition(0, 0);
    m_map = BattleMapUnits::create(m_mission);
    if (m_map) {
        m_mapContainer->addChild(m_map, 1, kTagMap);
        m_map->setPosition(0, 0);
    }
    addChild(m_mapContainer);
}

void BattleLayerBase::LoadcreateBattle(engine::Node* /*sender*/) {
    createbattle();
}

void BattleLayerBase::directMoveOutside() {
    if (m_hero && m_hero->getAction() == kRoleActionRun) {
        m_hero->stopRunning();
    }
}

void BattleLayerBase::directTouchEnd() {
    if (m_hero) {
        m_hero->stopRunning();
    }
}

void BattleLayerBase::onAttackTouchBegan() {
    if (m_hero) {
        m_hero->setAttackHeld(true);
        m_hero->attackBegin();
    }
}

void BattleLayerBase::onAttackTouchEnded() {
    if (m_hero) {
        m_hero->setAttackHeld(false);
    }
}

void BattleLayerBase::onJumpTouchBegan() {
    if (m_hero) {
        m_hero->moveJump();
    }
}

void BattleLayerBase::onRollTouchBegan(engine::Node* button) {
    if (!m_hero) {
        return;
    }
    if (auto* roll = dynamic_cast<KvScaleButton*>(button); roll && !roll->getEnable()) {
        KvTopLayer::getInstance()->ShowTip(kNoAngerTip);
    }
    if (m_hero->getMp() >= kRollAnger && m_hero->roll()) {
        m_hero->addMp(-static_cast<float>(kRollAnger));
    }
}

void BattleLayerBase::onSkillTouchBegan(engine::Node* button) {
    auto* skill = dynamic_cast<KvScaleButton*>(button);
    if (!m_hero || !skill) {
        return;
    }
    if (!skill->getEnable()) {
        KvTopLayer::getInstance()->ShowTip(kNoAngerTip);
        return;
    }
    if (!m_hero->skillAttack(skill->getTag()) || !m_controls) {
        return;
    }
    for (size_t i = 0; i < BattleUILayer::kSkillSlots; ++i) {
        if (KvRollButton* other = m_controls->getSkillButton(i)) {
            other->showProgressSprite();
        }
    }
}

void BattleLayerBase::setSkillBtnStatue(KvScaleButton* button, int skillCode) {
    if (!button || skillCode == 0 || !m_hero) {
        return;
    }
    const auto id = static_cast<unsigned>(skillCode / kSkillCodeScale);
    const auto level = static_cast<unsigned>(skillCode % kSkillCodeScale);
    if (!GameData::getSkillConf(id)) {
        return;
    }
    const SkillLevel_t* row = GameData::getSkillConf(id, level);
    const int cost = row ? row->costEnergy : 0;
    const std::string icon = engine::format("skillicon/skillicon_%u.png", id);
    const int anger = m_hero->getMp();
    if (anger < cost && button->getEnable()) {
        button->setEnabled(false);
        button->setGayImage(icon.c_str(), 1);
    } else if (anger >= cost && !button->getEnable()) {
        button->setEnabled(true);
        button->setImage(icon.c_str(), 1);
    }
}

void BattleLayerBase::onMpChange(engine::Object* /*note*/) {
    if (!m_hero || !m_controls) {
        return;
    }
    if (m_heroBar) {
        m_heroBar->setMp(m_hero->getAnger(), m_hero->getMaxMp());
    }
    for (size_t i = 0; i < BattleUILayer::kSkillSlots; ++i) {
        if (KvRollButton* skill = m_controls->getSkillButton(i)) {
            setSkillBtnStatue(skill, skill->getTag());
        }
    }
    if (KvRollButton* roll = m_controls->getRollButton()) {
        roll->setEnabled(m_hero->getMp() > kRollReadyAbove);
        roll->setScale(1);
    }
}

void BattleLayerBase::onBuffBegin(engine::Object* note) {
    if (!m_hero || !m_controls) {
        return;
    }
    const auto& codes = UserData::sharedInstance()->battleSkills;
    for (size_t i = 0; i < BattleUILayer::kSkillSlots; ++i) {
        setSkillBtnStatue(m_controls->getSkillButton(i), static_cast<int>(codes[i]));
    }
    onMpChange(note);
}

void BattleLayerBase::onBuffEndup(engine::Object* /*note*/) {}

void BattleLayerBase::onBuffEnd(engine::Object* /*note*/) {}

engine::Sprite* BattleLayerBase::hpWarningSprite() const {
    return dynamic_cast<engine::Sprite*>(getChildByTag(kTagHpWarning));
}

void BattleLayerBase::hpWarning() {
    if (!m_hero || !m_map || !m_map->isFighting()) {
        // Once the fight is decided the warning has nothing left to say.
        stopHpWarning();
        return;
    }
    engine::Sprite* warning = hpWarningSprite();
    const float width = Global::_screen_width;
    const float height = Global::_screen_heigth;
    if (!warning) {
        warning = engine::Sprite::create("BattleUI/alert_hp.png");
        warning->setPosition(width / 2, height / 2);
        const engine::Size size = warning->getContentSize();
        if (size.width > 0 && size.height > 0) {
            warning->setScale(std::max(width / size.width, height / size.height));
        }
        warning->setVisible(false);
        addChild(warning, kZHpWarning, kTagHpWarning);
    }
    const int maxHp = m_hero->getStats().maxHp;
    const int hp = m_hero->getHp();
    // Whole numbers, so that exactly 30 % counts as low.
    const bool low = maxHp > 0 && hp > 0 && int64_t{hp} * kFullPercent <= int64_t{maxHp} * kLowHpPercent;
    if (!low) {
        stopHpWarning();
        return;
    }
    if (warning->numberOfRunningActions() > 0) {
        return;
    }
    const float fill = warning->getScale();
    warning->setVisible(true);
    warning->setOpacity(0);
    warning->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::Spawn::create({engine::ScaleTo::create(kWarnInTime, fill * kWarnGrow),
                                                         engine::FadeTo::create(kWarnInTime, kWarnDim)}),
                                  engine::Spawn::create({engine::ScaleTo::create(kWarnOutTime, fill),
                                                         engine::FadeTo::create(kWarnOutTime, kWarnBright)})})));
}

void BattleLayerBase::stopHpWarning() {
    if (engine::Sprite* warning = hpWarningSprite()) {
        warning->stopAllActions();
        warning->setVisible(false);
    }
}

void BattleLayerBase::update(float dt) {
    if (m_hero && m_controls) {
        if (m_controls->isMoveLeft()) {
            m_hero->goBack();
        } else if (m_controls->isMoveRight()) {
            m_hero->goForward();
        }
    }
    if (m_map) {
        m_map->battleMapUpdate(dt);
    }
}
