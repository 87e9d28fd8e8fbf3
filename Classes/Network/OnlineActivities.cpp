// Elite bosses, the farm, the money tree, the dice event and the climbing tower.

#include "Engine/Core/Values.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BossMessages.h"
#include "Network/Protocol/Messages/DiceMessages.h"
#include "Network/Protocol/Messages/FarmMessages.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "Network/Protocol/Messages/MoneyTreeMessages.h"
#include "Network/Protocol/Messages/TowerMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

namespace {

// The bounty task kinds that these activities advance.
constexpr int kWantedBoss = 13;
// Passed to execWantedTask with a count of 1 by userPlantCbk; speeding up a plant or harvesting it
// does not advance this task.
constexpr int kWantedPlant = 15;
// Advanced by a shake that succeeded; a nonzero result code leaves userShakeMoneyTreeCbk before
// the task is counted.
constexpr int kWantedMoneyTree = 12;

// The reward types a harvest can bring.
constexpr uint32_t kHarvestSilver = 0;
// The value 1 has no name here, so a harvest of that type reaches the default case of
// userHavestPlantCbk.
constexpr uint32_t kHarvestGold = 2;
constexpr uint32_t kHarvestPower = 3;
constexpr uint32_t kHarvestNerve = 4;

} // namespace

// Sends the same message type as userGetMissionToOnline does for the stages, so the command word
// is what tells the two requests apart.
int OnlineManager::userGetBossMissionInfo(int townId) {
    cli_user_get_mission_in request;
    request.town_id = static_cast<uint32_t>(townId);
    return send(cmd::GET_BOSS_MISSION_INFO, &request);
}

// Names the town but no price: the gold cost comes back in the reply, and userResetBossMissionCbk
// takes it from the player then.
int OnlineManager::userResetBossMission(int townId) {
    cli_user_get_mission_in request;
    request.town_id = static_cast<uint32_t>(townId);
    return send(cmd::RESET_BOSS_MISSION, &request);
}

int OnlineManager::userAutoBossBattle(int townId) {
    cli_user_auto_boss_battle_in request;
    request.town_id = static_cast<uint32_t>(townId);
    return send(cmd::AUTO_BOSS_BATTLE, &request);
}

int OnlineManager::userGetMaxMissionList() {
    return send(cmd::GET_MAX_MISSION_LIST, nullptr);
}

int OnlineManager::userGetVillaInfo(int userId) {
    cli_user_get_villa_info_in request;
    request.user_id = static_cast<uint32_t>(userId);
    return send(cmd::GET_VILLA_INFO, &request);
}

// Both ids are converted to unsigned words, so callers must pass non-negative values: -1 would go
// out as 4294967295.
int OnlineManager::userPlant(int seedId, int plotId) {
    cli_user_plant_in request;
    request.seed_id = static_cast<uint32_t>(seedId);
    request.plot_id = static_cast<uint32_t>(plotId);
    return send(cmd::PLANT, &request);
}

// The gold given here is just part of the request. The player's balance changes when the reply
// arrives, by the gold_spent it names, so nothing has to be undone if no reply comes.
int OnlineManager::userSpeedPlant(int plantId, int plotId, int gold) {
    cli_user_speed_plant_in request;
    request.plot_id = static_cast<uint32_t>(plotId);
    request.plant_id = static_cast<uint32_t>(plantId);
    request.gold = static_cast<uint32_t>(gold);
    return send(cmd::SPEED_PLANT, &request);
}

int OnlineManager::userHavestPlant(int plantId, int plotId) {
    cli_user_havest_plant_in request;
    request.plot_id = static_cast<uint32_t>(plotId);
    request.plant_id = static_cast<uint32_t>(plantId);
    return send(cmd::HARVEST_PLANT, &request);
}

int OnlineManager::userExpandLand(int plotId) {
    cli_user_expand_land_in request;
    request.plot_id = static_cast<uint32_t>(plotId);
    return send(cmd::EXPAND_LAND, &request);
}

