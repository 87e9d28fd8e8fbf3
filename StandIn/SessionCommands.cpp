// Logging in, the login extension, the heartbeat and the attribute refresh.

#include "Config/GameData.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "StandIn/Bounty.h"
#include "StandIn/Energy.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <algorithm>

namespace {

/// The jar hammer, kept in the bag.
constexpr uint32_t kHammerItem = 100002;
// These positions index three separate arrays of the login extension's reply, bonus_words,
// event_words and daily_words, so equal numbers do not clash: kLoginWord, kSealedLoginWord and
// kVipGiftWord are all 4, each in its own array.
constexpr size_t kDialKindWord = 2;
constexpr size_t kDialSecondsWord = 3;
constexpr size_t kLoginWord = 4;
constexpr size_t kLevelBonusWord = 7;
constexpr size_t kSignInWord = 5;
constexpr size_t kSignInTotalWord = 6;
constexpr size_t kEventDayWord = 1;
constexpr size_t kSealedLoginWord = 4;
constexpr size_t kSealedRewardWord = 5;
constexpr size_t kEventTargetsWord = 2;
constexpr size_t kEventFlagsWord = 3;
constexpr size_t kMoneyTreeWord = 0;
constexpr size_t kVipGiftWord = 4;
/// The daily window's words: today's VIP gift taken, the hours away, the experience they earned, and a long
/// absence's hours with its compensation.
constexpr size_t kDailyGiftWord = 3;
constexpr size_t kOfflineHoursWord = 5;
constexpr size_t kOfflineExpWord = 6;
constexpr size_t kOfflineTotalWord = 7;
constexpr size_t kCompensateExpWord = 8;
constexpr size_t kCompensateSilverWord = 9;

// Without a loaded table the level is 0. A negative result is raised to 0 before the cast, since
// -1 would otherwise become 4294967295.
uint32_t vipLevelOf(uint32_t rechargeGold) {
    const VipConf* table = GameData::pVipConf;
    return table && table->isLoaded()
               ? static_cast<uint32_t>(std::max(0, table->getVipLvByCostGold(static_cast<int>(rechargeGold))))
               : 0;
}

package_equipment_t pieceOf(Roles& roles, uint32_t roleId, const Roles::Entry& entry) {
    package_equipment_t piece;
    piece.unique_id = entry.key;
    piece.item_id = entry.itemId;
    piece.level = entry.level;
    const auto attached = roles.attached(roleId, entry.key);
    // The reply's array sets the number of places copied, so attached() must return at least that
    // many pairs.
    for (size_t i = 0; i < piece.attached.size(); ++i) {
        piece.attached[i] = {attached[i].first, attached[i].second};
    }
    return piece;
}

} // namespace

