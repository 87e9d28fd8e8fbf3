/*
 * Keeps the player's partner skills in one shared list and hands out sorted or filtered copies of
 * it. The queries build new arrays around the same skill objects, so an edit to a skill shows in
 * each of them. Clearing and removing put a new array in place of the list, so an array taken from
 * `skills()` earlier does not follow the change.
 */
#include "Player/PartnersData.h"

#include "Config/GameData.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Values.h"
#include "Player/PartnerSkill.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kQualityWeight = 1000;
constexpr int kLevelWeight = 10;

// Packs the three sort criteria into one number: quality 3, level 12, equipped gives 3121, and
// quality 4, level 1, free gives 4010. Quality outranks level only while levels stay below 100. A
// skill without a table row counts as quality 0.
int sortKey(const PartnerSkill& skill) {
    const PartnerSkillConf_t* row = GameData::getPartnerSkillConf(static_cast<unsigned>(skill.skillId));
    const int quality = row != nullptr ? row->quarty : 0;
    const auto level = static_cast<int>(
        GameData::getPartnerSkillLvByExp(static_cast<unsigned>(skill.skillId), static_cast<unsigned>(skill.exp)));
    return quality * kQualityWeight + level * kLevelWeight + (skill.ownerId != 0 ? 1 : 0);
}

} // namespace

PartnersData* PartnersData::sharedInstance() {
    return &engine::immortal<PartnersData>();
}

PartnersData::PartnersData() : m_skills(engine::Array::create()) {}

void PartnersData::clearSkills() {
    m_skills = engine::Array::create();
}

void PartnersData::removeSkill(int instanceId) {
    engine::Array* kept = engine::Array::create();
    for (size_t i = 0; i < m_skills->size(); ++i) {
        auto* skill = m_skills->at<PartnerSkill>(i);
        if (skill && skill->instanceId != instanceId) {
            kept->add(skill);
        }
    }
    m_skills = kept;
}

engine::Array* PartnersData::getAllPartnerSkill(int exceptId) const {
    std::vector<PartnerSkill*> kept;
    bool skipped = false;
    for (size_t i = 0; i < m_skills->size(); ++i) {
        auto* skill = m_skills->at<PartnerSkill>(i);
        if (skill == nullptr) {
            continue;
        }
        if (!skipped && skill->instanceId == exceptId) {
            skipped = true;
            continue;
        }
        kept.push_back(skill);
    }
    std::vector<std::pair<int, PartnerSkill*>> keyed;
    // Each key is computed once up front, so the sort compares plain numbers instead of repeating
    // table lookups.
    keyed.reserve(kept.size());
    for (PartnerSkill* skill : kept) {
        keyed.emplace_back(sortKey(*skill), skill);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    engine::Array* sorted = engine::Array::create();
    for (const auto& [key, skill] : keyed) {
        sorted->add(skill);
    }
    return sorted;
}

engine::Array* PartnersData::getAUnloadPartnerSkill(int exceptId) const {
    engine::Array* free = engine::Array::create();
    // The list arrives sorted and without null entries, so filtering keeps the order and `ownerId`
    // can be read without a check.
    const engine::Array* all = getAllPartnerSkill(exceptId);
    for (size_t i = 0; i < all->size(); ++i) {
        auto* skill = all->at<PartnerSkill>(i);
        if (skill->ownerId == 0) {
            free->add(skill);
        }
    }
    return free;
}

PartnerSkill* PartnersData::getPartnerSkillByID(int id) const {
    for (size_t i = 0; i < m_skills->size(); ++i) {
        auto* skill = m_skills->at<PartnerSkill>(i);
        if (skill != nullptr && skill->instanceId == id) {
            return skill;
        }
    }
    return nullptr;
}
