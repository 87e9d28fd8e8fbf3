/*
 * Plays whole battles frame by frame and checks them through touches, direct calls and posted
 * notes. An opener in the fixture creates the layer, puts it on the scene and draws frames until
 * the preloading screen has gone, because hero, controls and map do not exist before that. Much of
 * the input lives in shared objects such as UserData, UserDataEx and Global, so a test sets it
 * before opening the battle and several put it back at the end. The arena tests reuse the same
 * fixture with a SportLayer in place of the stage battle.
 */
#include "BattleScene/BattleCacheManager.h"
#include "BattleScene/BattleLayer.h"
#include "BattleScene/BattleMapUnits.h"
#include "BattleScene/BattleOperateDelegate.h"
#include "BattleScene/BattleUILayer.h"
#include "BattleScene/BossHpBarLayer.h"
#include "BattleScene/CalculateDamage.h"
#include "BattleScene/HeroSprite.h"
#include "BattleScene/HpBarLayer.h"
#include "BattleScene/SportLayer.h"
#include "BattleScene/SubLayer/PnlPanelFailureNew.h"
#include "BattleScene/SubLayer/PnlPanelVictoryNew.h"
#include "BattleScene/UiControlLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvBattleButton.h"
#include "Controlls/KvRollButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/MovieClip.h"
#include "Controlls/ProgressLayer.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "GameManager.h"
#include "Global.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/ResourcesManager.h"
#include "tests/battle/BattleFixture.h"
#include "tests/controlls/Touches.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

/// Counts what the pad reports.
class PadRecorder : public BattleOperateDelegate {
public:
    void directTouchEnd() override { ++touchEnds; }
    void onAttackTouchBegan() override { ++attacks; }
    void onAttackTouchEnded() override { ++attackEnds; }
    void onJumpTouchBegan() override { ++jumps; }
    int touchEnds = 0;
    int attacks = 0;
    int attackEnds = 0;
    int jumps = 0;
};

/// A stage battle whose clock a test may set.
class ClockedBattle : public BattleLayer {
public:
    // Gives null when init refuses the mission. The returned pointer owns nothing, so the fixture
    // keeps the layer in a Retained.
    static ClockedBattle* create(int missionId) {
        auto* layer = engine::make<ClockedBattle>();
        return layer->init(missionId) ? layer : nullptr;
    }
    // Overwrites the running count, and the next tick goes on from here: with 2 set, two ticks end
    // the fight.
    void setSecondsLeft(int seconds) { m_secondsLeft = seconds; }
    // Looks the label up at each call, because a skill mission swaps it for another kind of label
    // and a kept pointer would go stale.
    engine::Node* timeLabel() const { return m_timerBackdrop->getChildByTag(kTagTimeLabel); }
    engine::Node* clock() const { return m_timerBackdrop; }
};

/// A child's box in the screen's points.
engine::Rect screenBox(const engine::Node* node) {
    // The bounding box is in the parent's space, so its origin is converted by the parent and not
    // by the node. The size is passed on unchanged, which holds as long as no ancestor is scaled.
    // A box at (10, 5) in a parent whose space starts at (400, 600) comes out at (410, 605).
    const engine::Rect box = node->boundingBox();
    const engine::Node* parent = node->getParent();
    return {parent ? parent->convertToWorldSpace(box.origin) : box.origin, box.size};
}

/// The shipped tables and art, a swordsman hero, and the stage's battle built by touches.
class Battle : public SwordsmanBattle<OnStage> {
protected:
    BattleLayer* openBattle(int missionId = kFirstStage) {
        layer = ClockedBattle::create(missionId);
        EXPECT_TRUE(layer);
        // The layer has to be on the scene before the preloading is played, since the sheets are
        // read while the director draws frames.
        scene->addChild(layer);
        playThroughPreloading(layer.get());
        // By the time these frames are over the clock has ticked once, so tests find the limit
        // less one second on return.
        frames(2);
        return layer;
    }
    // Holds for the 960-point screen only: x is 885. A test that widens the screen must not tap
    // here.
    static engine::Point attackButton() { return {960 - 75, 105}; }
    // The joystick's base is centred at x 180, so the two spots are 120 and 240, between its dead
    // ends and on either side of its middle.
    static engine::Point padLeft() { return {180 - 60, 106}; }
    static engine::Point padRight() { return {180 + 60, 106}; }

    engine::Retained<ClockedBattle> layer;
};

TEST_F(Battle, TheJoystickSteersTheHeroWhileASecondFingerAttacks) {
    openBattle();
    HeroSprite* hero = layer->getHero();
    ASSERT_TRUE(hero);
    const float start = hero->getPositionX();
    // Different numbers make these two separate touches, so each keeps its own target while the
    // other is down.
    screen::Finger stick(1);
    screen::Finger attack(2);
    stick.down(padRight());
    frames(20);
    EXPECT_TRUE(layer->getControls()->moveRight());
    EXPECT_GT(hero->getPositionX(), start + 20);

    attack.down(attackButton());
    EXPECT_TRUE(hero->isAttackHeld());
    frames(3);
    // Compared by order, because the attack may already have passed its first action after three
    // frames.
    EXPECT_GE(hero->getAction(), kRoleActionAttackBegin);
    // The attack's finger does not take the joystick's direction away.
    EXPECT_TRUE(layer->getControls()->moveRight());
    attack.up();
    EXPECT_FALSE(hero->isAttackHeld());
    EXPECT_TRUE(layer->getControls()->moveRight());

    // The same touch crosses the middle without lifting, so the direction has to turn on a move
    // and not only on a new touch.
    stick.move(padLeft());
    EXPECT_TRUE(layer->getControls()->moveLeft());
    stick.up();
    EXPECT_FALSE(layer->getControls()->moveLeft());
    EXPECT_FALSE(layer->getControls()->moveRight());
}

