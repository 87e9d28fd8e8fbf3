// The partners: the tavern, battle seats, partner cards and their pieces, and the partner skills.

#include "Config/GameData.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/Formulas/PartnerSeats.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>

namespace {

// The client's texts for these refusals.
constexpr uint32_t kLevelTooLow = 10011;
constexpr uint32_t kOwnedAlready = 10040;
constexpr uint32_t kTooManyPartners = 10041;
constexpr uint32_t kSeated = 10051;

constexpr uint32_t kCountLimit = 10029;
constexpr unsigned kTopSkillLevel = 10;
// The one mode that equipSkill accepts.
constexpr uint32_t kEquipSkill = 1;
constexpr uint32_t kCoolingDown = 10035;

// The tavern's three tiers: the gold of a recruit while the tier cools down, the cool-down that a free recruit
// starts, and the qualities of the cards it draws from.
struct Tier {
    // The exact gold a paid request must name; a request with 0 gold asks for a free recruit.
    uint32_t price;
    // In seconds, counted from the free recruit.
    int64_t coolDown;
    // Both bounds are inclusive, so neighbouring tiers share a quality: 3 can come from the first
    // tier and from the second.
    uint8_t lowestQuality;
    uint8_t highestQuality;
};
// Requests number the tiers from 1, so tier 1 is element 0: 10 gold, 630 seconds, qualities 2 to
// 3.
constexpr std::array<Tier, kRecruitTiers> kTiers{{{10, 630, 2, 3}, {100, 86400, 3, 4}, {300, 172800, 4, 5}}};
/// Free recruits of the first tier a day; the others have none but their cool-down.
constexpr uint32_t kFreeFirstTierRecruits = 5;
constexpr uint32_t kEventFreeRecruits = 5501;
constexpr int64_t kSecondsPerDay = 86400;
constexpr uint32_t kFirstCard = 60000;
constexpr uint32_t kLastCard = 69999;

// A copy of what the handlers need of a partner's row. It is a snapshot and does not follow later
// updates of the table.
struct Carried {
    uint32_t partnerId = 0;
    uint64_t exp = 0;
    uint32_t level = 1;
    // 0 for a partner without a seat.
    uint32_t position = 0;
};

Database& db(GameRequest& request) {
    return request.saves.database;
}

uint32_t self(GameRequest& request) {
    return request.connection.roleId;
}

std::vector<Carried> carried(GameRequest& request) {
    std::vector<Carried> partners;
    for (const Roles::Partner& partner : request.saves.roles.partners(self(request))) {
        partners.push_back({partner.partnerId, partner.exp, partner.level, partner.position});
    }
    return partners;
}

std::optional<Carried> carriedPartner(GameRequest& request, uint32_t partnerId) {
    for (const Carried& partner : carried(request)) {
        if (partner.partnerId == partnerId) {
            return partner;
        }
    }
    return std::nullopt;
}

bool seated(uint32_t position) {
    return position >= partner_info_t::kFirstBattlePosition && position <= partner_info_t::kLastBattlePosition;
}

// Also true when no row matches, so callers look the partner up first.
bool setPosition(GameRequest& request, uint32_t partnerId, uint32_t position) {
    return db(request).exec("UPDATE partners SET position = ? WHERE role_id = ? AND partner_id = ?",
                            {position, self(request), partnerId});
}

// The level is worked out from the experience. A role that cannot be loaded counts as level 0.
uint32_t heroLevel(GameRequest& request) {
    const std::optional<Roles::Role> role = request.saves.roles.load(self(request));
    return role ? static_cast<uint32_t>(GameData::getLV(role->exp)) : 0;
}

// Adds up all stacks, as one item may lie in several.
uint32_t countInBag(GameRequest& request, uint32_t itemId) {
    uint32_t count = 0;
    for (const Roles::Entry& entry : request.saves.roles.items(self(request))) {
        count += entry.itemId == itemId ? entry.count : 0;
    }
    return count;
}

/// Takes one of the item from its first stack; false when the bag has none.
bool takeOne(GameRequest& request, uint32_t itemId) {
    for (const Roles::Entry& entry : request.saves.roles.items(self(request))) {
        if (entry.itemId == itemId && entry.count > 0) {
            return request.saves.roles.takeFromBag(self(request), entry.key, 1);
        }
    }
    return false;
}

// The day number under which the free recruits are counted, for reading and for writing alike:
// second 86399 is still day 0, second 86400 is day 1.
int64_t today(GameRequest& request) {
    return request.saves.now() / kSecondsPerDay;
}

/// The seconds left of a tier's cool-down, 0 when it is free.
uint32_t coolDownLeft(GameRequest& request, uint32_t tier) {
    const auto row =
        db(request).first("SELECT due FROM partner_tavern WHERE role_id = ? AND tier = ?", {self(request), tier});
    // The table keeps the moment the rest ends, so nothing has to run when it passes. With due
    // 1000 and the clock at 400, 600 seconds are left, and from 1000 on it is 0. A tier without a
    // row has had no free recruit yet and is free at once.
    const int64_t left = row ? row->number(0) - request.saves.now() : 0;
    return left > 0 ? static_cast<uint32_t>(left) : 0;
}

uint32_t freeRecruitsLeft(GameRequest& request) {
    // The stored count is of recruits used, so 3 used leave 2. The comparison keeps the unsigned
    // subtraction from wrapping.
    const uint32_t used = request.saves.roles.dailyCount(self(request), kEventFreeRecruits, today(request));
    return used < kFreeFirstTierRecruits ? kFreeFirstTierRecruits - used : 0;
}

/// A card of the tier's qualities whose partner the tables know, drawn at random; 0 when there is none.
uint32_t drawCard(const Tier& tier) {
    // Seeded once, at the first draw, and kept for the later ones.
    static std::mt19937 generator{std::random_device{}()};
    std::vector<uint32_t> cards;
    // Ids without an item row are skipped. The partner check matches the one in useCard, so a
    // drawn card is not one that useCard would refuse for an unknown partner.
    for (uint32_t id = kFirstCard; id <= kLastCard; ++id) {
        const item* row = GameData::getItem(id);
        if (row && row->partnerID > 0 && GameData::getPartnerConf(row->partnerID) &&
            row->quarty >= tier.lowestQuality && row->quarty <= tier.highestQuality) {
            cards.push_back(id);
        }
    }
    if (cards.empty()) {
        return 0;
    }
    // Each card in the list has the same chance, whatever its quality. The distribution includes
    // its upper bound, hence the minus 1, which would wrap for an empty list.
    return cards[std::uniform_int_distribution<size_t>(0, cards.size() - 1)(generator)];
}

} // namespace

