// The arena: information, top list, reports, fights, the rank prize and worship.

#include "Engine/Core/Log.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/ArenaMessages.h"
#include "Network/SessionEvents.h"
#include "Notifications.h"
#include "Player/ArenaOpponent.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

namespace {

/// The bounty task kind that an arena fight advances.
constexpr int kWantedArena = 14;

} // namespace

// Takes no arguments, so no message is passed; userGetArenaInfoCbk handles the answer.
int OnlineManager::userGetArenaInfo() {
    return send(cmd::GET_ARENA_INFO, nullptr);
}

int OnlineManager::userGetArenaTop100(uint32_t page) {
    cli_user_get_arena_top_100_in request;
    request.page = page;
    return send(cmd::GET_ARENA_TOP100, &request);
}

int OnlineManager::userGetArenaFile() {
    return send(cmd::GET_ARENA_FILE, nullptr);
}

int OnlineManager::userWorshipTop(uint32_t kind) {
    cli_user_worship_top_user_in request;
    request.kind = kind;
    return send(cmd::WORSHIP_TOP, &request);
}

// The reply to this request brings the opponent's values for the fight. The fight's outcome is
// reported separately with userOverArenaBattle.
int OnlineManager::userStartArenaBattle(uint32_t opponentId) {
    cli_user_start_arena_battle_in request;
    request.opponent_id = opponentId;
    return send(cmd::START_ARENA_BATTLE, &request);
}

int OnlineManager::userOverArenaBattle(uint32_t result, uint32_t opponentId, [[maybe_unused]] const uint8_t* block) {
    // The block always goes out as zero bytes.
    cli_user_over_arena_battle_in request;
    request.result = result;
    request.opponent_id = opponentId;
    return send(cmd::OVER_ARENA_BATTLE, &request);
}

// Asks for the prize without naming a rank or an amount; what the player gets is read from the
// reply in userGetArenaRankPrizeCbk.
int OnlineManager::userGetArenaRankPrize() {
    return send(cmd::GET_ARENA_RANK_PRIZE, nullptr);
}

int OnlineManager::userGetWorshipInfo() {
    return send(cmd::GET_WORSHIP_INFO, nullptr);
}

void OnlineManager::userGetArenaInfoCbk(byte_array_t& reader) {
    cli_user_get_arena_info_out reply;
    readReply(reader, reply, false);
    postReply(note::ANENAINFO_NOTE, reply);
}

void OnlineManager::userGetArenaTop100Cbk(byte_array_t& reader) {
    cli_user_get_arena_top_100_out reply;
    readReply(reader, reply, false);
    postReply(note::ARENATOP100_NOTE, reply);
}

void OnlineManager::userGetArenaFileCbk(byte_array_t& reader) {
    cli_user_get_arena_file_out reply;
    readReply(reader, reply, false);
    postReply(note::ARENAFILE_NOTE, reply);
}

// Worship can cost silver and gold and brings power. All three are booked before the tip and the
// note; the tip names just the power gained, and the note carries no payload.
void OnlineManager::userWorshipTopCbk(byte_array_t& reader) {
    cli_user_worship_top_user_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    user->spendYXB(reply.silver_spent);
    user->spendGold(reply.gold_spent);
    user->addPower(static_cast<int>(reply.power_gained));
    events().showTipList({engine::format("内功值 X %d", static_cast<int>(reply.power_gained))});
    post(note::WORSHIP_NOTE);
}

// Turns the reply into an ArenaOpponent. The reply is a local that ends with this method, so the
// values the fight needs are copied into an object made for the note.
void OnlineManager::userStartArenaBattleCbk(byte_array_t& reader) {
    cli_user_start_arena_battle_out reply;
    readReply(reader, reply, false);
    auto* opponent = engine::make<ArenaOpponent>();
    UnitBaseConf& unit = opponent->unit;
    // The unit's id is the role type, not the player: the opponent's player id goes to
    // opponent->userId below. Mixing them up would name the wrong opponent when the fight is
    // reported.
    unit.id = reply.role_type;
    unit.name = reply.nick.str();
    unit.level = static_cast<int32_t>(reply.level);
    // Converted from unsigned to signed: values up to 2147483647 keep their meaning, larger ones
    // would come out negative.
    unit.maxHp = static_cast<int32_t>(reply.max_hp);
    unit.outAttack = reply.outer_attack;
    unit.outDefence = reply.outer_defence;
    unit.inAttack = reply.inner_attack;
    unit.inDefence = reply.inner_defence;
    unit.crit = reply.crit;
    unit.toughness = reply.toughness;
    unit.recoverHp = reply.hp_recovery;
    unit.reduceHurt = reply.damage_reduction;
    unit.addHurt = reply.damage_bonus;
    unit.suckHp = reply.life_steal;
    opponent->skill1 = static_cast<int>(reply.skill1);
    opponent->skill2 = static_cast<int>(reply.skill2);
    opponent->userId = reply.opponent_id;
    post(note::ARENAFIGHT_NOTE, opponent);
}

// The bounty task advances by one when the end of a fight is answered, not when the fight starts,
// and this method does not look at who won.
void OnlineManager::userOverArenaBattleCbk(byte_array_t& reader) {
    cli_user_over_arena_battle_out reply;
    readReply(reader, reply, false);
    UserDataEx::shareInstance()->execWantedTask(kWantedArena, 1);
    postReply(note::ARENAFIGHTOVER_NOTE, reply);
}

// Credits silver and power from the reply, then shows the same two numbers as tips, power first.
// The reply is posted last, so a listener finds the balances already raised.
void OnlineManager::userGetArenaRankPrizeCbk(byte_array_t& reader) {
    cli_user_get_arena_rank_prize_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    user->addYXB(static_cast<int>(reply.silver_gained));
    user->addPower(static_cast<int>(reply.power_gained));
    // The casts give the format's %d the int it expects, and they match those used for crediting,
    // so the tip shows exactly what was added.
    events().showTipList({engine::format("内功值 X %d", static_cast<int>(reply.power_gained)),
                          engine::format("银两X %d", static_cast<int>(reply.silver_gained))});
    postReply(note::ARENAPRIZE_NOTE, reply);
}

void OnlineManager::userGetWorshipInfoCbk(byte_array_t& reader) {
    cli_user_get_worship_info_out reply;
    readReply(reader, reply, false);
    postReply(note::WORSHIPINFO_NOTE, reply);
}