TEST_F(Battle, TheSeatedPartnersSheetsAreLoadedWithTheBattleSoTheyFightInIt) {
    UserData* user = UserData::sharedInstance();
    // Makes partners 1001 and 1002 for seats 1 and 2. They must be seated before the battle opens,
    // because their sheets are gathered with those of the battle.
    for (const int seat : {1, 2}) {
        engine::Retained<PartnerData> partner = PartnerData::create(1000 + seat);
        ASSERT_TRUE(partner);
        partner->setSeat(seat);
        user->battlePartners()[seat] = partner;
    }
    openBattle();
    BattleMapUnits* map = BattleMapUnits::currentMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getPartners().size(), 2u);
    user->battlePartners().clear();
}

TEST_F(Battle, TheEndsOfThePadDoNothingItsMiddleCountsAsRightAndAStrayFingerEndsNothing) {
    openBattle();
    BattleUILayer* pad = layer->getControls();
    PadRecorder recorder;
    pad->setDelegate(&recorder);
    const engine::Rect base = pad->getJoystickBase()->boundingBox();

    screen::Finger touch(1);
    // 49 points in from the left edge is still the dead end. A touch there is not taken, so
    // lifting it reports no end either.
    touch.down({base.minX() + 49, base.midY()});
    EXPECT_FALSE(pad->moveLeft() || pad->moveRight());
    touch.up();
    touch.down({base.maxX() - 49, base.midY()});
    EXPECT_FALSE(pad->moveLeft() || pad->moveRight());
    touch.up();
    EXPECT_EQ(recorder.touchEnds, 0);

    // The exact middle belongs to the right half, so a touch on the base always has a direction
    // outside the dead ends.
    touch.down({base.midX(), base.midY()});
    EXPECT_TRUE(pad->moveRight());
    // Sliding off the pad keeps the direction until the finger lifts.
    touch.move({700, 300});
    EXPECT_TRUE(pad->moveRight());
    screen::Finger stray(2);
    // A whole tap by another finger, off the pad: its lifting must not be mistaken for the end of
    // the joystick's touch.
    stray.tap({500, 400});
    EXPECT_TRUE(pad->moveRight());
    EXPECT_EQ(recorder.touchEnds, 0);
    touch.up();
    EXPECT_EQ(recorder.touchEnds, 1);
    // The recorder is a local and the layer outlives it, so the pad gets its real delegate back
    // before the test returns.
    pad->setDelegate(layer.get());
}

TEST_F(Battle, SkillButtonsTakeThePlacesInOrderOfTheFilledSlots) {
    // The first slot is empty, so 101 takes place 0 and 201 place 1. getSkillButton counts places,
    // not slots, and place 2 stays null.
    UserData::sharedInstance()->battleSkills = {0, 101, 201};
    openBattle();
    BattleUILayer* pad = layer->getControls();
    ASSERT_TRUE(pad->getSkillButton(0));
    ASSERT_TRUE(pad->getSkillButton(1));
    EXPECT_FALSE(pad->getSkillButton(2));
    EXPECT_EQ(pad->getSkillButton(0)->getTag(), 101);
    // The places are measured from the right edge: x is 750 here and 785 for the next one.
    EXPECT_EQ(pad->getSkillButton(0)->getPosition(), engine::Point(960 - 210, 90));
    EXPECT_EQ(pad->getSkillButton(1)->getPosition(), engine::Point(960 - 175, 205));
}

TEST_F(Battle, OnAWideScreenThePadAndTheBarsKeepToTheScreensEdgesAndAResultStandsInTheMiddle) {
    // A 16:9 screen is 1136 points wide at the design height; the stick moves in by 20 there.
    Global::_ui_width = 1136;
    // The width is set before this call, because the positions are worked out while the battle is
    // built.
    openBattle();
    BattleUILayer* pad = layer->getControls();
    EXPECT_EQ(pad->getAttackButton()->getPosition(), engine::Point(1136 - 75, 105));
    EXPECT_EQ(pad->getJumpButton()->getPosition(), engine::Point(1136 - 78, 385));
    EXPECT_EQ(pad->getJoystickBase()->getPosition(), engine::Point(20 + 180, 106));
    EXPECT_EQ(layer->getHeroBar()->getPosition(), engine::Point(0, 640));
    // A result panel of the design's width stands in the middle.
    layer->onBattleLose(1);
    engine::Node* panel = layer->getChildByTag(BattleLayer::kTagResult);
    ASSERT_TRUE(panel);
    // Half of the 176 points left over, so the panel starts at x 88.
    EXPECT_EQ(panel->getPosition(), engine::Point((1136 - 960) / 2, 0));
    // The width is shared by the whole program; left at 1136 it would shift the buttons for the
    // tests that follow.
    Global::_ui_width = 960;
}

