#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Saves;

/// What the stand-in's new roles start with beyond a fresh level-1 role, read from a file its starter names: a
/// journey or a demonstration can begin with a seasoned hero, his partners seated and earlier stages won.
class StartingRoles {
public:
    struct Partner {
        uint32_t partnerId = 0;
        uint32_t level = 1;
        /// The seat in battle, 1 to 6; 0 keeps him in reserve.
        uint32_t seat = 0;
        /// 1: he has passed on his power; 2: he has inherited.
        uint32_t inheritFlags = 0;
    };
    /// A learned skill, and the battle slot it is in (1 to 3; 0 for none).
    struct Skill {
        uint32_t skillId = 0;
        uint32_t level = 1;
        uint32_t slot = 0;
    };
    /// One role's start; a field left out of the file keeps the fresh role's value.
    struct Start {
        std::optional<uint32_t> level;
        /// Experience past the start of that level (of level 1 without one), as a player has who is on his way to
        /// the next.
        std::optional<uint32_t> exp;
        std::optional<uint32_t> town;
        std::optional<uint32_t> silver;
        std::optional<uint32_t> gold;
        /// Inner power.
        std::optional<uint32_t> power;
        /// Nerve points, the meridians' currency.
        std::optional<uint32_t> nerve;
        std::optional<uint32_t> energy;
        /// Gold recharged in all, which sets the VIP level.
        std::optional<uint32_t> recharge;
        /// The main task offered in place of the first: the tasks before it count as handed in.
        std::optional<uint32_t> task;
        /// Stages already won, each with three stars.
        std::vector<uint32_t> won;
        std::vector<Partner> partners;
        std::vector<Skill> skills;
        /// Items put into the bag, as {item id, count}.
        std::vector<std::pair<uint32_t, uint32_t>> items;
        /// Partner skills, free or worn by one of the partners: skill id and its wearer's partner id (0 for none).
        std::vector<std::pair<uint32_t, uint32_t>> partnerSkills;
        /// Partners dismissed earlier, who wait to be recalled.
        std::vector<Partner> exiled;
        /// Pieces of equipment the hero wears, each in the slot of its item.
        std::vector<uint32_t> worn;
        /// The role has signed in on its first day already, so that the town does not offer the day's sign-in.
        bool signedIn = false;
    };

    /// Reads the file: {"roles": [{"level": 9, "exp": 800, "town": 2, "task": 7, "won": [11, 12], "partners": [{"id":
    /// 1001, "level": 9, "seat": 1}], "exiled": [{"id": 1002, "level": 5, "flags": 1}], "skills": [{"id": 1001,
    /// "level": 3, "slot": 1}], "items": [{"id": 10013, "count": 2}], "worn": [40001]}, ...]}. Nothing, with `problem`
    /// set, when it cannot be read or names what the tables lack.
    static std::optional<StartingRoles> load(const std::string& path, std::string& problem);

    /// The n-th role made on the server (from 0) takes the n-th start; roles past the list start fresh.
    const Start* startFor(size_t made) const { return made < m_starts.size() ? &m_starts[made] : nullptr; }
    /// Gives the role its start, all or nothing; false when the saves refuse it.
    static bool apply(const Start& start, Saves& saves, uint32_t roleId);

private:
    std::vector<Start> m_starts;
};
