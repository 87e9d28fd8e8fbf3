/*
 * Builds the mall's cells into one wide container and hands it to a horizontal scroll view.
 * loadLayer finds the frame and the goods area by tag; without the frame or the view it returns
 * the panel with no goods. The cells' places and the container's width both follow from the number
 * of cells built.
 */
#include "FakeShop/PnlMall.h"

#include "Config/GameData.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/PnlUtils.h"
#include "FakeShop/MallContainer.h"
#include "FakeShop/PnlGoodsCell.h"
#include "Global.h"

using namespace engine;

namespace {

constexpr int kScrollPriority = -38;
constexpr float kContainerHeight = 500;
constexpr float kColumnGap = 27;

} // namespace

// Cells 0 and 1 stand at x 0, upper then lower; cell 5 stands at x 600 in the lower row.
Point PnlMall::cellPlace(int b) {
    return {static_cast<float>(b / 2) * kColumn, b % 2 == 0 ? kUpperRow : kLowerRow};
}

// Five cells need three columns: 3 * 300 - 27 = 873, as the last column needs no gap after it.
float PnlMall::containerWidth(int cells) {
    return static_cast<float>(cells / 2 + cells % 2) * kColumn - kColumnGap;
}

TouchLayer* PnlMall::loadLayer() {
    setPrority(kPriority);
    Node* frame = getChildByTag(kFrameTag);
    if (!frame) {
        return this;
    }
    frame->setPosition(Global::_ui_middle);
    KvScrollView* view = PnlUtils::createScrollView(kScrollPriority, frame->getChildByTag(kGoodsAreaTag));
    if (!view) {
        return this;
    }
    view->setDirection(ScrollView::Direction::Horizontal);
    MallContainer* container = MallContainer::create();
    int built = 0;
    const std::vector<ItemUnit_t>* entries = GameData::getShopItem(kShop);
    for (const ItemUnit_t& entry : entries ? *entries : std::vector<ItemUnit_t>{}) {
        // A row the item table lacks makes no cell.
        if (!GameData::getItem(static_cast<uint32_t>(entry.itemId))) {
            continue;
        }
        PnlGoodsCell* cell = PnlGoodsCell::open(view);
        if (!cell) {
            continue;
        }
        // The loop runs over a temporary copy of the list, so the cell has to keep its own copy of
        // the entry, as init_value does.
        cell->init_value(&entry);
        // Counting only the cells really made means that a skipped entry leaves no hole in the
        // grid.
        cell->setPosition(cellPlace(built));
        container->addChild(cell);
        ++built;
    }
    container->setContentSize({containerWidth(built), kContainerHeight});
    view->setContainer(container);
    return this;
}

void PnlMall::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