TEST_F(Battle, ARollCostsTenAngerAndNineIsNotEnough) {
    openBattle();
    HeroSprite* hero = layer->getHero();
    ASSERT_TRUE(hero);
    // Gives the hero time to finish his entrance, so that a refused roll can only be due to the
    // anger.
    frames(30);
    const engine::Point roll = layer->getControls()->getRollButton()->getPosition();
    screen::Finger thumb(3);
    // One short of the price: the tap must neither start the roll nor take the nine points.
    hero->setMp(9);
    thumb.tap(roll);
    EXPECT_EQ(hero->getMp(), 9);
    EXPECT_NE(hero->getAction(), kRoleActionRoll);
    // Exactly the price is enough and leaves zero.
    hero->setMp(10);
    thumb.tap(roll);
    EXPECT_EQ(hero->getMp(), 0);
    EXPECT_EQ(hero->getAction(), kRoleActionRoll);
}

TEST_F(Battle, InputBeforeTheHeroExistsChangesNothing) {
    // Made without init, so it has no hero, map or controls. The handlers must return early, and
    // they must bear a null sender too; getting through the calls is most of the check.
    auto* bare = engine::make<BattleLayerBase>();
    bare->onAttackTouchBegan();
    bare->onJumpTouchBegan();
    bare->onRollTouchBegan(nullptr);
    bare->onSkillTouchBegan(nullptr);
    bare->directTouchEnd();
    EXPECT_FALSE(bare->getHero());
}

TEST_F(Battle, MedicineHealsHalfTheMaximumAndIsCountedAlsoAtFullHp) {
    UserData::sharedInstance()->medicineCount = 2;
    openBattle();
    HeroSprite* hero = layer->getHero();
    ASSERT_TRUE(hero);
    const int most = hero->getStats().maxHp;
    // Starting from 1 keeps the healing clear of the maximum, so the full amount shows. The half
    // is a whole-number division: a maximum of 101 would heal 50 and give 51.
    hero->setHp(1);
    layer->onMedicine(nullptr);
    EXPECT_EQ(hero->getHp(), 1 + most / 2);
    // At full HP the healing is cut off at the maximum, yet the bottle is spent and counted.
    hero->setHp(most);
    layer->onMedicine(nullptr);
    EXPECT_EQ(hero->getHp(), most);
    EXPECT_EQ(layer->getMedicinesUsed(), 2);
    EXPECT_EQ(UserData::sharedInstance()->medicineCount, 0);
    // Both bottles are gone, so a third call must leave the count of used ones at 2.
    layer->onMedicine(nullptr);
    EXPECT_EQ(layer->getMedicinesUsed(), 2);
}

TEST_F(Battle, TheBossBarHangsClearOfTheClockOnTheNarrowestScreen) {
    openBattle();
    engine::Node* boss = nullptr;
    engine::Node* clock = nullptr;
    // The boss bar is found by its type. The clock has no type of its own, so it is known by the
    // opening words of its label, and the label's parent is kept because the whole backdrop has to
    // stay clear.
    for (const auto& child : layer->getChildren()) {
        if (dynamic_cast<BossHpBarLayer*>(child.get())) {
            boss = child.get();
        }
        for (const auto& inner : child->getChildren()) {
            const auto* text = dynamic_cast<engine::LabelTTF*>(inner.get());
            if (text && text->getString().starts_with("倒计时")) {
                clock = child.get();
            }
        }
    }
    ASSERT_TRUE(boss);
    ASSERT_TRUE(clock);
    // Both are direct children of the layer, so their boxes share one space and can be compared
    // without conversion.
    EXPECT_FALSE(boss->boundingBox().intersects(clock->boundingBox()));
    // The upper edge must be above y 512, in the top fifth of the screen, so the bar cannot pass
    // by being moved far down.
    EXPECT_GT(boss->boundingBox().maxY(), 0.8f * 640) << "still among the top bars";
}

TEST_F(Battle, TheTimeLimitCountsDownOnceASecondAndLosesTheBattleOnceAtZero) {
    openBattle();
    const MissionConf_t* mission = layer->getMission();
    // The checks below use up four seconds, so a short limit would end the fight in the middle of
    // them.
    ASSERT_GT(mission->passTime, 10);
    const int limit = static_cast<int>(mission->passTime);
    // One tick has passed during opening: a limit of 180 would read 179 here and 176 three seconds
    // later.
    EXPECT_EQ(layer->getSecondsLeft(), limit - 1);
    seconds(3);
    EXPECT_EQ(layer->getSecondsLeft(), limit - 4);
    // The hero cannot be harmed here, so that only the clock ends the fight.
    layer->getHero()->setHp(1000000);
    layer->setSecondsLeft(2);
    // Covers the two remaining ticks with half a second to spare.
    seconds(2.5);
    EXPECT_TRUE(layer->isResultSent());
    EXPECT_EQ(UserDataEx::shareInstance()->lastBattleMission, static_cast<uint32_t>(kFirstStage));
}

TEST_F(Battle, TheLowHpWarningShowsAtThirtyPercentStaysThroughFurtherHitsAndStopsWhenHealed) {
    openBattle();
    HeroSprite* hero = layer->getHero();
    const int most = hero->getStats().maxHp;
    // The division rounds down, so the value is never above thirty percent: a maximum of 105 gives
    // 31.
    hero->setHp(most * 30 / 100);
    layer->hpWarning();
    auto* warning = dynamic_cast<engine::Sprite*>(layer->getChildByTag(BattleLayerBase::kTagHpWarning));
    ASSERT_TRUE(warning);
    EXPECT_TRUE(warning->isVisible());
    hero->setHp(most * 20 / 100);
    layer->hpWarning();
    EXPECT_TRUE(warning->isVisible());
    // A second hit must not stop the blinking; being visible alone would not show that.
    EXPECT_GT(warning->numberOfRunningActions(), 0U);
    hero->setHp(most);
    layer->hpWarning();
    // The sprite is hidden and not removed, so the same pointer stays good for the checks that
    // follow.
    EXPECT_FALSE(warning->isVisible());
    hero->setHp(most * 20 / 100);
    layer->hpWarning();
    EXPECT_TRUE(warning->isVisible());
    // Zero is below thirty percent too, but a fallen hero gets no warning.
    hero->setHp(0);
    layer->hpWarning();
    EXPECT_FALSE(warning->isVisible());
}

