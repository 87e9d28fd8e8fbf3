// The bag: its contents, item counts, item use, exchanges, the NPC shop, and the developer grant.

#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/SessionEvents.h"
#include "Notifications.h"

#include <array>
#include <string_view>

namespace {

/// The notification of an item-count reply, by the kind its request named.
constexpr std::array<std::string_view, 7> kItemCountNotes = {
    note::GET_HAMMER_COUNT_NOTE,   note::GET_PILL_COUNT_NOTE,      note::GET_KEY_COUNT_NOTE,
    note::GET_MEDICINE_COUNT_NOTE, note::GET_ITEM_COUNT_FROM_SHOP, note::GET_ALL_PURPOSE_CARD_COUNT_NOTE,
    note::GET_CARD_COUNT_NOTE,
};

} // namespace

int OnlineManager::userGetPackageToOnline() {
    return send(cmd::GET_PACKAGE, nullptr);
}

int OnlineManager::userGetItemListCountToOnline(const std::vector<uint32_t>& itemIds, int kind) {
    cli_user_get_item_list_count_in request;
    request.item_ids.assign(itemIds.begin(), itemIds.end());
    m_itemCountKind = kind;
    return send(cmd::GET_ITEM_LIST_COUNT, &request);
}

int OnlineManager::userUseItem(uint32_t key, uint32_t itemId) {
    cli_user_use_item_in request;
    request.key = key;
    request.item_id = itemId;
    return send(cmd::USE_ITEM, &request);
}

int OnlineManager::userSwap(uint32_t exchangeId) {
    cli_user_swap_in request;
    request.exchange_id = exchangeId;
    return send(cmd::EXCHANGE, &request);
}

int OnlineManager::userBuyItemToOnline(uint32_t itemId, uint32_t count) {
    cli_user_buy_item_in request;
    request.item_id = itemId;
    request.count = count;
    return send(cmd::BUY_ITEM, &request);
}

int OnlineManager::userExpandPackageToOnline() {
    const cli_user_expand_package_in request;
    return send(cmd::EXPAND_PACKAGE, &request);
}

int OnlineManager::userSellItemToOnline(uint32_t key, uint32_t itemId, uint32_t count) {
    cli_user_sell_item_in request;
    request.key = key;
    request.item_id = itemId;
    request.count = count;
    return send(cmd::SELL_ITEM, &request);
}

int OnlineManager::userCheatItem(uint32_t itemId, int count) {
    cli_user_cheat_item_in request;
    request.item_id = itemId;
    request.count = count;
    return send(cmd::DEVELOPER_GRANT, &request);
}

void OnlineManager::userGetItemListCountToOnlineCbk(byte_array_t& reader) {
    cli_user_get_item_list_count_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    // Posted under the kind of the latest request, which may be newer than the one answered.
    if (m_itemCountKind >= 0 && static_cast<size_t>(m_itemCountKind) < kItemCountNotes.size()) {
        postReply(kItemCountNotes[static_cast<size_t>(m_itemCountKind)], reply);
    }
}

void OnlineManager::userCheatItemCbk([[maybe_unused]] byte_array_t& reader) {
    events().userCheatItemSucc();
}
