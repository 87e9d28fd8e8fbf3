// Inner force, meridians, cool-downs, the daily event counters and the attribute refresh.

#include "Engine/Core/Values.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/SessionEvents.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

namespace {

/// Force upgrade modes: with pills, or with gold.
constexpr uint32_t kForceWithPills = 1;
// userUpgradeForceCbk compares the mode in the reply with this value to decide whether gold has to
// be deducted, so request and reply must keep using the same numbers.
constexpr uint32_t kForceWithGold = 2;

// Daily event counters asked for with 534 and 536.
constexpr uint32_t kEventPartnerTravel = 3001;
constexpr uint32_t kEventPrestigeChallenge = 3002;
constexpr uint32_t kEventEnergyPurchases = 3004;
constexpr uint32_t kEventHammerPurchases = 3006;
// This number and the next are recognised only by getEventCountToOnlineCbk, the four above only by
// getDailyEventCbk. A reply that carries a number from the other group posts nothing.
constexpr uint32_t kEventMoneyTreeShakes = 1201;
constexpr uint32_t kEventDiceThrows = 1401;

// The bounty task kinds that inner force and meridians advance.
constexpr int kWantedForce = 7;
constexpr int kWantedNerve = 6;

} // namespace

// Nothing is charged or gained when the request leaves. The hero's experience and the gold change
// in userUpgradeForceCbk, by the amounts the reply reports.
int OnlineManager::userUpgradeForce(bool pill, [[maybe_unused]] bool unused, uint32_t count) {
    cli_user_upgrade_force_in request;
    request.mode = pill ? kForceWithPills : kForceWithGold;
    request.count = count;
    return send(cmd::UPGRADE_FORCE, &request);
}

int OnlineManager::nerveUpgradeToOnline(uint32_t mode, uint32_t targetLevel) {
    cli_user_upgrade_nerve_in request;
    request.target_level = targetLevel;
    request.mode = mode;
    return send(cmd::NERVE_UPGRADE, &request);
}

int OnlineManager::getCDTimeToOnline(uint32_t kind) {
    cli_user_get_cooldown_in request;
    request.kind = kind;
    return send(cmd::GET_COOL_DOWN, &request);
}

int OnlineManager::cancelCoolDownToOnline(uint32_t kind, uint32_t gold) {
    cli_user_clear_cooldown_in request;
    request.kind = kind;
    request.gold = gold;
    return send(cmd::CANCEL_COOL_DOWN, &request);
}

int OnlineManager::getDailyEvent(uint32_t type) {
    cli_user_get_daily_event_in request;
    request.type = type;
    return send(cmd::GET_DAILY_EVENT, &request);
}

// The request message is the same as in getDailyEvent. The command alone decides which of the two
// reply handlers runs, and so which event types are understood.
int OnlineManager::getEventCountToOnline(uint32_t type) {
    cli_user_get_daily_event_in request;
    request.type = type;
    return send(cmd::GET_EVENT_COUNT, &request);
}

int OnlineManager::getUserAttrToOnline() {
    return send(cmd::GET_ATTRIBUTES, nullptr);
}

void OnlineManager::getCDTimeToOnlineCbk(byte_array_t& reader) {
    cli_user_get_cooldown_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    events().getCDTimeToOnlineSucc(reply.kind, reply.locked, reply.seconds);
}

void OnlineManager::cancelCoolDownToOnlineCbk(byte_array_t& reader) {
    // The server echoes the request.
    cli_user_clear_cooldown_in reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    // No gold is deducted here; the echoed amount is handed on to the session events together with
    // the kind.
    events().cancelCoolDownToOnlineSucc(reply.kind, reply.gold);
}

void OnlineManager::getDailyEventCbk(byte_array_t& reader) {
    cli_user_get_daily_event_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    const auto value = static_cast<int32_t>(reply.value);
    switch (reply.type) {
    case kEventPartnerTravel:
        // The payload class differs by case: a String for partner travel and energy, an Integer
        // for hammers, the whole reply for prestige. An observer casts to the class of its own
        // note, so changing one here means changing its observers too.
        post(note::PARTNER_TRAVEL_COUNT_NOTE, engine::String::fromInt(value));
        break;
    case kEventPrestigeChallenge:
        postReply(note::GET_PRESTIGE_CHALLENGE_COUNT, reply);
        break;
    case kEventEnergyPurchases:
        post(note::GET_ENERY_COUNT, engine::String::fromInt(value));
        break;
    case kEventHammerPurchases:
        post(note::GET_BUY_HAMMER_COUNT_TIMES_NOTE, engine::Integer::create(value));
        break;
    default:
        break;
    }
}

void OnlineManager::getEventCountToOnlineCbk(byte_array_t& reader) {
    cli_user_get_daily_event_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    const auto value = static_cast<int32_t>(reply.value);
    // A type other than these two is dropped without a note or a log line, as in the default case
    // of getDailyEventCbk.
    if (reply.type == kEventMoneyTreeShakes) {
        post(note::GET_SHAKE_MONEY_COUNT_NOTE, engine::Integer::create(value));
    } else if (reply.type == kEventDiceThrows) {
        post(note::ACTIVITY_DICE_COUNT_NOTE, engine::Integer::create(value));
    }
}

void OnlineManager::userUpgradeForceCbk(byte_array_t& reader) {
    cli_user_upgrade_force_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    UserData* user = UserData::sharedInstance();
    // The reply carries the experience gained, not a new total, so it is added. Applying the same
    // reply twice would count it twice.
    user->getHero()->addInForceExp(reply.force_exp_gained);
    // With pills the amount in spent is not gold, so the balance stays as it is in that mode.
    if (reply.mode == kForceWithGold) {
        user->spendGold(reply.spent);
    }
    UserDataEx::shareInstance()->execWantedTask(kWantedForce, 1);
    // Posted last, so that observers that look at the user or the hero find the new values.
    postReply(note::UPGRADE_FORCE_NOTE, reply);
}

void OnlineManager::nerveUpgradeToOnlineCbk(byte_array_t& reader) {
    cli_user_upgrade_nerve_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    // The task advances for every reply that reads whole, whatever its success field says. The
    // points and gold spent are only passed on, not deducted here.
    UserDataEx::shareInstance()->execWantedTask(kWantedNerve, 1);
    events().nerveUpgradeToOnlineSucc(reply.extra, reply.cooldown_seconds, reply.locked, reply.success,
                                      reply.nerve_points_spent, reply.gold_spent);
}

// Overwrites the local copy with the server's totals, so unlike the gain handlers it can run
// repeatedly without adding up. Gold is the one value turned into a difference: with 100 held, a
// reply of 130 adds 30 and a reply of 80 passes -20 to the adder. The note goes out after the last
// field is set.
void OnlineManager::getUserAttrToOnlineCbk(byte_array_t& reader) {
    cli_user_get_attr_item_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    UserData* user = UserData::sharedInstance();
    user->setyxb(reply.silver);
    user->getHero()->setExp(reply.exp);
    // Through the adder, so that gold gained counts towards the recharge total and the VIP level.
    user->addGold(static_cast<int>(reply.gold - user->getGold()));
    user->setPower(reply.power);
    user->setNerveValue(reply.nerve_points);
    user->setEnery(reply.energy);
    user->setEneryTime(static_cast<int>(reply.energy_recover_time));
    user->bagUsed = reply.bag_used;
    user->bagCapacity = reply.bag_capacity;
    postReply(note::SETUSERATTR_NOTE, reply);
}
