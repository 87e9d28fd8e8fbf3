/*
 * Shows one day cell whose marks stay hidden until setItem fills them. isBooked() needs both the
 * flag given there and a visible mark; setBooked() changes the mark alone, so an unflagged cell
 * never reads as booked.
 */
#include "Community/Bonus/PnlBookedItem.h"

#include "Engine/Core/Log.h"

TouchLayer* PnlBookedItem::loadLayer() {
    m_today->setVisible(false);
    m_booked->setVisible(false);
    m_number->setVisible(false);
    return this;
}

void PnlBookedItem::setItem(int day, bool isToday, bool isBooked, bool flag) {
    m_number->setString(engine::format("%d", day));
    m_number->setVisible(true);
    m_today->setVisible(isToday);
    m_booked->setVisible(isBooked);
    m_flag = flag;
}

bool PnlBookedItem::isBooked() const {
    return m_flag && m_booked->isVisible();
}

void PnlBookedItem::setBooked(bool booked) {
    m_booked->setVisible(booked);
}
