/*
 * Runs an arena fight from loading to the server's reply. loadLayer stores the opponent and starts
 * loading; createbattle builds the world, then the enemy, and adds a countdown whose callback,
 * onStart, opens the fighting and starts the clock. Win, loss, timeout and leaving all pass
 * through sendResult, which lets out one result per layer. The reply arrives as a notification, is
 * credited to the user and opens the result box, whose button leads back to the community scene.
 * Both fighters get their stats from the unscaled m_opponent, so it has to be set before they are
 * built.
 */
#include "BattleScene/SportLayer.h"

#include "BattleScene/BattleCacheManager.h"
#include "BattleScene/BattleLayer.h"
#include "BattleScene/BattleMapUnits.h"
#include "BattleScene/BattleUILayer.h"
#include "BattleScene/HeroSprite.h"
#include "BattleScene/HpBarLayer.h"
#include "BattleScene/SubLayer/ArenaResultLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/Sprite.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/ArenaMessages.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kLowLevels = 50;
constexpr float kHighLevelHeroFactor = 8.2f;
constexpr float kHighLevelOpponentFactor = 5.2f;
constexpr float kHeroBase = 8;
constexpr float kOpponentBase = 5;
constexpr float kLevelStep = 0.02f;
constexpr int kFightPointMargin = 200;
// A difference of 1000 fight points changes the attacks by 1000 x 0.000002, a factor of 1.002.
constexpr float kFightPointScale = 0.01f / 5000;
constexpr float kTickSeconds = 1.0f;
constexpr uint32_t kLost = 0;
constexpr uint32_t kWon = 1;
/// Reward types of the arena's reply.
constexpr uint32_t kRewardSilver = 0;
constexpr uint32_t kRewardPower = 3;

/// (51 - level) / 5 + base up to level 50; a fixed factor above.
float hpFactor(int level, float base, float high) {
    // For the hero, level 1 gives 50 / 5 + 8 = 18 and level 50 gives 0.2 + 8 = 8.2. That equals
    // the fixed factor, so nothing jumps between levels 50 and 51; a change to a base needs the
    // same change in its high factor.
    return level <= kLowLevels ? static_cast<float>(kLowLevels + 1 - level) / 5 + base : high;
}

int32_t scaledHp(int32_t hp, float factor) {
    // The clamp has to come before the cast, because converting a negative float to an unsigned
    // type is undefined. The fraction is cut off: 33 x 8.2 = 270.6 becomes 270.
    return static_cast<int32_t>(static_cast<uint32_t>(std::max(0.0f, static_cast<float>(hp) * factor)));
}

} // namespace

UnitBaseConf SportLayer::scaleHero(const UnitBaseConf& hero, const UnitBaseConf& opponent) {
    UnitBaseConf scaled = hero;
    scaled.maxHp = scaledHp(scaled.maxHp, hpFactor(scaled.level, kHeroBase, kHighLevelHeroFactor));
    // Each level of difference is worth 2 percent. A level 40 hero with 1000 HP against level 50
    // first gets 1000 x 10.2 = 10200, then d = 0.8 leaves about 8160. At 50 levels below, d is 0,
    // and beyond that it is negative.
    const float d = 1 + kLevelStep * static_cast<float>(hero.level - opponent.level);
    scaled.maxHp = scaledHp(scaled.maxHp, d);
    scaled.outAttack *= d;
    scaled.inAttack *= d;
    // With equal levels d is 1, so the fight points alone tell the two apart. They are read from
    // the unscaled arguments, so the HP factor above does not distort them; a difference of
    // exactly 200 still changes nothing.
    if (hero.level == opponent.level) {
        const int f = hero.getFightPoint() - opponent.getFightPoint();
        if (f > kFightPointMargin || f < -kFightPointMargin) {
            const float factor = 1 + static_cast<float>(f) * kFightPointScale;
            scaled.outAttack *= factor;
            scaled.inAttack *= factor;
        }
    }
    // A hero far below his opponent would otherwise start dead or heal him with every blow.
    scaled.maxHp = std::max(scaled.maxHp, 1);
    scaled.outAttack = std::max(scaled.outAttack, 0.0f);
    scaled.inAttack = std::max(scaled.inAttack, 0.0f);
    return scaled;
}

