/*
 * Fills a mall cell from a shop entry and turns a tap on its buy button into a purchase request.
 * init_value keeps a copy of the entry, which onBuy later prices with costOf and sends by item and
 * count. onBuy checks gold and bag space but changes neither itself.
 */
#include "FakeShop/PnlGoodsCell.h"

#include "Config/GameData.h"
#include "Controlls/DxUtils.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Network/OnlineManager.h"
#include "Player/UserData.h"

using namespace engine;

int PnlGoodsCell::costOf(const ItemUnit_t& entry) {
    const item* row = GameData::getItem(static_cast<uint32_t>(entry.itemId));
    return row ? row->piece_gold * entry.count : 0;
}

void PnlGoodsCell::init_value(const ItemUnit_t* entry) {
    if (!entry) {
        return;
    }
    // Copied because the caller's entry may be gone by the time of the tap.
    m_entry = *entry;
    const item* row = GameData::getItem(static_cast<uint32_t>(entry->itemId));
    m_name->setString(row ? row->item_name : "");
    // The label shows the silver price although the purchase pays gold.
    m_price->setString(format("%d", row ? row->price_buy : 0));
    if (Node* parent = m_picture->getParent()) {
        Sprite* picture = Sprite::createWithSpriteFrame(
            DxUtils::initSpriteFrameWithName(format("item_%d.png", entry->itemId).c_str()));
        picture->setPosition(m_picture->getPosition());
        parent->addChild(picture);
        m_picture->removeFromParentAndCleanup(true);
    }
}

void PnlGoodsCell::onBuy([[maybe_unused]] Node* sender) {
    UserData* user = UserData::sharedInstance();
    // At 30 gold each, 5 cost 150: 150 gold is enough, 149 is not. The wide signed type keeps the
    // comparison free of unsigned conversion.
    if (static_cast<int64_t>(user->getGold()) < costOf(m_entry)) {
        KvTopLayer::getInstance()->ShowTip("元宝不足");
        return;
    }
    if (user->bagUsed >= user->bagCapacity) {
        KvTopLayer::getInstance()->ShowTip("背包空间不足！");
        return;
    }
    OnlineManager::sharedManager()->userBuyGoodsInShop(m_entry.itemId, m_entry.count);
}
