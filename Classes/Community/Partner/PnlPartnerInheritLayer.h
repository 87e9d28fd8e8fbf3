#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Player/RoleData.h"

#include <array>
#include <cstdint>

class KvListView;
class PartnerData;

/// The inheritance of a seated partner: every other partner is offered as the source of his lifetime's power, and
/// the target's new level, aptitude and combat values are previewed for the normal mode (half the source's level)
/// or the gold mode (0.8 of it).
class PnlPartnerInheritLayer : public Panel<PnlPartnerInheritLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/PnlPartnerInheritLayer.ccbi";
    static constexpr int kListArea = 501;
    static constexpr int kNoSourceNote = 503;
    static constexpr int kNormalMode = 1;
    static constexpr int kGoldMode = 2;
    static constexpr int kGoldPrice = 100;

    /// What the target would become.
    struct Preview {
        uint64_t exp = 0;
        uint32_t aptitude = 0;
        std::array<int32_t, RoleData::kTrainedValues> trained{};
    };
    /// The aptitude arithmetic's factor of a quality; 10 for a quality outside 2 to 5.
    static uint32_t qualityFactor(uint32_t quality);
    /// The target's experience, aptitude and training after taking over the source's, capped at the hero's level
    /// and at the target's training limits of his new level.
    static Preview preview(const PartnerData& source, const PartnerData& target, bool goldMode, int heroLevel);

    PnlPartnerInheritLayer();
    /// Opens the panel over `parent` for the partner of a battle seat; nothing opens for an empty seat.
    static PnlPartnerInheritLayer* openFor(engine::Node* parent, int seat);
    /// The target is the partner of this battle seat.
    void setPos(int seat);
    void onEnter() override;
    /// Opens the confirm dialog for the chosen source in place of this panel.
    virtual void onPnlCardConfirm(int sourceRoleId);

    void onClose(engine::Node* sender);
    void onTavern(engine::Node* sender);
    static constexpr Tap<PnlPartnerInheritLayer> kTaps[] = {{"onClose", &PnlPartnerInheritLayer::onClose},
                                                            {"onTavern", &PnlPartnerInheritLayer::onTavern}};

private:
    GrayLayer* loadLayer() override;
    void createPartner();
    void showPartnerValue();
    void onSelect(engine::Node* sourceButton);
    void onSort(engine::Node* modeButton);
    void addValue();
    void goldInherit(engine::Node* sender);
    void inheritPartnerSucc(engine::Object* payload);
    PartnerData* target() const;
    PartnerData* source() const;

    Part<engine::Node> m_frame{this, "sprBg"};
    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Button> m_tavern{this, "btnTavern"};
    Part<engine::Sprite> m_sourcePortrait{this, "Portrait1"};
    Part<engine::LabelTTF> m_sourceLevel{this, "LblLv1"};
    Part<engine::LabelTTF> m_sourceName{this, "LblName1"};
    Part<engine::LabelTTF> m_sourceAptitude{this, "LblAptitude1"};
    PartList<engine::LabelTTF, 6> m_sourceValues{
        this, {"LblHp1", "LblOutAttack1", "LblInAttack1", "LblTough1", "LblOutDef1", "LblInDef1"}};
    Part<engine::Sprite> m_targetPortrait{this, "Portrait"};
    Part<engine::LabelTTF> m_targetLevel{this, "LblLv"};
    Part<engine::LabelTTF> m_targetName{this, "LblName"};
    Part<engine::LabelTTF> m_targetAptitude{this, "LblAptitude"};
    PartList<engine::LabelTTF, 6> m_targetValues{
        this, {"LblHp", "LblOutAttack", "LblInAttack", "LblTough", "LblOutDef", "LblInDef"}};
    PartList<engine::LabelTTF, 6> m_changes{
        this, {"LblHpRate", "LblOutAttackRate", "LblInAttackRate", "LblToughRate", "LblOutDefRate", "LblInDefRate"}};
    engine::Retained<KvGroup> m_sources = KvGroup::create();
    engine::Retained<KvGroup> m_modes = KvGroup::create();
    engine::Weak<KvListView> m_list;
    int m_seat = 0;
};

using PnlPartnerInheritLayerLoader = PanelLoader<PnlPartnerInheritLayer>;
