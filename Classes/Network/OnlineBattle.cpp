// Stage missions, energy, sweeping, the battle start and end, the first-clear card and the divination.

#include "Engine/Core/Log.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BattleMessages.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "Network/SessionEvents.h"
#include "Notifications.h"
#include "Player/DivinationOutcome.h"
#include "Player/Formulas/BattlePrize.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <algorithm>

namespace {

/// A battle start with fewer medicines than this leaves them all to drink; with more, only this many.
constexpr uint32_t kMedicineSlots = 3;
constexpr int kMedicinesAtMost = 2;

} // namespace

int OnlineManager::userGetMissionToOnline(int townId) {
    cli_user_get_mission_in request;
    request.town_id = static_cast<uint32_t>(townId);
    return send(cmd::GET_MISSION, &request);
}

int OnlineManager::userBuyEneryToOnline(int goldPrice) {
    cli_user_buy_enery_in request;
    request.gold_price = static_cast<uint32_t>(goldPrice);
    return send(cmd::BUY_ENERGY, &request);
}

int OnlineManager::userRecoverEneryToOnline() {
    return send(cmd::RECOVER_ENERGY, nullptr);
}

int OnlineManager::userStartAutoBattle(uint32_t stageId, uint32_t rounds) {
    cli_user_start_auto_battle_in request;
    request.stage_id = stageId;
    request.rounds = rounds;
    return send(cmd::START_AUTO_BATTLE, &request);
}

int OnlineManager::userStopAutoBattle() {
    return send(cmd::STOP_AUTO_BATTLE, nullptr);
}

int OnlineManager::userGetRoundsBattle() {
    return send(cmd::GET_ROUNDS_BATTLE, nullptr);
}

int OnlineManager::userSpeedAotoBattle() {
    return send(cmd::SPEED_AUTO_BATTLE, nullptr);
}

int OnlineManager::userBattleStart(uint32_t missionId) {
    cli_user_battle_start_in request;
    request.mission_id = missionId;
    return send(cmd::BATTLE_START, &request);
}

// Fills the report kept in m_battleOver and sends it. The report outlives the call because
// battleOverCbk credits the player from it; another call before the reply would replace the values
// to be credited.
int OnlineManager::battleOverToOnline(uint32_t missionId, uint32_t result, const std::array<uint32_t, 4>& kills,
                                      uint32_t silver, uint32_t exp, uint32_t gold, int medicines,
                                      const std::map<int, int>* killMap, const std::map<int, int>* itemMap,
                                      const std::map<int, int>* thiefMap, uint32_t combo, uint32_t hitsTaken,
                                      uint32_t hpPercent) {
    cli_user_battle_over_in& report = *m_battleOver;
    report.mission_id = missionId;
    report.result = static_cast<BattleReportResult>(result);
    // Copies four counts without a bounds check, so kill_counts must have room for at least four.
    std::copy(kills.begin(), kills.end(), report.kill_counts.begin());
    report.silver = silver;
    report.exp = exp;
    report.gold = gold;
    report.highest_combo = combo;
    report.hits_taken = hitsTaken;
    report.hp_percent = hpPercent;

    // The report is reused from battle to battle, so the slots of the last one have to be emptied
    // first.
    report.medicine_slots.fill(0);
    // Keeps the number within the slots: -1 becomes 0, and anything above the slot count becomes
    // that count. With 2, the first two slots get the medicine id and the rest stay 0.
    const auto used = std::clamp<int>(medicines, 0, static_cast<int>(report.medicine_slots.size()));
    std::fill_n(report.medicine_slots.begin(), used, cli_user_battle_over_in::kMedicineItemId);

    // The wire holds the kills as 16-bit pairs.
    if (killMap) {
        // Cleared inside the check, so a null map leaves the list as the last report had it, while
        // an empty map empties it. The two item lists below follow the same rule.
        report.kills.clear();
        for (const auto& [monster, count] : *killMap) {
            // Only the low 16 bits of each number are kept: a count of 70000 would go out as 4464.
            report.kills.push_back({static_cast<uint16_t>(monster), static_cast<uint16_t>(count)});
        }
    }
    const auto refill = [](ListI32<item_unit_t>& list, const std::map<int, int>& items) {
        list.clear();
        for (const auto& [item, count] : items) {
            list.push_back({static_cast<uint32_t>(item), static_cast<uint32_t>(count)});
        }
    };
    if (itemMap) {
        refill(report.items, *itemMap);
    }
    if (thiefMap) {
        refill(report.thief_items, *thiefMap);
    }
    return send(cmd::BATTLE_OVER, &report);
}