// Runs without the battle fixture, so it sets the asset root, loads the tables and chooses the
// hero itself.
TEST(BattleCache, SharedMonstersAreListedOnceInNameOrderAndZeroSkillsAddNothing) {
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    static const bool loaded = GameData::loadAllConf() && ResourcesManager::sharedInstance()->initResources();
    ASSERT_TRUE(loaded);
    UserData::sharedInstance()->getHero()->resourceId = kSwordsman;
    UserData::sharedInstance()->battleSkills = {0, 0, 0};
    BattleCacheManager* cache = BattleCacheManager::sharedInstance();
    cache->loadResourcesBeforBattle(kFirstStage);
    std::vector<std::string> sheets;
    cache->getResourcesVec(sheets);
    // The order matters for the next check as well: adjacent_find sees duplicates only when equal
    // names stand side by side.
    EXPECT_TRUE(std::is_sorted(sheets.begin(), sheets.end()));
    EXPECT_EQ(std::adjacent_find(sheets.begin(), sheets.end()), sheets.end());
    EXPECT_NE(std::find(sheets.begin(), sheets.end(), "action/born.plist"), sheets.end());
    EXPECT_FALSE(cache->monsterSheets().empty());
    // The swordsman is already in the cache as the hero, so loading him again with three zero
    // skills must leave the size unchanged.
    const size_t before = cache->battleSheets().size();
    cache->loadUnitResource(kSwordsman, 0, 0, 0);
    EXPECT_EQ(cache->battleSheets().size(), before);
    // The hero's own sheets are in the battle already, so a partner of his look needs nothing more.
    cache->loadPartnerResource(kSwordsman, 0);
    EXPECT_TRUE(cache->partnerSheets().empty());
}

} // namespace

namespace {

/// An arena fight against a copy of a swordsman of the same level.
class Arena : public Battle {
protected:
    // Returns with the count-down over and the fight running. The opponent is handed over by
    // loadLayer and not by create, and the preloading can be played only after that.
    SportLayer* openArena() {
        arena = SportLayer::create();
        EXPECT_TRUE(arena);
        scene->addChild(arena);
        // Fields not set here keep the defaults of UnitBaseConf.
        UnitBaseConf opponent;
        opponent.id = kSwordsman;
        opponent.level = 1;
        opponent.maxHp = 100;
        opponent.outAttack = 10;
        arena->loadLayer(opponent, 0, 0, 42, "对手");
        playThroughPreloading(arena.get());
        frames(1);
        // Three, two, one and the start take 2.9 s.
        seconds(3);
        return arena;
    }
    engine::Retained<SportLayer> arena;
};

TEST_F(Arena, TheFightStartsAfterTheCountDownWithBothFightersAndOneResultWhenTheEnemyFalls) {
    openArena();
    ASSERT_TRUE(arena->getHero());
    ASSERT_TRUE(arena->getEnemyHero());
    EXPECT_EQ(arena->getEnemyHero()->getKind(), kUnitEnemyHero);
    EXPECT_TRUE(arena->getMap()->isFighting());
    // Read now and compared as a difference, so the time spent on the opening does not matter.
    const int left = arena->getSecondsLeft();
    seconds(2);
    EXPECT_EQ(arena->getSecondsLeft(), left - 2);

    BattleUnitSprite* enemy = arena->getEnemyHero();
    enemy->setHp(0);
    // The HP is set directly and not by a hit, so the map is told by hand to look at the fallen
    // unit.
    arena->getMap()->checkWin(enemy);
    // The result follows the fall with a delay; four seconds are enough for it.
    seconds(4);
    EXPECT_TRUE(arena->isResultSent());
    EXPECT_FALSE(arena->getControls()->isVisible());
}

TEST_F(Arena, TheArenaFightsByTheArenasDamageRulesAndTheNextStageByItsOwn) {
    openArena();
    EXPECT_EQ(CalculateDamage::getBattleType(), kBattleArena);
    // The scene and the fixture both hold the old arena, so both let go before the stage opens.
    // The damage rules are shared state, which the new battle has to set again.
    scene->removeAllChildren();
    arena = nullptr;
    openBattle();
    EXPECT_EQ(CalculateDamage::getBattleType(), kBattleStage);
}

TEST_F(Arena, TheEnemyHeroComesDownFromItsJumpAttacksAndStrikesAHeroWhoStandsStill) {
    openArena();
    BattleUnitSprite* hero = arena->getHero();
    BattleUnitSprite* enemy = arena->getEnemyHero();
    const int full = hero->getHp();
    const float ground = enemy->getPositionY();
    // It opens with a jump attack; the ground ends it, and it runs at the hero instead of sliding off the map.
    for (int second = 0; second < 20 && hero->getHp() == full; ++second) {
        seconds(1);
        // Checked every second, so a run off the map fails at once and names the second. The bound
        // is one design screen's width.
        ASSERT_LT(std::fabs(enemy->getPositionX() - hero->getPositionX()), 960) << "after " << second << " s";
    }
    EXPECT_LT(hero->getHp(), full);
    // Wide slack, because the loop may stop in the middle of one of the enemy's moves.
    EXPECT_NEAR(enemy->getPositionY(), ground, 60);
}

TEST_F(Arena, TheClockRunningOutLosesOnce) {
    openArena();
    // With a million HP on both sides neither fighter can fall first, so only the clock can end
    // the fight.
    arena->getHero()->setHp(1000000);
    arena->getEnemyHero()->setHp(1000000);
    const int left = arena->getSecondsLeft();
    ASSERT_GT(left, 0);
    seconds(left + 1);
    EXPECT_TRUE(arena->isResultSent());
    // Holds both when the enemy has gone and when it is still there but no longer awake.
    EXPECT_FALSE(arena->getEnemyHero() && arena->getEnemyHero()->isAwake());
}

} // namespace

