#pragma once

#include "Controlls/KvTips.h"

class PartnerData;

/// The tip of a partner's skill: its damage and effect, icon and level, with the buttons to upgrade and change it.
class SkillTips : public KvTips {
public:
    using Handler = engine::Callback<engine::Node*>;

    static SkillTips* create() { return engine::create<SkillTips>(); }

    void setSkill(PartnerData* partner, const Handler& upgrade, const Handler& change);

    /// Upgrades through the owner, then closes.
    void Fun1(engine::Node* sender);
    /// Changes through the owner, then closes.
    void Fun2(engine::Node* sender);

private:
    Handler m_upgrade;
    Handler m_change;
};