int OnlineManager::getCardPrizeToOnline(uint32_t missionId, uint32_t gold, uint32_t removedMask) {
    cli_user_get_battle_prize_in request;
    request.mission_id = missionId;
    request.gold = gold;
    request.removed_mask = removedMask;
    return send(cmd::GET_CARD_PRIZE, &request);
}

int OnlineManager::userBallot(uint32_t tier) {
    cli_user_ballot_in request;
    request.tier = tier;
    return send(cmd::BALLOT, &request);
}

void OnlineManager::userGetMissionToOnlineCbk(byte_array_t& reader) {
    cli_user_get_mission_out reply;
    readReply(reader, reply, false);
    // The list is replaced, not extended, so wonStages holds the missions of the latest reply
    // alone.
    UserDataEx::shareInstance()->wonStages.assign(reply.missions.begin(), reply.missions.end());
    postReply(note::GETMISSIONCOMPLETE_NOTE, reply);
}

void OnlineManager::userStartAutoBattleCbk(byte_array_t& reader) {
    cli_user_start_auto_battle_out reply;
    readReply(reader, reply, false);
    UserDataEx::Sweep& sweep = UserDataEx::shareInstance()->sweep;
    // Drops the rounds and totals of the sweep before, then sets the two numbers this reply has.
    // The stage id stays at its default here; userGetRoundsBattleCbk fills it in.
    sweep = {};
    sweep.roundSecondsLeft = static_cast<int>(reply.round_seconds_left);
    sweep.roundsLeft = static_cast<int>(reply.rounds_left);
    postReply(note::AUTOBATTLESTART_NOTE, reply);
}

// Nothing is read and the stored sweep is left as it is; listeners just learn that it has ended.
void OnlineManager::userStopAutoBattleCbk() {
    post(note::AUTOBATTLEEND_NOTE);
}

void OnlineManager::userBuyEneryToOnlineCbk(byte_array_t& reader) {
    cli_user_buy_enery_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    // The energy is set to the reply's value, not added to, whereas the gold is a cost to
    // subtract. With 100 energy before and 150 in the reply, the player has 150, not 250.
    user->setEnery(reply.energy);
    user->spendGold(reply.gold_spent);
}

void OnlineManager::userRecoverEneryToOnlineCbk(byte_array_t& reader) {
    cli_user_recover_enery_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    user->setEnery(reply.energy);
    user->setEneryTime(static_cast<int>(reply.energy_recovery_time));
}

// Credits the silver and experience of the given rounds and no other reward. It keeps no memory of
// rounds already credited, so each call must get rounds that are new.
void OnlineManager::grantRounds(const std::vector<one_round_battle_prize_t>& rounds) {
    UserData* user = UserData::sharedInstance();
    user->addYXB(getItemCount(&rounds, static_cast<int>(RewardType::Silver)));
    user->addExp(static_cast<uint64_t>(getItemCount(&rounds, static_cast<int>(RewardType::Exp))));
}

void OnlineManager::userGetRoundsBattleCbk(byte_array_t& reader) {
    cli_user_get_rounds_battle_out reply;
    readReply(reader, reply, false);
    grantRounds(reply.rounds);
    // The braces fill the fields by position, so their order must follow the declaration of Sweep.
    // The 0 stands where userSpeedAotoBattleCbk puts the gold spent.
    UserDataEx::shareInstance()->sweep = {reply.stage_id,
                                          static_cast<int>(reply.round_seconds_left),
                                          static_cast<int>(reply.rounds_left),
                                          static_cast<int>(reply.rounds_finished),
                                          0,
                                          {reply.rounds.begin(), reply.rounds.end()}};
    postReply(note::GETROUNDSBATTLE_NOTE, reply);
    // Checked after the rounds are booked: with the energy at kFullEnergy or above, the player's
    // attributes are requested anew.
    if (UserData::sharedInstance()->getEnery() >= UserData::kFullEnergy) {
        getUserAttrToOnline();
    }
}

