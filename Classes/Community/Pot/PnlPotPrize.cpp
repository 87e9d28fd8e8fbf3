/*
 * Builds the whole prize list once, when the panel loads. It finds the placeholder that gives the
 * visible size, lays a tall container in a vertical scroll view over it, and adds a row for each
 * jar level, filled from that level's table. Nothing is redrawn afterwards, and closing removes
 * the panel with its rows.
 */
#include "Community/Pot/PnlPotPrize.h"

#include "Community/Pot/PnlPotPrizeItem.h"
#include "Config/GameData.h"
#include "Config/SwapItemConfig.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvScrollView.h"
#include "Engine/Core/Log.h"

using namespace engine;

namespace {

/// The first jar level's prize table; level L takes the one after it by L - 1.
constexpr int kFirstTable = 2001;
constexpr int kRowPriority = -48;
constexpr int kListPriority = -49;
// Ten rows of kRowHeight: 10 * 170 = 1700. A change of kLevels or kRowHeight has to be carried
// into this and kTopRow.
constexpr float kContainerHeight = 1700;
// The lower edge of the first row, one row below the container's top: 1700 - 170 = 1530. The tenth
// row then lands at 1530 - 9 * 170 = 0.
constexpr float kTopRow = 1530;

} // namespace

TouchLayer* PnlPotPrize::loadLayer() {
    setPrority(-40);
    m_close->setTouchPriority(-49);
    Node* place = getChildByTag(kListTag);
    if (!place) {
        // The list has no area to fill.
        for (const auto& child : getChildren()) {
            // The placeholder may also sit one level down, under a direct child; deeper nesting is
            // not searched.
            if ((place = child->getChildByTag(kListTag))) {
                break;
            }
        }
    }
    if (!place) {
        logBadAsset(kFile, "it has no list area");
        return this;
    }
    const Size area = place->getContentSize();
    KvContainLayer* container = KvContainLayer::create(kListPriority);
    container->setContentSize({area.width, kContainerHeight});
    KvScrollView* scroll = KvScrollView::create(kListPriority, area, container);
    scroll->setDirection(ScrollView::Direction::Vertical);
    place->addChild(scroll);
    m_container = container;
    m_scroll = scroll;
    for (int i = 0; i < kLevels; ++i) {
        PnlPotPrizeItem* row = PnlPotPrizeItem::open(this);
        if (!row) {
            continue;
        }
        row->setPosition(0, kTopRow - kRowHeight * static_cast<float>(i));
        container->addChild(row);
        const SwapItem_t* table = GameData::getSwapItem(kFirstTable + i);
        // A level without a table still gets its row, with the jar and its name but no prizes.
        row->setItem(i, table ? table->randItemOut : std::vector<RandItemUint_t>{}, kRowPriority);
    }
    // The list opens at its top, on level 1.
    scroll->setContentOffset({0, area.height - kContainerHeight});
    return this;
}

void PnlPotPrize::onClose([[maybe_unused]] Node* sender) {
    removeFromParentAndCleanup(true);
}
