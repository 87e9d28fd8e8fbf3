/*
 * Runs the battle frame by frame and carries it from the first wave to its result. Each frame
 * advances the stage flags, moves the hero and camera, resolves attacks, takes at most one
 * spawning step and then lets monsters and partners act. StageProgress is the shared state: the
 * spawning methods advance its entry, group and stage, and a new stage starts with clean flags.
 * Deaths reach checkWin, which marks the battle as ending and schedules the result three seconds
 * later; the world state changes only then. A story box may stop the fight or hold back the
 * victory panel.
 */
#include "BattleScene/BattleMapUnits.h"
#include "BattleScene/BattleSubBGNode.h"
#include "BattleScene/BattleUnitConf.h"
#include "BattleScene/BattleUnitFactory.h"
#include "BattleScene/BattleUnitSprite.h"
#include "BattleScene/ComboControl.h"
#include "BattleScene/MapCoord.h"
#include "BattleScene/MonsterContainer.h"
#include "BattleScene/ThiefContainer.h"
#include "BattleScene/TrapContainer.h"
#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Config/MonsterConf.h"
#include "Controlls/DxUtils.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/MovieClip.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/AudioEngine.h"
#include "Global.h"
#include "Notifications.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSpawnHeight = 300;
constexpr int kPlacedJitter = 50;
constexpr int kSpawnJitter = 5;
constexpr float kOffScreen = 50;
// Followers come back once this many frames have passed since the last one.
constexpr int kRespawnFrames = 179;
constexpr float kTrapClearance = 50;
// A frame every 0.1 seconds instead of every 1/60 is a sixth of the usual rate, and motion counted
// per frame slows with it.
constexpr double kSlowMotion = 0.1;
constexpr double kNormalFrame = 1.0 / 60;
constexpr float kEndDelay = 3.0f;
constexpr float kEnemyHeroInset = 100;
constexpr float kEnemyHeroY = 201;
constexpr engine::Point kPartnerEntry{200, 200};
constexpr int kBirthFrames = 21;
constexpr float kBirthDrop = 100;
// A partner's skill code is the skill id times 100 plus the level, so skill 12 at level 3 becomes
// 1203. A level of 100 or more would run into the next id.
constexpr int kSkillLevels = 100;
constexpr float kArrowEvery = 3.0f;
constexpr float kArrowBlink = 2.0f;
constexpr uint32_t kArrowBlinks = 5;
constexpr float kArrowInset = 80;
constexpr float kNearestReach = 1000;
constexpr float kComboInsetX = 150;
constexpr float kComboInsetY = 120;
constexpr const char* kBossMusic = "music/bossmusic.mp3";

// This changes the Director's interval for the whole game and not just the map, so each way out of
// the ending has to set it back.
void setSlowMotion(bool slow) {
    engine::Director::sharedDirector()->setAnimationInterval(slow ? kSlowMotion : kNormalFrame);
}

} // namespace

// The stop flag holds back attacks, spawning, monsters, thieves and partners. The hero's step, the
// camera, drops and projectiles go on regardless.
void BattleMapUnits::battleMapUpdate(float dt) {
    if (!m_hero) {
        return;
    }
    // Hold the hero for the frame: a handler may end the battle and clear the map.
    const engine::Retained<BattleUnitSprite> hero = m_hero;
    // The map holds itself too, because the steps after a handler still use its members.
    const engine::Retained<BattleMapUnits> self = this;
    m_frameDt = dt;
    m_gameTime += dt;
    reachStageBornPos();
    heroAndLandbgUndate(dt);
    resetBackGroud();
    onGetDropItem();
    if (!m_stopped) {
        if (isFighting()) {
            onUnitAttack(hero, hero->getCurrentAttack());
            // The loop runs over a copy, so a partner removed during a strike does not break the
            // iteration; the copy also keeps each one alive.
            for (const engine::Retained<BattleUnitSprite>& partner : std::vector(m_partners)) {
                onUnitAttack(partner, partner->getCurrentAttack());
            }
            for (BattleUnitSprite* monster : m_monsters->all()) {
                onUnitAttack(monster, monster->getCurrentAttack());
            }
            onThrowAttack();
            judgeClipAndBornMonster();
            m_traps->update(hero);
        }
        for (BattleUnitSprite* monster : m_monsters->all()) {
            // The update may take the monster out of the battle, and its HP is read right after.
            const engine::Retained<BattleUnitSprite> held = monster;
            monster->update();
            // A dead monster is still updated but gets no more AI.
            if (monster->getHp() <= 0) {
                continue;
            }
            if (!isFighting()) {
                monster->stopRunning();
                continue;
            }
            BattleUnitSprite* target = hero;
            // Only the partner added last competes with the hero for the monster's attention;
            // earlier partners are not compared.
            if (!m_partners.empty()) {
                BattleUnitSprite* last = m_partners.back();
                const engine::Point at = monster->getPosition();
                // On a tie the monster takes the hero.
                if (last->getPosition().distanceTo(at) < hero->getPosition().distanceTo(at)) {
                    target = last;
                }
            }
            monster->runAIOnce(target);
        }
        m_thieves->runAIOnce(hero);
        for (const engine::Retained<BattleUnitSprite>& partner : std::vector(m_partners)) {
            partner->update();
            if (isFighting()) {
                partner->runPartnerAI(hero, getNearestMonster(partner->getCenterPosition().x));
            } else {
                partner->stopRunning();
            }
        }
        updateGoForwardsTipPos();
        updateComboControlPos();
    }
    updateThrowSpritePos();
    updateDropItemPos();
}

