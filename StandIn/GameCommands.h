#pragma once

#include "Network/Protocol/Records.h"
#include "StandIn/GameServer.h"
#include "StandIn/Roles.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

struct cli_user_get_platform_bonus_in;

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
GameReply upgrade(GameRequest& request);
GameReply change(GameRequest& request);
} // namespace skills

namespace hero {
/// Draws six changes of the trained values within their caps for the tier's price and holds them as the offer.
GameReply train(GameRequest& request);
/// Adds the held offer to the trained values.
GameReply keepTraining(GameRequest& request);
/// Inner-force cultivations paid with pills or gold.
GameReply cultivateForce(GameRequest& request);
/// Experience pills fed to the hero or a partner.
GameReply eatExp(GameRequest& request);
} // namespace hero

namespace nerve {
GameReply inject(GameRequest& request);
} // namespace nerve

namespace coolDowns {
/// The forge's strengthen cool-down; each strengthen lengthens it, and past the lock no piece is strengthened.
inline constexpr uint32_t kStrengthen = 1000;
inline constexpr uint32_t kStrengthenLock = 600;
/// Seconds still to run of the role's cool-down of the kind; 0 when none runs.
uint32_t remaining(Saves& saves, uint32_t roleId, uint32_t kind);
/// Starts the cool-down afresh to run that long, locking its feature or not.
bool set(Saves& saves, uint32_t roleId, uint32_t kind, uint32_t seconds, bool locks);
/// Adds to what is left of the cool-down, keeping its lock.
bool lengthen(Saves& saves, uint32_t roleId, uint32_t kind, uint32_t seconds);
bool locked(Saves& saves, uint32_t roleId, uint32_t kind);
GameReply get(GameRequest& request);
/// Clears a cool-down for one gold a started minute; the arena clears its own.
GameReply clear(GameRequest& request);
} // namespace coolDowns

namespace forging {
/// A silver or gold wash, held as a proposal, or the held proposal saved.
GameReply wash(GameRequest& request);
GameReply strengthen(GameRequest& request);
GameReply upgrade(GameRequest& request);
} // namespace forging

namespace outfit {
/// Puts on the first piece of the bag of the asked item.
GameReply wear(GameRequest& request);
} // namespace outfit

namespace energy {
/// The energy as it is now and the seconds until its next point.
GameReply refresh(GameRequest& request);
} // namespace energy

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

namespace arena {
/// The arena screen: challenges left, the cool-down, the waiting prize and the six rows around the player.
GameReply info(GameRequest& request);
/// A page of twenty of the zone's ladder.
GameReply top100(GameRequest& request);
GameReply reports(GameRequest& request);
/// Pays homage to the top three, once a kind a day.
GameReply worship(GameRequest& request);
GameReply worshipInfo(GameRequest& request);
/// The day's prize of the rank, once.
GameReply rankPrize(GameRequest& request);
} // namespace arena

namespace bounty {
/// The role's four bounty tasks, the claims left today and the cards held.
GameReply list(GameRequest& request);
GameReply accept(GameRequest& request);
/// Five stars for an offered task, for gold, from VIP 6.
GameReply fullStars(GameRequest& request);
/// An accepted task's goal reached at once, for gold.
GameReply finishNow(GameRequest& request);
/// Hands in a task at its goal for its reward by stars and card.
GameReply claim(GameRequest& request);
/// Four new tasks for silver.
GameReply refresh(GameRequest& request);
} // namespace bounty

namespace prestige {
/// The titles won on the ladder and whether today's gift was taken.
GameReply title(GameRequest& request);
/// Today's gift of the current title, once.
GameReply gift(GameRequest& request);
/// A throw of the prestige dice for a stake, with or without the gold option.
GameReply lottery(GameRequest& request);
} // namespace prestige

namespace bonus {
/// Claims a platform bonus: the growth gift of a VIP level that the role has reached, once.
GameReply platform(GameRequest& request);
/// Bit L - 1 for each level L whose growth gift the role has taken.
uint32_t vipGiftsTaken(Saves& saves, uint32_t roleId);
} // namespace bonus

namespace moneyTree {
/// Shakes the tree for silver, at the price the client shows, while the day's shakes last.
GameReply shake(GameRequest& request);
uint32_t shakesToday(Saves& saves, uint32_t roleId);
} // namespace moneyTree

namespace jars {
/// The gold of the next lot of hammers after `boughtToday` lots: 25, 30, 35...
uint32_t hammerPrice(uint32_t boughtToday);
/// The role's board, refilled when every jar is broken.
GameReply board(GameRequest& request);
/// Grows the jars for silver or gold.
GameReply grow(GameRequest& request);
/// Breaks the jar of a cell with a hammer from the bag, for a prize of the jar's level.
GameReply breakJar(GameRequest& request);
/// Five hammers at the price the client shows.
GameReply buyHammers(GameRequest& request);
} // namespace jars

namespace farm {
/// The player's own farm: the opened plots, the seeds in the bag and what grows on each plot.
GameReply info(GameRequest& request);
/// Sows a seed from the bag on an empty opened plot.
GameReply plant(GameRequest& request);
/// Ripens a growing plant at once for the gold the client shows.
GameReply speedUp(GameRequest& request);
/// Takes a ripe plant's yield and leaves the plot empty.
GameReply harvest(GameRequest& request);
/// Opens the next plot at its price in silver.
GameReply expand(GameRequest& request);
/// The village's badge: bit 1 something ripe, bit 2 an empty plot with seeds to sow.
GameReply state(GameRequest& request);
} // namespace farm

