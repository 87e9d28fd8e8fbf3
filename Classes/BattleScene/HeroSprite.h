#pragma once

#include "BattleScene/BattleUnitSprite.h"

/// The player's unit: driven by the controls, with an anger gauge that fighting fills and that pays for rolls and
/// skills, an attack that repeats while its button is held, the skills of the player's slots, and a protection that
/// knocks the hero down after a burst of hits.
class HeroSprite : public BattleUnitSprite {
public:
    /// Anger gains and costs.
    static constexpr float kJumpHitAnger = 1.5f;
    static constexpr float kHitAnger = 0.2f;
    static constexpr float kBeHitAnger = 1;
    static constexpr float kPassiveAnger = 5;
    static constexpr int kPassiveAngerFrames = 600;

    /// Null (and "HeroSprite::init error!") when the unit cannot be made.
    static HeroSprite* create(const BattleUnitConf& stats);
    /// The same with an animation set at hand.
    static HeroSprite* create(const BattleUnitConf& stats, const UnitResource_t* resource);
    bool init(const BattleUnitConf& stats) override;

    int getMp() const { return static_cast<int>(m_mp); }
    float getAnger() const { return m_mp; }
    void setMp(float value) { m_mp = value; }
    virtual float getMaxMp() const { return m_maxMp; }
    virtual void setMaxMp(float value) { m_maxMp = value; }
    /// Fills or spends anger within 0 and the maximum and posts "MP_CHANGE_NOTE"; a gain at full does nothing.
    void addMp(float delta);
    virtual bool getBeHitProtect() const { return m_beHitProtect; }
    virtual void setBeHitProtect(bool protect) { m_beHitProtect = protect; }
    bool isAttackHeld() const { return m_attackHeld; }
    void setAttackHeld(bool held) { m_attackHeld = held; }

    /// A skill of the player's slots, by its code (skill id x 100 + level); false when it may not start.
    bool skillAttack(int code) override;
    void statueAttackValid() override;
    void resetStandby() override;
    void addcombo() override;
    void onDie(bool& fallToRight) override;
    void onBeHit(bool fromRight) override;
    void attackValidRole() override;
    void unAttackValidRole() override;
    using BattleUnitSprite::update;
    void update() override;

    /// A buff's one-shot glow; nothing starts a buff in play.
    void buffEffect();

private:
    bool setUp();
    void pulseWorld();

    bool m_attackHeld = false;
    float m_maxMp = 0;
    float m_mp = 0;
    int m_mpFrames = 0;
    bool m_beHitProtect = true;
};
