#pragma once

#include "Community/Skill/SkillDelegate.h"
#include "Community/Skill/SkillPage.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Tutorial/TutorialUIDelegate.h"

class KvSelectButton;
struct SkillLevel_t;

/// The skill screen: the hero's skills on two pages, those used in battle and the lasting ones, with the selected
/// skill's level, costs and effect; it learns and raises skills for silver and inner power and puts up to three of
/// them into the battle slots. The server's list, asked for once at opening, is the truth it draws.
class PnlSkillLayer : public Panel<PnlSkillLayer, GrayLayer>, public SkillDelegate, public TutorialUIDelegate {
public:
    static constexpr const char* kFile = "PnlSkillResource/PnlSkillLayer.ccbi";
    static constexpr int kActivePage = 1;
    static constexpr int kPassivePage = 2;
    static constexpr int32_t kActivePageTag = 501;
    static constexpr int32_t kPassivePageTag = 502;
    static constexpr int32_t kMaxedTag = 100;
    /// Every skill is raised to this level at most, lasting ones too.
    static constexpr int kTopLevel = 10;
    /// The detail shows a lasting skill's costs up to this level.
    static constexpr int kTopPassiveShown = 100;
    static constexpr int kPrerequisiteLevel = 10;
    static constexpr int kNoFocus = -1;

    PnlSkillLayer();
    ~PnlSkillLayer() override;
    TouchLayer* loadLayer() override;

    /// The page to show (1 the skills used in battle, any other the lasting ones) and a skill to light on it, or -1;
    /// both take effect when the list arrives.
    void showTab(int page, int focus);
    void selectIndex(int skillId) override;

    void onShowTutorial(int step, int subStep) override;
    void onConfirmTutorial(int step, int subStep) override;

    /// A value ("%d%%" when it is a percentage) with its name at its right end, placed in the effect line at the
    /// running x moved on by dx first. Nothing shows an effect line of values today.
    engine::LabelTTF* showAttri(const char* name, int value, float& x, bool percent, float dx);

    void onClose(engine::Node* sender);
    void onUpgrade(engine::Node* sender);
    void onUpLoad(engine::Node* sender);
    static constexpr Tap<PnlSkillLayer> kTaps[] = {{"onClose", &PnlSkillLayer::onClose},
                                                   {"onUpgrade", &PnlSkillLayer::onUpgrade},
                                                   {"onUpLoad", &PnlSkillLayer::onUpLoad}};

    /// Whether the skill counts as a lasting one: its number within the profession is past 7.
    static bool isPassive(int skillId);
    /// The first free battle slot, 1 to 3, or 0 when all three hold a skill.
    static int firstFreeSlot(const std::array<uint32_t, 3>& words);

private:
    /// Points at the equip button of the learned skill; an equipped one needs no hint.
    void showEquipHint();
    void onSelectType(engine::Node* tab);
    void getSkillComplete(engine::Object* reply);
    void skillChange(engine::Object* payload);
    void skillLoadComplete();
    void setSource();
    void showAttackSkillLayer();
    void showBuffSkillLayer();
    template <class Page>
    void showPage(int32_t tag, int32_t otherTag);
    SkillPage* shownPage() const;
    void skillDesc(const SkillLevel_t& row, bool passive);
    bool isEquipped(int skillId) const;
    int learnedLevel(int skillId) const;
    void setUpgradeTitle(const char* title);

    Part<engine::Sprite> m_bg{this, "sprBg"};
    Part<engine::Node> m_tabs{this, "NodeTab"};
    Part<engine::Node> m_detail{this, "NodeDetail"};
    Part<engine::Node> m_pages{this, "NodeSkill"};
    Part<engine::Node> m_info{this, "NodeInfo"};
    Part<engine::Node> m_picture{this, "nodePic"};
    Part<engine::Node> m_upPanel{this, "up_panel"};
    Part<engine::LabelTTF> m_skillCost{this, "lblskillcost"};
    Part<engine::LabelTTF> m_effect{this, "LblEffect"};
    Part<engine::LabelTTF> m_silver{this, "lblyxb"};
    Part<engine::LabelTTF> m_power{this, "lblpower"};
    Part<engine::LabelTTF> m_costSilver{this, "lblcostyxb"};
    Part<engine::LabelTTF> m_costPower{this, "lblcostpower"};
    Part<engine::LabelTTF> m_level{this, "lblskilllv"};
    Part<engine::LabelTTF> m_energy{this, "lblskillcostenergy"};
    Part<engine::LabelTTF> m_name{this, "lblskillname"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_upgrade{this, "BtnUpgrade"};
    Part<engine::Button> m_upLoad{this, "BtnUpLoad"};

    SkillPage::Learned m_learned;
    int m_selected = 0;
    int m_page = kActivePage;
    int m_focus = kNoFocus;
    engine::Retained<KvGroup> m_tabGroup;
    engine::Retained<KvSelectButton> m_activeTab;
    engine::Retained<KvSelectButton> m_passiveTab;
};

using PnlSkillLayerLoader = PanelLoader<PnlSkillLayer>;
