/*
 * Shows the contents of one gift item in slots laid out by the scene file. giftList resolves the
 * item to its exchange, loadLayer stores the result and draws it, and onItemClick reads the same
 * stored list, so the slot tags and the list order must agree: tag n stands for entry n - 1.
 */
#include "Community/Vip/PnlFirstRechargeLayer.h"

#include "Community/Vip/PnlRechargeLayer.h"
#include "Config/GameData.h"
#include "Controlls/DxUtils.h"
#include "Controlls/KvTips.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kCountSize = 16;
constexpr Point kCountAt{77, 5};

} // namespace

// Two lookups: the gift item's effect is the exchange id, and that exchange's itemOut is the gift.
// The list is copied before it is cut, so the shared table keeps its full length; ten entries
// would give the first eight.
std::vector<ItemUnit_t> PnlFirstRechargeLayer::giftList() {
    const item* gift = GameData::getItem(kGiftItem);
    const SwapItem_t* exchange = gift ? GameData::getSwapItem(gift->effect) : nullptr;
    if (!exchange) {
        return {};
    }
    std::vector<ItemUnit_t> gains = exchange->itemOut;
    if (gains.size() > static_cast<size_t>(kSlots)) {
        gains.resize(kSlots);
    }
    return gains;
}

TouchLayer* PnlFirstRechargeLayer::loadLayer() {
    setPrority(kPriority);
    m_giftList = giftList();
    for (int i = 1; i <= kSlots; ++i) {
        // Slots are found by tags 1 to 8; a tag the scene lacks is skipped without shifting the
        // others.
        Node* slot = m_gifts->getChildByTag(i);
        if (!slot) {
            continue;
        }
        if (auto* button = dynamic_cast<Button*>(slot)) {
            button->setOpacity(kSlotOpacity);
        }
        // A list shorter than the slots leaves the rest empty.
        if (static_cast<size_t>(i) > m_giftList.size()) {
            continue;
        }
        const ItemUnit_t& gain = m_giftList[static_cast<size_t>(i - 1)];
        Sprite* icon =
            Sprite::createWithSpriteFrame(DxUtils::initSpriteFrameWithName(format("item_%d.png", gain.itemId).c_str()));
        icon->setPosition(slot->getPosition());
        m_gifts->addChild(icon);
        LabelTTF* count = LabelTTF::create(format("%d", gain.count), "Arial", kCountSize);
        count->setAnchorPoint({1, 0});
        // In the icon's own coordinates: the number's bottom right corner sits at this point, so
        // longer numbers grow to the left.
        count->setPosition(kCountAt);
        icon->addChild(count);
    }
    return this;
}

void PnlFirstRechargeLayer::onItemClick(Node* slot) {
    // Tag 3 reads entry 2. A null slot gives -1, and a slot beyond a short list fails the upper
    // bound, so neither opens a tip.
    const int index = slot ? slot->getTag() - 1 : -1;
    if (index < 0 || static_cast<size_t>(index) >= m_giftList.size()) {
        return;
    }
    const ItemUnit_t& gain = m_giftList[static_cast<size_t>(index)];
    KvTips::showItemTip(0, gain.itemId, -1, gain.count, slot);
}

void PnlFirstRechargeLayer::onRecharge([[maybe_unused]] Node* sender) {
    if (PnlRechargeLayer* recharge = PnlRechargeLayer::open(this)) {
        addChild(recharge, 1);
    }
}

void PnlFirstRechargeLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
