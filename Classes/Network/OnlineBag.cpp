// The bag: its contents, item counts, item use, exchanges, the NPC shop, and the developer grant.

#include "Engine/Core/Log.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/SessionEvents.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

// Turns a reward type into the unsigned word that records carry. It has to be constexpr, because
// addItem uses its results as case labels.
constexpr uint32_t word(RewardType type) {
    return static_cast<uint32_t>(type);
}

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

// The kind is not sent to the server: it is remembered here and picks the note when the reply
// comes. Kind 0, for instance, leads to GET_HAMMER_COUNT_NOTE, and kind 6 to GET_CARD_COUNT_NOTE.
int OnlineManager::userGetItemListCountToOnline(const std::vector<uint32_t>& itemIds, int kind) {
    cli_user_get_item_list_count_in request;
    request.item_ids.assign(itemIds.begin(), itemIds.end());
    const int sent = send(cmd::GET_ITEM_LIST_COUNT, &request);
    // A kind is recorded just for a request that went out. One recorded for a failed send would
    // get no reply and would be matched with the answer to a later request.
    if (sent > 0) {
        m_itemCountKinds.sent(kind);
    }
    return sent;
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

// Passes a message with its default fields, where userGetPackageToOnline passes none at all.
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
    // Posted under the kind of the request it answers: several screens may ask in a row.
    const std::optional<int> kind = m_itemCountKinds.answered();
    // The kind was taken before this check on purpose of order: a reply that cannot be read still
    // uses up its entry, so the next reply is matched with its own request.
    if (!readReply(reader, reply, true)) {
        return;
    }
    // Guards the table lookup. With seven notes, kinds 0 to 6 are posted; -1, 7 or a reply without
    // a recorded kind ends here without a note.
    if (kind && *kind >= 0 && static_cast<size_t>(*kind) < kItemCountNotes.size()) {
        postReply(kItemCountNotes[static_cast<size_t>(*kind)], reply);
    }
}

void OnlineManager::userCheatItemCbk([[maybe_unused]] byte_array_t& reader) {
    events().userCheatItemSucc();
}

// Credits one reward by its type word. Besides the bag's records, the battle drops and the card
// prize come through here. A word that matches none of the types changes nothing, so real bag
// items need another path, as in applyResultRecords.
void OnlineManager::addItem(uint32_t type, int amount) {
    UserData* user = UserData::sharedInstance();
    switch (type) {
    case word(RewardType::Silver):
        user->addYXB(amount);
        break;
    case word(RewardType::Exp):
        if (amount < 0) {
            engine::logAssertion("Exp can't be negative number.");
        }
        // Widened with its sign, so that a negative amount lowers the experience.
        user->addExp(static_cast<uint64_t>(static_cast<int64_t>(amount)));
        break;
    case word(RewardType::Gold):
        user->addGold(amount);
        break;
    case word(RewardType::Power):
        user->addPower(amount);
        break;
    case word(RewardType::Nerve):
        user->addNerve(amount);
        break;
    case word(RewardType::Energy):
        user->addEnery(amount);
        break;
    case word(RewardType::Prestige):
        user->addPrestige(amount);
        break;
    case word(RewardType::InnerForce):
        // Inner force belongs to the hero, not to the user, and its amount is made unsigned, so it
        // must not be negative.
        user->getHero()->addInForceExp(static_cast<uint32_t>(amount));
        break;
    default:
        break;
    }
}

// Splits the records of a used item or an exchange: words below InnerForce are rewards and go to
// addItem, the others are bag items and go to increaseBag. The split rests on the numeric order of
// RewardType, so a new type placed at or after InnerForce would end up in the bag.
void OnlineManager::applyResultRecords(const std::vector<package_item_t>& records) {
    for (const package_item_t& record : records) {
        // The record's item word carries the reward type; inner force is not among the types here.
        if (record.item_id < word(RewardType::InnerForce)) {
            addItem(record.item_id, static_cast<int>(record.count));
        } else {
            UserData::sharedInstance()->increaseBag(record);
        }
    }
}

// Replaces the local bag as a whole, including the used and total places, so whatever other
// callbacks changed locally is overwritten by the server's state.
void OnlineManager::userGetPackageToOnlineCbk(byte_array_t& reader) {
    cli_user_get_package_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    user->bagUsed = reply.bag_used;
    user->bagCapacity = reply.bag_capacity;
    user->setBagItems(reply.items);
    user->setBagStuff(reply.materials);
    user->setBagCards(reply.cards);
    user->setEquips(reply.equipment);
    post(note::BAGCHANGE_NOTE);
}

void OnlineManager::userUseItemCbk(byte_array_t& reader) {
    cli_user_use_item_out reply;
    readReply(reader, reply, false);
    UserData::sharedInstance()->removeBagItemByID(static_cast<int>(reply.item_id));
    applyResultRecords(reply.results);
    postReply(note::SWAPCOMPLETE_NOTE, reply);
    // The steps above adjust the local bag at once; this request then fetches the full contents,
    // and its reply replaces them. It is sent after the note, so listeners first see the local
    // result.
    userGetPackageToOnline();
}

void OnlineManager::userSwapCbk(byte_array_t& reader) {
    cli_user_swap_out reply;
    readReply(reader, reply, false);
    applyResultRecords(reply.gains);
    postReply(note::SWAPCOMPLETE_NOTE, reply);
}

// Takes the silver but adds nothing to the bag, and the note names no item. An unreadable reply
// returns early, with no silver spent and no note.
void OnlineManager::userBuyItemToOnlineCbk(byte_array_t& reader) {
    cli_user_buy_item_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    UserData::sharedInstance()->spendYXB(reply.silver_spent);
    post(note::BUY_NPC_ITEM_NOTE);
}

void OnlineManager::userExpandPackageToOnlineCbk(byte_array_t& reader) {
    cli_user_expand_package_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    user->spendGold(reply.gold_spent);
    // One reply stands for one more place, matching the tip's "+1"; the gold it cost comes from
    // the reply.
    user->bagCapacity += 1;
    events().showTip("背包空间+1");
    post(note::BAGSIZECHANGE_NOTE);
}

void OnlineManager::userSellItemToOnlineCbk(byte_array_t& reader) {
    cli_user_sell_item_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    UserData* user = UserData::sharedInstance();
    // Key, item and count are taken from the reply, not from the request, so the bag loses what
    // the server confirmed.
    user->reduceBag(reply.key, reply.item_id, reply.count);
    user->addYXB(static_cast<int>(reply.silver_gained));
    // One place is freed, whatever the count sold.
    if (user->bagUsed > 0) {
        // Reached with at least one place in use, so the number cannot fall below zero.
        user->bagUsed -= 1;
    }
    post(note::BAGSIZECHANGE_NOTE);
    events().showTipList({engine::format("获得 %d 银两", static_cast<int>(reply.silver_gained))});
}
