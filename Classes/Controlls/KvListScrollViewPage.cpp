#include "Controlls/KvListScrollViewPage.h"

#include "Controlls/DxUtils.h"
#include "Controlls/Pictures.h"

KvListScrollViewPage* KvListScrollViewPage::create(int pageCount) {
    auto* page = engine::make<KvListScrollViewPage>();
    page->setAnchorPoint(engine::kAnchorCenter);
    page->setPageNum(pageCount);
    return page;
}

KvListScrollViewPage::~KvListScrollViewPage() = default;

engine::Sprite* KvListScrollViewPage::getMark() const {
    return m_mark;
}

void KvListScrollViewPage::setPageNum(int count) {
    m_pageCount = count;
    setPagePoint();
}

void KvListScrollViewPage::setPagePoint() {
    const size_t count = m_pageCount > 0 ? static_cast<size_t>(m_pageCount) : 0;
    while (m_dots.size() < count) {
        engine::Sprite* dot = centredSprite(DxUtils::initSpriteFrameWithName(kDotImage));
        addChild(dot);
        m_dots.emplace_back(dot);
    }
    // The row is centred on the origin.
    const float first = m_pageCount % 2 == 0 ? -m_spacing.x * static_cast<float>(m_pageCount - 1) / 2
                                             : -m_spacing.x * static_cast<float>(m_pageCount / 2);
    for (size_t j = 0; j < m_dots.size(); ++j) {
        m_dots[j]->setPosition(first + m_spacing.x * static_cast<float>(j), 0);
        m_dots[j]->setVisible(j < count);
    }
    if (!m_mark) {
        m_mark = centredSprite(DxUtils::initSpriteFrameWithName(kMarkImage));
        addChild(m_mark, 1);
    }
    setCurPageIndex(m_currentPage);
}

void KvListScrollViewPage::setCurPageIndex(int index) {
    if (index < 0 || index >= m_pageCount) {
        return;
    }
    m_currentPage = index;
    if (m_mark) {
        m_mark->setPosition(m_dots[static_cast<size_t>(index)]->getPosition());
    }
}
