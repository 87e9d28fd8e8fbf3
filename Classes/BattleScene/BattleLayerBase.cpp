/*
 * Builds a battle from a mission row and runs it: a preloading screen reads the sheets, then its
 * callback creates the controls, the map, the hero and his bar and starts the clock. After that,
 * control comes in three ways: touches from the control pad, notes from the notification center,
 * and the per-frame update that moves the hero before the world. The map, hero, controls and bar
 * pointers are shared by nearly all handlers and stay null until built, so handlers test those
 * they use. Outcome hooks such as battleLose are virtual and empty here, for derived layers to
 * fill.
 */
#include "BattleScene/BattleLayerBase.h"

#include "BattleScene/BattleCacheManager.h"
#include "BattleScene/BattleMapUnits.h"
#include "BattleScene/BattleUILayer.h"
#include "BattleScene/BattleUnitConf.h"
#include "BattleScene/CalculateDamage.h"
#include "BattleScene/HeroSprite.h"
#include "BattleScene/HpBarBase.h"
#include "BattleScene/HpBarLayer.h"
#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Config/SkillConf.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvRollButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/ProgressLayer.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"

#include <algorithm>

namespace {

// A skill code packs id and level as id * 100 + level, so a level has to stay between 0 and 99.
constexpr int kSkillCodeScale = 100;
constexpr float kWarnGrow = 1.05f;
constexpr float kWarnInTime = 0.3f;
constexpr float kWarnOutTime = 0.5f;
constexpr uint8_t kWarnDim = 76;
constexpr uint8_t kWarnBright = 204;
constexpr int64_t kFullPercent = 100;
/// The roll button lights once the hero can pay for a roll.
constexpr int kRollReadyAbove = 9;
constexpr double kFrameInterval = 1.0 / 60;
constexpr float kFlashInterval = 0.1f;
// Thirty ticks at a tenth of a second make the end flash last about three seconds.
constexpr int kFlashTicks = 30;
constexpr float kTickSeconds = 1.0f;
constexpr int kSecondsPerMinute = 60;
constexpr float kSkillMissionClockDrop = 40;

} // namespace

// The observers are registered through pointers to virtual methods, so an override in a derived
// layer receives the note. A note may arrive before the hero or the controls exist, which is why
// onMpChange and onBuffBegin test both first.
BattleLayerBase::BattleLayerBase() {
    engine::NotificationCenter* notes = engine::NotificationCenter::sharedInstance();
    notes->addObserver(note::MP_CHANGE_NOTE, {this, &BattleLayerBase::onMpChange});
    notes->addObserver(note::BUFFSKILL_BEGIN_NOTE, {this, &BattleLayerBase::onBuffBegin});
    notes->addObserver(note::BUFFSKILL_ENDUP_NOTE, {this, &BattleLayerBase::onBuffEndup});
    notes->addObserver(note::BUFFSKILL_END_NOTE, {this, &BattleLayerBase::onBuffEnd});
    notes->addObserver(note::UNITHPCHANGE_NOTE, {this, &BattleLayerBase::showUnitHp});
    notes->addObserver(note::WINEFFECT_NOTE, {this, &BattleLayerBase::showWinEffect});
    notes->addObserver(note::BATTLELOST_NOTE, {this, &BattleLayerBase::battleLose});
    notes->addObserver(note::BATTLEWIN_NOTE, {this, &BattleLayerBase::battleWin});
}

BattleLayerBase::~BattleLayerBase() {
    // The center was given this raw pointer; without the removal a later note would call into a
    // destroyed layer.
    engine::NotificationCenter::sharedInstance()->removeAllObservers(this);
}

BattleLayerBase* BattleLayerBase::createWithID(int missionId) {
    auto* layer = engine::make<BattleLayerBase>();
    return layer->initWithID(missionId) ? layer : nullptr;
}

// An unknown mission fails here, before any loading starts, and createWithID turns that into null.
// The later steps rely on this and read m_mission without testing it.
bool BattleLayerBase::initWithID(int missionId) {
    if (!Layer::init()) {
        return false;
    }
    m_mission = GameData::getBattleMission(static_cast<unsigned>(missionId));
    if (!m_mission) {
        engine::log("BattleLayerBase: no mission %d", missionId);
        return false;
    }
    loadResource();
    return true;
}

void BattleLayerBase::loadResource() {
    // The cache has to prepare the mission's list first, because readSheetsAndBuild then asks it
    // for the sheet names.
    BattleCacheManager::sharedInstance()->loadResourcesBeforBattle(m_mission->id);
    readSheetsAndBuild(kStageLoadingPictures);
}