UnitBaseConf SportLayer::scaleOpponent(const UnitBaseConf& opponent) {
    UnitBaseConf scaled = opponent;
    // Level 1 gives a factor of 15, level 50 and above 5.2. The attacks stay as they came, since
    // scaleHero puts the whole level difference on the hero's side.
    scaled.maxHp = scaledHp(scaled.maxHp, hpFactor(scaled.level, kOpponentBase, kHighLevelOpponentFactor));
    return scaled;
}

SportLayer* SportLayer::create() {
    auto* layer = engine::make<SportLayer>();
    return layer->init() ? layer : nullptr;
}

SportLayer::SportLayer() {
    engine::NotificationCenter* notes = engine::NotificationCenter::sharedInstance();
    notes->addObserver(note::ARENAFIGHTOVER_NOTE, {this, &SportLayer::onGetBattleResultComplete});
}

SportLayer::~SportLayer() {
    // The observer entry names this layer, so it must not outlive it: a late reply would otherwise
    // call into a destroyed object.
    engine::NotificationCenter::sharedInstance()->removeAllObservers(this);
}

bool SportLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    GameManager::sharedInstance()->setBattleLayer(this);
    return true;
}

void SportLayer::loadLayer(const UnitBaseConf& opponent, int skillCode1, int skillCode2, uint32_t opponentId,
                           const char* /*name*/) {
    setBattleType(kBattleArena);
    m_mission = GameData::getBattleMission(kArenaMission);
    // Stops before loadResource, which reads m_mission unchecked, as onStart does later.
    if (!m_mission) {
        engine::log("SportLayer: no arena mission");
        return;
    }
    // The opponent and both skills must be stored before loadResource, which picks the unit's
    // resources by them.
    m_opponent = BattleUnitConf(opponent, opponent.id, kEnemyHeroTree);
    m_skill1 = skillCode1;
    m_skill2 = skillCode2;
    m_opponentId = opponentId;
    loadResource();
}

void SportLayer::loadResource() {
    BattleCacheManager* cache = BattleCacheManager::sharedInstance();
    cache->loadResourcesBeforBattle(m_mission->id);
    cache->loadUnitResource(m_opponent.resourceID, m_skill1, m_skill2, 0);
    readSheetsAndBuild(kArenaLoadingPictures);
}

void SportLayer::createbattle() {
    // The world and the hero come first: createEmenySprite needs m_map and searches for the enemy
    // from the hero's x. The enemy's bar can be attached only after that.
    buildControlsWorldAndHero();
    createEmenySprite();
    if (m_enemy && m_enemyBar) {
        m_enemyBar->attachUnit(m_enemy.get());
    }
    setTouchEnabled(true);
    addChild(CountdownLayer::create({this, &SportLayer::onStart}));
}

void SportLayer::createUI() {
    BattleLayerBase::createUI();
    addPauseButton({40, Global::_ui_heigth - 120}, {this, &SportLayer::onPause});
}

void SportLayer::createUnitHpBar() {
    m_heroBar = HpBarLayer::createArena(0);
    if (m_heroBar) {
        m_heroBar->setPosition(0, Global::_ui_heigth);
        addChild(m_heroBar, kZControls);
    }
    m_enemyBar = HpBarLayer::createArena(kUnitEnemyHero);
    if (m_enemyBar) {
        // Taking the bar's own width off the screen width puts it against the right edge, and the
        // flip makes it mirror the hero's bar.
        m_enemyBar->setPosition(Global::_ui_width - m_enemyBar->getContentSize().width, Global::_ui_heigth);
        m_enemyBar->setBarFlipX(true);
        addChild(m_enemyBar, kZControls);
    }
}