int OnlineManager::userShakeMoneyTree(uint32_t price) {
    cli_user_shake_money_in request;
    request.price = price;
    return send(cmd::SHAKE_MONEY_TREE, &request);
}

// The bet is not taken from the balance here; userActivityDiceCbk books the gold, silver and
// energy that the reply names.
int OnlineManager::userActivityDice(uint32_t goldBet) {
    cli_user_activity_dice_in request;
    request.gold_bet = goldBet;
    return send(cmd::ACTIVITY_DICE, &request);
}

int OnlineManager::userGetTowerInfo() {
    return send(cmd::GET_TOWER_INFO, nullptr);
}

int OnlineManager::userAutoTowerBattle() {
    return send(cmd::AUTO_TOWER_BATTLE, nullptr);
}

int OnlineManager::userResetTower() {
    return send(cmd::RESET_TOWER, nullptr);
}

int OnlineManager::userGetVillaState() {
    return send(cmd::GET_VILLA_STATE, nullptr);
}

void OnlineManager::userGetBossMissionInfoCbk(byte_array_t& reader) {
    cli_user_get_mission_out reply;
    readReply(reader, reply, false);
    postReply(note::GET_BOSS_MISSION_NOTE, reply);
}

// Takes the cost from the player before posting, so that a listener reading UserData finds the new
// gold. The note carries no payload, so the missions after the reset are not in it.
void OnlineManager::userResetBossMissionCbk(byte_array_t& reader) {
    cli_user_reset_boss_mission_out reply;
    readReply(reader, reply, false);
    UserData::sharedInstance()->spendGold(reply.gold_spent);
    post(note::RESET_BOSS_MISSION_NOTE);
}

// Counts one step of the bounty task for the reply without looking at the outcome, and credits no
// reward itself: the whole reply goes on to the listeners.
void OnlineManager::userAutoBossBattleCbk(byte_array_t& reader) {
    cli_user_auto_boss_battle_out reply;
    readReply(reader, reply, false);
    UserDataEx::shareInstance()->execWantedTask(kWantedBoss, 1);
    postReply(note::AUTO_BATTLE_BOSS_NOTE, reply);
}

void OnlineManager::userGetMaxMissionListCbk(byte_array_t& reader) {
    cli_user_get_max_mission_out reply;
    readReply(reader, reply, false);
    postReply(note::GET_MAXMISSIONID_NOTE, reply);
}

void OnlineManager::userGetVillaInfoCbk(byte_array_t& reader) {
    cli_user_get_villa_info_out reply;
    readReply(reader, reply, false);
    postReply(note::GET_VILLA_INFO_NOTE, reply);
}

void OnlineManager::userPlantCbk(byte_array_t& reader) {
    cli_user_plant_out reply;
    readReply(reader, reply, false);
    UserDataEx::shareInstance()->execWantedTask(kWantedPlant, 1);
    postReply(note::PLANT_SUCCESS_NOTE, reply);
}

// The plot id travels as decimal text, so plot 3 arrives at the listener as "3" and has to be
// parsed back to a number.
void OnlineManager::userSpeedPlantCbk(byte_array_t& reader) {
    cli_user_speed_plant_out reply;
    readReply(reader, reply, false);
    UserData::sharedInstance()->spendGold(reply.gold_spent);
    post(note::SPEED_PLANT_NOTE, engine::String::fromInt(static_cast<int32_t>(reply.plot_id)));
}

