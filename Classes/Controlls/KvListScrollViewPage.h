#pragma once

#include "Engine/Scene/Node.h"

#include <vector>

namespace engine {
class Sprite;
}

/// The row of page dots under a paged list, centred on its own origin, the current page marked.
class KvListScrollViewPage : public engine::Node {
public:
    static constexpr float kDotSpacing = 36;
    static constexpr const char* kDotImage = "public/option_empty.png";
    static constexpr const char* kMarkImage = "public/option_green.png";

    static KvListScrollViewPage* create(int pageCount);
    ~KvListScrollViewPage() override;

    void setPageNum(int count);
    /// Ignored for a page that does not exist.
    void setCurPageIndex(int index);
    virtual void setPagePoint();

    int getPageNum() const { return m_pageCount; }
    int getCurPageIndex() const { return m_currentPage; }
    const std::vector<engine::Retained<engine::Sprite>>& getDots() const { return m_dots; }
    engine::Sprite* getMark() const;

private:
    int m_pageCount = 0;
    int m_currentPage = -1;
    engine::Point m_spacing{kDotSpacing, 0};
    engine::Retained<engine::Sprite> m_mark;
    std::vector<engine::Retained<engine::Sprite>> m_dots;
};
