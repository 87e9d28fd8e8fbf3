#pragma once

#include "Controlls/KvScrollView.h"

#include <vector>

/// Who fills the pages of a paged strip: the nodes of the page before or after the shown one, and whether that page
/// is the first or the last.
class EnlistScrollViewDelegate {
public:
    virtual ~EnlistScrollViewDelegate() = default;
    virtual std::vector<engine::Node*> onEnlistScrollViewGetPageContent([[maybe_unused]] bool toPrevious,
                                                                        [[maybe_unused]] bool* isFirst,
                                                                        [[maybe_unused]] bool* isLast) {
        return {};
    }
};

/// The scroll view of a paged strip: a swipe to either side slides the shown page out and the neighbouring one in,
/// unless the strip already shows the first or the last page; any other touch scrolls as usual.
class EnlistScrollView : public KvScrollView {
public:
    /// A page is this wide, gaps included, when it slides.
    static constexpr float kPageWidth = 870;
    /// Sliding a whole page takes this long.
    static constexpr float kSlideSeconds = 0.5f;
    /// Nodes of a page stand this far apart.
    static constexpr float kItemGap = 10;

    static EnlistScrollView* create(int priority, engine::Size viewSize, engine::Node* container);

    void setPageDelegate(EnlistScrollViewDelegate* delegate) { m_pageDelegate = delegate; }
    void setFirstPage(bool first) { m_firstPage = first; }
    void setLastPage(bool last) { m_lastPage = last; }
    bool isFirstPage() const { return m_firstPage; }
    bool isLastPage() const { return m_lastPage; }

    void ccTouchEnded(engine::Touch* touch) override;
    /// Slides the container off to the left (the next page) or the right, then brings the new page in.
    void moveOut(bool toNext);

private:
    void setPageContent();

    engine::Weak<EnlistScrollViewDelegate> m_pageDelegate;
    bool m_firstPage = false;
    bool m_lastPage = false;
};
