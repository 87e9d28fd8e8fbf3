#pragma once

#include "Controlls/Panel.h"
#include "Controlls/TouchLayer.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

/// One day cell of the sign-in calendar as a scene file lays it out: its number, today's mark and the signed mark.
class PnlBookedItem : public Panel<PnlBookedItem, TouchLayer> {
public:
    static constexpr const char* kFile = "Bonus/BookItem.ccbi";

    void setItem(int day, bool isToday, bool isBooked, bool flag);
    bool isBooked() const;
    void setBooked(bool booked);

private:
    TouchLayer* loadLayer() override;

    Part<engine::Sprite> m_today{this, "Today"};
    Part<engine::Sprite> m_booked{this, "Booked"};
    Part<engine::LabelTTF> m_number{this, "LblNum"};
    bool m_flag = false;
};

using PnlBookedItemLoader = PanelLoader<PnlBookedItem>;
