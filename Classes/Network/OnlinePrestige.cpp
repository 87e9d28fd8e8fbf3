// Prestige titles, prizes and the prestige lottery.

#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/PrestigeMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"

// Asks the server for the prestige title, the prestige prize and a lottery draw, and handles the
// three replies. The two queries carry no body, and their replies go on to the listeners
// unchanged. A lottery reply is first booked on the player, costs before the prestige gained, and
// its notification is posted last, so listeners run after the balances have been updated.
int OnlineManager::userGetPrestigeTitle() {
    return send(cmd::GET_PRESTIGE_TITLE, nullptr);
}

int OnlineManager::userGetPrestigePrize() {
    return send(cmd::GET_PRESTIGE_PRIZE, nullptr);
}

int OnlineManager::userPrestigeLottery(uint32_t stake, bool useGold) {
    cli_user_prestige_lottery_in request;
    // The server counts stakes from 0.
    request.stake = stake - 1;
    // The flag travels as a number: 1 pays with gold, 0 does not.
    request.use_gold = useGold ? 1 : 0;
    return send(cmd::PRESTIGE_LOTTERY, &request);
}

void OnlineManager::userGetPrestigeTitleCbk(byte_array_t& reader) {
    cli_user_get_prestige_title_out reply;
    readReply(reader, reply, false);
    postReply(note::GET_PRESTIGE_TITLE, reply);
}

void OnlineManager::userGetPrestigePrizeCbk(byte_array_t& reader) {
    cli_user_get_prestige_prize_out reply;
    readReply(reader, reply, false);
    postReply(note::GET_PRESTIGE_PRIZE, reply);
}

void OnlineManager::userPrestigeLotteryCbk(byte_array_t& reader) {
    cli_user_prestige_lottery_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    // Each currency is touched only when the reply gives a nonzero amount for it.
    if (reply.silver_spent != 0) {
        user->spendYXB(reply.silver_spent);
    }
    if (reply.gold_spent != 0) {
        user->spendGold(reply.gold_spent);
    }
    user->addPrestige(static_cast<int>(reply.prestige_gained));
    postReply(note::PRESTIGE_LOTTERY, reply);
}
