// The jar lottery and its hammers.

#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/JarMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

namespace {

/// The bounty task kind that breaking a jar advances.
constexpr int kWantedBreakJar = 8;

} // namespace

int OnlineManager::getPotListToOnline() {
    return send(cmd::GET_POT_LIST, nullptr);
}

// The jar number travels in the field called option. The answer has the same layout as the jar
// list, so potUpgradeToOnlineCbk reads the list message and differs from getPotListToOnlineCbk
// only in the note it posts.
int OnlineManager::potUpgradeToOnline(int jar) {
    cli_user_upgrade_jar_in request;
    request.option = static_cast<uint32_t>(jar);
    return send(cmd::POT_UPGRADE, &request);
}

int OnlineManager::potClickToOnline(int jar) {
    cli_user_break_jar_in request;
    request.jar = static_cast<uint32_t>(jar);
    return send(cmd::POT_CLICK, &request);
}

// The price is what the caller expects to pay; the amount deducted later is the one in the reply.
int OnlineManager::userBuyHammer(int price) {
    cli_user_buy_hammer_in request;
    request.price = static_cast<uint32_t>(price);
    return send(cmd::BUY_HAMMER, &request);
}

void OnlineManager::getPotListToOnlineCbk(byte_array_t& reader) {
    cli_user_get_jar_list_out reply;
    if (readReply(reader, reply, true)) {
        postReply(note::GET_POT_LIST_NOTE, reply);
    }
}

void OnlineManager::potUpgradeToOnlineCbk(byte_array_t& reader) {
    cli_user_get_jar_list_out reply;
    if (readReply(reader, reply, true)) {
        postReply(note::UPGRADE_POT_NOTE, reply);
    }
}

// The reply is read in full before anything changes, so a malformed body costs no hammer and
// advances no task. The hammer count is kept locally and goes down by one per reply, before the
// note, so observers of the bonus already see the lower number.
void OnlineManager::potClickToOnlineCbk(byte_array_t& reader) {
    cli_user_break_jar_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    UserDataEx* taskSide = UserDataEx::shareInstance();
    taskSide->execWantedTask(kWantedBreakJar, 1);
    // The count never wraps below zero.
    if (taskSide->hammerCount > 0) {
        taskSide->hammerCount -= 1;
    }
    postReply(note::GET_POT_BONUS_NOTE, reply);
}

void OnlineManager::userBuyHammerCbk(byte_array_t& reader) {
    cli_user_buy_hammer_out reply;
    if (readReply(reader, reply, true)) {
        // Gold goes down only once the server has confirmed the purchase.
        UserData::sharedInstance()->spendGold(reply.gold_spent);
    }
}