void OnlineManager::userSpeedAotoBattleCbk(byte_array_t& reader) {
    cli_user_speed_auto_battle_out reply;
    if (reply.read_from_buf(reader) == 0) {
        engine::log("OnlineManager::userSpeedAotoBattleCbk");
    }
    grantRounds(reply.rounds);
    UserDataEx::Sweep& sweep = UserDataEx::shareInstance()->sweep;
    // The reply is not used for the stage id, so the stored one is carried over. That works
    // because the new value is built completely before it is assigned to the same object.
    sweep = {sweep.stageId,
             static_cast<int>(reply.round_seconds_left),
             static_cast<int>(reply.rounds_left),
             static_cast<int>(reply.rounds_finished),
             reply.gold_spent,
             {reply.rounds.begin(), reply.rounds.end()}};
    postReply(note::SPEEDBATTLE_NOTE, reply);
}

void OnlineManager::userBattleStartCbk(byte_array_t& reader) {
    cli_user_battle_start_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    // Replies of 0, 1 and 2 medicines give just that number; 3 or 10 both give 2.
    UserData::sharedInstance()->medicineCount =
        reply.medicines < kMedicineSlots ? static_cast<int>(reply.medicines) : kMedicinesAtMost;
    // Replaces the terms of the previous battle. They are stored before the note, so a listener
    // that starts the fight finds the new ones; an unreadable reply has returned above and leaves
    // the old ones.
    UserDataEx::shareInstance()->battleTerms = {reply.value_a,
                                                reply.value_b,
                                                {reply.drop_quotas.begin(), reply.drop_quotas.end()},
                                                {reply.second_drops.begin(), reply.second_drops.end()}};
    postReply(note::BATTLESTART_NOTE, reply);
}

// Completes battleOverToOnline: the reply confirms the battle and the stored report supplies the
// amounts. An unreadable reply returns before anything is credited.
void OnlineManager::battleOverCbk(byte_array_t& reader) {
    cli_user_battle_over_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    UserData* user = UserData::sharedInstance();
    const cli_user_battle_over_in& report = *m_battleOver;
    // Must be read before the experience is added, since that can raise the level. Going from
    // level 10 to 12 stores 2 in levelsGained, and the lower bound of 0 keeps a negative
    // difference from becoming a huge unsigned number.
    const int levelBefore = user->getLV();
    // The gains are those that the client reported, whatever the reply says.
    user->addYXB(static_cast<int>(report.silver));
    user->addExp(report.exp);
    user->addGold(static_cast<int>(report.gold));
    UserDataEx::shareInstance()->levelsGained = static_cast<uint32_t>(std::max(0, user->getLV() - levelBefore));
    for (const item_unit_t& drop : report.items) {
        // Drops are credited by reward type alone; an id that addItem does not know adds nothing
        // here.
        addItem(drop.item_id, static_cast<int>(drop.count));
    }
    // Called last, so the handler sees the new balances and levelsGained. The pointers lead into
    // the local reply and are valid just during the call: a handler must copy what it wants to
    // keep.
    events().battleOverToOnlineSucc(static_cast<uint32_t>(reply.kind), static_cast<uint32_t>(reply.result), reply.grade,
                                    &reply.bonuses, &reply.first_clear_cards, &reply.rewards);
}

void OnlineManager::getCardPrizeToOnlineCbk(byte_array_t& reader) {
    cli_user_get_battle_prize_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    // The card is credited before the handler hears of it, and the pointer given to the handler
    // ends with this method, as in battleOverCbk.
    addItem(reply.card.item_id, static_cast<int>(reply.card.count));
    events().getCardPrizeToOnlineSucc(&reply.card);
}

void OnlineManager::userBallotCbk(byte_array_t& reader) {
    cli_user_ballot_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    user->spendGold(reply.gold_spent);
    user->spendYXB(reply.silver_spent);
    // Only the costs are booked in this method. The multiplier and the items travel in the object
    // made for the note, so they remain available after the local reply is gone.
    post(note::BALLOTCOMPLETE_NOTE, engine::make<DivinationOutcome>(reply.multiplier, reply.items));
}
