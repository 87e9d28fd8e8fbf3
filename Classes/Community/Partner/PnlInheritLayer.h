#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

class PartnerData;

/// The confirmation of an inheritance: both modes side by side, each with the target's level and aptitude
/// afterwards, sent for free or for 100 gold.
class PnlInheritLayer : public Panel<PnlInheritLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/InheritLayer.ccbi";

    PnlInheritLayer();
    void setData(PartnerData* source, PartnerData* target);
    /// The target's level after inheriting a share of the source's level, never above the source's own.
    static int previewLevel(const PartnerData& source, const PartnerData& target, float ratio);

    void onClose(engine::Node* sender);
    void onInherit0(engine::Node* sender);
    void onInherit1(engine::Node* sender);
    static constexpr Tap<PnlInheritLayer> kTaps[] = {{"onClose", &PnlInheritLayer::onClose},
                                                     {"onInherit0", &PnlInheritLayer::onInherit0},
                                                     {"onInherit1", &PnlInheritLayer::onInherit1}};

private:
    GrayLayer* loadLayer() override;
    void inheritPartnerSucc(engine::Object* payload);

    PartList<engine::LabelTTF, 2> m_rates{this, {"LblRate0", "LblRate1"}};
    PartList<engine::LabelTTF, 2> m_levels{this, {"LblLv0", "LblLv1"}};
    PartList<engine::LabelTTF, 2> m_fromNames{this, {"LblFromName0", "LblFromName1"}};
    PartList<engine::LabelTTF, 2> m_toNames{this, {"LblToName0", "LblToName1"}};
    PartList<engine::LabelTTF, 2> m_aptitudes{this, {"LblQuarty0", "LblQuarty1"}};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_normal{this, "BtnInherit0"};
    Part<engine::Button> m_gold{this, "BtnInherit1"};
    engine::Weak<PartnerData> m_source;
    engine::Weak<PartnerData> m_target;
};

using PnlInheritLayerLoader = PanelLoader<PnlInheritLayer>;
