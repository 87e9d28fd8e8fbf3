/*
 * Answers who belongs to the player: the hero, the partners seated for battle and those in
 * reserve. The role lists start with the hero and keep the stored order, while the partner lists
 * leave the hero out and are sorted through sortKey, highest first. The talent sums read the
 * seated partners alone. Everything works on m_hero, m_battlePartners and m_reservePartners, and
 * of these methods only removePartnerByID changes those containers.
 */
#include "Config/GameData.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"

#include <algorithm>

namespace {

constexpr int kQualityWeight = 10;
/// Seat 1 weighs most among partners of one quality, seat 6 least, the reserve nothing.
constexpr int kSeatWeightBase = 7;

const PartnerConf_t* rowOf(const PartnerData& partner) {
    return GameData::getPartnerConf(static_cast<int>(partner.getRoleId()));
}

// Quality decides before the seat does, since the largest seat bonus, 6, is below one quality step
// of 10. Quality 3 in seat 2 gives 30 + 5 = 35, still under a reserve partner of quality 4 at 40.
// A partner without a row counts as quality 0.
int sortKey(const PartnerData& partner, int seat) {
    const PartnerConf_t* row = rowOf(partner);
    const int quality = row ? row->quarty : 0;
    return quality * kQualityWeight + (seat != 0 ? kSeatWeightBase - seat : 0);
}

// Both ids are widened to 64 bits so that a negative id matches nobody; an unsigned comparison
// would read -1 as 4294967295.
template <class Roles>
void removeFirstWithId(Roles& roles, int id) {
    const auto found = std::ranges::find_if(
        roles, [id](const auto& role) { return static_cast<int64_t>(role->getRoleId()) == static_cast<int64_t>(id); });
    if (found != roles.end()) {
        roles.erase(found);
    }
}

} // namespace

UserData::Roles UserData::getBattleRoleArray() const {
    Roles roles{engine::Retained<RoleData>(m_hero.get())};
    // Only seats 1 up to the number of seated partners are looked at.
    const int seated = static_cast<int>(m_battlePartners.size());
    for (int seat = kFirstSeat; seat <= seated; ++seat) {
        if (const auto found = m_battlePartners.find(seat); found != m_battlePartners.end()) {
            roles.emplace_back(found->second.get());
        }
    }
    return roles;
}

UserData::Roles UserData::getAllRoleArray() const {
    Roles roles = getBattleRoleArray();
    for (const auto& partner : m_reservePartners) {
        roles.emplace_back(partner.get());
    }
    return roles;
}

void UserData::addExp(uint64_t exp) {
    if (exp == 0) {
        return;
    }
    // The array holds its own references, so the loop does not walk the containers themselves
    // while roles gain experience. The reserve gains nothing.
    for (const auto& role : getBattleRoleArray()) {
        role->addExp(exp);
    }
}

RoleData* UserData::getRoleByID(unsigned id) const {
    if (RoleData* role = getBattleRoleByID(id)) {
        return role;
    }
    const auto found =
        std::ranges::find_if(m_reservePartners, [id](const auto& partner) { return partner->getRoleId() == id; });
    return found == m_reservePartners.end() ? nullptr : found->get();
}

// The hero must be set, as m_hero is read without a test.
RoleData* UserData::getBattleRoleByID(unsigned id) const {
    if (m_hero->getRoleId() == id) {
        return m_hero;
    }
    for (const auto& [seat, partner] : m_battlePartners) {
        if (partner->getRoleId() == id) {
            return partner;
        }
    }
    return nullptr;
}

UserData::Partners UserData::getAllPartner(int exceptId) const {
    struct Ranked {
        engine::Retained<PartnerData> partner;
        int key;
    };
    std::vector<Ranked> ranked;
    for (const auto& [seat, partner] : m_battlePartners) {
        if (seat >= kFirstSeat && seat <= kLastSeat) {
            ranked.push_back({partner, sortKey(*partner, seat)});
        }
    }
    for (const auto& partner : m_reservePartners) {
        ranked.push_back({partner, sortKey(*partner, 0)});
    }
    // The keys are computed once above, and the stable sort leaves equal keys in the order they
    // were added.
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) { return a.key > b.key; });

    Partners partners;
    partners.reserve(ranked.size());
    for (Ranked& entry : ranked) {
        partners.push_back(std::move(entry.partner));
    }
    // The value -1 asks for everyone.
    if (exceptId != -1) {
        removeFirstWithId(partners, exceptId);
    }
    return partners;
}

UserData::Partners UserData::getUnbattlePartner() const {
    // Sorting a copy leaves the stored order of the reserve alone.
    Partners partners = m_reservePartners;
    std::ranges::stable_sort(partners, [](const auto& a, const auto& b) { return sortKey(*a, 0) > sortKey(*b, 0); });
    return partners;
}

void UserData::removePartnerByID(int id) {
    // Whoever is put into a seat or dismissed leaves the reserve and the seats alike; nobody else moves.
    std::erase_if(m_reservePartners, [id](const auto& partner) {
        return static_cast<int64_t>(partner->getRoleId()) == static_cast<int64_t>(id);
    });
    std::erase_if(m_battlePartners, [id](const auto& entry) {
        return static_cast<int64_t>(entry.second->getRoleId()) == static_cast<int64_t>(id);
    });
}

// Adds to what the span already holds, so the caller chooses the starting values.
void UserData::getParnterTalent(std::span<float, kTalentKinds> values) const {
    for (const auto& [seat, partner] : m_battlePartners) {
        const PartnerConf_t* row = rowOf(*partner);
        // A talent number of kTalentKinds or more would index past the span.
        if (row && row->talent < kTalentKinds) {
            values[row->talent] += row->talent_value;
        }
    }
}

float UserData::getParnterTalentByID(int kind) const {
    float total = 0;
    for (const auto& [seat, partner] : m_battlePartners) {
        const PartnerConf_t* row = rowOf(*partner);
        if (row && row->talent == kind) {
            total += row->talent_value;
        }
    }
    return total;
}
