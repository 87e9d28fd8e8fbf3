/*
 * Shows one page of the items by clearing all children and adding that page's nodes from left to
 * right.
 */
#include "Controlls/EnlistTable.h"

#include <algorithm>

using namespace engine;

EnlistTable* EnlistTable::create(const std::vector<Node*>& items) {
    auto* table = make<EnlistTable>();
    return table->initByArray(items) ? table : nullptr;
}

bool EnlistTable::initByArray(const std::vector<Node*>& items) {
    if (!Layer::init()) {
        return false;
    }
    int page = 1;
    setTable(items, &page);
    return true;
}

void EnlistTable::setTable(const std::vector<Node*>& items, int* page) {
    // Rounds up, so 9 items make 3 pages. A wanted page 5 then becomes 3 and 0 becomes 1, written
    // back for the caller; without items the page is 1.
    const int pages = static_cast<int>((items.size() + kPageSize - 1) / kPageSize);
    *page = std::min(std::max(*page, 1), std::max(pages, 1));
    removeAllChildrenWithCleanup(true);
    const size_t first = static_cast<size_t>(*page - 1) * kPageSize;
    for (size_t k = 0; k < kPageSize && first + k < items.size(); ++k) {
        Node* item = items[first + k];
        if (item->getParent()) {
            item->removeFromParentAndCleanup(false);
        }
        item->setPosition(static_cast<float>(k) * (item->getContentSize().width + kGap), 0);
        addChild(item);
    }
}