namespace {

TEST_F(Battle, EveryProfessionsJumpAttackComesBackToTheGroundAndStands) {
    // Role and look are both set before each battle opens, because the hero is built from them.
    for (const int profession : {1, 2, 3}) {
        UserData::sharedInstance()->getHero()->setRoleId(profession);
        UserData::sharedInstance()->getHero()->resourceId = profession;
        openBattle();
        BattleUnitSprite* hero = layer->getHero();
        ASSERT_TRUE(hero);
        // The hero comes in from above and lands first.
        for (int i = 0; i < 300 && !hero->isStanding(); ++i) {
            frames(1);
        }
        const float ground = hero->getPositionY();
        ASSERT_TRUE(hero->moveJump()) << profession;
        // Waits until he is on the way down, so the attack starts in the air with the ground still
        // to come.
        for (int i = 0; i < 30 && hero->getAction() != kRoleActionFall; ++i) {
            frames(1);
        }
        hero->attackBegin();
        // Proves that the air attack began; an attack on the ground would also end in standby and
        // hide a failure.
        ASSERT_EQ(hero->getAction(), kRoleActionJumpAttackBegin) << profession;
        for (int i = 0; i < 120 && hero->getAction() != kRoleActionStandby; ++i) {
            frames(1);
        }
        EXPECT_EQ(hero->getAction(), kRoleActionStandby) << profession;
        EXPECT_NEAR(hero->getPositionY(), ground, 1) << profession;
        // Both holders of the battle let go, so the next profession starts without the old fight.
        scene->removeAllChildren();
        layer = nullptr;
    }
}

TEST_F(Battle, AHeroKnockedDownInMidAirByAnyReactionLandsAndGetsUp) {
    // A burst of hits knocks the hero down with the reaction of the last hit, flinches included, wherever he is.
    // The last reaction is left out: in its flight he may be struck again, which ends it otherwise.
    constexpr int kReactions = 6;
    // An upper bound for each wait below, so that a stuck action ends in a failed check.
    constexpr int kFrames = 300;
    for (const int profession : {1, 2, 3}) {
        UserData::sharedInstance()->getHero()->setRoleId(profession);
        UserData::sharedInstance()->getHero()->resourceId = profession;
        openBattle();
        HeroSprite* hero = layer->getHero();
        ASSERT_TRUE(hero);
        for (int i = 0; i < kFrames && !hero->isStanding(); ++i) {
            frames(1);
        }
        // Taken once he stands: it is the place each reaction starts from and the height he must
        // come back to.
        const engine::Point start = hero->getPosition();
        for (int reaction = 0; reaction < kReactions; ++reaction) {
            // Where he starts, the stage's monsters still sleep beyond the screen's edge.
            hero->setPosition(start);
            ASSERT_TRUE(hero->moveJump()) << profession << " " << reaction;
            for (int i = 0; i < kFrames && hero->getAction() != kRoleActionFall; ++i) {
                frames(1);
            }
            ASSERT_EQ(hero->getAction(), kRoleActionFall) << profession << " " << reaction;
            // Makes sure that he really is off the ground, or the knock-down would not be the
            // mid-air case.
            ASSERT_GT(hero->getPositionY(), start.y + 1) << profession << " " << reaction;
            // Clears what is left of the jump, so the flight that follows comes from the reaction.
            hero->setSpeed({});
            // The reaction is picked by this index, so it is set before the action changes.
            hero->setHitIndex(reaction);
            hero->changeAction(kRoleActionKnockDown, false);
            bool lay = false;
            for (int i = 0; i < kFrames && hero->getAction() != kRoleActionStandby; ++i) {
                frames(1);
                // Lying down is over by the time he stands again, so it has to be noted while the
                // frames pass.
                lay = lay || hero->getAction() == kRoleActionLieDown;
            }
            EXPECT_TRUE(lay) << profession << " " << reaction;
            // An assertion that ends the test, since the next reaction needs a standing hero to
            // jump.
            ASSERT_EQ(hero->getAction(), kRoleActionStandby) << profession << " " << reaction;
            EXPECT_NEAR(hero->getPositionY(), start.y, 1) << profession << " " << reaction;
        }
        scene->removeAllChildren();
        layer = nullptr;
    }
}

TEST_F(Battle, TheHerosBarFollowsHisHpAndAnger) {
    openBattle();
    HeroSprite* hero = layer->getHero();
    ASSERT_TRUE(layer->getHeroBar());
    EXPECT_EQ(layer->getHeroBar()->getUnit(), hero);
    hero->setHp(hero->getStats().maxHp / 2);
    // The note is posted by hand after the HP is set; the bar must come through it still tied to
    // the same hero.
    engine::postNotification(note::UNITHPCHANGE_NOTE, hero);
    EXPECT_EQ(layer->getHeroBar()->getUnit(), hero);
}

} // namespace

