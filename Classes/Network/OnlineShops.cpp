// The secret shop, the mall and the gift boxes bought there.

#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Network/Protocol/Messages/MallMessages.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

namespace {

/// Mall goods of these types are currencies; the others reach the bag by the bag reply.
constexpr uint32_t kLastCurrencyReward = 6;
/// The bounty task kind that a mall purchase advances.
constexpr int kWantedMallPurchase = 16;

} // namespace

int OnlineManager::userGetMagicStoreToOnline() {
    return send(cmd::GET_MAGIC_STORE, nullptr);
}

// Sends the price along with the slot. Nothing is booked on the player here or in
// userBuyMagicItemToOnlineCbk, which only hands the reply to the listeners.
int OnlineManager::userBuyMagicItemToOnline(uint32_t slot, uint32_t price) {
    cli_user_buy_magic_item_in request;
    request.slot = slot;
    request.price = price;
    return send(cmd::BUY_MAGIC_ITEM, &request);
}

int OnlineManager::userFlushMagicStoreToOnline() {
    return send(cmd::FLUSH_MAGIC_STORE, nullptr);
}

// Tab and page go out as unsigned numbers, so both must be zero or more: -1 would be sent as
// 4294967295.
int OnlineManager::userGetShopInfo(int tab, int page) {
    cli_user_shop_info_in request;
    request.tab = static_cast<uint32_t>(tab);
    request.page = static_cast<uint32_t>(page);
    return send(cmd::GET_SHOP_INFO, &request);
}

// Sending changes nothing on the player. Gold and currencies are booked in userBuyGoodsInShopCbk,
// from the figures of the reply and not from the arguments given here.
int OnlineManager::userBuyGoodsInShop(int goodId, int count) {
    cli_user_shop_buy_in request;
    request.good_id = static_cast<uint32_t>(goodId);
    request.count = static_cast<uint32_t>(count);
    return send(cmd::BUY_GOODS_IN_SHOP, &request);
}

int OnlineManager::userGetGiftBoxInfo(int kind) {
    cli_user_gift_box_info_in request;
    request.kind = static_cast<uint32_t>(kind);
    return send(cmd::GET_GIFT_BOX_INFO, &request);
}

int OnlineManager::userRecieveGiftBox(int kind, int boxId) {
    cli_user_gift_box_get_in request;
    request.kind = static_cast<uint32_t>(kind);
    request.box_id = static_cast<uint32_t>(boxId);
    return send(cmd::RECEIVE_GIFT_BOX, &request);
}

void OnlineManager::userGetMagicStoreToOnlineCbk(byte_array_t& reader) {
    cli_user_get_magic_store_out reply;
    // Listeners hear only of a reply that readReply accepts; otherwise the handler ends without a
    // notification.
    if (readReply(reader, reply, true)) {
        postReply(note::GET_MAGIC_STORE_NOTE, reply);
    }
}

void OnlineManager::userBuyMagicItemToOnlineCbk(byte_array_t& reader) {
    cli_user_buy_magic_item_out reply;
    if (readReply(reader, reply, true)) {
        postReply(note::BUY_MAGIC_ITEM_NOTE, reply);
    }
}

void OnlineManager::userFlushMagicStoreToOnlineCbk(byte_array_t& reader) {
    cli_user_flush_magic_store_out reply;
    if (readReply(reader, reply, true)) {
        postReply(note::FLUSH_MAGIC_STORE, reply);
    }
}

void OnlineManager::userGetShopInfoCbk(byte_array_t& reader) {
    cli_user_shop_info_out reply;
    readReply(reader, reply, false);
    postReply(note::GET_MALL_GOODS_INFO, reply);
}

void OnlineManager::userBuyGoodsInShopCbk(byte_array_t& reader) {
    cli_user_shop_buy_out reply;
    readReply(reader, reply, false);
    // The gold is taken as the reply states it and is not multiplied by the quantity, unlike the
    // goods below.
    UserData::sharedInstance()->spendGold(reply.gold_spent);
    // Each good is bought as many times as the quantity says.
    for (const item_unit_t& good : reply.goods) {
        // With a quantity of 3, a good of item 2 and count 100 adds 300. A good of item 7 is
        // passed over here, because adding it as well would book it apart from the bag reply.
        if (good.item_id <= kLastCurrencyReward) {
            addItem(good.item_id, static_cast<int>(good.count * reply.count));
        }
    }
    // The bounty task is advanced by 1 for the whole purchase, however large the quantity was.
    UserDataEx::shareInstance()->execWantedTask(kWantedMallPurchase, 1);
    // Posted after the gold, the currencies and the bounty task are updated, so a listener that
    // reads the player's data sees the state after the purchase.
    postReply(note::BUY_ITEM_FROM_SHOP_SUCCESS, reply);
}

void OnlineManager::userGetGiftBoxInfoCbk(byte_array_t& reader) {
    cli_user_gift_box_info_out reply;
    readReply(reader, reply, false);
    postReply(note::GET_GIFT_BOX_NOTE, reply);
}

// The contents of the box are not booked here; the reply is only handed on to the listeners.
void OnlineManager::userRecieveGiftBoxCbk(byte_array_t& reader) {
    cli_user_gift_box_get_out reply;
    readReply(reader, reply, false);
    postReply(note::RECIEVE_GIFT_BOX_NOTE, reply);
}