namespace session {

// Binds the connection to a role. Nothing on the connection changes until the account, session and
// role have been checked; from then on the other commands here take the role from
// connection.roleId instead of from the request.
GameReply login(GameRequest& request) {
    cli_user_login_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    // The header names the role; the body names the account, which must own it and hold a session in its zone.
    const uint32_t roleId = request.head.user_id;
    const std::optional<uint32_t> zone = request.saves.accounts.zoneOfRole(in.account_id, roleId);
    if (!zone || !request.saves.accounts.hasSession(in.account_id, *zone, request.saves.now())) {
        return refuse(code::kBackToLogin);
    }
    const std::optional<Roles::Role> role = request.saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBackToLogin);
    }

    // The same role on another connection is logged out there.
    for (const std::shared_ptr<GameConnection>& other : request.server.players()) {
        // The connection that is logging in is skipped, so a repeated login on it does not throw
        // it out.
        if (other.get() != &request.connection && other->roleId == roleId) {
            other->send(cmd::KICK_USER_OFFLINE, 0, roleId, request.head.seq_num, {});
            // Cleared before the close, so the old connection no longer counts as this role while
            // its last message is still going out.
            other->roleId = 0;
            other->closeAfterSending();
        }
    }
    GameConnection& connection = request.connection;
    connection.roleId = roleId;
    // Recorded before the login extension is answered, so that today is already counted in the
    // sealed bonus days it reports.
    sealedBonus::noteLoginDay(request.saves, roleId);
    connection.town = role->town;
    connection.x = 0;
    connection.y = 0;
    connection.nick = role->nick;
    connection.profession = role->profession;
    // Kept on the connection so that later commands, such as the bounty board in loginExtension,
    // need no new lookup; attributes() refreshes it.
    connection.vipLevel = vipLevelOf(role->rechargeGold);

    cli_user_login_out out;
    out.role_name = role->nick;
    // The hero's id is the profession, which also numbers its pictures.
    out.hero_id = role->profession;
    out.gold = role->gold;
    out.recharge_gold = role->rechargeGold;
    out.exp = role->exp;
    out.silver = role->silver;
    out.town_map_id = role->town;
    out.energy = role->energy;
    out.energy_recover_time = energy::secondsLeft(*role, request.saves.now());
    out.force_exp = role->forceExp;
    out.nerve_level = role->nerveLevel;
    out.nerve_points = role->nervePoints;
    out.power = role->power;
    out.prestige = role->prestige;
    out.bag_used = request.saves.roles.bagUsed(roleId);
    out.bag_capacity = role->bagCapacity;
    // The places in trained are fixed: 0 hp, 1 and 2 outer attack and defence, 3 and 4 inner
    // attack and defence, 5 force. A different order here would show one attribute as another.
    out.hp = role->trained[0];
    out.outer_attack = role->trained[1];
    out.outer_defence = role->trained[2];
    out.inner_attack = role->trained[3];
    out.inner_defence = role->trained[4];
    out.force = role->trained[5];
    out.equipped_skills = role->skillSlots;
    // A sweep went on while the player was away: the client asks for its rounds once it is in the town.
    out.auto_battle = request.saves.database.first("SELECT 1 FROM sweeps WHERE role_id = ?", {roleId}) ? 1 : 0;
    for (const Roles::Entry& entry : request.saves.roles.equipment(roleId)) {
        // Only worn pieces are sent here; a worn value of 0 means the piece is on nobody.
        if (entry.worn != 0) {
            out.equipment.push_back(pieceOf(request.saves.roles, roleId, entry));
        }
    }
    for (const Roles::Partner& partner : request.saves.roles.partners(roleId)) {
        partner_info_t info;
        info.partner_id = partner.partnerId;
        info.exp = partner.exp;
        info.level = partner.level;
        info.position = partner.position;
        info.skill = partners::wornSkill(request.saves, roleId, partner.partnerId);
        // A partner may have no row of marks; its flags and aptitude then keep the defaults of
        // partner_info_t.
        if (const auto marks = request.saves.database.first(
                "SELECT inherit_flags, aptitude FROM partner_marks WHERE role_id = ? AND partner_id = ?",
                {roleId, partner.partnerId})) {
            info.inherit_flags = marks->word(0);
            info.aptitude = marks->word(1);
        }
        out.partners.push_back(info);
    }
    return replyWith(out);
}

