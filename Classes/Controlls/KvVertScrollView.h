#pragma once

#include "Controlls/KvScrollView.h"

/// A vertical list inside a horizontal one: it scrolls only for drags that start more up and down than sideways,
/// leaving the others to the view around it.
class KvVertScrollView : public KvScrollView {
public:
    static KvVertScrollView* create(int priority, engine::Size viewSize, engine::Node* container);

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;

private:
    bool m_dragAllowed = true;
    bool m_firstMove = false;
    engine::Point m_startPoint;
};
