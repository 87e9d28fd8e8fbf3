#pragma once

#include "Config/ConfigTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct SkillBaseConf_t {
    unsigned id = 0;
    std::string name;
    std::string desc;
    /// The hero level at which the skill opens; the screens and the town read it so, and the table's own levels are
    /// its level rows.
    int unlockLevel = 0;
    /// The skill id divided by 1000.
    int profession = 0;
    /// Skill ids that must be learned first; 0 for none.
    std::array<unsigned, 2> preSkill{};
};

/// What one level of a skill adds.
struct SkillLevelBase_t {
    uint8_t skillLevel = 0;
    int costEnergy = 0;
    std::string desc;
    int InAttackValue = 0;
    float InAttackPrecent = 0;
    int OutAttackValue = 0;
    float OutAttackPrecent = 0;
    int InDefValue = 0;
    float InDefPrecent = 0;
    int OutDefValue = 0;
    float OutDefPrecent = 0;
    int AddhurtValue = 0;
    float AddhurtPrecent = 0;
    int ReducehurtValue = 0;
    float ReducehurtPrecent = 0;
    int HPValue = 0;
    float defCritValue = 0;
    float CritPrecent = 0;
};

/// One level of a hero skill: what learning it costs and what it adds.
struct SkillLevel_t : SkillLevelBase_t {
    int costPower = 0;
    int costYXB = 0;
};

struct SkillConf_t : SkillBaseConf_t {
    static constexpr int kMaxLevel = 200;

    /// Level L is at L - 1.
    std::array<SkillLevel_t, kMaxLevel> levels{};
};

/// The hero skills by id, and the skill ids of each profession in file order.
class SkillConf : public ConfigTable {
public:
    static constexpr int kProfessions = 3;

    SkillConf();

    const SkillConf_t* getSkill(unsigned id) const;
    /// Null for a missing skill or a level outside 1 to 200.
    const SkillLevel_t* getSkillLevel(unsigned id, unsigned level) const;
    /// Empty for a profession other than 1 to 3.
    const std::vector<unsigned>& getHeroSkillVec(unsigned profession) const;
    /// Whether every prerequisite is learned at level 10 or more; false for a missing skill. `learnedLevel` gives
    /// the learned level of a skill id, or nothing when it is not learned.
    bool isEnableUnlockSkill(unsigned id, const std::function<std::optional<unsigned>(unsigned)>& learnedLevel) const;

    /// The same over the player's learned skills, a map from skill id to a record {skill id, level, third word}.
    template <class LearnedSkills>
    bool isEnableUnlockSkill(unsigned id, const LearnedSkills* learned) const {
        return isEnableUnlockSkill(id, [learned](unsigned skill) -> std::optional<unsigned> {
            if (!learned) {
                return std::nullopt;
            }
            const auto found = learned->find(skill);
            if (found == learned->end()) {
                return std::nullopt;
            }
            const auto& [skillId, level, third] = found->second;
            return static_cast<unsigned>(level);
        });
    }

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override {
        m_skills.clear();
        m_professionSkills = {};
    }

    std::map<unsigned, SkillConf_t> m_skills;
    std::array<std::vector<unsigned>, kProfessions + 1> m_professionSkills;
};
