#pragma once

#include "Controlls/KvGroup.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

class PartnerData;

/// What a partner-skill panel calls on the page that opened it after a change.
class PartnerSkillDelegate {
public:
    virtual ~PartnerSkillDelegate() = default;
    virtual void refresh() {}
};

/// The deploy page of the partner hub: the three battle seats, locked until the hero's level opens them, and the
/// selected seat's partner with his figure, level, name, profession, six values and partner skill. From here a
/// partner is seated or changed, all are taken out of battle, and his skill is equipped, shown and raised.
class PnlPartnerInfoLayer : public Panel<PnlPartnerInfoLayer, TouchLayer>, public PartnerSkillDelegate {
public:
    static constexpr const char* kFile = "PnlPartnerResource/PnlPartnerInfoLayer.ccbi";
    static constexpr int32_t kFigureArea = 502;
    /// The holders of seats 1 to 3 carry 10 + the seat.
    static constexpr int32_t kSeatHolderBase = 10;
    static constexpr int32_t kPickerTag = 5566;

    PnlPartnerInfoLayer();
    TouchLayer* loadLayer() override;

    void createBattlePartner();
    void onSelectPartner(engine::Node* seatButton);
    void setRoleData(PartnerData* partner);
    void clearInfo();
    void refresh() override;

    void onChange(engine::Node* sender);
    void onDetach(engine::Node* sender);
    void onInherit(engine::Node* sender);
    void onSkill(engine::Node* sender);
    static constexpr Tap<PnlPartnerInfoLayer> kTaps[] = {{"onChange", &PnlPartnerInfoLayer::onChange},
                                                         {"onDetach", &PnlPartnerInfoLayer::onDetach},
                                                         {"onInherit", &PnlPartnerInfoLayer::onInherit},
                                                         {"onSkill", &PnlPartnerInfoLayer::onSkill}};
    void onLockClick(engine::Node* lock);
    /// The opening level of the seat before the node's tag, as a tip; no control calls it.
    void lockTips(engine::Node* node);
    void onHeadAddPartner(engine::Node* button);
    void onAddPartner(engine::Node* sender);
    void onExCHangeSkill(engine::Node* sender);
    void onSkillDetail(engine::Node* sender);
    void onUpgradeSkill(engine::Node* sender);

private:
    void addPartner(int seat);
    void updatePartner();
    void refreshPartner() { refresh(); }
    void updateEquip();
    /// The seat of the selected seat button, 0 when none is on.
    int selectedSeat() const;
    bool anySeatTaken() const;

    Part<engine::Button> m_change{this, "btnChange"};
    Part<engine::Button> m_detach{this, "btnDetach"};
    Part<engine::Button> m_skill{this, "btnSkill"};
    Part<engine::Sprite> m_skillSlot{this, "sprSkill"};
    Part<engine::Sprite> m_skillSlot2{this, "sprSkill2", Need::kOptional};
    Part<engine::Sprite> m_skillSlot3{this, "sprSkill3", Need::kOptional};
    Part<engine::Sprite> m_skillSlot4{this, "sprSkill4", Need::kOptional};
    Part<engine::LabelTTF> m_level{this, "lblLv"};
    Part<engine::LabelTTF> m_name{this, "lblName"};
    Part<engine::LabelTTF> m_type{this, "lblType"};
    Part<engine::LabelTTF> m_life{this, "lblLife"};
    Part<engine::LabelTTF> m_toughness{this, "lblToughness"};
    Part<engine::LabelTTF> m_outAttack{this, "lblOutAttack"};
    Part<engine::LabelTTF> m_outDefence{this, "lblOutDef"};
    Part<engine::LabelTTF> m_inAttack{this, "lblInAttack"};
    Part<engine::LabelTTF> m_inDefence{this, "lblInDef"};

    engine::Retained<KvGroup> m_seats;
    engine::Retained<PartnerData> m_shown;
};

using PnlPartnerInfoLayerLoader = PanelLoader<PnlPartnerInfoLayer>;
