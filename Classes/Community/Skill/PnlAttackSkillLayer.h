#pragma once

#include "Community/Skill/SkillPage.h"
#include "Controlls/Panel.h"

/// The skill screen's page of the skills used in battle, seven of them, with the three battle slots.
class PnlAttackSkillLayer : public Panel<PnlAttackSkillLayer, SkillPage> {
public:
    static constexpr const char* kFile = "PnlSkillResource/PnlAttackSkillLayer.ccbi";
    static constexpr Layout kLayout{1, 7, {8, 9, 10}, -55, false, true, false};

private:
    const Layout& layout() const override { return kLayout; }
};

using PnlAttackSkillLayerLoader = PanelLoader<PnlAttackSkillLayer>;