// Fills the windows the client shows after login. Most words come ready-made from the module that
// owns the feature; this method only puts each in its place. Words not set here keep the reply's
// defaults.
GameReply loginExtension(GameRequest& request) {
    const uint32_t roleId = request.connection.roleId;
    cli_user_login_ex_out out;
    // A branch task that the role came to while away (or by a start further on) is on offer from the next entry.
    if (const std::optional<Roles::Role> role = request.saves.roles.load(roleId)) {
        // Must come before the task list is read below, or a newly offered branch would be missing
        // until the next login.
        tasks::offerBranches(request.saves, *role);
    }
    for (const Roles::Task& task : request.saves.roles.tasks(roleId)) {
        task_info_t info;
        info.task_id = task.taskId;
        info.accept_state = static_cast<uint8_t>(task.acceptState);
        // Progress and goal travel as single bytes, so larger counts are cut to 255 instead of
        // wrapping: 300 is sent as 255, where a bare cast would give 44.
        info.progress = static_cast<uint8_t>(std::min<uint32_t>(task.progress, UINT8_MAX));
        info.goal = static_cast<uint8_t>(std::min<uint32_t>(task.goal, UINT8_MAX));
        out.tasks.push_back(info);
    }
    // The role's bounty board, as its board command lists it.
    uint32_t wantedClaims = 0;
    // Without an offer the claims stay 0 and the task list stays empty; the login extension still
    // succeeds.
    if (const std::optional<bounty::Offer> board = bounty::offer(request.saves, roleId, request.connection.vipLevel)) {
        wantedClaims = board->claimsLeft;
        out.wanted_tasks = board->tasks;
    }
    out.bonus_words[kLoginWord] = bonusWindow::weekLoginWord(request.saves, roleId);
    out.bonus_words[kLevelBonusWord] = bonusWindow::levelMask(request.saves, roleId);
    out.bonus_words[kDialKindWord] = dial::kindOf(request.saves.now());
    out.bonus_words[kDialSecondsWord] = dial::secondsToNextKind(request.saves.now());
    const events::SignInWords signIn = events::signInWords(request.saves, roleId);
    out.bonus_words[kSignInWord] = signIn.word;
    out.bonus_words[kSignInTotalWord] = signIn.total;
    uint32_t hammers = 0;
    // Hammers may lie in several bag entries, so the counts are added up: entries of 99 and 5 are
    // sent as 104.
    for (const Roles::Entry& entry : request.saves.roles.items(roleId)) {
        if (entry.itemId == kHammerItem) {
            hammers += entry.count;
        }
    }
    out.bonus_values = {wantedClaims, hammers};
    const events::EventWords event = events::eventWords(request.saves, roleId);
    out.event_words[kEventDayWord] = event.day;
    out.event_words[kEventTargetsWord] = event.targets;
    out.event_words[kEventFlagsWord] = event.flags;
    out.event_words[kMoneyTreeWord] = moneyTree::shakesToday(request.saves, roleId);
    out.event_words[kSealedLoginWord] = sealedBonus::loginWord(request.saves, roleId);
    // The sealed rewards need the role's experience and ranking, not just its id. If the role
    // cannot be loaded, the word keeps its default and the rest is still sent.
    if (const std::optional<Roles::Role> role = request.saves.roles.load(roleId)) {
        out.event_words[kSealedRewardWord] = sealedBonus::rewardWord(request.saves, *role);
    }
    out.daily_words[kVipGiftWord] = bonus::vipGiftsTaken(request.saves, roleId);
    // Read once and spread over six words, so they all describe the same moment.
    const events::DailyWords daily = events::dailyWords(request.saves, roleId);
    out.daily_words[kDailyGiftWord] = daily.vipGiftTaken;
    out.daily_words[kOfflineHoursWord] = daily.offlineHours;
    out.daily_words[kOfflineExpWord] = daily.offlineExp;
    out.daily_words[kOfflineTotalWord] = daily.offlineTotal;
    out.daily_words[kCompensateExpWord] = daily.compensateExp;
    out.daily_words[kCompensateSilverWord] = daily.compensateSilver;
    return replyWith(out);
}

GameReply keepAlive(GameRequest& request) {
    // Each heartbeat reports the role as present before the time is answered.
    events::seen(request.saves, request.connection.roleId);
    cli_user_keep_alive_out out;
    // Unsigned 32 bits hold Unix seconds until the year 2106.
    out.server_time = static_cast<uint32_t>(request.saves.now());
    return replyWith(out);
}

// Sends the figures that change during play, read afresh from the saves and not from what the
// connection remembers. Apart from the VIP level on the connection, nothing is changed.
GameReply attributes(GameRequest& request) {
    const std::optional<Roles::Role> role = request.saves.roles.load(request.connection.roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    // A payment may have raised the recharge total since the login.
    request.connection.vipLevel = vipLevelOf(role->rechargeGold);
    cli_user_get_attr_item_out out;
    out.silver = role->silver;
    out.exp = static_cast<uint32_t>(role->exp);
    out.gold = role->gold;
    out.power = role->power;
    out.nerve_points = role->nervePoints;
    out.energy = role->energy;
    out.energy_recover_time = energy::secondsLeft(*role, request.saves.now());
    out.bag_used = request.saves.roles.bagUsed(role->id);
    out.bag_capacity = role->bagCapacity;
    return replyWith(out);
}

} // namespace session
