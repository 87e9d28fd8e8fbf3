#pragma once

#include "Community/Skill/SkillPage.h"
#include "Controlls/Panel.h"

/// The skill screen's page of the lasting skills, four of them, which also shows the three battle slots.
class PnlBuffSkillLayer : public Panel<PnlBuffSkillLayer, SkillPage> {
public:
    static constexpr const char* kFile = "PnlSkillResource/PnlBuffSkillLayer.ccbi";
    static constexpr Layout kLayout{8, 11, {21, 22, 23}, 0, true, false, true};

private:
    const Layout& layout() const override { return kLayout; }
};

using PnlBuffSkillLayerLoader = PanelLoader<PnlBuffSkillLayer>;