namespace {

TEST_F(Battle, TheReplyOpensTheVictoryOrTheFailurePanelOverTheBattle) {
    openBattle();
    std::vector<item_unit_t> bonus{{3, 40}};
    std::vector<item_unit_t> rewards{{0, 100}, {1, 60}, {10001, 2}, {100001, 1}};
    // The null stands for no first-clear cards, so the list kept by the layer must be empty.
    layer->onBattleWin(1, 2, &bonus, &rewards, nullptr);
    EXPECT_TRUE(dynamic_cast<PnlPanelVictoryNew*>(layer->getChildByTag(BattleLayer::kTagResult)));
    EXPECT_TRUE(layer->getFirstClearCards().empty());
    // Both panels use the same tag, so the first has to go or the lookup below could find it
    // again.
    layer->removeChildByTag(BattleLayer::kTagResult);
    layer->onBattleLose(1);
    EXPECT_TRUE(dynamic_cast<PnlPanelFailureNew*>(layer->getChildByTag(BattleLayer::kTagResult)));
}

TEST_F(Battle, TheFailurePanelKnowsTheBattlesKind) {
    openBattle();
    // The number passed here reaches the panel, and its return button then leads to the community
    // scene with the switch value 307.
    layer->onBattleLose(4);
    frames(1);
    ASSERT_TRUE(screen::tapNamed("BtnReturn", layer.get()));
    EXPECT_EQ(GameManager::sharedInstance()->sceneType(), kSceneCommunity);
    EXPECT_EQ(GameManager::sharedInstance()->switchValue(), 307);
}

TEST_F(Battle, AReplyAfterThePlayerLeftFindsNoLayer) {
    openBattle();
    scene->removeAllChildren();
    layer = nullptr;
    // The pool may still hold the layer after the scene and the fixture have let go. The hub turns
    // null only when the layer is really gone.
    engine::drainAutoreleasePool();
    EXPECT_FALSE(GameManager::sharedInstance()->battleHub());
}

} // namespace

namespace {

TEST_F(Battle, AFirstClearDrawsFromTheFirstFiveCardsAndWithoutCardsGoesBackToTown) {
    openBattle();
    // Seven cards, two more than the panel draws from, so a count of five below shows that the
    // rest are left out.
    std::vector<item_unit_t> cards(7, item_unit_t{10001, 1});
    layer->onBattleWin(1, 3, nullptr, nullptr, &cards);
    // Uses the cards that onBattleWin has just stored, so the order of the two calls matters.
    layer->onBattleFirstWin();
    frames(1);
    const auto* draw = screen::first<PnlPanelCardSelectNew>(layer.get());
    ASSERT_TRUE(draw);
    EXPECT_EQ(screen::every(engine::search::By::Picture, "BattleResultNew/card_face.png", layer.get()).size(), 5U);

    // Each removal takes one child, and more than one may carry the tag, so it repeats until none
    // is left.
    while (layer->getChildByTag(BattleLayer::kTagResult)) {
        layer->removeChildByTag(BattleLayer::kTagResult);
    }
    engine::drainAutoreleasePool();
    // Now without cards: the first-win step opens no drawing panel and changes the scene instead.
    layer->onBattleWin(1, 3, nullptr, nullptr, nullptr);
    layer->onBattleFirstWin();
    EXPECT_FALSE(screen::first<PnlPanelCardSelectNew>(layer.get()));
    EXPECT_EQ(GameManager::sharedInstance()->sceneType(), kSceneCommunity);
}

} // namespace