void SportLayer::createRoleSprite() {
    HeroData* data = UserData::sharedInstance()->getHero();
    if (!data || !m_map) {
        return;
    }
    data->refreshBaseAttr();
    BattleUnitConf stats = BattleUnitConf::fromRole(*data);
    // Assigning through the base reference replaces only the UnitBaseConf part; whatever
    // BattleUnitConf adds stays as fromRole set it.
    static_cast<UnitBaseConf&>(stats) = scaleHero(stats, m_opponent);
    m_hero = HeroSprite::create(stats);
    if (!m_hero) {
        return;
    }
    m_hero->setBeHitProtect(false);
    m_map->addSelf(m_hero);
    if (m_heroBar) {
        m_heroBar->attachUnit(m_hero);
    }
}

void SportLayer::createEmenySprite() {
    if (!m_map) {
        return;
    }
    // Scaling works on a copy, so m_opponent keeps its original values for scaleHero and is never
    // scaled twice.
    BattleUnitConf stats = m_opponent;
    static_cast<UnitBaseConf&>(stats) = scaleOpponent(m_opponent);
    stats.aiID = kEnemyHeroTree;
    stats.kind = kUnitEnemyHero;
    m_map->createEmeryHero(stats, m_skill1, m_skill2);
    // The new unit is looked up as the monster nearest to the hero, which finds the right one as
    // long as the enemy hero is the only monster on the map.
    m_enemy = m_map->getNearestMonster(m_hero ? m_hero->getPositionX() : 0);
}

void SportLayer::onStart() {
    if (!m_map) {
        return;
    }
    // The state must be set before the clock starts, because updatelastTime stops itself when the
    // map is not fighting.
    m_map->setWorldState(kWorldFighting);
    scheduleUpdate();
    m_secondsLeft = static_cast<int>(m_mission->passTime);
    // A mission time of 0 or less means a fight without a limit: no clock is built and no timeout
    // can come.
    if (m_secondsLeft <= 0) {
        return;
    }
    m_timer = engine::Node::create();
    m_timer->setPosition(Global::_ui_width / 2, Global::_ui_heigth - 40);
    m_timer->setAnchorPoint(engine::kAnchorCenter);
    addChild(m_timer, kZControls);
    // This direct call draws the digits at once and already takes off a second, so a limit of 90
    // first shows 89.
    updatelastTime(0);
    schedule({this, &SportLayer::updatelastTime}, kTickSeconds);
}

void SportLayer::updatelastTime(float /*dt*/) {
    if (!m_map || !m_map->isFighting()) {
        unschedule({this, &SportLayer::updatelastTime});
        return;
    }
    --m_secondsLeft;
    engine::LabelAtlas* label = largeClockDigits(m_timer);
    label->setString(engine::format("%d", m_secondsLeft));
    if (m_secondsLeft <= 0) {
        unschedule({this, &SportLayer::updatelastTime});
        // Running out of time counts as a loss, whatever HP the two have left.
        battleLose(nullptr);
    }
}

void SportLayer::showUnitHp(engine::Object* unit) {
    auto* sprite = dynamic_cast<BattleUnitSprite*>(unit);
    if (!sprite) {
        return;
    }
    if (sprite->getKind() == kUnitHero && m_heroBar) {
        refreshBar(m_heroBar, sprite);
        hpWarning();
    } else if (sprite->getKind() == kUnitEnemyHero && m_enemyBar) {
        refreshBar(m_enemyBar, sprite);
    }
}

void SportLayer::sendResult(uint32_t result) {
    // The first result wins: a timeout after a victory, or leaving after a defeat, sends nothing
    // more. The flag is set before the request goes out.
    if (m_resultSent) {
        return;
    }
    m_resultSent = true;
    stopHpWarning();
    OnlineManager::sharedManager()->userOverArenaBattle(result, m_opponentId, nullptr);
    if (m_controls) {
        m_controls->setVisible(false);
    }
}