// A null attack means there is nothing to resolve, so callers pass getCurrentAttack straight in.
// Only the hero's strikes feed the combo and reach the thieves; a partner's pass null counters.
void BattleMapUnits::onUnitAttack(BattleUnitSprite* unit, const AttackInfo_t* attack) {
    if (!unit || !attack) {
        return;
    }
    if (unit == m_hero.get()) {
        m_monsters->underAttack(unit, attack, &m_combo, &m_comboTime);
        m_thieves->underAttack(unit, attack, &m_combo, &m_comboTime);
        m_highestCombo = std::max(m_highestCombo, m_combo);
    } else if (unit->getKind() == kUnitPartner) {
        m_monsters->underAttack(unit, attack, nullptr, nullptr);
    } else if (m_hero && unit->attack(m_hero, attack)) {
        // Monsters do not strike partners in melee.
        ++m_hitsTaken;
    }
}

// Stages and waves.

void BattleMapUnits::reachStageBornPos() {
    const MissionStage_t* stage = getCurrentStage();
    if (!stage || !m_hero) {
        return;
    }
    const float heroX = m_hero->getCenterPosition().x;
    if (!m_progress.reached && heroX >= stage->clipScreenX - stage->clipScreenLen) {
        m_progress.reached = true;
        resetClipStageBothSide(true);
    }
    // Placed monsters of the first stage sleep until the stage has started; those of later stages
    // wake on the next call after placing. As the start is noted further down, the first stage
    // wakes one frame after the hero crosses its line.
    if (m_progress.placed && !m_progress.awake && (m_progress.started || m_progress.stage != 0)) {
        for (BattleUnitSprite* monster : m_monsters->all()) {
            monster->setAwake(true);
        }
        m_progress.awake = true;
    }
    if (!m_progress.started && heroX >= stage->clipScreenX) {
        m_progress.started = true;
    }
}

// Needs to run once per frame, since the spawn timer counts calls: a timer of 30 uses up 30 calls
// and the 31st acts.
void BattleMapUnits::judgeClipAndBornMonster() {
    if (!isFighting() || m_ending) {
        return;
    }
    if (m_spawnTimer > 0) {
        --m_spawnTimer;
        return;
    }
    // Happens once per stage at most, before its first group begins. The placed flag stays set for
    // later groups, so their entries arrive through createMonster whatever their bornType.
    if (!m_progress.started && !m_progress.placed && m_progress.entry == 0) {
        m_progress.placed = true;
        placeStageEntries();
    }
    switch (judgeCreateMonster()) {
    case StageRules::Step::SpawnEntry:
        createMonster();
        break;
    case StageRules::Step::Respawn:
        createFollowMonster();
        break;
    case StageRules::Step::NextGroup:
        nextGroup();
        break;
    case StageRules::Step::NextStage:
        nextStage();
        break;
    case StageRules::Step::None:
        break;
    }
}

StageRules::Step BattleMapUnits::judgeCreateMonster() {
    const float heroScreenX = m_hero ? m_hero->getScreenPosition().x : 0;
    // Just the normal kind is counted for the rules, so a living boss does not appear in this
    // number.
    return StageRules::judgeCreateMonster(*m_mission, m_progress, m_monsters->getMonsterCountByType(kUnitNormal),
                                          heroScreenX, Global::_screen_width);
}

