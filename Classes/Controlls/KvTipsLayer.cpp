/*
 * Holds one or two cards, which setTips adds as children and onEnter then places around the middle
 * of the screen.
 */
#include "Controlls/KvTipsLayer.h"

#include "Controlls/KvTips.h"
#include "Global.h"

bool KvTipsLayer::init() {
    if (!TouchLayer::init()) {
        return false;
    }
    setPrority(kTouchPriority);
    return true;
}

KvTipsLayer::~KvTipsLayer() = default;

KvTips* KvTipsLayer::getFirst() const {
    return m_first;
}

KvTips* KvTipsLayer::getSecond() const {
    return m_second;
}

void KvTipsLayer::setTips(KvTips* first, KvTips* second) {
    m_first = first;
    m_second = second;
    if (first != nullptr) {
        addChild(first);
    }
    if (second != nullptr) {
        addChild(second);
    }
}

void KvTipsLayer::onEnter() {
    GrayLayer::onEnter();
    if (!m_first) {
        return;
    }
    const engine::Point centre = convertToNodeSpace(Global::_ui_middle);
    m_first->setPosition(centre);
    if (m_second) {
        const engine::Size first = m_first->getContentSize();
        const engine::Size second = m_second->getContentSize();
        // Cards are anchored at their centres. With a first of 300 by 400 and a second of 260 by
        // 300, the first goes 155 right, the second 135 left and 50 up: the gap is 10 and both
        // tops lie 200 above the centre.
        m_first->setPosition(centre + engine::Point{first.width / 2 + kGap / 2, 0});
        m_second->setPosition(centre +
                              engine::Point{-(second.width / 2 + kGap / 2), (first.height - second.height) / 2});
    }
}

bool KvTipsLayer::ccTouchBegan(engine::Touch* /*touch*/) {
    removeFromParent();
    return true;
}
