// The farm: nine plots opened one after another for silver, sown with seeds from the bag, ripening by the clock or
// at once for gold, and harvested for the seed's yield.

#include "Config/GameData.h"
#include "Network/Protocol/Messages/FarmMessages.h"
#include "StandIn/Database.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// Plot ids run from 1 to this number. It also sizes the price table and caps the stored count of
// opened plots.
constexpr uint32_t kPlots = 9;
/// A new farm has its first two plots open.
constexpr uint32_t kFirstPlots = 2;
// Both ends of the seed range are included; isSeed also requires the id to exist in the item
// table.
constexpr uint32_t kFirstSeed = 10060;
constexpr uint32_t kLastSeed = 10068;
constexpr uint32_t kSpeedGold = 30;
// Indexed by plot id, so entry 0 only fills the gap. Plots 1 and 2 cost nothing because a new farm
// has them open; plot 3 is the first one sold, for 120000.
constexpr std::array<uint32_t, kPlots + 1> kPrices{0, 0, 0, 120000, 250000, 450000, 735000, 1120000, 1620000, 2250000};

// The seed kinds and the reward type of what they yield.
constexpr int kSilverSeed = 305;
constexpr int kNerveSeed = 306;
constexpr int kPowerSeed = 307;
// Reward types as the harvest reply names them; harvest pairs each with the role's counter it
// raises.
constexpr uint32_t kRewardSilver = 0;
constexpr uint32_t kRewardPower = 3;
constexpr uint32_t kRewardNerve = 4;

// The village states: something to harvest, a plot to sow, or both.
constexpr uint32_t kStateRipe = 1;
// The states are bits, so a farm with both a ripe plant and a free plot to sow reports 1 | 2 = 3.
constexpr uint32_t kStateSow = 2;

// A plantId of 0 means an empty plot. ripeAt is a moment on the clock of saves.now(), not a
// duration, so plants ripen without any update to their rows.
struct Plot {
    uint32_t plantId = 0;
    int64_t ripeAt = 0;
};

// A role has no row until its first expansion, and then counts as having the two starting plots.
// The cap keeps a larger stored number from going past the last plot.
uint32_t openedPlots(Saves& saves, uint32_t roleId) {
    const auto row = saves.database.first("SELECT opened FROM farms WHERE role_id = ?", {roleId});
    return row ? std::min(row->word(0), kPlots) : kFirstPlots;
}

// Only sown plots have rows, so a missing key means an empty plot. A failed query also gives an
// empty map.
std::map<uint32_t, Plot> plotsOf(Saves& saves, uint32_t roleId) {
    std::map<uint32_t, Plot> plots;
    if (const auto rows =
            saves.database.run("SELECT plot_id, plant_id, ripe_at FROM farm_plots WHERE role_id = ?", {roleId})) {
        for (const Database::Row& row : *rows) {
            plots[row.word(0)] = Plot{row.word(1), row.number(2)};
        }
    }
    return plots;
}

// Saving an empty plot deletes its row instead of storing a zero plant. plant and state depend on
// this, since they take any row as an occupied plot.
bool savePlot(Saves& saves, uint32_t roleId, uint32_t plotId, const Plot& plot) {
    if (plot.plantId == 0) {
        return saves.database.exec("DELETE FROM farm_plots WHERE role_id = ? AND plot_id = ?", {roleId, plotId});
    }
    return saves.database.exec(
        "INSERT OR REPLACE INTO farm_plots (role_id, plot_id, plant_id, ripe_at) VALUES (?, ?, ?, ?)",
        {roleId, plotId, plot.plantId, plot.ripeAt});
}

// Zero means ripe. The difference is clamped before the cast, as a negative one would become a
// huge unsigned number: a plant ripe at 1000 has 60 left at 940 and 0 at 1100.
uint32_t secondsLeft(const Saves& saves, const Plot& plot) {
    return static_cast<uint32_t>(std::max<int64_t>(0, plot.ripeAt - saves.now()));
}

bool isSeed(uint32_t itemId) {
    return itemId >= kFirstSeed && itemId <= kLastSeed && GameData::getItem(itemId) != nullptr;
}

