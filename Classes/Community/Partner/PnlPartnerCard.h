#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <array>

class GrayLayer;

/// One partner card shown large over a dimmed screen: the partner's head in the ring of its quality, the card's
/// name, his profession and his combat values at level 1. A freshly recruited card opens with a flourish and is
/// taken along by Bring; an information card only closes.
class PnlPartnerCard : public Panel<PnlPartnerCard, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/PartnerCard.ccbi";
    /// Nodes of the scene file that the recruit form moves and hides.
    static constexpr int kBringRow = 777;
    static constexpr int kInfoRow = 778;
    static constexpr int kPopupPriority = -60;
    static constexpr uint32_t kOpeningEffect = 28;

    /// The whole opening, as the tavern and the card exchange do it: a dimmer and the popup over `opener`, the popup
    /// in the opener's middle, filled and played in. Null when the popup cannot be read.
    static PnlPartnerCard* present(engine::Node* opener, int itemId, int partnerId, bool bringToBag, bool infoOnly);

    PnlPartnerCard();
    /// `itemId` is the card's item, `partnerId` the partner it holds. The information form has no Bring; the recruit
    /// form has no close button.
    void setPartner(int itemId, int partnerId, bool bringToBag, bool infoOnly);
    /// Remembers the dimmer under the popup, which goes with it, and plays the opening.
    void showAni(GrayLayer* dimmer);

    void onBring(engine::Node* sender);
    void onBag(engine::Node* sender);
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlPartnerCard> kTaps[] = {{"onBring", &PnlPartnerCard::onBring},
                                                    {"onBag", &PnlPartnerCard::onBag},
                                                    {"onClose", &PnlPartnerCard::onClose}};

private:
    enum BringMode { kBringCloses = 1, kBringToBag = 2 };

    TouchLayer* loadLayer() override;
    void usePartnerCardSucc() {}
    void createCakes();
    void openCakes();
    void closeCard();

    Part<engine::Sprite> m_head{this, "Head"};
    Part<engine::Sprite> m_circle{this, "Circle"};
    Part<engine::Sprite> m_title{this, "Title"};
    Part<engine::Sprite> m_talent{this, "sprtalent"};
    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::LabelTTF> m_type{this, "LblType"};
    Part<engine::LabelTTF> m_hp{this, "LblHp"};
    Part<engine::LabelTTF> m_toughness{this, "LblToughness"};
    Part<engine::LabelTTF> m_outAttack{this, "LblOutAttack"};
    Part<engine::LabelTTF> m_outDefence{this, "LblOutDef"};
    Part<engine::LabelTTF> m_inAttack{this, "LblInAttack"};
    Part<engine::LabelTTF> m_inDefence{this, "LblInDef"};
    Part<engine::Button> m_bring{this, "BtnBring"};
    Part<engine::Button> m_close{this, "BtnClose"};
    std::array<engine::Retained<engine::Sprite>, 3> m_cakes;
    int m_cakesShown = 0;
    engine::Weak<GrayLayer> m_dimmer;
    int m_itemId = 0;
    int m_bringMode = 0;
};

using PnlPartnerCardLoader = PanelLoader<PnlPartnerCard>;
