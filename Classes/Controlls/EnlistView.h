#pragma once

#include "Engine/Scene/Layer.h"

#include <vector>

class EnlistScrollView;
class KvContainLayer;

/// The holder of a paged strip: lays an array of nodes out in its scroll view, in a row or a column with gaps and
/// margins. Paging is the scroll view's (`EnlistScrollView`); the holder lays out only what it is given.
class EnlistView : public engine::LayerColor {
public:
    /// Null when it cannot be made; without items it stays empty until the first `resetarr`.
    static EnlistView* createWith(int priority, engine::Size viewSize, const std::vector<engine::Node*>* items);
    bool initWith(int priority, engine::Size viewSize, const std::vector<engine::Node*>* items);
    ~EnlistView() override;

    /// Lays out new items; nothing changes without an array. A dropped container is made anew, and a new one starts
    /// at the top of a column or the left end of a row. Nodes no longer listed leave the container.
    void resetarr(const std::vector<engine::Node*>* items, bool vertical, bool dropContainer);
    void createScroll(bool vertical);
    bool isInViewArr(const engine::Node* node) const;

    virtual float getDistence() const { return distence; }
    virtual void setDistence(float gap) { distence = gap; }
    virtual float gettopDistence() const { return topDistence; }
    virtual void settopDistence(float margin) { topDistence = margin; }
    virtual float getleftDistence() const { return leftDistence; }
    virtual void setleftDistence(float margin) { leftDistence = margin; }

    EnlistScrollView* getScrollView() const { return m_scrollView; }

private:
    std::vector<engine::Retained<engine::Node>> m_items;
    engine::Retained<EnlistScrollView> m_scrollView;
    engine::Retained<KvContainLayer> m_container;
    engine::Size m_viewSize;
    int m_priority = 0;
    float distence = 0;
    float topDistence = 0;
    float leftDistence = 0;
};