/// The seeds in the bag by kind.
std::map<uint32_t, uint32_t> seedsOf(Saves& saves, uint32_t roleId) {
    std::map<uint32_t, uint32_t> seeds;
    for (const Roles::Entry& entry : saves.roles.items(roleId)) {
        if (isSeed(entry.itemId) && entry.count > 0) {
            // The same seed may lie in several bag entries, which are added up: entries of 3 and 5
            // give 8.
            seeds[entry.itemId] += entry.count;
        }
    }
    return seeds;
}

// Takes one seed from the first entry that holds any. The entry is addressed by its key, because
// the item id may match more than one. False means no seed was found or the bag refused.
bool takeSeed(Saves& saves, uint32_t roleId, uint32_t seedId) {
    for (const Roles::Entry& entry : saves.roles.items(roleId)) {
        if (entry.itemId == seedId && entry.count > 0) {
            return saves.roles.takeFromBag(roleId, entry.key, 1);
        }
    }
    return false;
}

bool isPlot(uint32_t plotId) {
    return plotId >= 1 && plotId <= kPlots;
}

} // namespace

namespace farm {

GameReply info(GameRequest& request) {
    cli_user_get_villa_info_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    // Only the player's own farm is shown.
    if (in.user_id != roleId) {
        return refuse(code::kBadRequest);
    }
    cli_user_get_villa_info_out out;
    out.opened_plots = openedPlots(saves, roleId);
    for (const auto& [seedId, count] : seedsOf(saves, roleId)) {
        out.seeds.push_back({seedId, count});
    }
    const std::map<uint32_t, Plot> plots = plotsOf(saves, roleId);
    // Each opened plot gets an entry, with zeros for an empty one, so the client receives the
    // whole row of plots and not just the sown ones.
    for (uint32_t plotId = 1; plotId <= out.opened_plots; ++plotId) {
        const auto found = plots.find(plotId);
        const Plot plot = found == plots.end() ? Plot{} : found->second;
        out.plots.push_back({plotId, plot.plantId, plot.plantId == 0 ? 0 : secondsLeft(saves, plot)});
    }
    return replyWith(out);
}

// Sows one seed in an opened, empty plot. The seed leaves the bag and the plot is saved in one
// transaction, so that neither change is committed without the other.
GameReply plant(GameRequest& request) {
    cli_user_plant_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    if (!isPlot(in.plot_id) || in.plot_id > openedPlots(saves, roleId) || !isSeed(in.seed_id)) {
        return refuse(code::kBadRequest);
    }
    std::map<uint32_t, Plot> plots = plotsOf(saves, roleId);
    // A ripe plant still occupies its plot; it must be harvested before the plot can be sown
    // again.
    if (plots.contains(in.plot_id)) {
        return refuse(code::kBadRequest);
    }
    const item* seed = GameData::getItem(in.seed_id);
    Database::Transaction transaction(saves.database);
    if (!takeSeed(saves, roleId, in.seed_id)) {
        return refuse(code::kTooFew);
    }
    // last_val is the growing time in seconds; a negative value counts as 0, which makes the plant
    // ripe at once. The seed pointer needs no null check, because isSeed has already found the
    // item.
    const Plot sown{in.seed_id, saves.now() + std::max(0, seed->last_val)};
    if (!savePlot(saves, roleId, in.plot_id, sown) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_plant_out out;
    out.plot_id = in.plot_id;
    out.plant_id = in.seed_id;
    out.seconds_left = secondsLeft(saves, sown);
    return replyWith(out);
}

// Paying does not harvest: it only moves the ripening time to now, after which harvest accepts the
// plot.
GameReply speedUp(GameRequest& request) {
    cli_user_speed_plant_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::map<uint32_t, Plot> plots = plotsOf(saves, roleId);
    const auto found = plots.find(in.plot_id);
    // The price is the one the client shows, for a plant that is still growing.
    if (found == plots.end() || found->second.plantId != in.plant_id || secondsLeft(saves, found->second) == 0 ||
        in.gold != kSpeedGold) {
        return refuse(code::kBadRequest);
    }
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    // Checked before the subtraction below, so the balance cannot fall under zero.
    if (role->gold < kSpeedGold) {
        return refuse(code::kNoGold);
    }
    Database::Transaction transaction(saves.database);
    role->gold -= kSpeedGold;
    found->second.ripeAt = saves.now();
    if (!saves.roles.save(*role) || !savePlot(saves, roleId, in.plot_id, found->second) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_speed_plant_out out;
    out.plot_id = in.plot_id;
    out.gold_spent = kSpeedGold;
    return replyWith(out);
}

// Pays the yield of a ripe plant and empties its plot. The plant id in the request must match the
// stored one, so a request based on an outdated view of the plot is refused.
GameReply harvest(GameRequest& request) {
    cli_user_havest_plant_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::map<uint32_t, Plot> plots = plotsOf(saves, roleId);
    const auto found = plots.find(in.plot_id);
    if (found == plots.end() || found->second.plantId != in.plant_id || secondsLeft(saves, found->second) > 0) {
        return refuse(code::kBadRequest);
    }
    const item* seed = GameData::getItem(found->second.plantId);
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!seed || !role) {
        return refuse(code::kBadData);
    }
    cli_user_havest_plant_out out;
    out.plot_id = in.plot_id;
    out.amount = static_cast<uint32_t>(std::max(0, seed->effect));
    // Points at the role's counter for this kind of seed, so that one capped addition serves all
    // three. With 10 to add and room for only 5 below UINT32_MAX, the counter gains 5 instead of
    // wrapping round.
    uint32_t* counter = nullptr;
    switch (seed->item_type) {
    case kNerveSeed:
        out.reward_type = kRewardNerve;
        counter = &role->nervePoints;
        break;
    case kPowerSeed:
        out.reward_type = kRewardPower;
        counter = &role->power;
        break;
    // Seeds of any other type also pay silver.
    case kSilverSeed:
    default:
        out.reward_type = kRewardSilver;
        counter = &role->silver;
        break;
    }
    *counter += std::min(out.amount, UINT32_MAX - *counter);
    Database::Transaction transaction(saves.database);
    // The default Plot has no plant, so savePlot deletes the row. Sharing the transaction with the
    // role's save keeps a yield from being paid while its plant stays in the ground.
    if (!saves.roles.save(*role) || !savePlot(saves, roleId, in.plot_id, Plot{}) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(out);
}

// Opens plots strictly in order. With all nine open, the next id would be 10, which isPlot
// rejects, so the price lookup below stays within the table.
GameReply expand(GameRequest& request) {
    cli_user_expand_land_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const uint32_t opened = openedPlots(saves, roleId);
    // Only the next plot opens, at its price.
    if (!isPlot(in.plot_id) || in.plot_id != opened + 1) {
        return refuse(code::kBadRequest);
    }
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const uint32_t price = kPrices[in.plot_id];
    if (role->silver < price) {
        return refuse(code::kNoSilver);
    }
    Database::Transaction transaction(saves.database);
    role->silver -= price;
    // The opened count is stored as the new plot's id, which works because plots open without
    // gaps: buying plot 3 leaves three open.
    if (!saves.roles.save(*role) ||
        !saves.database.exec("INSERT OR REPLACE INTO farms (role_id, opened) VALUES (?, ?)", {roleId, in.plot_id}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_expand_land_out out;
    out.plot_id = in.plot_id;
    out.silver_spent = price;
    return replyWith(out);
}

// Sums up the farm in one word without changing anything, from the same rows and clock that info
// uses.
GameReply state(GameRequest& request) {
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const uint32_t opened = openedPlots(saves, roleId);
    const std::map<uint32_t, Plot> plots = plotsOf(saves, roleId);
    uint32_t word = 0;
    for (const auto& [plotId, plot] : plots) {
        if (plotId <= opened && secondsLeft(saves, plot) == 0) {
            word |= kStateRipe;
        }
    }
    // As only sown plots have rows, fewer rows than opened plots means that one is free: 2 rows
    // with 3 opened. Without a seed in the bag there is nothing to sow, so the bit stays clear.
    if (plots.size() < opened && !seedsOf(saves, roleId).empty()) {
        word |= kStateSow;
    }
    cli_user_get_villa_state_out out;
    out.state = word;
    return replyWith(out);
}

} // namespace farm
