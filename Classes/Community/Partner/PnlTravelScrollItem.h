#pragma once

#include "Controlls/KvSelectButton.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

/// What a partner row asks of its list: the row was chosen, or its advance button pressed.
class PnlTravelScrollItemDelegate {
public:
    virtual ~PnlTravelScrollItemDelegate() = default;
    virtual void onTravelScrollItemBgClick([[maybe_unused]] int index) {}
    virtual void onTravelScrollItemTravelClick([[maybe_unused]] int index) {}
};

/// One partner of the aptitude list: his head, name, level and aptitude level on the cell of his quality, and the
/// button that advances him, disabled at the top level.
class PnlTravelScrollItem : public Panel<PnlTravelScrollItem, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/TravelScrollItem.ccbi";

    /// The fourth value is not shown.
    void setItem(int index, int quality, int level, int unused, const char* name, const char* headImage, int aptitude,
                 bool enabled);
    void setSelected(bool selected);
    bool getSelected() const;
    void setNum(int aptitude, bool enabled);
    void setDelegate(PnlTravelScrollItemDelegate* delegate) { m_delegate = delegate; }

    void onTravelClick(engine::Node* sender);
    static constexpr Tap<PnlTravelScrollItem> kTaps[] = {{"onTravelClick", &PnlTravelScrollItem::onTravelClick}};

private:
    TouchLayer* loadLayer() override;
    void onBgClick(engine::Node* sender);

    Part<engine::LabelTTF> m_level{this, "LblLv"};
    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::LabelTTF> m_aptitude{this, "LblNum"};
    Part<engine::Node> m_portrait{this, "Portrait"};
    Part<engine::Button> m_travel{this, "BtnTravel"};
    engine::Weak<KvSelectButton> m_background;
    engine::Weak<PnlTravelScrollItemDelegate> m_delegate;
    int m_index = 0;
};

using PnlTravelScrollItemLoader = PanelLoader<PnlTravelScrollItem>;