void SportLayer::battleWin(engine::Object* /*note*/) {
    if (m_map) {
        m_map->setisStop(true);
    }
    sendResult(kWon);
}

void SportLayer::battleLose(engine::Object* /*note*/) {
    // The reference is weak and gives null once the world has removed the enemy, hence the check.
    if (BattleUnitSprite* enemy = m_enemy.get()) {
        enemy->setAwake(false);
    }
    sendResult(kLost);
}

void SportLayer::showWinEffect(engine::Object* value) {
    // Stops the clock first, so that the time cannot run out while the flash plays.
    unschedule({this, &SportLayer::updatelastTime});
    auto* text = dynamic_cast<engine::String*>(value);
    // Text other than "0" means won; "0", an empty text or an object that is no string means lost.
    // The outcome is kept in a member because onEndFlashDone needs it after the flash.
    m_flashWon = text && text->getText() != "0" && !text->getText().empty();
    // The arena tags its two flash pictures the other way round.
    startEndFlash(2, 1);
}

void SportLayer::onEndFlashDone() {
    battleResultEffect(m_flashWon);
}

void SportLayer::battleResultEffect(bool won) {
    engine::Sprite* sign = engine::Sprite::create(won ? "BattleUI/win.png" : "BattleUI/lose.png");
    sign->setPosition(Global::_ui_width / 2, Global::_ui_heigth / 2);
    sign->setScale(3);
    addChild(sign, kZControls);
    // The sign shrinks from 3 times its size to normal in 0.3 seconds, stays for 0.7 and then
    // removes itself, so no pointer to it is kept.
    sign->runAction(engine::Sequence::create({engine::EaseExponentialIn::create(engine::ScaleTo::create(0.3f, 1)),
                                              engine::DelayTime::create(0.7f), engine::RemoveSelf::create()}));
}

void SportLayer::onGetBattleResultComplete(engine::Object* reply) {
    auto* payload = dynamic_cast<NotificeObject*>(reply);
    const auto* result = payload ? payload->message<cli_user_over_arena_battle_out>() : nullptr;
    // A notification without the arena reply inside is ignored: nothing is credited and no box
    // opens.
    if (!result) {
        return;
    }
    UserData* user = UserData::sharedInstance();
    int silver = 0;
    int power = 0;
    // Reward types other than silver and power are passed over. Both amounts start at 0, so a
    // reply without rewards still opens the box and shows zeros.
    for (const item_unit_t& reward : result->rewards) {
        if (reward.item_id == kRewardSilver) {
            user->addYXB(static_cast<int>(reward.count));
            silver = static_cast<int>(reward.count);
        } else if (reward.item_id == kRewardPower) {
            user->addPower(static_cast<int>(reward.count));
            power = static_cast<int>(reward.count);
        }
    }
    if (ArenaResultLayer* box =
            ArenaResultLayer::create(result->win != 0, silver, power, {this, &SportLayer::onReturnCmtLayer})) {
        KvTopLayer::getInstance()->addChild(box);
    }
}

void SportLayer::onReturnCmtLayer(engine::Node* /*sender*/) {
    GameManager* flow = GameManager::sharedInstance();
    flow->replaceScene(kSceneCommunity, true, kArenaPanelTag);
}

void SportLayer::onPause(engine::Node* /*sender*/) {
    showPauseBox("竞技场", "你确定退出竞技场?", {this, &SportLayer::onBack}, {this, &SportLayer::onContune});
}

void SportLayer::onBack(engine::Node* /*sender*/) {
    // The director has to run again before the scene changes, since a paused one would leave the
    // next scene frozen.
    engine::Director::sharedDirector()->resume();
    // Leaving counts as a loss unless a result has already gone out. The scene is replaced at
    // once, without waiting for the reply.
    sendResult(kLost);
    GameManager::sharedInstance()->replaceScene(kSceneCommunity, true, kArenaPanelTag);
}
