#pragma once

#include "Controlls/KvScrollView.h"

class KvListScrollViewPage;
class KvScrollDelegate;

/// A horizontal list of equal pages that snaps to a page after each drag, tells its delegate which page it shows,
/// and can show page dots. Drags that start more up and down than sideways leave it where it is.
class KvListScrollView : public KvScrollView {
public:
    /// A swipe of more than this, in the last step of the drag, turns the page.
    static constexpr float kSwipe = 10;

    static KvListScrollView* create(int startPage, int pageCount, float pageWidth, int priority, engine::Size viewSize,
                                    engine::Node* container);
    ~KvListScrollView() override;

    void setDelegate(KvScrollDelegate* delegate);
    void setListIndex(int index, bool animated);
    int getListIndex() const { return m_currentPage; }
    void setPageNum(int count);
    int getPageNum() const { return m_pageCount; }
    /// Shows the dots, given or made, in the list's parent at `point`.
    void setScrollPage(engine::Point point, KvListScrollViewPage* indicator);
    KvListScrollViewPage* getScrollPage() const;
    /// Snaps to the page that the last drag chose.
    void adjust();
    void relocateContainer(bool animated);
    void deaccelerateScrolling(float dt);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

private:
    engine::Weak<KvScrollDelegate> m_delegate;
    bool m_dragAllowed = true;
    bool m_firstMove = false;
    engine::Point m_startPoint;
    float m_lastStep = 0;
    float m_pageWidth = 0;
    int m_priority = 0;
    int m_currentPage = 0;
    int m_pageCount = 0;
    engine::Retained<KvListScrollViewPage> m_indicator;
};