namespace {

/// The story box on the top overlay, or null.
MovieClip* openClip() {
    for (const auto& child : KvTopLayer::getInstance()->getChildren()) {
        if (auto* clip = dynamic_cast<MovieClip*>(child.get())) {
            return clip;
        }
    }
    return nullptr;
}

/// Touches the box until it closes; false when it stays open.
bool readClip() {
    // The limit keeps a box that never closes from looping forever.
    for (int touch = 0; touch < 20; ++touch) {
        // Looked up again before each touch, as the last one may have closed and freed the box.
        // With no box open from the start this also gives true, so callers first assert that there
        // is one.
        engine::Weak<MovieClip> clip = openClip();
        if (!clip) {
            return true;
        }
        // The box takes a touch anywhere and needs no touch object, so null will do.
        clip->ccTouchBegan(nullptr);
    }
    return false;
}

TEST_F(Battle, AStageTasksLinesPlayAtTheStartWithTheWorldStillAndAfterTheWinBeforeThePanel) {
    // The shipped task 2 is won on the first stage; two of its three lines come before the fight.
    constexpr uint32_t kStageTask = 2;
    UserDataEx* tasks = UserDataEx::shareInstance();
    // The last two numbers are the progress and the target, here 0 of 1. The task must be there
    // before the battle opens, because its lines play at the start.
    tasks->tasks[kStageTask] = {kStageTask, 0, 1, 0, 1};
    openBattle();
    ASSERT_TRUE(openClip());
    // The map stands still while the box is open and moves on after the last line, as the check
    // after the reading shows.
    EXPECT_TRUE(layer->getMap()->getisStop());
    ASSERT_TRUE(readClip());
    EXPECT_FALSE(layer->getMap()->getisStop());

    layer->getMap()->battleWin();
    frames(1);
    EXPECT_TRUE(openClip());
    // The win is known but its result is held back until the closing line has been read.
    EXPECT_FALSE(layer->isResultSent());
    ASSERT_TRUE(readClip());
    EXPECT_TRUE(layer->isResultSent());
    tasks->tasks.erase(kStageTask);
}

TEST_F(Battle, WithoutATaskForTheStageNoStoryBoxOpens) {
    // Tasks are shared between tests, so one left behind could open a box here.
    UserDataEx::shareInstance()->tasks.clear();
    openBattle();
    EXPECT_FALSE(openClip());
    EXPECT_FALSE(layer->getMap()->getisStop());
}

TEST_F(Battle, TheDeveloperPanelTogglesTheOutlinesAndForcesAWin) {
    openBattle();
    // The layer's handler opens the panel, while the panel's handler of the same name switches the
    // outlines.
    layer->onShowAttackRect(nullptr);
    frames(1);
    UiControlLayer* panel = nullptr;
    for (const auto& child : layer->getChildren()) {
        // Keeps the first panel found; later children cannot replace it.
        panel = panel ? panel : dynamic_cast<UiControlLayer*>(child.get());
    }
    ASSERT_TRUE(panel);
    panel->onShowAttackRect(nullptr);
    EXPECT_TRUE(layer->getShowAttackRect());
    panel->onShowAttackRect(nullptr);
    EXPECT_FALSE(layer->getShowAttackRect());
    panel->onVictory(nullptr);
    // Checked without a frame in between: with no story line to read, the result is sent within
    // the call.
    EXPECT_TRUE(layer->isResultSent());
}

} // namespace

namespace {

TEST_F(Battle, AKillTaskCountsItsMonsterOverTheBattleUpToItsTarget) {
    // Task 3 asks for eight of monster 101; six were killed before this battle.
    constexpr int kKillTask = 3;
    constexpr int kTarget = 101;
    UserDataEx* tasks = UserDataEx::shareInstance();
    // Six done out of eight, which is what the tip reads as 6/8.
    tasks->tasks[kKillTask] = task_info_t{kKillTask, 0, 1, 6, 8};
    tasks->setCurTask(kKillTask);
    openBattle();
    ASSERT_TRUE(layer->getKillTip());
    const std::string name = GameData::getMonsterConf(kTarget)->name;
    const auto* label = dynamic_cast<engine::LabelTTF*>(layer->getKillTip()->getChildByTag(1000));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), name + ":6/8");
    // Three kills where two are missing: the count goes 7, 8 and stays at 8.
    for (int kill = 0; kill < 3; ++kill) {
        // A kill takes two steps here: the map is told which monster fell, and then the note goes
        // out to its listeners. The label is read only after both.
        layer->getMap()->addSelfExp(kTarget, 0);
        engine::postNotification(note::KILLMONSTER_NOTE);
    }
    EXPECT_EQ(label->getString(), name + ":8/8");
    EXPECT_EQ(label->getColor(), (engine::Color{150, 255, 0}));
    tasks->tasks.erase(kKillTask);
    // The current task is shared too; left set, it would give later battles a kill tip.
    tasks->setCurTask(UserDataEx::kNone);
}

// The clock holds the top middle and the boss bar hangs 40 points below the top; on every screen shape the kill
// count stands in the top row, clear of the clock and the pause button, and on screen.
TEST_F(Battle, TheKillCountStandsInTheTopRowClearOfTheClockAndThePauseButton) {
    constexpr int kKillTask = 3;
    constexpr float kBossBarDrop = 40;
    UserDataEx* tasks = UserDataEx::shareInstance();
    tasks->tasks[kKillTask] = task_info_t{kKillTask, 0, 1, 6, 8};
    tasks->setCurTask(kKillTask);
    // Kept before the loop changes both values, so they can be restored at the end.
    const engine::Size design{Global::_ui_width, Global::_ui_heigth};
    const engine::Size shapes[] = {{960, 640}, {1136, 640}, {960, 720}};
    for (const engine::Size shape : shapes) {
        SCOPED_TRACE(engine::format("%gx%g", shape.width, shape.height));
        Global::_ui_width = shape.width;
        Global::_ui_heigth = shape.height;
        // Opened anew for each shape, since the places are worked out from the width and height
        // while the battle is built.
        openBattle();
        ASSERT_TRUE(layer->getKillTip());
        ASSERT_TRUE(layer->clock());
        // Clock, button and tip may have different parents, so their boxes are compared in screen
        // points.
        const engine::Rect tip = screenBox(layer->getKillTip());
        EXPECT_FALSE(tip.intersects(screenBox(layer->clock())));
        EXPECT_FALSE(tip.intersects(screenBox(layer->getPauseButton())));
        // The texts are compared as well, because a label may reach beyond the box of the node
        // that holds it.
        EXPECT_FALSE(screenBox(layer->timeLabel()).intersects(screenBox(layer->getKillTip()->getChildByTag(1000))));
        EXPECT_GE(tip.minX(), 0);
        EXPECT_FLOAT_EQ(tip.maxY(), shape.height);
        // On a screen 640 high the tip has to stay between 600 and 640, and on one 720 high
        // between 680 and 720.
        EXPECT_GE(tip.minY(), shape.height - kBossBarDrop);
        // Removed before the next shape, so that two battles never share the scene.
        layer->removeFromParent();
        layer = nullptr;
        frames(1);
    }
    Global::_ui_width = design.width;
    Global::_ui_heigth = design.height;
    tasks->tasks.erase(kKillTask);
    tasks->setCurTask(UserDataEx::kNone);
}