void BattleMapUnits::placeStageEntries() {
    const MissionStage_t* stage = getCurrentStage();
    if (!stage || m_progress.group >= stage->clips.size()) {
        return;
    }
    const std::vector<MonsterUnit>& group = stage->clips[m_progress.group];
    const auto& make = BattleUnitFactory::shared().monster;
    // Takes the leading run of entries with bornType 0 and stops at the first other one. For types
    // 0, 0, 1, 0 it places two and leaves the entry index at 2; the last one comes in later like
    // any other spawn.
    while (m_progress.entry < group.size() && group[m_progress.entry].bornType == 0) {
        const MonsterUnit& entry = group[m_progress.entry];
        // The index moves on before the lookups, so an unknown id or a failed unit is passed over
        // and cannot hold the loop.
        ++m_progress.entry;
        const MonsterUnitConf* row = GameData::getMonsterConf(static_cast<unsigned>(entry.id));
        if (!row || !make) {
            continue;
        }
        BattleUnitConf stats = BattleUnitConf::fromMonster(*row);
        caculateMonsterAttr(stats);
        BattleUnitSprite* monster = make(stats, *row);
        if (!monster) {
            continue;
        }
        // The first stage works out the x from the mission, with a random shift below 50; later
        // stages use the entry's own x. No unit is woken here, as reachStageBornPos does that.
        const float x = m_progress.stage == 0 ? StageRules::firstStagePlacedX(*m_mission, Global::_screen_width,
                                                                              engine::nextRandom() % kPlacedJitter)
                                              : entry.clipScreenX;
        monster->setPosition(x, kSpawnHeight);
        monster->setFlipX(true);
        const bool boss = monster->getKind() == kUnitBoss;
        m_background->addChild(monster, boss ? kZBoss : kZMonster);
        m_monsters->addMonster(monster);
        if (boss) {
            engine::AudioEngine::sharedEngine()->playBackgroundMusic(kBossMusic);
            engine::postNotification(note::UNITHPCHANGE_NOTE, monster);
        }
    }
}

// Emptying the queue keeps followers of the finished group from coming back during the next one.
void BattleMapUnits::nextGroup() {
    ++m_progress.group;
    m_progress.entry = 0;
    m_respawnQueue.clear();
    m_monsters->setFollowMonsterRelife(false);
}

void BattleMapUnits::nextStage() {
    m_autoScroll = true;
    const size_t stage = m_progress.stage + 1;
    // Clearing the whole record resets entry, group and flags together, so the index must be saved
    // first. After the last stage the index points past the end and getCurrentStage gives null,
    // which the spawning methods check.
    m_progress = {};
    m_progress.stage = stage;
    // The left border stays until the hero reaches the new stage; the right one opens at once so
    // that the way forward is free.
    resetClipStageBothSide(false);
}

// For a trap at 500 that is 80 wide and a body of 60, the right side gives 500 + 80 + 30 + 50 =
// 660 and the left side 340. Without an overlap x comes back unchanged.
float BattleMapUnits::beyondTrap(float x, float width, bool rightSide) const {
    const BattleUnitSprite* trap = m_traps->getOverlappingSpr(x, {0, 0, width, 0});
    if (!trap) {
        return x;
    }
    const float trapWidth = trap->getUnitRect().size.width;
    return rightSide ? trap->getPositionX() + trapWidth + width / 2 + kTrapClearance
                     : trap->getPositionX() - trapWidth - width / 2 - kTrapClearance;
}

// The point is turned from screen to layer first, because traps are compared in the map's
// coordinates. Facing is decided last, from the final position: a unit to the right of the hero is
// flipped.
void BattleMapUnits::placeUnit(BattleUnitSprite* unit, engine::Point screenPoint, bool rightSide) {
    engine::Point at = MapCoord::screenToLayer(screenPoint);
    at.x = beyondTrap(at.x, unit->getUnitRect().size.width, rightSide);
    unit->setCenterPosition(at);
    unit->setAwake(true);
    if (m_hero && unit->getPositionX() > m_hero->getPositionX()) {
        unit->setFlipX(true);
    }
}