namespace partners {

// Needs nothing from the request but the role. Tiers count from 1 in the table and from 0 in the
// reply's arrays, and only the first tier has a daily count to send.
GameReply tavern(GameRequest& request) {
    cli_user_take_partner_info_out out;
    out.free_recruits_left[0] = freeRecruitsLeft(request);
    for (uint32_t tier = 1; tier <= kRecruitTiers; ++tier) {
        out.cooldown_seconds[tier - 1] = coolDownLeft(request, tier);
    }
    return replyWith(out);
}

// Draws a card for gold or for free and puts it into the bag. All refusals that can be foreseen
// come before the transaction; then the gold, the card, the daily count and the cool-down are
// stored together or not at all.
GameReply recruit(GameRequest& request) {
    cli_user_take_partner_card_in in;
    // The range check also guards the index into kTiers below.
    if (!request.read(in) || in.tier < 1 || in.tier > kRecruitTiers) {
        return refuse(code::kBadRequest);
    }
    const Tier& tier = kTiers[in.tier - 1];
    std::optional<Roles::Role> role = request.saves.roles.load(self(request));
    if (!role) {
        return refuse(code::kBadData);
    }
    if (request.saves.roles.bagUsed(role->id) >= role->bagCapacity) {
        return refuse(code::kBagFull);
    }
    const bool cooling = coolDownLeft(request, in.tier) > 0;
    // Turned back into a used count further down: with 2 left, 5 - 2 + 1 = 4 are stored as used.
    const uint32_t freeLeft = freeRecruitsLeft(request);
    // A free recruit needs a finished cool-down and, in the first tier, a free one left today. A
    // paid one must name the tier's price exactly and is accepted whether the tier is cooling down
    // or not.
    if (in.gold == 0) {
        if (cooling) {
            return refuse(kCoolingDown);
        }
        if (in.tier == 1 && freeLeft == 0) {
            return refuse(kCountLimit);
        }
    } else if (in.gold != tier.price) {
        return refuse(code::kBadRequest);
    } else if (role->gold < tier.price) {
        return refuse(code::kNoGold);
    }
    // Drawn before anything is charged, so a tier without cards costs nothing.
    const uint32_t card = drawCard(tier);
    if (card == 0) {
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(db(request));
    // Subtracts 0 for a free recruit. The checks above make sure that the gold covers a paid one.
    role->gold -= in.gold;
    if (!request.saves.roles.save(*role) || !request.saves.roles.addToBag(role->id, card, 1, role->bagCapacity)) {
        return refuse(code::kBagFull);
    }
    // The client lowers the shown count of the first tier at every recruit there, paid or free.
    if (in.tier == 1 && freeLeft > 0 &&
        !request.saves.roles.setDailyCount(role->id, kEventFreeRecruits, today(request),
                                           kFreeFirstTierRecruits - freeLeft + 1)) {
        return refuse(code::kBadData);
    }
    // A paid recruit keeps the running cool-down; a free one starts the tier's.
    if (in.gold == 0 && !db(request).exec("INSERT OR REPLACE INTO partner_tavern (role_id, tier, due) VALUES (?, ?, ?)",
                                          {role->id, in.tier, request.saves.now() + tier.coolDown})) {
        return refuse(code::kBadData);
    }
    if (!transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_take_partner_card_out out;
    out.card_item_id = card;
    out.gold_spent = in.gold;
    return replyWith(out);
}

// The skill whose owner is this partner, or a default record when he wears none. equipSkill frees
// the old skill before it sets a new one; the ordering makes the choice the same each time should
// there be several.
partner_skill_t wornSkill(Saves& saves, uint32_t roleId, uint32_t partnerId) {
    partner_skill_t skill;
    if (const auto row = saves.database.first("SELECT instance_id, skill_id, exp FROM partner_skills"
                                              " WHERE role_id = ? AND owner_id = ? ORDER BY instance_id",
                                              {roleId, partnerId})) {
        skill = {row->word(0), row->word(1), row->word(2), partnerId};
    }
    return skill;
}

// Empties the battle seats in one statement and succeeds even when nobody sat there. Partners at
// positions above the last seat keep them.
GameReply detach(GameRequest& request) {
    if (!db(request).exec("UPDATE partners SET position = 0 WHERE role_id = ? AND position BETWEEN 1 AND ?",
                          {self(request), static_cast<uint32_t>(kPartnerSeats)})) {
        return refuse(code::kBadData);
    }
    return {};
}

GameReply swapSeats(GameRequest& request) {
    cli_user_swap_partner_seat_in in;
    if (!request.read(in) || in.seat_a == in.seat_b || !seated(in.seat_a) || !seated(in.seat_b)) {
        return refuse(code::kBadRequest);
    }
    std::optional<Carried> first;
    std::optional<Carried> second;
    for (const Carried& partner : carried(request)) {
        if (partner.position == in.seat_a) {
            first = partner;
        } else if (partner.position == in.seat_b) {
            second = partner;
        }
    }
    // Both seats must be taken; moving a partner to an empty seat is not a swap and is refused.
    if (!first || !second) {
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(db(request));
    // Between the two updates both partners hold seat_b, so they must be committed together, and a
    // unique key on the position would make the first one fail.
    if (!setPosition(request, first->partnerId, in.seat_b) || !setPosition(request, second->partnerId, in.seat_a) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(in);
}

// Seats a partner who has no battle seat yet. Seat 0 asks for the first open and empty one: with 1
// and 2 taken and 3 open, he gets 3.
GameReply seat(GameRequest& request) {
    cli_user_onplay_partner_in in;
    if (!request.read(in) || in.seat > kPartnerSeats) {
        return refuse(code::kBadRequest);
    }
    const std::vector<Carried> partners = carried(request);
    // The message's role_id carries the partner's id here, not the player's.
    const auto chosen = std::ranges::find(partners, in.role_id, &Carried::partnerId);
    if (chosen == partners.end() || seated(chosen->position)) {
        return refuse(code::kBadData);
    }
    // Searches the list read above, so it shows the seats as they were before the updates below.
    const auto occupant = [&](uint32_t seatNumber) {
        return std::ranges::find(partners, seatNumber, &Carried::position);
    };
    const uint32_t level = heroLevel(request);
    uint32_t target = in.seat;
    if (target == 0) {
        for (uint32_t candidate = 1; candidate <= kPartnerSeats && target == 0; ++candidate) {
            if (partnerSeatOpen(candidate, level) && occupant(candidate) == partners.end()) {
                target = candidate;
            }
        }
        // Also the answer when all open seats are taken, not only when the level opens none.
        if (target == 0) {
            return refuse(kLevelTooLow);
        }
    }
    // Needed for a seat the client named; one found by the loop above has passed this already.
    if (!partnerSeatOpen(target, level)) {
        return refuse(kLevelTooLow);
    }
    // Seats are filled in order: every seat before the target is taken.
    for (uint32_t before = 1; before < target; ++before) {
        // With only seat 1 taken, a request for seat 3 is refused even if the level opens it.
        if (occupant(before) == partners.end()) {
            return refuse(code::kBadData);
        }
    }
    Database::Transaction transaction(db(request));
    // The former occupant goes to position 0 before the new one moves in. This happens only for a
    // seat the client named, as the automatic choice takes an empty one.
    if (const auto former = occupant(target); former != partners.end() && !setPosition(request, former->partnerId, 0)) {
        return refuse(code::kBadData);
    }
    if (!setPosition(request, in.role_id, target) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_onplay_partner_out out;
    out.role_id = in.role_id;
    out.seat = target;
    return replyWith(out);
}

// Spends one card from the bag and adds its partner unseated, at level 1 with no experience.
GameReply useCard(GameRequest& request) {
    cli_user_use_partner_card_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const item* card = GameData::getItem(in.card_item_id);
    const int partnerId = card ? card->partnerID : 0;
    if (partnerId <= 0 || !GameData::getPartnerConf(partnerId)) {
        return refuse(code::kBadData);
    }
    const auto id = static_cast<uint32_t>(partnerId);
    // Both this check and the limit below come before the card is taken, so a refusal leaves it in
    // the bag.
    if (carriedPartner(request, id)) {
        return refuse(kOwnedAlready);
    }
    if (carried(request).size() >= kMostCarriedPartners) {
        return refuse(kTooManyPartners);
    }
    Database::Transaction transaction(db(request));
    if (!takeOne(request, in.card_item_id)) {
        return refuse(code::kTooFew);
    }
    // A row of this partner among the exiled is removed, so that he does not stand in both tables;
    // his former level and experience are not brought back. Without such a row the statement
    // succeeds all the same.
    if (!db(request).exec("DELETE FROM exiled_partners WHERE role_id = ? AND partner_id = ?", {self(request), id}) ||
        !db(request).exec("INSERT INTO partners (role_id, partner_id, exp, level, position) VALUES (?, ?, 0, 1, 0)",
                          {self(request), id}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return {};
}

GameReply swapCard(GameRequest& request) {
    cli_user_swap_partner_card_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const item* card = GameData::getItem(in.card_item_id);
    // The pieces come from the tables, looked up by the card. A card without any cannot be put
    // together and is refused.
    const std::vector<uint32_t> pieces = GameData::getPartnerPiece(in.card_item_id);
    if (!card || card->partnerID <= 0 || pieces.empty()) {
        return refuse(code::kBadData);
    }
    // Every piece is needed once, whatever the client listed.
    if (std::ranges::any_of(pieces, [&](uint32_t piece) { return countInBag(request, piece) == 0; })) {
        return refuse(code::kTooFew);
    }
    const std::optional<Roles::Role> role = request.saves.roles.load(self(request));
    if (!role) {
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(db(request));
    // If a piece cannot be taken after all, the pieces already taken come back as the transaction
    // ends without a commit. That also covers a piece listed twice of which the bag holds one.
    for (const uint32_t piece : pieces) {
        if (!takeOne(request, piece)) {
            return refuse(code::kTooFew);
        }
    }
    // Added after the pieces are gone, so that any room they free counts for the card.
    if (!request.saves.roles.addToBag(self(request), in.card_item_id, 1, role->bagCapacity)) {
        return refuse(code::kBagFull);
    }
    if (!transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_swap_partner_card_out out;
    out.card_item_id = in.card_item_id;
    return replyWith(out);
}

// Gives a skill to a carried partner. The owner column holds the partner's id, or 0 for a skill
// nobody wears.
GameReply equipSkill(GameRequest& request) {
    cli_user_change_partner_skill_in in;
    if (!request.read(in) || in.mode != kEquipSkill) {
        return refuse(code::kBadRequest);
    }
    const auto skill =
        db(request).first("SELECT skill_id, owner_id FROM partner_skills WHERE role_id = ? AND instance_id = ?",
                          {self(request), in.skill_instance_id});
    // The client names both the instance and its skill id, and the two must agree with the stored
    // row.
    if (!skill || skill->word(0) != in.skill_conf_id || !carriedPartner(request, in.role_id)) {
        return refuse(code::kBadData);
    }
    // A skill worn by another partner is refused. One that this partner already wears passes, and
    // is freed and set again below.
    if (skill->word(1) != 0 && skill->word(1) != in.role_id) {
        return refuse(kSeated);
    }
    // The skill he wore before goes back to the free ones.
    Database::Transaction transaction(db(request));
    // The order matters: freeing second would also strip the skill just put on.
    if (!db(request).exec("UPDATE partner_skills SET owner_id = 0 WHERE role_id = ? AND owner_id = ?",
                          {self(request), in.role_id}) ||
        !db(request).exec("UPDATE partner_skills SET owner_id = ? WHERE role_id = ? AND instance_id = ?",
                          {in.role_id, self(request), in.skill_instance_id}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(in);
}

// Feeds free skills to another one: each is checked and its worth added up first, then the fodder
// rows are deleted and the new experience is stored in one transaction.
GameReply upgradeSkill(GameRequest& request) {
    cli_user_upgrade_partner_skill_in in;
    if (!request.read(in) || in.fodder_ids.empty()) {
        return refuse(code::kBadRequest);
    }
    const auto target = db(request).first(
        "SELECT skill_id, exp, owner_id FROM partner_skills"
        " WHERE role_id = ? AND instance_id = ?",
        {self(request), in.skill_instance_id});
    // Null both for an instance the role does not have and for a skill the tables do not know.
    const PartnerSkillConf_t* row = target ? GameData::getPartnerSkillConf(target->word(0)) : nullptr;
    if (!row || target->word(0) != in.skill_conf_id) {
        return refuse(code::kBadData);
    }
    // The ids accepted so far. A repeated id is found here, and would otherwise count twice while
    // only one row is deleted.
    std::vector<uint32_t> fed;
    uint64_t gained = 0;
    for (const uint32_t id : in.fodder_ids) {
        const auto fodder = db(request).first(
            "SELECT skill_id, exp, owner_id FROM partner_skills"
            " WHERE role_id = ? AND instance_id = ?",
            {self(request), id});
        const PartnerSkillConf_t* fodderRow = fodder ? GameData::getPartnerSkillConf(fodder->word(0)) : nullptr;
        // Fodder is free, the player's, given once, and not the skill it feeds.
        if (!fodderRow || fodder->word(2) != 0 || id == in.skill_instance_id || std::ranges::count(fed, id) > 0) {
            return refuse(code::kBadData);
        }
        fed.push_back(id);
        // A fodder skill is worth its level times its addHurt: level 3 with 20 gives 60. A
        // negative addHurt counts as 0, since the cast to unsigned would make it huge.
        gained += static_cast<uint64_t>(GameData::getPartnerSkillLvByExp(fodder->word(0), fodder->word(1))) *
                  static_cast<uint64_t>(std::max(fodderRow->addHurt, 0));
    }
    // Experience stops at the start of the top level.
    const uint64_t cap = GameData::getPartnerSkillExpByLv(in.skill_conf_id, kTopSkillLevel);
    // Summed and capped in 64 bits before narrowing. With 900 stored, 300 gained and a cap of
    // 1000, the result is 1000 and the other 200 are lost.
    const auto exp = static_cast<uint32_t>(std::min<uint64_t>(target->word(1) + gained, cap));
    Database::Transaction transaction(db(request));
    for (const uint32_t id : fed) {
        // A failure here or in the update below leaves without a commit, so no fodder is lost.
        if (!db(request).exec("DELETE FROM partner_skills WHERE role_id = ? AND instance_id = ?",
                              {self(request), id})) {
            return refuse(code::kBadData);
        }
    }
    if (!db(request).exec("UPDATE partner_skills SET exp = ? WHERE role_id = ? AND instance_id = ?",
                          {exp, self(request), in.skill_instance_id}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_upgrade_partner_skill_out out;
    // The owner goes back as it was read: a worn skill may be upgraded and stays worn.
    out.skill = {in.skill_instance_id, in.skill_conf_id, exp, target->word(2)};
    return replyWith(out);
}

// Lists worn and free skills together, the free ones with owner 0. A failed query gives an empty
// list, not a refusal.
GameReply skills(GameRequest& request) {
    cli_user_get_partner_skills_out out;
    const auto rows = db(request).run(
        "SELECT instance_id, skill_id, exp, owner_id FROM partner_skills"
        " WHERE role_id = ? ORDER BY instance_id",
        {self(request)});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        out.skills.push_back({row.word(0), row.word(1), row.word(2), row.word(3)});
    }
    return replyWith(out);
}

} // namespace partners
