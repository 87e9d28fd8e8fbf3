#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

/// The players of the sample world whom every zone has, so that rankings, details and the arena have someone to show.
namespace rivals {

/// A partner of a rival; position 0 waits in reserve.
struct RivalPartner {
    uint32_t partnerId;
    uint32_t level;
    uint32_t position;
};

struct Rival {
    uint32_t id;
    uint32_t profession;
    const char* nick;
    uint32_t level;
    /// Worn item ids; the item's `item_type` is the slot.
    std::vector<uint32_t> worn;
    std::vector<RivalPartner> partners;
};

/// Ids below the first role's, which no role can take.
const std::vector<Rival>& all();
const Rival* find(uint32_t id);
/// The first two battle skills of the profession, at a level that grows with the hero's.
std::pair<uint32_t, uint32_t> skills(uint32_t profession, uint32_t level);
/// Battle power as the rankings count it: the profession's attributes at the level with the trained values, and with
/// what worn pieces add when they are given (attribute type 1 to 11 to its sum).
uint32_t powerOf(uint32_t profession, uint32_t level, const std::array<int32_t, 6>& trained,
                 const std::array<int, 12>& worn = {});

} // namespace rivals