// Books the harvest by its reward type, then posts the whole reply so that the screen can show it.
// For example, type 2 with amount 5 calls addGold(5), while type 0 with the same amount adds 5
// silver through addYXB.
void OnlineManager::userHavestPlantCbk(byte_array_t& reader) {
    cli_user_havest_plant_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    const auto amount = static_cast<int>(reply.amount);
    switch (reply.reward_type) {
    case kHarvestSilver:
        user->addYXB(amount);
        break;
    case kHarvestGold:
        user->addGold(amount);
        break;
    case kHarvestPower:
        user->addPower(amount);
        break;
    case kHarvestNerve:
        user->addNerve(amount);
        break;
    // A type without a case changes no balance, yet the note below is still posted, so the screen
    // gets its answer either way.
    default:
        break;
    }
    postReply(note::PLANT_HAVEST_NOTE, reply);
}

// The cost of new land is silver, unlike the speed-up, which costs gold. The plot id goes out as
// text here too.
void OnlineManager::userExpandLandCbk(byte_array_t& reader) {
    cli_user_expand_land_out reply;
    readReply(reader, reply, false);
    UserData::sharedInstance()->spendYXB(reply.silver_spent);
    post(note::LAND_EXPAND_SUCCESS_NOTE, engine::String::fromInt(static_cast<int32_t>(reply.plot_id)));
}

// Unlike the callbacks that get just a reader, this one is also handed the result code, and it
// answers the screen on failure as well. Both outcomes use the same note: without a payload it
// means failure, with one it holds the silver gained as text. A listener must therefore check the
// payload before reading it.
void OnlineManager::userShakeMoneyTreeCbk(int resultCode, byte_array_t& reader) {
    // The reply body is left unread on a nonzero code, so no balance and no bounty task can change
    // from it.
    if (resultCode != 0) {
        post(note::SHAKE_MONEY_TREE_NODE);
        return;
    }
    cli_user_shake_money_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    user->spendGold(reply.gold_spent);
    user->addYXB(static_cast<int>(reply.silver_gained));
    UserDataEx::shareInstance()->execWantedTask(kWantedMoneyTree, 1);
    post(note::SHAKE_MONEY_TREE_NODE, engine::String::fromInt(static_cast<int32_t>(reply.silver_gained)));
}

// Follows the pattern of userShakeMoneyTreeCbk: one note for both outcomes, empty on failure. On
// success the payload is the whole reply, not a text.
void OnlineManager::userActivityDiceCbk(int resultCode, byte_array_t& reader) {
    if (resultCode != 0) {
        post(note::ACTIVITY_DICE_NOTE);
        return;
    }
    cli_user_activity_dice_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    // One throw can cost gold and silver and bring energy; the three amounts are booked from the
    // reply before the note goes out, so listeners see the balances after the throw.
    user->spendGold(reply.gold_spent);
    user->spendYXB(reply.silver_spent);
    user->addEnery(static_cast<int>(reply.energy_gained));
    postReply(note::ACTIVITY_DICE_NOTE, reply);
}

void OnlineManager::userGetTowerInfoCbk(byte_array_t& reader) {
    cli_user_tower_out reply;
    readReply(reader, reply, false);
    postReply(note::GET_TOWER_INFO_NOTE, reply);
}

// Changes no balance and no bounty task, unlike the boss counterpart, which advances one;
// listeners get the reply as it came.
void OnlineManager::userAutoTowerBattleCbk(byte_array_t& reader) {
    cli_user_auto_towerbattle_out reply;
    readReply(reader, reply, false);
    postReply(note::AUTO_TOWER_BATTLE_NOTE, reply);
}

// The reply body is not read. The note just signals the reset, so the new tower state has to be
// asked for with userGetTowerInfo.
void OnlineManager::userResetTowerCbk([[maybe_unused]] byte_array_t& reader) {
    post(note::RESET_TOWER_INFO_NOTE);
}

void OnlineManager::userGetVillaStateCbk(byte_array_t& reader) {
    cli_user_get_villa_state_out reply;
    readReply(reader, reply, false);
    // The note shares its name with the command, but the two live in different namespaces. The
    // payload is an Integer object, not the text that the plot notes carry.
    post(note::GET_VILLA_STATE, engine::Integer::create(static_cast<int32_t>(reply.state)));
}
