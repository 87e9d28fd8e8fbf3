#pragma once

#include "Community/Partner/PnlEnlistScrollItem.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/Sprite.h"

class KvListView;

/// The seat picker over the deploy page: the partners that can take the seat it was opened for, as cards; choosing
/// one seats a reserve partner there or swaps two seated ones. Seats are filled in order.
class PnlPartnerSelectLayer : public Panel<PnlPartnerSelectLayer, GrayLayer>, public PnlEnlistScrollItemDelegate {
public:
    static constexpr const char* kFile = "PnlPartnerResource/PnlPartnerSelectLayer.ccbi";
    static constexpr int32_t kListArea = 501;
    static constexpr int32_t kListShown = 502;
    static constexpr int32_t kNoneShown = 503;

    TouchLayer* loadLayer() override;
    void onEnter() override;

    /// The seat to fill, 1 to 3; 0 leaves the choice to the server. Rebuilds the list.
    void setPos(int seat);
    void createPartner();
    void onEnlistScrollItemEnlistClick(int roleId) override;

    void onClose(engine::Node* sender);
    void onTavern(engine::Node* sender);
    static constexpr Tap<PnlPartnerSelectLayer> kTaps[] = {{"onClose", &PnlPartnerSelectLayer::onClose},
                                                           {"onTavern", &PnlPartnerSelectLayer::onTavern}};

private:
    Part<engine::Sprite> m_frame{this, "sprBg"};
    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Button> m_tavern{this, "btnTavern"};

    engine::Weak<KvListView> m_list;
    int m_seat = 1;
};

using PnlPartnerSelectLayerLoader = PanelLoader<PnlPartnerSelectLayer>;