void BattleLayerBase::readSheetsAndBuild(const LoadingPictures& pictures) {
    std::vector<std::string> sheets;
    BattleCacheManager::sharedInstance()->getResourcesVec(sheets);
    // The preloading screen reads the sheets before the first frame of the fight, so that no unit waits on a file,
    // and builds the battle once its bar is full. The picture is drawn from the cosmetic stream, so that a seed
    // still gives its fight.
    const char* picture = pictures[static_cast<size_t>(engine::nextCosmeticRandom()) % pictures.size()];
    ProgressLayer* preloading =
        ProgressLayer::create(picture, sheets, true, {this, &BattleLayerBase::LoadcreateBattle});
    // Without a preloading screen nobody would call back, so the battle is built at once, through
    // the same virtual method the screen would have used.
    if (!preloading) {
        LoadcreateBattle(this);
        return;
    }
    preloading->setPosition(Global::_ui_middle);
    addChild(preloading, kZLoading);
}

void BattleLayerBase::createbattle() {
    // This has to come first: run later, it would also cancel the frame update and the clock
    // scheduled below.
    unscheduleAllSelectors();
    createUI();
    createMapBkg();
    createRoleSprite();
    createUnitHpBar();
    scheduleUpdate();
    setTouchEnabled(true);
    startTimeLimit();
}

// Unlike createbattle, this schedules neither the frame update nor the clock and leaves touch as
// it is; the caller does that. The bar comes before the hero here, which works because
// createRoleSprite and createUnitHpBar each attach the hero when the other part is already there.
void BattleLayerBase::buildControlsWorldAndHero() {
    unscheduleAllSelectors();
    m_resultSent = false;
    createUI();
    createMapBkg();
    createUnitHpBar();
    createRoleSprite();
}

// Needs createUI to have run, since the button becomes a child of the controls.
KvScaleButton* BattleLayerBase::addPauseButton(engine::Point at, const engine::Callback<engine::Node*>& onPause) {
    KvScaleButton* pause = KvScaleButton::createWithFileAndPriority(
        "BattleUI/btn_pause.png", "BattleUI/btn_pause_sele.png", nullptr, BattleUILayer::kButtonPriority);
    pause->setPosition(at);
    pause->setEndCallback(onPause);
    m_controls->addChild(pause);
    return pause;
}

// Both clock styles use the same tag, so the cast tells which one is present. Digits are reused,
// while a text label is removed first so that two children never share the tag.
engine::LabelAtlas* BattleLayerBase::largeClockDigits(engine::Node* holder) {
    engine::Node* label = holder->getChildByTag(kTagTimeLabel);
    if (auto* digits = dynamic_cast<engine::LabelAtlas*>(label)) {
        return digits;
    }
    if (label) {
        label->removeFromParent();
    }
    engine::LabelAtlas* digits = engine::LabelAtlas::create("0", "public/public_lblatles_yellow.png", 72, 89, '0');
    digits->setScale(kLargeClockScale);
    digits->setAnchorPoint(engine::kAnchorCenter);
    holder->addChild(digits, 0, kTagTimeLabel);
    return digits;
}

void BattleLayerBase::startTimeLimit() {
    m_secondsLeft = static_cast<int>(m_mission->passTime);
    // A mission without a limit gets neither backdrop nor timer, and m_timerBackdrop stays null.
    if (m_secondsLeft < 1) {
        return;
    }
    // The skill mission shows bare digits, so its holder is an empty sprite that only carries the
    // label.
    m_timerBackdrop = m_battleType == kBattleSkillMission ? engine::Sprite::create()
                                                          : engine::Sprite::create("BattleUI/ui_black_bg.png");
    m_timerBackdrop->setPosition(Global::_ui_width / 2, Global::_ui_heigth);
    m_timerBackdrop->setAnchorPoint({0.5f, 1});
    addChild(m_timerBackdrop, kZControls);
    // Called directly so that the time label is there at once rather than after the first second.
    // The backdrop must already exist, since the label is added to it.
    updatelastTime(0);
    schedule({this, &BattleLayerBase::updatelastTime}, kTickSeconds);
}

