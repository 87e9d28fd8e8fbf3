// Platform bonuses and the daily sign-in.

#include "Config/GameData.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"

int OnlineManager::userGetPlatformBonusToOnline(uint32_t kind, uint32_t argument) {
    cli_user_get_platform_bonus_in request;
    request.kind = kind;
    request.argument = argument;
    return send(cmd::GET_PLATFORM_BONUS, &request);
}

int OnlineManager::userLoginSignInToOnline(uint32_t value) {
    cli_user_login_sign_in request;
    request.value = value;
    return send(cmd::LOGIN_SIGN_IN, &request);
}

// A reply pays out in one of two ways. With kListedRewardsKind it lists its own rewards; with
// another kind it names a row of the swap table by exchange_id. If that table has no such row, no
// item count changes, yet the three notes below still go out.
void OnlineManager::userGetPlatformBonusToOnlineCbk(byte_array_t& reader) {
    cli_user_get_platform_bonus_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    if (reply.kind == cli_user_get_platform_bonus_out::kListedRewardsKind) {
        for (const item_unit_t& reward : reply.rewards) {
            addItem(reward.item_id, static_cast<int>(reward.count));
        }
    } else if (const SwapItem_t* exchange = GameData::getSwapItem(static_cast<int>(reply.exchange_id))) {
        // Costs are negated because addItem takes a signed change: a cost of 5 is booked as -5,
        // and the row's gains then follow with their own counts.
        for (const ItemUnit_t& cost : exchange->itemIn) {
            addItem(static_cast<uint32_t>(cost.itemId), -cost.count);
        }
        for (const ItemUnit_t& gain : exchange->itemOut) {
            addItem(static_cast<uint32_t>(gain.itemId), gain.count);
        }
    }
    // Posted after the item counts change, with the same reply for listeners of each note.
    postReply(note::GET_PLATFORM_RAND_BONUS_NOTE, reply);
    postReply(note::GET_PLATFORM_ONLINE_BONUS_NOTE, reply);
    postReply(note::GET_PLATFORM_BONUS_NOTE, reply);
}

void OnlineManager::userLoginSignInToOnlineCbk(byte_array_t& reader) {
    cli_user_login_sign_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    // The amount comes from the server's reply, so sending the sign-in request leaves the local
    // gold alone.
    UserData::sharedInstance()->spendGold(reply.gold_spent);
    post(note::LOG_IN_SIGN_IN_NOTE);
}
