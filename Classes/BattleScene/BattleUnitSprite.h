#pragma once

#include "BattleScene/BattleTypes.h"
#include "BattleScene/BattleUnitConf.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/Sprite.h"

#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {
class Action;
class Animation;
class LayerColor;
} // namespace engine

struct UnitResource_t;
struct AttackInfo_t;
struct AnimationInfo_t;
struct MonsterUnitConf;
struct TrapUnit;
class BattleWorld;
class ThrowSprite;

/// The base of every fighting unit: the hero, partners, monsters, enemy heroes, thieves and traps. It carries the
/// stat block, the animations, the action with its motion, the HP and the attack queue, answers move, jump, roll and
/// attack commands, tests its swings against other units, takes hits, recovers, dies and asks the world to remove it.
///
/// Physics counts frames (speeds in points per frame, y upward); animations, hit recovery and timers count seconds.
/// Its sources: actions, commands, physics and geometry here; attacks, hits, death and buffs in BattleUnitSpriteHits.
class BattleUnitSprite : public engine::Sprite {
public:
    /// Children and action tags of a unit.
    static constexpr int32_t kTagAttackEffect = 201;
    static constexpr int32_t kTagHitEffect = 100;
    static constexpr int32_t kTagBodyOutline = 101;
    static constexpr int32_t kTagBuff = 508;
    static constexpr int kBuffFrames = 14;
    /// The stagger guard that makes light hits never interrupt a unit.
    static constexpr float kNoStagger = 999999;
    /// Hits within a second of each other that knock a hero or a partner down.
    static constexpr int kHitsToFall = 5;
    static constexpr float kHitWindow = 1.0f;
    /// The buff's count-down says it is about to end at this count.
    static constexpr int kBuffWarning = 5;

    /// Copies the stat block and looks up the unit's animation set; false (and the log line "Unit Resource error!")
    /// when the set or its resting frame is missing.
    virtual bool init(const BattleUnitConf& stats);
    /// The same with an animation set at hand.
    bool initWithResource(const BattleUnitConf& stats, const UnitResource_t* resource);

    // Commands of the controls and of the AI.
    virtual void goForward();
    virtual void goBack();
    virtual void stopRunning();
    virtual bool moveJump();
    virtual bool roll();
    virtual void jumpUpDone();
    virtual void comboBegin(int count);
    virtual void attackBegin();

    // The attack's life: wind-up, hitting frames, recovery.
    virtual void statueAttackBegin(bool facingRight);
    /// Hook of the hitting frames; nothing in the base.
    virtual void statueAttackValid();
    virtual void attackValid();
    virtual void attackValidEnd();
    virtual void resetStandby();
    virtual void attackOverEnd();
    /// Hook at the start of an attack's recovery; nothing in the base.
    virtual void addcombo();
    /// True in the base.
    virtual bool skillAttack(int skillCode);

    /// Told when the unit's HP reaches 0; `fallToRight` may be changed. Stops the unit's timers.
    virtual void onDie(bool& fallToRight);
    /// The reaction to a hit that did not kill.
    virtual void onBeHit(bool fromRight);
    virtual void updateShadow(BattleWorld* map);
    /// A projectile hits the unit; false when it is not taken.
    virtual bool underOjbectAttack(ThrowSprite* projectile);
    /// Hooks: this unit hit someone, and this unit was hit. Nothing in the base.
    virtual void attackValidRole();
    virtual void unAttackValidRole();
    /// The end of lying on the ground: get up, or die.
    virtual void resetFallOver();
    /// Asks the world to take the unit away.
    virtual void unitDead();

    virtual int getHp() const { return m_hp; }
    virtual void setHp(int hp) { m_hp = hp; }
    /// Heals or hurts within 0 and the maximum and posts "UNITHPCHANGE_NOTE"; a unit at 0 HP never changes.
    virtual void addHp(int delta);

    using engine::Sprite::update;
    /// The physics step, once a frame.
    virtual void update();
    /// One AI tick against the target; nothing in the base.
    virtual void runAIOnce(BattleUnitSprite* target);
    /// A partner's AI tick, beside the hero and against the monster nearest to it (either may be null); the base
    /// thinks against the hero.
    virtual void runPartnerAI(BattleUnitSprite* hero, BattleUnitSprite* monster);
    /// Mirrors the unit (faces left).
    virtual void setFlipX(bool mirrored);
    virtual int getUnderAttackIndex() const { return m_hitIndex; }
    /// Starts the current attack's projectiles.
    virtual void throwObject();
    /// The HP a hit of `damage` takes; the base truncates it.
    virtual int correctDamage(const AttackInfo_t* attack, float damage);
    /// Enters an action (see `BattleLogic`); a change the table refuses is logged and made all the same.
    virtual void changeAction(kRoleActionType action, bool facingRight);
    /// Queues the attack at the combo index of `list` when at most `count` are queued; the index wraps.
    virtual void addCombo(const std::vector<AttackInfo_t>& list, unsigned count);

