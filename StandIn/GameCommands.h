#pragma once

#include "StandIn/GameServer.h"
#include "StandIn/Roles.h"

#include <cstdint>
#include <map>
#include <vector>

// The game server's command handlers, one source file per feature. Each answers one request; the table in
// GameServer.cpp maps the command numbers to them.

namespace session {
GameReply login(GameRequest& request);
GameReply loginExtension(GameRequest& request);
GameReply keepAlive(GameRequest& request);
GameReply attributes(GameRequest& request);
} // namespace session

namespace bag {
GameReply package(GameRequest& request);
GameReply itemCounts(GameRequest& request);
GameReply useItem(GameRequest& request);
GameReply exchange(GameRequest& request);
GameReply buyItem(GameRequest& request);
GameReply expand(GameRequest& request);
GameReply sellItem(GameRequest& request);
} // namespace bag

namespace secretShop {
GameReply goods(GameRequest& request);
GameReply buy(GameRequest& request);
/// New goods at once, for gold.
GameReply replace(GameRequest& request);
} // namespace secretShop

namespace town {
GameReply action(GameRequest& request);
/// Tells the others in the player's town where the player stands.
void broadcastPosition(GameRequest& request, uint32_t action);
} // namespace town

namespace skills {
GameReply learned(GameRequest& request);
} // namespace skills

namespace missions {
GameReply list(GameRequest& request);
GameReply dailyEvent(GameRequest& request);
GameReply buyEnergy(GameRequest& request);
} // namespace missions

namespace sweeps {
GameReply start(GameRequest& request);
GameReply stop(GameRequest& request);
GameReply rounds(GameRequest& request);
GameReply speed(GameRequest& request);
} // namespace sweeps

namespace tasks {
GameReply list(GameRequest& request);
GameReply accept(GameRequest& request);
/// The end of a talk task's story.
GameReply talked(GameRequest& request);
GameReply finish(GameRequest& request);
GameReply drop(GameRequest& request);
/// Offers the branch tasks that the role has come to: not taken before, their earlier task handed in and their
/// level reached. Returns the offered ones.
std::vector<Roles::Task> offerBranches(Saves& saves, const Roles::Role& role);
/// Advances the accepted stage, kill and collect tasks by a won stage (or `rounds` swept rounds), the monsters killed
/// and the items picked up (id to count), and pushes the changed tasks to the player.
void advance(GameRequest& request, uint32_t missionId, uint32_t rounds, const std::map<uint32_t, uint32_t>& kills,
             const std::map<uint32_t, uint32_t>& picked);
} // namespace tasks

namespace battle {
/// Charges the stage's energy and opens its battle.
GameReply start(GameRequest& request);
/// Credits the report of the open battle and answers its result, prizes and first-clear cards.
GameReply over(GameRequest& request);
/// Grants one of the first-clear cards the player kept and charges the throw-outs.
GameReply cardPrize(GameRequest& request);
/// The divination after a won battle: multiplies its rewards for the tier's price.
GameReply ballot(GameRequest& request);
GameReply arenaStart(GameRequest& request);
GameReply arenaOver(GameRequest& request);
} // namespace battle

namespace bonus {
/// Claims a platform bonus: the growth gift of a VIP level that the role has reached, once.
GameReply platform(GameRequest& request);
/// Bit L - 1 for each level L whose growth gift the role has taken.
uint32_t vipGiftsTaken(Saves& saves, uint32_t roleId);
} // namespace bonus

namespace mall {
/// One page of a mall tab, four goods to a page.
GameReply page(GameRequest& request);
/// Buys a count of a good for gold, at the server's price in force and within its limit.
GameReply buy(GameRequest& request);
} // namespace mall
namespace chat {
/// A line on the world, friend or private channel.
GameReply say(GameRequest& request);
/// Pushes a friend notice (a channel of 21 to 23, without a line) to the role when it is online.
void notify(GameRequest& request, uint32_t roleId, uint32_t notice);
} // namespace chat

namespace friends {
GameReply list(GameRequest& request);
GameReply add(GameRequest& request);
GameReply deal(GameRequest& request);
GameReply remove(GameRequest& request);
GameReply find(GameRequest& request);
} // namespace friends
namespace players {
/// Another player's hero, worn equipment and partners: a role of the asker's zone or one of the world's rivals.
GameReply details(GameRequest& request);
/// The level or power ranking of the asker's zone, its roles and the rivals, with the asker's own row.
GameReply ranking(GameRequest& request);
} // namespace players

namespace mail {
/// The newest mails of the role, read and unread, with their attachments.
GameReply list(GameRequest& request);
/// Marks a mail read, credits its attachments once, or deletes it; only the role's own mails.
GameReply update(GameRequest& request);
/// The letters every new role finds in its mailbox: a notice, and the welcome with its gifts.
void welcome(Saves& saves, uint32_t roleId);
} // namespace mail

namespace exile {
/// The reserve (kind 2) or the dismissed partners (kind 3).
GameReply partnerList(GameRequest& request);
/// Dismisses a partner from the reserve (mode 0) or calls a dismissed one back (mode 1), with his inheritance flags.
GameReply recallPartner(GameRequest& request);
} // namespace exile

namespace aptitude {
/// Advances a partner's aptitude a level with the stone and his card or an all-purpose card; gold makes it certain.
GameReply upgrade(GameRequest& request);
/// One travel or ten for silver or gold, each lighting a spot of the map when it succeeds.
GameReply travel(GameRequest& request);
} // namespace aptitude

namespace developer {
/// Grants a currency (a reward type below 10) or an item, for development.
GameReply grant(GameRequest& request);
} // namespace developer

/// Result codes that the client shows a text for.
namespace code {
inline constexpr uint32_t kBackToLogin = 10003;
inline constexpr uint32_t kBadRequest = 10007;
inline constexpr uint32_t kNoSilver = 10008;
inline constexpr uint32_t kBadData = 10009;
inline constexpr uint32_t kNoGold = 10013;
inline constexpr uint32_t kBagFull = 10016;
inline constexpr uint32_t kNoVip = 10017;
inline constexpr uint32_t kNoEnergy = 10018;
inline constexpr uint32_t kTooFew = 10025;
inline constexpr uint32_t kTaken = 10028;
} // namespace code
