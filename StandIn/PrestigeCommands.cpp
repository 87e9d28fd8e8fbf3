// Prestige: the title of the highest ladder stage won in a row, its gift once a day, and the dice, three throws a
// day for a silver stake and a gold option, the outcome drawn here and the prestige paid by it.

#include "Config/GameData.h"
#include "Config/PrestigeChallengeConfig.h"
#include "Network/Protocol/Messages/PrestigeMessages.h"
#include "StandIn/Climbing.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

constexpr int64_t kSecondsPerDay = 86400;
/// The daily event that counts the day's throws, as the dice tab asks for it.
constexpr uint32_t kDailyThrows = 3002;
constexpr uint32_t kThrowsADay = 3;
/// Stakes 0 to 2 as the wire counts them: the silver they cost and the prestige of a big and of a small outcome.
struct Stake {
    uint32_t silver;
    uint32_t big;
    uint32_t small;
};
constexpr std::array<Stake, 3> kStakes = {Stake{50000, 20, 10}, Stake{500000, 60, 30}, Stake{1000000, 120, 60}};
/// The gold option costs this and doubles the prestige.
constexpr uint32_t kGoldOption = 99;
/// The daily event that counts the title gifts taken.
constexpr uint32_t kDailyGift = 27203;

/// The titles won: the ladder's stages won from the first, without a gap.
uint32_t titleOf(Saves& saves, uint32_t roleId) {
    const PrestigeChallengeConfig* ladder = GameData::pPrestigeChallengeConfig;
    if (!ladder) {
        return 0;
    }
    const std::vector<Roles::Mission> won = saves.roles.missions(roleId);
    uint32_t title = 0;
    for (int n = 1; n <= ladder->getPrestigeChallengeCount(); ++n) {
        const PrestigeChallenge_t* row = ladder->getPrestigeChallenge(static_cast<unsigned>(n));
        const bool passed = row && std::ranges::any_of(won, [&](const Roles::Mission& mission) {
                                return mission.missionId == static_cast<uint32_t>(row->missionID);
                            });
        if (!passed) {
            break;
        }
        title = static_cast<uint32_t>(n);
    }
    return title;
}

/// The codes of the client's error texts for what a challenge lacks.
constexpr uint32_t kTooLow = 10011;
constexpr uint32_t kNoPrestige = 10027;

} // namespace

namespace prestige {

bool isTitleBattle(uint32_t stage) {
    return GameData::getPrestigeChallengeByMissionID(static_cast<int>(stage)) != nullptr;
}

uint32_t refusalOfChallenge(Saves& saves, const Roles::Role& role, uint32_t stage) {
    const PrestigeChallenge_t* row = GameData::getPrestigeChallengeByMissionID(static_cast<int>(stage));
    if (!row || static_cast<uint32_t>(row->id) != titleOf(saves, role.id) + 1) {
        return code::kBadData;
    }
    if (role.prestige < static_cast<uint32_t>(row->needPrestige)) {
        return kNoPrestige;
    }
    if (GameData::getLV(role.exp) < row->needLevel) {
        return kTooLow;
    }
    if (role.silver < std::max(static_cast<uint32_t>(row->needYxb), kChallengeSilver)) {
        return code::kNoSilver;
    }
    return 0;
}

GameReply title(GameRequest& request) {
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    cli_user_get_prestige_title_out out;
    out.title = titleOf(saves, roleId);
    out.gift_taken = saves.roles.dailyCount(roleId, kDailyGift, saves.now() / kSecondsPerDay) > 0 ? 1 : 0;
    return replyWith(out);
}

GameReply gift(GameRequest& request) {
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const std::optional<Roles::Role> role = saves.roles.load(roleId);
    const uint32_t title = titleOf(saves, roleId);
    const PrestigeChallenge_t* row = GameData::pPrestigeChallengeConfig && title > 0
                                         ? GameData::pPrestigeChallengeConfig->getPrestigeChallenge(title)
                                         : nullptr;
    const int64_t day = saves.now() / kSecondsPerDay;
    if (!role || !row) {
        return refuse(code::kBadData);
    }
    if (saves.roles.dailyCount(roleId, kDailyGift, day) > 0) {
        return refuse(code::kTaken);
    }
    const auto giftId = static_cast<uint32_t>(row->giftID);
    Database::Transaction transaction(saves.database);
    if (!saves.roles.addToBag(roleId, giftId, 1, role->bagCapacity)) {
        return refuse(code::kBagFull);
    }
    if (!saves.roles.setDailyCount(roleId, kDailyGift, day, 1) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_get_prestige_prize_out out;
    out.items.push_back({giftId, 1});
    return replyWith(out);
}

GameReply lottery(GameRequest& request) {
    cli_user_prestige_lottery_in in;
    if (!request.read(in) || in.stake >= kStakes.size() || in.use_gold > 1) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const int64_t day = saves.now() / kSecondsPerDay;
    const uint32_t thrown = saves.roles.dailyCount(roleId, kDailyThrows, day);
    if (thrown >= kThrowsADay) {
        return refuse(code::kLimitReached);
    }
    const Stake& stake = kStakes[in.stake];
    const uint32_t gold = in.use_gold != 0 ? kGoldOption : 0;
    if (role->silver < stake.silver) {
        return refuse(code::kNoSilver);
    }
    if (role->gold < gold) {
        return refuse(code::kNoGold);
    }
    static std::mt19937 draw{std::random_device{}()};
    const bool big = std::uniform_int_distribution<int>(0, 1)(draw) == 1;
    cli_user_prestige_lottery_out out;
    out.outcome = big ? 1 : 0;
    out.silver_spent = stake.silver;
    out.gold_spent = gold;
    out.prestige_gained = (big ? stake.big : stake.small) * (gold != 0 ? 2 : 1);
    role->silver -= stake.silver;
    role->gold -= gold;
    role->prestige += out.prestige_gained;
    Database::Transaction transaction(saves.database);
    if (!saves.roles.save(*role) || !saves.roles.setDailyCount(roleId, kDailyThrows, day, thrown + 1) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(out);
}

} // namespace prestige