    /// Keeps the facing.
    void changeAction(kRoleActionType action) { changeAction(action, !isFlipX()); }
    /// Keeps the facing for `kRoleDirectionStop`, faces right exactly for `kRoleDirectionForward`.
    void changeAction(kRoleActionType action, kRoleDirectionType direction);

    /// The queue becomes all attacks of the unit's skill `skillId`; false when the unit has no such skill.
    bool addSkillCombo(int skillId);
    /// Clears the queue and the combo index.
    void clearCombo();
    /// The attack of a computer-driven unit: in a jump its air attacks; on the ground one of its attacks at random,
    /// or all of them in order (`wholeChain`), and during an attack the next of the combo.
    void beginComboAttack(bool wholeChain);

    // What the world asks of the unit kinds; nothing in the base.
    /// The monster row of a monster or thief.
    virtual const MonsterUnitConf* getMonsterConf() const { return nullptr; }
    /// The trap row of a trap.
    virtual const TrapUnit* getTrapUnit() const { return nullptr; }
    /// A trap that stops what moves into it.
    virtual bool blocksMovement() const { return false; }
    /// What a thief carries; false for the others.
    virtual bool getCarriedItem(int& itemId, int& count) const;
    /// A follower with this flag comes back after dying; true at creation.
    virtual bool getreLife() const { return m_reLife; }
    virtual void setreLife(bool reLife) { m_reLife = reLife; }

    // Hits.
    /// This unit's current swing against `target`; true when it hit.
    bool attack(BattleUnitSprite* target, const AttackInfo_t* attack);
    static float calculateHurt(int attackerBuff, int targetBuff, const UnitBaseConf& attacker,
                               const AttackInfo_t& attack, int skillCode, const UnitBaseConf& target, float& steal,
                               bool& crit);
    /// False while getting up, lying or rolling; while knocked down only for hit index 6.
    bool canUnderAttack() const;
    void underAttack(BattleUnitSprite* attacker, const AttackInfo_t* attack, float damage, bool crit);
    void underAttack(bool fromRight, const AttackInfo_t* attack, float damage, bool crit);
    /// Dies when the HP is gone, else reacts.
    void changeUnderAttackStatue(bool fromRight);
    void underAttackHarmAction(int damage, bool crit);
    void playUnderAttackEffect(const AttackInfo_t* attack);
    /// Forgets a unit that left the world, or whose swing ended.
    void removeAttacker(BattleUnitSprite* attacker);
    bool hasAttacker(BattleUnitSprite* attacker) const;

    // Geometry, in the world unless local.
    engine::Point getCenterPosition() const;
    void setCenterPosition(engine::Point bottomCentre);
    engine::Point getFootPosition() const;
    engine::Rect getLocalUnitRect() const;
    engine::Rect getUnitRect() const;
    engine::Rect getLocalAttackRect() const;
    engine::Rect getAttackRect() const;
    engine::Rect getAttackRectByAttak(const AttackInfo_t* attack) const;
    engine::Point getScreenPosition() const;
    /// The world's collision query for the unit's body moved by (dx, dy).
    int getObstacleDirection(float dx, float dy, float& x, float& y) const;
    /// Whether the last move stood on something.
    bool isStanding() const { return (m_obstacleBits & kObstacleDown) != 0; }

    // State.
    const BattleUnitConf& getStats() const { return m_stats; }
    BattleUnitConf& stats() { return m_stats; }
    int getKind() const { return m_stats.kind; }
    const UnitResource_t* getResource() const { return m_resource; }
    kRoleActionType getAction() const { return m_action; }
    kRoleDirectionType getIntent() const { return m_intent; }
    void setIntent(kRoleDirectionType intent) { m_intent = intent; }
    int getObstacleBits() const { return m_obstacleBits; }
    const AttackInfo_t* getCurrentAttack() const { return m_currentAttack; }
    const std::deque<const AttackInfo_t*>& getComboQueue() const { return m_comboQueue; }
    int getSkillCode() const { return m_skillCode; }
    void setSkillCode(int code) { m_skillCode = code; }
    int getBuffCode() const { return m_buffCode; }
    void setBuffCode(int code) { m_buffCode = code; }
    int getBuffTime() const { return m_buffTime; }
    void setBuffTime(int count) { m_buffTime = count; }
    /// Counts a buff down by one; at 0 the buff ends.
    void updateBufSkill(float dt);
    int getHitCount() const { return m_hitCount; }
    /// The end of a burst's second.
    void resetHitCount(float dt);
    void setHitIndex(int index) { m_hitIndex = index; }
    /// Sets the action without entering it, so that the next change starts from it.
    void forceAction(kRoleActionType action) { m_action = action; }
    float getRageTime() const { return m_rageTime; }
    void setRageTime(float seconds) { m_rageTime = seconds; }
    int getBlinkCount() const { return m_blinkCount; }
    bool isAwake() const { return m_awake; }
    void setAwake(bool awake) { m_awake = awake; }

