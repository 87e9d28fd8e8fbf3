#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

class PartnerData;

/// What an owner of partner cards hears when a card's main button is tapped.
class PnlEnlistScrollItemDelegate {
public:
    virtual ~PnlEnlistScrollItemDelegate() = default;
    virtual void onEnlistScrollItemEnlistClick([[maybe_unused]] int partnerId) {}
};

/// A partner's row card: portrait on a frame of his quality, name, level, profession and six values, with a main
/// button that tells the owner and a second button that dismisses him unless the owner gives it another use.
class PnlEnlistScrollItem : public Panel<PnlEnlistScrollItem, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/EnlistScrollItem.ccbi";
    static constexpr int kButtonPriority = -60;

    TouchLayer* loadLayer() override;

    /// Fills the card; the aptitude and the talent text are not shown.
    void setItem(int partnerId, const char* name, int level, int aptitude, const char* portraitPath, int quality,
                 int hp, int outAttack, int inAttack, int toughness, int outDefence, int inDefence,
                 const char* talentText);
    /// Fills the card with a carried partner, his values refreshed first, as the roster and the seat picker show him.
    void showPartner(PartnerData& partner);
    void setBtnTitle(const char* text);
    void setBtnTitle2(const char* text);
    void setDelegate(PnlEnlistScrollItemDelegate* delegate) { m_delegate = delegate; }
    int partnerId() const { return m_partnerId; }
    /// The main or the second button calls the owner's handler in place of the card's own, with the partner id as
    /// the button's tag.
    void replaceEnlistAction(const engine::Callback<engine::Node*>& action) { m_enlistAction = action; }
    void replaceSecondAction(const engine::Callback<engine::Node*>& action) { m_secondAction = action; }
    void hideSecondButton() { m_remove->setVisible(false); }
    /// Shows the mark of a partner who sits in a battle seat.
    void showInBattle(bool seated) { m_battle->setVisible(seated); }
    void setLevel(int level);

    void onEnlistClick(engine::Node* sender);
    void onRemovePartnerClick(engine::Node* sender);
    static constexpr Tap<PnlEnlistScrollItem> kTaps[] = {
        {"onEnlistClick", &PnlEnlistScrollItem::onEnlistClick},
        {"onRemovePartnerClick", &PnlEnlistScrollItem::onRemovePartnerClick}};

private:
    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::LabelTTF> m_hp{this, "LblHp"};
    Part<engine::LabelTTF> m_outAttack{this, "LblOutAttack"};
    Part<engine::LabelTTF> m_inAttack{this, "LblInAttack"};
    Part<engine::LabelTTF> m_toughness{this, "LblTough"};
    Part<engine::LabelTTF> m_outDefence{this, "LblOutDef"};
    Part<engine::LabelTTF> m_inDefence{this, "LblInDef"};
    Part<engine::LabelTTF> m_job{this, "lblJob"};
    Part<engine::LabelTTF> m_level{this, "lblLV"};
    Part<engine::Sprite> m_portrait{this, "Portrait"};
    Part<engine::Sprite> m_frame{this, "Bg"};
    Part<engine::Sprite> m_battle{this, "sprBattle"};
    Part<engine::Button> m_enlist{this, "BtnEnlist"};
    Part<engine::Button> m_remove{this, "BtnRemove"};

    int m_partnerId = 0;
    PnlEnlistScrollItemDelegate* m_delegate = nullptr;
    engine::Callback<engine::Node*> m_enlistAction;
    engine::Callback<engine::Node*> m_secondAction;
};

using PnlEnlistScrollItemLoader = PanelLoader<PnlEnlistScrollItem>;