void BattleMapUnits::createMonsterAt(const MonsterUnitConf& row, int side, int bornType) {
    const auto& make = BattleUnitFactory::shared().monster;
    BattleUnitConf stats = BattleUnitConf::fromMonster(row);
    caculateMonsterAttr(stats);
    BattleUnitSprite* monster = make ? make(stats, row) : nullptr;
    if (!monster) {
        engine::log("BattleMapUnits::createMonsterWithMonsterID error monsterID!");
        return;
    }
    // Side 1 is right and 0 is left; other values draw a random side. On a 960 screen the monster
    // enters at 1010 or at -50, just out of sight.
    const bool right = side == 1 || (side != 0 && (engine::nextRandom() & 1) != 0);
    const float width = Global::_screen_width;
    placeUnit(monster, {right ? width + kOffScreen : -kOffScreen, m_mission->rolePos[1]}, right);
    if (bornType == 2) {
        monster->changeAction(kRoleActionRoll);
    }
    m_background->addChild(monster, kZMonster);
    m_monsters->addMonster(monster);
}

void BattleMapUnits::createMonster() {
    if (!isFighting()) {
        return;
    }
    const MissionStage_t* stage = getCurrentStage();
    if (!stage || m_progress.group >= stage->clips.size() ||
        m_progress.entry >= stage->clips[m_progress.group].size()) {
        return;
    }
    const MonsterUnit& entry = stage->clips[m_progress.group][m_progress.entry];
    if (const MonsterUnitConf* row = GameData::getMonsterConf(static_cast<unsigned>(entry.id))) {
        createMonsterAt(*row, entry.isRight, entry.bornType);
    } else {
        engine::log("BattleMapUnits::createMonsterWithMonsterID error monsterID!");
    }
    // The entry is used up even when its id is unknown, otherwise the wave would try the same one
    // forever.
    ++m_progress.entry;
    m_spawnTimer = StageRules::spawnDelay(stage->refreshTime, engine::nextRandom() % kSpawnJitter);
}

void BattleMapUnits::createFollowMonster() {
    if (m_respawnQueue.empty()) {
        return;
    }
    ++m_respawnCounter;
    // The counter starts at 180, so the first follower comes on the first call that finds one
    // queued. It is then set to 0, and the next needs 180 more such calls, as calls with an empty
    // queue do not count. Once the kill target is met nobody returns.
    if (m_respawnCounter <= kRespawnFrames || m_targetKills >= m_mission->killCnt) {
        return;
    }
    const MonsterUnitConf* row = m_respawnQueue.front();
    m_respawnQueue.erase(m_respawnQueue.begin());
    m_respawnCounter = 0;
    // A random side: 2 is neither left nor right.
    createMonsterAt(*row, 2, 0);
}

void BattleMapUnits::createEmeryHero(const BattleUnitConf& stats, int skill1, int skill2) {
    // Unlike spawned monsters, this unit appears inside the screen, 100 from its right edge, with
    // no shift for traps and no talent reduction.
    const auto& make = BattleUnitFactory::shared().enemyHero;
    if (!isFighting() || !make) {
        return;
    }
    BattleUnitSprite* enemy = make(stats, skill1, skill2);
    if (!enemy) {
        return;
    }
    enemy->setCenterPosition(MapCoord::screenToLayer({Global::_screen_width - kEnemyHeroInset, kEnemyHeroY}));
    enemy->setAwake(true);
    if (m_hero && enemy->getPositionX() > m_hero->getPositionX()) {
        enemy->setFlipX(true);
    }
    m_background->addChild(enemy, kZMonster);
    m_monsters->addMonster(enemy);
}

// Must be applied before the unit is made, since the factory takes the reduced stats. Each talent
// is a fraction to take off: 0.25 turns 1001 HP into 750.75, which is cut to 750. Without user
// data the stats stay as they are.
void BattleMapUnits::caculateMonsterAttr(UnitBaseConf& stats) const {
    const UserData* user = UserData::sharedInstance();
    if (!user) {
        return;
    }
    stats.inAttack *= 1 - user->getParnterTalentByID(1);
    stats.outAttack *= 1 - user->getParnterTalentByID(2);
    stats.inDefence *= 1 - user->getParnterTalentByID(3);
    stats.outDefence *= 1 - user->getParnterTalentByID(4);
    stats.maxHp = static_cast<int32_t>(static_cast<float>(stats.maxHp) * (1 - user->getParnterTalentByID(5)));
}