    engine::Point getSpeed() const { return m_speed; }
    void setSpeed(engine::Point speed) { m_speed = speed; }
    engine::Point getAcceleration() const { return m_acceleration; }
    void setAcceleration(engine::Point acceleration) { m_acceleration = acceleration; }
    /// Where the next physics step puts the unit first, such as the carry of a projectile.
    void setPendingPosition(engine::Point position);
    void setPushOffset(engine::Point step) { setPendingPosition(getPosition() + step); }
    /// The run speed of the unit's animation set.
    float moveSpeed() const;
    float jumpSpeed() const;

    void setAttacRectShow(bool show);
    /// Rage runs out by 0.1 a call; the unit turns white again near its end.
    void updateAngryTime(float dt);
    /// Back to full HP, from landing to standing.
    void reset();
    /// Shows a hit of 1.
    void playOtherAttackedEffect();

    ~BattleUnitSprite() override;

protected:
    static constexpr uint8_t kHalfOpacity = 128;
    static constexpr uint8_t kFullOpacity = 255;

    BattleUnitSprite() = default;

    /// Plays a sound of the music folder; nothing for an empty name.
    static void playEffectSound(const std::string& name);

    /// Enters an action without asking the table.
    void enterAction(kRoleActionType action, bool facingRight);
    // The actions whose entry is more than an animation and a motion.
    void enterHitting(bool facingRight);
    void enterHurt(bool facingRight);
    void enterKnockDown(bool facingRight);
    void enterLieDown();
    /// Plays a cached animation on the unit; `then` follows its end unless it loops.
    void playAnimation(engine::Action* animation, bool forever, void (BattleUnitSprite::*then)());
    /// Caches the unit's basic animation `kind` to play under `key`.
    void cacheAnimation(int key, int kind);
    engine::Action* cachedAnimation(int kind) const;
    engine::Action* hitReaction(int index) const;
    /// Runs an attack's animation `index` with its motion; false when it has none.
    bool runAttackAnimation(int index, void (BattleUnitSprite::*then)());
    /// The frames of one of the unit's attack animations, built on its first use; null while a frame is missing.
    engine::Animation* attackAnimation(const AnimationInfo_t& info);
    void startAttackEffect();
    /// The third animation of the current attack, or a quiet end.
    void enterAttackEnd();
    void recoverHp(float dt);
    /// The reaction, stagger and push of the attack that hit the unit; nothing without one.
    void takeHitOf(const AttackInfo_t* attack);
    /// Counts a hit into the current burst; true when it completed the burst and knocked the unit down.
    bool knockedDownByBurst(bool fromRight);
    /// A buff's one-shot glow, centred at `at` in the unit's own space.
    void playBuffGlow(engine::Point at);
    void blinkStep(float dt);
    void fadeStep(float dt);

    BattleUnitConf m_stats;
    const UnitResource_t* m_resource = nullptr;
    engine::Sprite* m_shadow = nullptr;
    int m_hp = 0;
    int m_buffCode = 0;
    int m_buffTime = 0;
    int m_skillCode = 0;
    int m_hitCount = 0;
    int m_hitIndex = 0;
    float m_hitRecover = 0;
    float m_pushX = 0;
    float m_pushY = 0;
    float m_pushAddY = 0;
    kRoleActionType m_action = kRoleActionStandby;
    kRoleDirectionType m_intent = kRoleDirectionStop;
    int m_obstacleBits = kObstacleNone;
    engine::Point m_speed;
    engine::Point m_acceleration;
    engine::Point m_pendingPosition;
    bool m_hasPending = false;
    unsigned m_comboIndex = 0;
    std::deque<const AttackInfo_t*> m_comboQueue;
    const AttackInfo_t* m_currentAttack = nullptr;
    float m_rageTime = 0;
    int m_blinkCount = 0;
    int m_fadeSteps = 0;
    /// Units whose current swing has hit this unit.
    std::map<BattleUnitSprite*, const AttackInfo_t*> m_attackers;
    /// When each projectile last hit this unit, in seconds of game time.
    std::vector<std::pair<engine::Weak<ThrowSprite>, double>> m_projectileHits;
    std::map<int, engine::Retained<engine::Action>> m_animations;
    /// The attack animations built so far, by first frame, frame count and frame time: a crowd attacks many times a
    /// second, and naming and finding every frame again each time cost more than the rest of the attack.
    std::map<std::tuple<uint16_t, uint16_t, float>, engine::Retained<engine::Animation>> m_attackAnimations;
    std::vector<engine::Retained<engine::Action>> m_hitReactions;
    engine::LayerColor* m_bodyOutline = nullptr;
    engine::LayerColor* m_unitOutline = nullptr;
    engine::LayerColor* m_attackOutline = nullptr;
    bool m_awake = false;
    bool m_reLife = true;
};