// Once the fight is over the timer removes itself; while the map is merely stopped it stays
// scheduled but takes no second off, so the count resumes where it stood.
void BattleLayerBase::updatelastTime(float /*dt*/) {
    if (!m_map || !m_map->isFighting()) {
        unschedule({this, &BattleLayerBase::updatelastTime});
        return;
    }
    if (m_map->getisStop()) {
        return;
    }
    --m_secondsLeft;
    engine::Node* label = m_timerBackdrop->getChildByTag(kTagTimeLabel);
    if (m_battleType == kBattleSkillMission) {
        // A large yellow number without a backdrop; the type may be set after the clock started.
        engine::LabelAtlas* digits = largeClockDigits(m_timerBackdrop);
        m_timerBackdrop->setPosition(Global::_ui_width / 2, Global::_ui_heigth - kSkillMissionClockDrop);
        m_timerBackdrop->setAnchorPoint(engine::kAnchorCenter);
        digits->setString(engine::format("%d", m_secondsLeft));
    } else {
        auto* text = dynamic_cast<engine::LabelTTF*>(label);
        if (!text) {
            if (label) {
                label->removeFromParent();
            }
            text = engine::LabelTTF::create("", "Arial", 20);
            text->setAnchorPoint(engine::kAnchorBottomLeft);
            text->setPosition(20, 0);
            m_timerBackdrop->addChild(text, 0, kTagTimeLabel);
        }
        // For example, 125 seconds left give 2 minutes and 5 seconds, shown as 02:05.
        const int minutes = m_secondsLeft / kSecondsPerMinute;
        const int seconds = m_secondsLeft % kSecondsPerMinute;
        text->setString(engine::format("倒计时:%02d:%02d", minutes % kSecondsPerMinute, seconds));
    }
    if (m_secondsLeft <= 0) {
        // The timer goes before the loss is reported, so the following seconds do not report it
        // again.
        unschedule({this, &BattleLayerBase::updatelastTime});
        battleLose(nullptr);
    }
}

engine::Node* BattleLayerBase::getMapLayer() {
    return m_map;
}

void BattleLayerBase::createUI() {
    m_controls = BattleUILayer::create();
    m_controls->setDelegate(this);
    addChild(m_controls, kZControls);
}

// The type is kept twice, here for the clock and in CalculateDamage for the damage rules. Changing
// m_battleType directly would leave the two apart.
void BattleLayerBase::setBattleType(kBattleType type) {
    m_battleType = type;
    CalculateDamage::setBattleType(type);
}

// Needs the map, so createMapBkg has to run earlier; without map or hero data the battle goes on
// with m_hero null.
void BattleLayerBase::createRoleSprite() {
    HeroData* data = UserData::sharedInstance()->getHero();
    if (!data || !m_map) {
        return;
    }
    // The attributes are refreshed before fromRole reads the data, so the unit is not built from
    // stale values.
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
    m_heroBar->setPosition(0, Global::_ui_heigth);
    addChild(m_heroBar, kZControls);
    // Covers the order in which the hero was made first; otherwise createRoleSprite attaches him
    // later.
    if (m_hero) {
        m_heroBar->attachUnit(m_hero);
    }
}

// If the map cannot be created, the empty container is still added and m_map stays null. Then no
// hero is made, update skips the world and the clock stops itself at its next tick.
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

// Acts only on a running hero, so a finger sliding off the pad does not disturb a jump or an
// attack; directTouchEnd calls stopRunning whatever he is doing.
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
        // The held flag is set before the attack starts, so attackBegin already sees the button as
        // down. Releasing only clears the flag and does not itself break off the attack.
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
    // Anger is tested before roll() is tried and taken only when roll() reports success, so a roll
    // refused by the hero's current state costs nothing.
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
    // The button's tag is the skill code handed to the hero. When he refuses the skill, no slot
    // shows its progress.
    if (!m_hero->skillAttack(skill->getTag()) || !m_controls) {
        return;
    }
    // One successful skill starts the progress display on every slot that has a button, the
    // pressed one included.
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
    // Code 1203, for example, splits into skill 12 at level 3.
    const auto id = static_cast<unsigned>(skillCode / kSkillCodeScale);
    const auto level = static_cast<unsigned>(skillCode % kSkillCodeScale);
    if (!GameData::getSkillConf(id)) {
        return;
    }
    const SkillLevel_t* row = GameData::getSkillConf(id, level);
    // A level without a row counts as free, so its button stays enabled at any anger of 0 or more.
    const int cost = row ? row->costEnergy : 0;
    const std::string icon = engine::format("skillicon/skillicon_%u.png", id);
    const int anger = m_hero->getMp();
    // Image and state change only when the button crosses the cost, so repeated anger notes do not
    // set the same picture again. At a cost of 30, anger falling from 30 to 29 greys the button
    // and 30 lights it again.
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
        // Anger is a whole number here, so above 9 is the same as the 10 that kRollAnger demands.
        // Change both constants together.
        roll->setEnabled(m_hero->getMp() > kRollReadyAbove);
        roll->setScale(1);
    }
}