void BattleMapUnits::createPartner(float dt) {
    (void)dt;
    UserData* user = UserData::sharedInstance();
    const auto& make = BattleUnitFactory::shared().partner;
    if (!user || !make) {
        return;
    }
    for (const auto& [seat, partner] : user->battlePartners()) {
        (void)seat;
        if (!partner) {
            continue;
        }
        // The attributes are refreshed before fromRole reads them. A skill id of 0 gives code 0,
        // meaning no skill is equipped.
        partner->refreshBaseAttr();
        const unsigned skillId = partner->equippedSkill.skill_id;
        const int code =
            skillId == 0 ? 0
                         : static_cast<int>(skillId) * kSkillLevels +
                               static_cast<int>(GameData::getPartnerSkillLvByExp(skillId, partner->equippedSkill.exp));
        BattleUnitSprite* unit = make(BattleUnitConf::fromRole(*partner), code);
        if (!unit) {
            continue;
        }
        m_partners.emplace_back(unit);
        engine::postNotification(note::UNITHPCHANGE_NOTE, unit);
        m_monsters->setMonsterBehitFly();
        placeUnit(unit, kPartnerEntry, true);
        m_background->addChild(unit, kZPartner);
        if (engine::Animation* birth = DxUtils::createAni("born_", 1, kBirthFrames)) {
            engine::Sprite* effect = engine::Sprite::create();
            effect->setScale(2);
            effect->setAnchorPoint(engine::kAnchorBottom);
            effect->setPosition(unit->getCenterPosition() - engine::Point(0, kBirthDrop));
            // The effect removes itself after its animation, so no pointer to it is kept.
            effect->runAction(engine::Sequence::create(engine::Animate::create(birth), engine::RemoveSelf::create()));
            m_background->addChild(effect, kZPartner);
        }
    }
}

// Visibility is judged on screen, distance along the map's x only. The comparison is strict, so a
// monster exactly 1000 away does not count and the first one found wins a tie.
BattleUnitSprite* BattleMapUnits::getNearestMonster(float x) const {
    BattleUnitSprite* nearest = nullptr;
    float best = kNearestReach;
    for (BattleUnitSprite* monster : m_monsters->all()) {
        const float screenX = monster->getScreenPosition().x;
        if (monster->getHp() <= 0 || screenX <= 0 || screenX >= Global::_screen_width) {
            continue;
        }
        const float distance = std::fabs(monster->getCenterPosition().x - x);
        if (distance < best) {
            best = distance;
            nearest = monster;
        }
    }
    return nearest;
}

void BattleMapUnits::addSelf(BattleUnitSprite* hero) {
    // A second call is ignored, so the hero cannot be replaced during a battle.
    if (m_hero || !hero) {
        return;
    }
    m_hero = hero;
    m_background->addChild(hero, kZHero);
    hero->setCenterPosition({m_mission->rolePos[0], m_mission->rolePos[1]});
    engine::postNotification(note::UNITHPCHANGE_NOTE, hero);
}

void BattleMapUnits::updateGoForwardsTipPos() {
    const MissionStage_t* stage = getCurrentStage();
    bool wanted = false;
    if (isFighting() && stage && !m_mission->stages.empty()) {
        // A stage without groups counts as done, and the empty test comes first so that no group
        // is indexed there.
        const bool lastGroupDone = m_progress.group + 1 >= stage->clips.size() &&
                                   (stage->clips.empty() || m_progress.entry >= stage->clips[m_progress.group].size());
        const bool moreStages = m_progress.stage + 1 < m_mission->stages.size();
        // The arrow shows when the stage is cleared and another follows, or while the hero has yet
        // to arrive at the current stage's start.
        wanted = (lastGroupDone && m_monsters->getMonsterCountByType(kUnitNormal) == 0 && moreStages) ||
                 (!m_progress.started && m_progress.group == 0);
    }
    if (!wanted) {
        if (m_goForwards) {
            m_goForwards->stopAllActions();
            m_goForwards->setVisible(false);
        }
        // Dropping this flag makes the next showing wait a full three seconds again.
        m_goForwardsRunning = false;
        return;
    }
    if (!m_goForwards) {
        m_goForwards = engine::Sprite::create("BattleUI/go_forwards.png");
        m_goForwards->setVisible(false);
        m_background->addChild(m_goForwards, kZTop);
    }
    if (!m_goForwardsRunning) {
        m_goForwardsRunning = true;
        m_goForwardsTime = kArrowEvery;
    }
    m_goForwardsTime -= m_frameDt;
    if (m_goForwardsTime <= 0) {
        // Adding the interval keeps the overshoot: at -0.01 the next wait is 2.99 seconds, so the
        // rhythm does not drift. The blinking takes two seconds and ends before the next round.
        m_goForwardsTime += kArrowEvery;
        m_goForwards->stopAllActions();
        m_goForwards->runAction(engine::Sequence::create(
            engine::Show::create(), engine::Blink::create(kArrowBlink, kArrowBlinks), engine::Hide::create()));
    }
    // The arrow hangs on the scrolling backdrop, so it is put back at its screen place every frame
    // it is wanted.
    m_goForwards->setPosition(
        MapCoord::screenToLayer({Global::_screen_width - kArrowInset, Global::_screen_heigth * 2 / 3}));
}

