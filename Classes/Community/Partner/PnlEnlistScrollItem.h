#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

class PartnerData;

/// What a partner card asks of its owner: its main button was pressed for the partner it shows.
class PnlEnlistScrollItemDelegate {
public:
    virtual ~PnlEnlistScrollItemDelegate() = default;
    virtual void onEnlistScrollItemEnlistClick([[maybe_unused]] int partnerId) {}
};

/// A partner as a card of a row: framed by its quality, its head, name, level and profession, and six combat
/// values; a main button for its owner's use and a second one to dismiss the partner.
class PnlEnlistScrollItem : public Panel<PnlEnlistScrollItem, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/EnlistScrollItem.ccbi";

    /// The six values in the order of their labels: HP, outer attack, inner attack, toughness, outer and inner
    /// defence. The aptitude and the talent are not shown.
    void setItem(int partnerId, const char* name, int level, int aptitude, const char* portraitPath, int quality,
                 int hp, int outAttack, int inAttack, int toughness, int outDefence, int inDefence,
                 const char* talentText);
    /// Fills the card with a carried partner, his values refreshed first, as the roster and the seat picker show him.
    void showPartner(PartnerData& partner);
    void setLevel(int level);
    /// The main button's title in every state; `setBtnTitle2` the second button's.
    void setBtnTitle(const char* text);
    void setBtnTitle2(const char* text);
    /// Owners that have no use for the dismiss button hide it.
    void showRemove(bool shown) { m_remove->setVisible(shown); }
    /// The main or the second button calls the owner's handler in place of the card's own, with the partner id as
    /// the button's tag.
    void replaceEnlistAction(const engine::Callback<engine::Node*>& action) { m_enlistAction = action; }
    void replaceSecondAction(const engine::Callback<engine::Node*>& action) { m_secondAction = action; }
    /// Shows the mark of a partner who sits in a battle seat.
    void showInBattle(bool seated) { m_battleMark->setVisible(seated); }
    void setDelegate(PnlEnlistScrollItemDelegate* delegate) { m_delegate = delegate; }
    int getPartnerId() const { return m_partnerId; }

    void onEnlistClick(engine::Node* sender);
    void onRemovePartnerClick(engine::Node* sender);
    static constexpr Tap<PnlEnlistScrollItem> kTaps[] = {
        {"onEnlistClick", &PnlEnlistScrollItem::onEnlistClick},
        {"onRemovePartnerClick", &PnlEnlistScrollItem::onRemovePartnerClick}};

private:
    TouchLayer* loadLayer() override;

    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::LabelTTF> m_hp{this, "LblHp"};
    Part<engine::LabelTTF> m_outAttack{this, "LblOutAttack"};
    Part<engine::LabelTTF> m_inAttack{this, "LblInAttack"};
    Part<engine::LabelTTF> m_toughness{this, "LblTough"};
    Part<engine::LabelTTF> m_outDefence{this, "LblOutDef"};
    Part<engine::LabelTTF> m_inDefence{this, "LblInDef"};
    Part<engine::LabelTTF> m_profession{this, "lblJob"};
    Part<engine::LabelTTF> m_level{this, "lblLV"};
    Part<engine::Sprite> m_portrait{this, "Portrait"};
    Part<engine::Sprite> m_frame{this, "Bg"};
    Part<engine::Sprite> m_battleMark{this, "sprBattle"};
    Part<engine::Button> m_enlist{this, "BtnEnlist"};
    Part<engine::Button> m_remove{this, "BtnRemove"};
    int m_partnerId = 0;
    engine::Weak<PnlEnlistScrollItemDelegate> m_delegate;
    engine::Callback<engine::Node*> m_enlistAction;
    engine::Callback<engine::Node*> m_secondAction;
};

using PnlEnlistScrollItemLoader = PanelLoader<PnlEnlistScrollItem>;