void BattleLayerBase::onBuffBegin(engine::Object* note) {
    if (!m_hero || !m_controls) {
        return;
    }
    // Codes and slots are matched by index, so battleSkills needs an entry for each slot. An empty
    // slot or a code of 0 is skipped inside setSkillBtnStatue.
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

// Creates the sprite once, hidden, and afterwards only switches its pulse on or off. A hero at 0
// HP does not count as low, so his death ends the warning.
void BattleLayerBase::hpWarning() {
    if (!m_hero || !m_map || !m_map->isFighting()) {
        // Once the fight is decided the warning has nothing left to say.
        stopHpWarning();
        return;
    }
    engine::Sprite* warning = hpWarningSprite();
    const float width = Global::_ui_width;
    const float height = Global::_ui_heigth;
    if (!warning) {
        warning = engine::Sprite::create("BattleUI/alert_hp.png");
        warning->setPosition(width / 2, height / 2);
        const engine::Size size = warning->getContentSize();
        if (size.width > 0 && size.height > 0) {
            // The larger ratio makes the picture cover the screen without distortion: 480 x 320 on
            // 1136 x 640 gives about 2.37 and 2, so 2.37 is used and the height overhangs.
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
    // HP can change many times while low; leaving a running pulse alone keeps it from starting
    // over at each hit.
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

// Input is applied before the map's update, so a move takes effect in the same frame. Left wins if
// both directions are reported.
void BattleLayerBase::update(float dt) {
    if (m_hero && m_controls) {
        if (m_controls->moveLeft()) {
            m_hero->goBack();
        } else if (m_controls->moveRight()) {
            m_hero->goForward();
        }
    }
    if (m_map) {
        m_map->battleMapUpdate(dt);
    }
}

// Pausing comes only after the box exists: if creation fails, the game keeps running instead of
// freezing with no button to resume it. Nothing here resumes the director, so the callbacks passed
// in have to, as onContune does.
void BattleLayerBase::showPauseBox(const char* title, const char* text, const engine::Callback<engine::Node*>& leave,
                                   const engine::Callback<engine::Node*>& stay) {
    engine::Director* director = engine::Director::sharedDirector();
    // The end of a battle slows the frames; the box must not answer in slow motion.
    director->setAnimationInterval(kFrameInterval);
    KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirmOrCancel, title, text, leave, stay);
    if (!box) {
        return;
    }
    box->setOKBtnText("退出");
    box->setCancelBtnText("继续");
    director->pause();
    KvTopLayer::getInstance()->addChild(box);
}

void BattleLayerBase::onContune(engine::Node* /*sender*/) {
    engine::Director::sharedDirector()->resume();
}

// While a flash is on screen, another call is ignored and the first pair of tags stays in force.
void BattleLayerBase::startEndFlash(int32_t firstTag, int32_t secondTag) {
    if (m_endFlash) {
        return;
    }
    m_flashFirstTag = firstTag;
    m_flashSecondTag = secondTag;
    m_endFlash = engine::Sprite::create("BattleUI/kill_bg.png");
    m_endFlash->setAnchorPoint(engine::kAnchorBottomLeft);
    const engine::Size size = m_endFlash->getContentSize();
    if (size.width > 0 && size.height > 0) {
        m_endFlash->setScaleX(Global::_ui_width / size.width);
        m_endFlash->setScaleY(Global::_ui_heigth / size.height);
    }
    addChild(m_endFlash, kZEndFlash);
    m_flashTicks = 0;
    // The last argument counts repeats after the first run, hence one less than the thirty ticks
    // wanted.
    schedule({this, &BattleLayerBase::flashEndTick}, kFlashInterval, kFlashTicks - 1);
}

void BattleLayerBase::flashEndTick(float /*dt*/) {
    if (!m_endFlash) {
        return;
    }
    ++m_flashTicks;
    // Odd ticks show the first picture and even ticks the second, each removing the other's tag.
    // On tick 1 there is nothing to remove yet.
    const bool first = m_flashTicks % 2 == 1;
    m_endFlash->removeChildByTag(first ? m_flashSecondTag : m_flashFirstTag);
    engine::Sprite* picture = engine::Sprite::create(first ? "BattleUI/kill_bg1.png" : "BattleUI/kill_bg2.png");
    picture->setAnchorPoint(engine::kAnchorBottomLeft);
    m_endFlash->addChild(picture, 0, first ? m_flashFirstTag : m_flashSecondTag);
    if (m_flashTicks >= kFlashTicks) {
        // The hook runs while m_endFlash is still set, so a startEndFlash call from inside it does
        // nothing.
        onEndFlashDone();
        m_endFlash->removeFromParentAndCleanup(true);
        m_endFlash = nullptr;
    }
}

void BattleLayerBase::refreshBar(HpBarBase* bar, BattleUnitSprite* unit) {
    if (!bar) {
        return;
    }
    // Attaching is skipped for the unit already shown, but the redraw always happens, because its
    // HP may have changed.
    if (bar->getUnit() != unit) {
        bar->attachUnit(unit);
    }
    bar->resetHpBar();
}
