// A partner's aptitude: advancing it a level with a stone and a card, and travelling to light the spots of a level.

#include "Config/GameData.h"
#include "Engine/Core/Random.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/Formulas/LibFormula.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <array>
#include <optional>

namespace aptitude {

namespace {

constexpr uint32_t kStone = 10059;
constexpr uint32_t kAllPurposeBase = 10200;
constexpr size_t kLevels = 20;
constexpr std::array<uint32_t, kLevels> kGold = {5,   15,  25,  40,  50,  60,  70,  80,  95,  105,
                                                 115, 125, 135, 150, 160, 170, 180, 190, 205, 215};
constexpr std::array<uint32_t, kLevels> kRate = {90, 80, 60, 40, 30, 20, 15, 10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr uint32_t kTravelEvent = 3001;
constexpr int64_t kSecondsPerDay = 86400;
constexpr uint32_t kWordsPerLevel = 100;
constexpr uint32_t kSpots = 16;
constexpr uint32_t kTopWord = 3000;
constexpr uint32_t kBatch = 10;
constexpr std::array<uint32_t, 4> kTravelGold = {0, 10, 30, 60};

/// The aptitude word of a carried partner; nothing when the role does not carry him.
std::optional<uint32_t> aptitudeOf(Saves& saves, uint32_t roleId, uint32_t partnerId) {
    if (!saves.database.first("SELECT 1 FROM partners WHERE role_id = ? AND partner_id = ?", {roleId, partnerId})) {
        return std::nullopt;
    }
    const auto marks = saves.database.first("SELECT aptitude FROM partner_marks WHERE role_id = ? AND partner_id = ?",
                                            {roleId, partnerId});
    return marks ? marks->word(0) : 0;
}

bool saveAptitude(Saves& saves, uint32_t roleId, uint32_t partnerId, uint32_t aptitude) {
    return saves.database.exec(
        "INSERT INTO partner_marks (role_id, partner_id, aptitude) VALUES (?, ?, ?)"
        " ON CONFLICT (role_id, partner_id) DO UPDATE SET aptitude = excluded.aptitude",
        {roleId, partnerId, aptitude});
}

uint32_t countOf(Roles& roles, uint32_t roleId, uint32_t itemId) {
    uint32_t count = 0;
    for (const Roles::Entry& entry : roles.items(roleId)) {
        count += entry.itemId == itemId ? entry.count : 0;
    }
    return count;
}

/// Takes one of the item from the first stack that holds it.
bool takeOne(Roles& roles, uint32_t roleId, uint32_t itemId) {
    for (const Roles::Entry& entry : roles.items(roleId)) {
        if (entry.itemId == itemId && entry.count > 0) {
            return roles.takeFromBag(roleId, entry.key, 1);
        }
    }
    return false;
}

} // namespace

GameReply upgrade(GameRequest& request) {
    cli_user_partner_upgrade_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const uint32_t roleId = request.connection.roleId;
    Saves& saves = request.saves;
    const PartnerConf_t* conf = GameData::getPartnerConf(static_cast<int>(in.partner_id));
    const std::optional<uint32_t> level = aptitudeOf(saves, roleId, in.partner_id);
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    // The aptitude is read here as a level, 0 to 19; there is nothing past the last.
    if (!conf || !level || !role || *level >= kLevels) {
        return refuse(code::kBadData);
    }
    const uint32_t card =
        in.use_all_purpose_card != 0 ? kAllPurposeBase + conf->quarty : static_cast<uint32_t>(conf->item_id);
    if (countOf(saves.roles, roleId, kStone) < 1 || countOf(saves.roles, roleId, card) < 1) {
        return refuse(code::kTooFew);
    }
    // Gold buys a certain success at the level's price, no other amount.
    if (in.gold != 0 && in.gold != kGold[*level]) {
        return refuse(code::kBadRequest);
    }
    if (role->gold < in.gold) {
        return refuse(code::kNoGold);
    }
    const bool success = in.gold != 0 || static_cast<uint32_t>(engine::nextRandom()) % 100 < kRate[*level];
    Database::Transaction transaction(saves.database);
    role->gold -= in.gold;
    if (!takeOne(saves.roles, roleId, kStone) || (success && !takeOne(saves.roles, roleId, card)) ||
        (success && !saveAptitude(saves, roleId, in.partner_id, *level + 1)) || !saves.roles.save(*role) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_partner_upgrade_out out;
    out.success = success ? 1 : 0;
    out.gold_spent = in.gold;
    out.card_item_used = success ? card : 0;
    return replyWith(out);
}

GameReply travel(GameRequest& request) {
    cli_user_travel_partner_in in;
    if (!request.read(in) || in.option >= kTravelGold.size()) {
        return refuse(code::kBadRequest);
    }
    const uint32_t roleId = request.connection.roleId;
    Saves& saves = request.saves;
    const std::optional<uint32_t> word = aptitudeOf(saves, roleId, in.partner_id);
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    // The aptitude is read here as a word: the level times a hundred and the lit spots.
    if (!word || !role || *word >= kTopWord) {
        return refuse(code::kBadData);
    }
    const int64_t day = saves.now() / kSecondsPerDay;
    const uint32_t travelled = saves.roles.dailyCount(roleId, kTravelEvent, day);
    const uint32_t travels = in.batch != 0 ? kBatch : 1;
    // The price that the dialog shows, for each travel of the request.
    const uint32_t silver =
        in.option == 0 ? LIB_FORMULA::get_partner_travel_cost(*word / kWordsPerLevel, travelled + 1) * travels : 0;
    const uint32_t gold = kTravelGold[in.option] * travels;
    if (role->silver < silver) {
        return refuse(code::kNoSilver);
    }
    if (role->gold < gold) {
        return refuse(code::kNoGold);
    }
    uint32_t next = *word;
    for (uint32_t i = 0; i < travels && next < kTopWord; ++i) {
        if (LIB_FORMULA::is_partner_travel_succ(next / kWordsPerLevel, in.option)) {
            ++next;
            if (next % kWordsPerLevel == kSpots) {
                next = (next / kWordsPerLevel + 1) * kWordsPerLevel;
            }
        }
    }
    Database::Transaction transaction(saves.database);
    role->silver -= silver;
    role->gold -= gold;
    if (!saves.roles.save(*role) || !saveAptitude(saves, roleId, in.partner_id, next) ||
        !saves.roles.setDailyCount(roleId, kTravelEvent, day, travelled + travels) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_travel_partner_out out;
    out.results = {in.partner_id, next, travelled + travels, in.option == 0 ? silver : gold};
    return replyWith(out);
}

} // namespace aptitude
