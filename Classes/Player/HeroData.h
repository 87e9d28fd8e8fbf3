#pragma once

#include "Player/RoleData.h"

struct RoleAttrConf_t;

/// The player's hero: a role whose attributes also grow with the meridians, the inner force and passive skills.
class HeroData : public RoleData {
public:
    static constexpr int32_t kKindHero = 0;

    /// A zeroed hero.
    static HeroData* create();

    void addExp(uint64_t n) override;
    int getLV() const override;
    void refreshBaseAttr() override;

    virtual uint32_t getNerveLevel() const { return m_nerveLevel; }
    virtual void setNerveLevel(uint32_t level) { m_nerveLevel = level; }
    virtual uint32_t getInForceExp() const { return m_inForceExp; }
    virtual void setInForceExp(uint32_t exp) { m_inForceExp = exp; }
    void addNerveLevel(uint32_t n);
    void addInForceExp(uint32_t n);

    /// The role attribute row of the hero's level and profession, or null.
    const RoleAttrConf_t* getBaseAttr() const;
    /// Sets the level of the learned skill, learning it when it is not yet.
    void changeSkillId(unsigned skillId, int level);

private:
    uint32_t m_nerveLevel = 0;
    uint32_t m_inForceExp = 0;
};
