#pragma once

#include <set>
#include <string>
#include <vector>

/// Collects the sprite sheets that a battle's units animate with, so that the loading screen can read them all before
/// the fight and the fight never waits on a file.
class BattleCacheManager {
public:
    static BattleCacheManager* sharedInstance();

    /// The shared effects, every monster and trap of the mission, and the hero with his equipped skills.
    void loadResourcesBeforBattle(int missionId);
    /// A unit's own sheets and those of up to three skills (codes of id x 100 + level; 0 for none).
    void loadUnitResource(unsigned unitId, int skillCode1, int skillCode2, int skillCode3);
    /// What a partner needs beyond the battle's sheets.
    void loadPartnerResource(unsigned unitId, unsigned partnerSkillId);
    /// Appends every battle sheet in name order.
    void getResourcesVec(std::vector<std::string>& list) const;

    const std::set<std::string>& battleSheets() const { return m_battle; }
    const std::set<std::string>& monsterSheets() const { return m_monsters; }
    const std::set<std::string>& partnerSheets() const { return m_partner; }

    /// The partner's skill slot in its resource record.
    static constexpr int kPartnerSkillEntry = 3;

private:
    void addUnitSheets(unsigned unitId, bool monster);

    std::set<std::string> m_battle;
    std::set<std::string> m_monsters;
    std::set<std::string> m_partner;
};