void BattleMapUnits::updateComboControlPos() {
    if (!m_comboControl) {
        m_comboControl = ComboControl::create();
        if (!m_comboControl) {
            return;
        }
        m_comboControl->ignoreAnchorPointForPosition(false);
        m_comboControl->setAnchorPoint(engine::kAnchorTop);
        m_background->addChild(m_comboControl, kZTop);
    }
    m_comboControl->setCombo(m_combo);
    if (m_comboControl->isVisible()) {
        m_comboControl->setPosition(
            MapCoord::screenToLayer({Global::_screen_width - kComboInsetX, Global::_screen_heigth - kComboInsetY}));
    }
}

// The end.

void BattleMapUnits::checkWin(BattleUnitSprite* unit) {
    // One result per battle: once it is decided, later deaths change nothing.
    if (!unit || m_ending) {
        return;
    }
    if (unit == m_hero.get()) {
        engine::postNotification(note::WINEFFECT_NOTE, engine::String::create("0"));
        setSlowMotion(true);
        scheduleOnce({this, &BattleMapUnits::showLosePanel}, kEndDelay);
        // The world still counts as fighting during the delay, which the scheduled method
        // requires; this flag is what stops spawning and a second result meanwhile.
        m_ending = true;
        return;
    }
    // A kill counts only if the unit's kind is the mission's winType. With a killCnt of 3, two
    // such deaths change nothing further and the third ends the battle.
    if (unit->getKind() == m_mission->winType) {
        ++m_targetKills;
    }
    if (m_targetKills == m_mission->killCnt) {
        m_monsters->setMonsterDeath();
        engine::postNotification(note::WINEFFECT_NOTE, engine::String::create("1"));
        setSlowMotion(true);
        scheduleOnce({this, &BattleMapUnits::battleWin}, kEndDelay);
        m_ending = true;
    }
}

void BattleMapUnits::showLosePanel() {
    if (!isFighting()) {
        return;
    }
    engine::AudioEngine::sharedEngine()->stopBackgroundMusic();
    engine::postNotification(note::BATTLELOST_NOTE);
    m_worldState = kWorldLost;
    setSlowMotion(false);
}

void BattleMapUnits::battleWin() {
    if (!isFighting()) {
        return;
    }
    // The state has to be set before the story box opens, because onMovieOver looks for it to tell
    // a victory's box from one shown during the fight.
    m_worldState = kWorldWon;
    setSlowMotion(false);
    // The task's lines after the fight come before the victory panel, which the box's end opens.
    if (!playTaskClip(false)) {
        showWinPanel();
    }
}

bool BattleMapUnits::playTaskClip(bool atStart) {
    const int task = UserDataEx::shareInstance()->getTaskClipByMissionID(m_mission->id, atStart);
    if (task == UserDataEx::kNone) {
        return false;
    }
    MovieClip* clip = MovieClip::create(task, atStart ? kClipBeforeSplit : kClipAfterSplit, this);
    if (!clip) {
        return false;
    }
    KvTopLayer::getInstance()->addChild(clip);
    // The box lives on the top overlay and does not go with the map's children; this weak
    // reference lets the destructor remove it without keeping it alive.
    m_clip = clip;
    return true;
}

void BattleMapUnits::showWinPanel() {
    setSlowMotion(false);
    engine::postNotification(note::BATTLEWIN_NOTE);
}

// After a victory, the end of the box opens the panel. During the fight, opening a box stops the
// battle and its end lets it run again. After a defeat only the interface notification is sent.
void BattleMapUnits::onMovieOver(bool finished) {
    engine::postNotification(note::BATTLEUIVISABLE_NOTE, engine::String::create(finished ? "1" : "0"));
    if (m_worldState == kWorldWon && finished) {
        showWinPanel();
    } else if (isFighting()) {
        m_stopped = !finished;
    }
}