namespace events {
/// The sign-in words of the login extension for the role's current cycle.
struct SignInWords {
    uint32_t word = 0;
    uint32_t total = 0;
};
SignInWords signInWords(Saves& saves, uint32_t roleId);
/// The server-opening event's words of the login extension: the day (1 on the role's first day), the rewards taken
/// with today's targets reached (bits 16 to 18), and the event's other rewards taken.
struct EventWords {
    uint32_t day = 1;
    uint32_t targets = 0;
    uint32_t flags = 0;
};
EventWords eventWords(Saves& saves, uint32_t roleId);
/// Starts the role's cycles today, with today signed.
bool signFirstDay(Saves& saves, uint32_t roleId);
/// The daily window's words of the login extension; the time away since the role was last seen is counted in.
struct DailyWords {
    uint32_t vipGiftTaken = 0;
    uint32_t offlineHours = 0;
    uint32_t offlineExp = 0;
    uint32_t offlineTotal = 0;
    uint32_t compensateExp = 0;
    uint32_t compensateSilver = 0;
};
DailyWords dailyWords(Saves& saves, uint32_t roleId);
/// The role is playing now: its time away starts from here.
void seen(Saves& saves, uint32_t roleId);
/// Claims an event's platform bonus (the sign-in calendar, the daily window, the server-opening event); nothing for a
/// kind that is not an event's.
std::optional<GameReply> platformBonus(GameRequest& request, const cli_user_get_platform_bonus_in& in);
} // namespace events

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
/// The role's fight point with its worn pieces, as its own screens count the hero's base values.
uint32_t powerOf(Saves& saves, const Roles::Role& role);
/// The role's place in its zone's level (or power) ranking, from 1.
uint32_t rankOf(Saves& saves, const Roles::Role& role, bool byPower);
} // namespace players

namespace bonusWindow {
/// The bonus window's claims: the weekly logins and the level targets.
bool handles(uint32_t kind);
GameReply claim(GameRequest& request, uint32_t kind, uint32_t argument);
/// The login extension's words: logins this week x 10000 + this week's taken rows; the taken level targets.
uint32_t weekLoginWord(Saves& saves, uint32_t roleId);
uint32_t levelMask(Saves& saves, uint32_t roleId);
} // namespace bonusWindow

namespace sealedBonus {
/// The sealed window's claims: login days, level and power targets and the ranking tiers.
bool handles(uint32_t kind);
GameReply claim(GameRequest& request, uint32_t kind, uint32_t argument);
/// Counts today among the role's login days.
void noteLoginDay(Saves& saves, uint32_t roleId);
/// The login extension's words: login days over the taken days; the ranking states and the taken targets.
uint32_t loginWord(Saves& saves, uint32_t roleId);
uint32_t rewardWord(Saves& saves, const Roles::Role& role);
} // namespace sealedBonus

namespace mail {
/// The newest mails of the role, read and unread, with their attachments.
GameReply list(GameRequest& request);
/// Marks a mail read, credits its attachments once, or deletes it; only the role's own mails.
GameReply update(GameRequest& request);
/// The letters every new role finds in its mailbox: a notice, and the welcome with its gifts; false, with none
/// delivered, when they could not be saved.
bool welcome(Saves& saves, uint32_t roleId);
} // namespace mail

namespace elite {
GameReply list(GameRequest& request);
/// A town's fought bosses may be fought again today, for gold.
GameReply reset(GameRequest& request);
GameReply sweep(GameRequest& request);
/// The highest ordinary stage won and the highest elite boss won.
GameReply highest(GameRequest& request);
} // namespace elite

namespace tower {
GameReply info(GameRequest& request);
GameReply autoClimb(GameRequest& request);
GameReply reset(GameRequest& request);
} // namespace tower

namespace dial {
/// The dial's kind on the day of `now`, 1 to 4 in turn, and the seconds until the next day's.
uint32_t kindOf(int64_t now);
uint32_t secondsToNextKind(int64_t now);
/// A spin of the bonus claim.
GameReply spin(GameRequest& request, const cli_user_get_platform_bonus_in& in);
} // namespace dial

namespace dice {
/// Today's count of a daily event; for the dice, the bets left.
GameReply eventCount(GameRequest& request);
GameReply bet(GameRequest& request);
} // namespace dice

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

namespace partners {
/// Sends the partners of the battle seats to the reserve.
GameReply detach(GameRequest& request);
GameReply swapSeats(GameRequest& request);
/// Puts a partner of the reserve into a battle seat, the first open one for seat 0.
GameReply seat(GameRequest& request);
/// Turns a partner card into the partner.
GameReply useCard(GameRequest& request);
/// Turns a full set of a partner's pieces into its card.
GameReply swapCard(GameRequest& request);
GameReply skills(GameRequest& request);
/// Equips a partner skill that nobody else wears; the one he wore before is freed.
GameReply equipSkill(GameRequest& request);
/// Feeds free partner skills to another, which gains each one's level times its damage in experience.
GameReply upgradeSkill(GameRequest& request);
/// The tavern's free recruits and cool-downs.
GameReply tavern(GameRequest& request);
/// Recruits a partner card at a tier of the tavern, for free or for gold while the tier cools down.
GameReply recruit(GameRequest& request);
/// The partner skill that a partner of the role wears; all zero when he wears none.
partner_skill_t wornSkill(Saves& saves, uint32_t roleId, uint32_t partnerId);
} // namespace partners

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
inline constexpr uint32_t kLimitReached = 10029;
inline constexpr uint32_t kWrongDate = 10031;
inline constexpr uint32_t kCoolingDown = 10035;
} // namespace code
