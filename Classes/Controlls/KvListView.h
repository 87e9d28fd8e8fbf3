#pragma once

#include "Engine/Scene/Layer.h"

#include <vector>

class KvContainLayer;
class KvScrollView;

/// A scrolling list of item nodes, laid out with gaps and margins, that hides the items outside its window.
///
/// `resetarr` says which way the list runs and whether its container is made afresh as named values, so that a
/// call cannot swap the two by accident.
class KvListView : public engine::LayerColor {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Container { Keep, Drop };
    static constexpr float kVisibilityInterval = 0.1f;

    /// Without items the list stays empty until the first `resetarr`.
    static KvListView* createWith(int priority, engine::Size size, const std::vector<engine::Node*>* items);
    bool initWith(int priority, engine::Size size, const std::vector<engine::Node*>* items);
    ~KvListView() override;

    /// Lays out a new list of items. A kept container keeps its scroll position; a new one starts at the top of a
    /// vertical list or the left end of a horizontal one. Items no longer listed leave the container.
    void resetarr(const std::vector<engine::Node*>& items, Axis axis, Container container);
    void createScroll(Axis axis);
    bool isInViewArr(const engine::Node* node) const;
    /// Shows the items that overlap the window and hides the rest.
    void updateVisable(float dt);

    virtual float getDistence() const { return distence; }
    virtual void setDistence(float gap) { distence = gap; }
    virtual float gettopDistence() const { return topDistence; }
    virtual void settopDistence(float margin) { topDistence = margin; }
    virtual float getleftDistence() const { return leftDistence; }
    virtual void setleftDistence(float offset) { leftDistence = offset; }

    KvScrollView* getScrollView() const;
    KvContainLayer* getContainer() const;
    const std::vector<engine::Retained<engine::Node>>& getItems() const { return m_items; }

private:
    std::vector<engine::Retained<engine::Node>> m_items;
    engine::Retained<KvScrollView> m_scrollView;
    engine::Retained<KvContainLayer> m_container;
    float distence = 0;
    float topDistence = 0;
    float leftDistence = 0;
    engine::Size m_viewSize;
    int m_priority = 0;
};
