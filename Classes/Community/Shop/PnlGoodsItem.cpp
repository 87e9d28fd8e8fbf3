/*
 * Fills one slot of a shop with goods and hands its taps to an owner. setItem keeps the tag, price
 * and count that onBuy and onItem later pass on, so it has to run before a tap means anything;
 * without an owner, taps do nothing.
 */
#include "Community/Shop/PnlGoodsItem.h"

#include "Controlls/DxUtils.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

void PnlGoodsItem::setItem(int tag, const std::string& name, const std::string& icon, int count, int price, bool sold) {
    setTag(tag);
    m_name->setString(name);
    SpriteFrame* frame = DxUtils::initSpriteFrameWithName(icon.c_str());
    // The icon is found again by its tag, so refilling the slot swaps the picture instead of
    // stacking a second one.
    if (auto* shown = dynamic_cast<Sprite*>(m_item->getParent()->getChildByTag(kIconTag))) {
        shown->setDisplayFrame(frame);
    } else if (frame) {
        Sprite* picture = Sprite::createWithSpriteFrame(frame);
        picture->setPosition(m_item->getPosition());
        picture->setTag(kIconTag);
        m_item->getParent()->addChild(picture);
    }
    m_itemCount = count;
    // A single piece shows no number; 0 would show "0".
    m_count->setString(count == 1 ? "" : engine::format("%d", count));
    m_count->getParent()->reorderChild(m_count, kCountZ);
    m_price = price;
    m_money->setString(engine::format("%d", price));
    m_buy->setVisible(!sold);
}

void PnlGoodsItem::setSold() {
    m_buy->setVisible(false);
}

void PnlGoodsItem::onBuy([[maybe_unused]] Node* sender) {
    if (PnlGoodsItemDelegate* owner = m_owner.get()) {
        owner->onSell(getTag(), m_price);
    }
}

void PnlGoodsItem::onItem(Node* sender) {
    if (PnlGoodsItemDelegate* owner = m_owner.get()) {
        // The owner gets the place in world coordinates, independent of the slot's parent.
        const Point place = sender->getParent() ? sender->getParent()->convertToWorldSpace(sender->getPosition())
                                                : sender->getPosition();
        owner->onItemClick(getTag(), m_price, m_itemCount, place, sender);
    }
}
