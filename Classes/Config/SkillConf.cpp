/*
 * Loads each skill with its prerequisites and level rows, and answers lookups by id, level and
 * profession. `readRows` derives the profession from the id, files the id in that profession's
 * list and stores the record in the map. The unlock check later walks the stored prerequisites and
 * asks the caller's function which levels are learned. A broken level row fails the whole table,
 * while a missing base text does not.
 */
#include "Config/SkillConf.h"

#include "Config/TableRow.h"
#include "Engine/Core/Log.h"

namespace {

// Integer division turns an id into its profession: 2015 / 1000 gives 2.
constexpr unsigned kSkillsPerProfession = 1000;
// Below this level a prerequisite does not count as learned.
constexpr unsigned kPrerequisiteLevel = 10;

void readBase(TableRow& row, SkillBaseConf_t& skill) {
    // The row is kept even when one of these is missing; the fields after it stay empty.
    row.required("ID", skill.id)
        .requiredText("name", skill.name, 63)
        .requiredText("desc", skill.desc, 255)
        .required("LEVEL", skill.unlockLevel);
}

// The reader's result is not checked. A level without `desc` still counts, but every field after
// it keeps its zero default; only `costEnergy`, which comes earlier, is read.
void readLevelPart(engine::XmlElement element, SkillLevel_t& level) {
    TableRow(element)
        .optional("costEnergy", level.costEnergy, 0)
        .requiredText("desc", level.desc, 255)
        .optional("InAttackValue", level.InAttackValue, 0)
        .optional("InAttackPrecent", level.InAttackPrecent, 0.0f)
        .optional("OutAttackValue", level.OutAttackValue, 0)
        .optional("OutAttackPrecent", level.OutAttackPrecent, 0.0f)
        .optional("InDefValue", level.InDefValue, 0)
        .optional("InDefPrecent", level.InDefPrecent, 0.0f)
        .optional("OutDefValue", level.OutDefValue, 0)
        .optional("OutDefPrecent", level.OutDefPrecent, 0.0f)
        .optional("AddhurtValue", level.AddhurtValue, 0)
        .optional("AddhurtPrecent", level.AddhurtPrecent, 0.0f)
        .optional("ReducehurtValue", level.ReducehurtValue, 0)
        .optional("ReducehurtPrecent", level.ReducehurtPrecent, 0.0f)
        .optional("HPValue", level.HPValue, 0)
        .optionalWhole("defCritValue", level.defCritValue, 0.0f)
        .optional("CritPrecent", level.CritPrecent, 0.0f);
}

} // namespace

SkillConf::SkillConf()
    : ConfigTable("SkillConf::loadFromFile xmlParseFile skill_config.xml failded",
                  "SkillConf::loadFromFile xmlDocGetRootElement skill_config.xml failded") {}

const SkillConf_t* SkillConf::getSkill(unsigned id) const {
    const auto found = m_skills.find(id);
    return found == m_skills.end() ? nullptr : &found->second;
}

// A level within 1 to 200 that the table has no row for returns a zeroed record whose `skillLevel`
// is 0.
const SkillLevel_t* SkillConf::getSkillLevel(unsigned id, unsigned level) const {
    const SkillConf_t* skill = getSkill(id);
    if (!skill || level < 1 || level > SkillConf_t::kMaxLevel) {
        return nullptr;
    }
    return &skill->levels[level - 1];
}

// List 0 is never filled, so it serves as the shared empty result and the reference is valid for
// any argument.
const std::vector<unsigned>& SkillConf::getHeroSkillVec(unsigned profession) const {
    return profession >= 1 && profession <= kProfessions ? m_professionSkills[profession] : m_professionSkills[0];
}

bool SkillConf::isEnableUnlockSkill(unsigned id,
                                    const std::function<std::optional<unsigned>(unsigned)>& learnedLevel) const {
    const SkillConf_t* skill = getSkill(id);
    if (!skill) {
        return false;
    }
    for (const unsigned prerequisite : skill->preSkill) {
        // An unused prerequisite slot holds 0 and must not be looked up, or a skill without
        // prerequisites could not be unlocked.
        if (prerequisite == 0) {
            continue;
        }
        const std::optional<unsigned> level = learnedLevel(prerequisite);
        if (!level || *level < kPrerequisiteLevel) {
            return false;
        }
    }
    return true;
}

bool SkillConf::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "SKILL")) {
        SkillConf_t skill;
        TableRow base(element);
        readBase(base, skill);
        skill.profession = static_cast<int>(skill.id / kSkillsPerProfession);
        int prerequisites[2];
        // The helper fills both numbers with 0 first, so a missing attribute means no
        // prerequisites and a single id leaves the second slot empty.
        load_from_file_helper(prerequisites, element, "preSkill");
        skill.preSkill = {static_cast<unsigned>(prerequisites[0]), static_cast<unsigned>(prerequisites[1])};

        unsigned read = 0;
        for (const engine::XmlElement each : childrenNamed(element, "LEVEL")) {
            unsigned level = 0;
            if (!TableRow(each).required("skillLevel", level).ok()) {
                return false;
            }
            // Rows must come as 1, 2, 3 and so on. After rows 1 and 2, `read` is 2 and only level
            // 3 passes. This also keeps the index `level - 1` inside the array and the level small
            // enough for its 8-bit field.
            if (level != read + 1 || level > SkillConf_t::kMaxLevel) {
                engine::log("SKILL level ERR: ID=%d i=%u level=%u max_level=%u", skill.id, read, level,
                            SkillConf_t::kMaxLevel);
                return false;
            }
            SkillLevel_t& row = skill.levels[level - 1];
            row.skillLevel = static_cast<uint8_t>(level);
            // The costs are read by a checked reader of their own: a missing `costPower` fails the
            // load, and a missing `costYXB` costs 0.
            if (!TableRow(each).required("costPower", row.costPower).optional("costYXB", row.costYXB, 0).ok()) {
                return false;
            }
            readLevelPart(each, row);
            read = level;
        }
        // Only the three professions have skill lists; an id outside them stays out of every list.
        if (skill.profession >= 1 && skill.profession <= kProfessions) {
            m_professionSkills[skill.profession].push_back(skill.id);
        } else {
            engine::log("SKILL ID ERR: ID=%u", skill.id);
        }
        m_skills.try_emplace(skill.id, std::move(skill));
    }
    return true;
}
