#pragma once

#include "BattleScene/AiMemory.h"
#include "BattleScene/BattleUnitSprite.h"

/// A partner of the player's line-up fighting beside the hero: it follows him, attacks the monster nearest to it
/// and throws its partner skill's projectiles. Light hits never interrupt it; a burst of five knocks it down.
class PartnerSprite : public BattleUnitSprite {
public:
    /// The slot of the partner skill in a partner's animation set.
    static constexpr int kPartnerSkillSlot = 3;

    /// `skillCode` is the partner skill's (id x 100 + level), 0 for none. Null when the unit cannot be made.
    static PartnerSprite* create(const BattleUnitConf& stats, int skillCode);
    /// The same with an animation set at hand.
    static PartnerSprite* create(const BattleUnitConf& stats, int skillCode, const UnitResource_t* resource);
    using BattleUnitSprite::init;
    virtual bool init(const BattleUnitConf& stats, int skillCode);
    /// One decision beside the hero against the nearest monster, which may be missing.
    virtual void runAIOnce(BattleUnitSprite* hero, BattleUnitSprite* monster);
    void runAIOnce(BattleUnitSprite* hero) override { runAIOnce(hero, nullptr); }
    void runPartnerAI(BattleUnitSprite* hero, BattleUnitSprite* monster) override { runAIOnce(hero, monster); }
    void runAIAction(BattleUnitSprite* hero, BattleUnitSprite* monster, int state, int frames);

    void attackBegin() override;
    /// Its partner skill, whatever `n`; faces left when `mirrored`.
    bool skillAttack(int n, bool mirrored);
    using BattleUnitSprite::skillAttack;
    void onDie(bool& fallToRight) override;
    void onBeHit(bool fromRight) override;
    using BattleUnitSprite::update;
    void update() override;
    void throwObject() override;

    int getPartnerSkillCode() const { return m_partnerSkill; }
    AiMemory& ai() { return m_ai; }

    ~PartnerSprite() override;

private:
    bool setUp(int skillCode);
    /// The chance, 0 to 1, that an attack in reach becomes the partner skill.
    float skillChance() const;
    /// The place beside the hero, past a trap that stands there.
    void standBeside(BattleUnitSprite* hero);

    AiMemory m_ai;
    int m_partnerSkill = 0;
};
