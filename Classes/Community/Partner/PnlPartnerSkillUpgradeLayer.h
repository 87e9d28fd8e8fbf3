#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <vector>

class KvListScrollView;
class KvToggleButton;
class PartnerSkillDelegate;
namespace engine {
class ProgressTimer;
}

/// The upgrade of one partner skill: its level and damage now and at the next level, an experience bar with a
/// preview of what the chosen fodder adds, and a paged grid of the free skills to feed it, which are used up.
class PnlPartnerSkillUpgradeLayer : public Panel<PnlPartnerSkillUpgradeLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/PnlPartnerSkillUpgradeLayer.ccbi";
    static constexpr int32_t kGridArea = 501;
    static constexpr int kSlotsPerPage = 9;
    static constexpr int kTopLevel = 10;

    PnlPartnerSkillUpgradeLayer();
    ~PnlPartnerSkillUpgradeLayer() override;
    TouchLayer* loadLayer() override;
    /// Stands the frame at the middle of the screen, wherever the page that holds the panel lies.
    void onEnter() override;

    void setSkill(int instanceId);
    void setDelegate(PartnerSkillDelegate* delegate) { m_delegate = delegate; }
    void onToggle(engine::Node* toggle);

    void onClose(engine::Node* sender);
    void onCancel(engine::Node* sender);
    void onPour(engine::Node* sender);
    static constexpr Tap<PnlPartnerSkillUpgradeLayer> kTaps[] = {{"onClose", &PnlPartnerSkillUpgradeLayer::onClose},
                                                                 {"onCancel", &PnlPartnerSkillUpgradeLayer::onCancel},
                                                                 {"onPour", &PnlPartnerSkillUpgradeLayer::onPour}};

    /// The damage bonus of a skill of that addHurt at a level: A x (0.75 + 0.25 L)^2, truncated.
    static int damageAt(int addHurt, int level);
    /// The share of a level's experience that `exp` has reached, in percent; a full bar where the level takes
    /// no experience.
    static int levelPercent(int exp, int levelStart, int nextLevelStart);
    /// Where the fodder candidate of that index stands in the grid.
    static engine::Point slotOf(int index);

private:
    void createSkills();
    void createGrid(int pages, engine::Node* container);
    int getExpectExp(int exp) const;
    void updateLv();
    void updateLvAfterBlink(engine::Node* label);
    void upgradeComplete(engine::Object* payload);
    void showPreview(bool shown);

    Part<engine::Node> m_picture{this, "nodePic"};
    Part<engine::Sprite> m_frame{this, "sprBg"};
    Part<engine::Sprite> m_expSlot{this, "sprExp"};
    Part<engine::Sprite> m_nextExpSlot{this, "sprNextExp"};
    Part<engine::Sprite> m_next{this, "sprNext"};
    Part<engine::LabelTTF> m_name{this, "lblName"};
    Part<engine::LabelTTF> m_level{this, "lblLv"};
    Part<engine::LabelTTF> m_currentDesc{this, "lblCurDesc"};
    Part<engine::LabelTTF> m_nextDesc{this, "lblNextDesc"};
    Part<engine::LabelTTF> m_owner{this, "lblRole"};
    Part<engine::LabelTTF> m_equipped{this, "lblEquip"};
    Part<engine::Button> m_cancel{this, "btnCancel"};
    Part<engine::Button> m_pour{this, "btnPour"};
    Part<engine::Button> m_close{this, "btnClose"};

    engine::Weak<engine::ProgressTimer> m_exp;
    engine::Weak<engine::ProgressTimer> m_nextExp;
    engine::Weak<KvListScrollView> m_grid;
    std::vector<engine::Retained<KvToggleButton>> m_toggles;
    std::vector<int> m_fodder;
    PartnerSkillDelegate* m_delegate = nullptr;
    int m_instanceId = 0;
    int m_currentPercent = 0;
};

using PnlPartnerSkillUpgradeLayerLoader = PanelLoader<PnlPartnerSkillUpgradeLayer>;