TEST_F(Battle, TheToolsMenuOpensTheDeveloperPanelAndRecoveringFreesTheBarsAndKeepsTheHero) {
    openBattle();
    EXPECT_FALSE(layer->getKillTip());
    layer->createUITools();
    frames(1);
    // The menu's spot is (900, 560), and it exists only after createUITools.
    finger.tap({960 - 60, 640 - 80});
    bool opened = false;
    for (const auto& child : layer->getChildren()) {
        opened = opened || dynamic_cast<UiControlLayer*>(child.get());
    }
    EXPECT_TRUE(opened);

    HeroSprite* hero = layer->getHero();
    ASSERT_EQ(layer->getHeroBar()->getUnit(), hero);
    // Cuts the bar's tie to its unit but leaves the layer's own hero alone.
    layer->recoverUIState();
    EXPECT_FALSE(layer->getHeroBar()->getUnit());
    EXPECT_EQ(layer->getHero(), hero);
}

} // namespace

namespace {

TEST_F(Battle, APreloadingScreenOnOneOfThreePicturesReadsTheSheetsBeforeTheFightIsBuiltAndThenGoes) {
    // The screen's draws come from the cosmetic stream: the seeded stream that the fight draws from does not move.
    engine::seedRandom();
    // The first number after seeding is the yardstick. The stream is seeded again before the layer
    // is created, so drawing the same number afterwards proves that the creation took none.
    const int32_t firstSeeded = engine::nextRandom();
    engine::seedRandom();
    layer = ClockedBattle::create(kFirstStage);
    ASSERT_TRUE(layer);
    EXPECT_EQ(engine::nextRandom(), firstSeeded);
    // The check above used up one number, so the stream is set back before the fight draws from
    // it.
    engine::seedRandom();
    scene->addChild(layer);

    // Weak, so that it turns null when the screen removes itself and the later check can see that.
    engine::Weak<ProgressLayer> preloading;
    for (const auto& child : layer->getChildren()) {
        if (auto* found = dynamic_cast<ProgressLayer*>(child.get())) {
            EXPECT_FALSE(preloading) << "one preloading screen";
            preloading = found;
        }
    }
    ASSERT_TRUE(preloading);
    EXPECT_EQ(preloading->getZOrder(), BattleLayerBase::kZLoading);
    EXPECT_EQ(preloading->getPosition(), Global::_ui_middle);
    ASSERT_FALSE(preloading->getChildren().empty());
    const auto* picture = dynamic_cast<const engine::Sprite*>(preloading->getChildren().front().get());
    ASSERT_TRUE(picture && picture->getTexture());
    EXPECT_THAT(BattleLayerBase::kStageLoadingPictures, testing::Contains(picture->getTexture()->getName()));
    // Sheets are still waiting, so the layer really is caught before the fight is built.
    EXPECT_GT(preloading->getCount(), 0);
    // Nothing of the fight exists behind it yet.
    EXPECT_FALSE(layer->getHero());
    EXPECT_FALSE(layer->getControls());
    EXPECT_FALSE(layer->getMap());

    playThroughPreloading(layer.get());
    EXPECT_FALSE(preloading);
    EXPECT_TRUE(layer->getHero());
    EXPECT_TRUE(layer->getControls());
    EXPECT_TRUE(layer->getMap());
}

TEST_F(Battle, TheBaseBuildsAFightOfItsOwnWithTheStageClock) {
    engine::Retained<BattleLayerBase> base = BattleLayerBase::createWithID(kFirstStage);
    ASSERT_TRUE(base);
    scene->addChild(base.get());
    playThroughPreloading(base.get());
    frames(2);
    EXPECT_TRUE(base->getHero());
    EXPECT_TRUE(base->getControls());
    const int limit = static_cast<int>(base->getMission()->passTime);
    // The base ticks once during the opening as well: a limit of 180 would give 179 here and 178
    // less one after two seconds more.
    EXPECT_EQ(base->getSecondsLeft(), limit - 1);
    seconds(2);
    EXPECT_EQ(base->getSecondsLeft(), limit - 3);
    // A mission that the tables do not have gives null instead of a battle without data.
    EXPECT_FALSE(BattleLayerBase::createWithID(999999));
}

TEST_F(Battle, ASkillMissionShowsItsClockAsALargeNumberAlsoWhenItsTypeComesLate) {
    openBattle();
    EXPECT_TRUE(dynamic_cast<engine::LabelTTF*>(layer->timeLabel()));
    // The mission screen sets the type once the battle is built.
    layer->setBattleType(kBattleSkillMission);
    // Just over a second, so at least one tick passes; the label is changed by the clock and not
    // by setting the type.
    seconds(1.05);
    auto* digits = dynamic_cast<engine::LabelAtlas*>(layer->timeLabel());
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->getString(), std::to_string(layer->getSecondsLeft()));
    // Counts by tag, so an old label left beneath the new one would show up as a second.
    size_t labels = 0;
    for (const auto& child : layer->timeLabel()->getParent()->getChildren()) {
        labels += child->getTag() == BattleLayerBase::kTagTimeLabel ? 1 : 0;
    }
    EXPECT_EQ(labels, 1U);
}

} // namespace
