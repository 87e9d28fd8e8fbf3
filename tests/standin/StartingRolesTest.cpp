/*
 * Checks how a JSON file of prepared starts is read and given to new roles. useStarts() writes the
 * text to a file, loads it and hands the result to the running saves, so it has to come before
 * createRole(). The tests then read role, partners, skills, missions and tasks back from the
 * saves. The last test feeds the loader bad files and checks what it reports.
 */
#include "Config/GameData.h"
#include "StandIn/StartingRoles.h"
#include "tests/standin/StandInFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

class StartingRolesTest : public StandIn {
protected:
    /// The starts read from the text, given to the running servers' saves.
    void useStarts(const std::string& text) {
        // Filled by the loader when it refuses the text, and shown if the ASSERT fails.
        std::string problem;
        auto starts = StartingRoles::load(files.write("starts.json", text), problem);
        ASSERT_TRUE(starts) << problem;
        saves->newRoles = std::move(*starts);
    }

    // A folder apart from the one that holds the saves, so the JSON files do not mix with them.
    TempFolder files;
};

TEST_F(StartingRolesTest, ADismissedPartnerWaitsInTheExileListWithHisFlags) {
    useStarts(R"({"roles": [{"partners": [{"id": 1001, "seat": 1, "flags": 2}],
                              "exiled": [{"id": 1002, "level": 6, "flags": 1}]}]})");
    const uint32_t roleId = createRole(registerAccount("exiled"), 1, 1, "故人");
    // Only the seated partner counts as a partner. The exiled one is looked up in his own table
    // below, with the level and flags from the file.
    ASSERT_EQ(saves->roles.partners(roleId).size(), 1u);
    const auto marks = saves->database.first("SELECT inherit_flags FROM partner_marks WHERE role_id = ?", {roleId});
    ASSERT_TRUE(marks);
    // The flags of a partner who stayed are kept in partner_marks, not in exiled_partners.
    EXPECT_EQ(marks->word(0), 2u);
    const auto away = saves->database.first(
        "SELECT partner_id, level, inherit_flags FROM exiled_partners WHERE role_id = ?", {roleId});
    ASSERT_TRUE(away);
    EXPECT_EQ(away->word(0), 1002u);
    EXPECT_EQ(away->word(1), 6u);
    EXPECT_EQ(away->word(2), 1u);
}

TEST_F(StartingRolesTest, RolesTakeTheStartsInTheOrderTheyAreMadeAndLaterOnesStartFresh) {
    useStarts(R"({"roles": [
        {"level": 9, "exp": 700, "town": 2, "silver": 20000, "power": 300, "won": [11, 12, 21],
         "partners": [{"id": 1001, "level": 8, "seat": 1}, {"id": 1002}],
         "skills": [{"id": 1001, "level": 3, "slot": 2}, {"id": 2001, "level": 3, "slot": 2}, {"id": 2002}]},
        {"energy": 7, "task": 9}
    ]})");
    // Two starts for three roles: the first two roles take one each in file order, and the third
    // finds none left.
    const uint32_t accountId = registerAccount("seasoned");
    const uint32_t first = createRole(accountId, 1, 2, "老江湖");
    const uint32_t second = createRole(accountId, 1, 1, "二当家");
    const uint32_t third = createRole(accountId, 1, 3, "新来的");

    const auto strong = saves->roles.load(first);
    ASSERT_TRUE(strong);
    // Part of the way to level 10.
    EXPECT_EQ(strong->exp, GameData::getLVExp(9) + 700);
    EXPECT_EQ(strong->town, 2u);
    EXPECT_EQ(strong->silver, 20000u);
    EXPECT_EQ(strong->power, 300u);
    // What the file leaves out stays as a new role has it.
    EXPECT_EQ(strong->gold, Roles::kStartGold);
    EXPECT_EQ(strong->profession, 2u);
    const auto won = saves->roles.missions(first);
    ASSERT_EQ(won.size(), 3u);
    EXPECT_EQ(won[2].missionId, 21u);
    // The file lists only stage ids; a stage listed as won is saved with three stars.
    EXPECT_EQ(won[2].stars, 3u);
    const auto partners = saves->roles.partners(first);
    ASSERT_EQ(partners.size(), 2u);
    EXPECT_EQ(partners[0].partnerId, 1001u);
    EXPECT_EQ(partners[0].position, 1u);
    // A partner is saved with experience, so his level is worked out from it again; without a
    // level in the file he is at level 1.
    EXPECT_EQ(GameData::getLV(partners[0].exp), 8);
    // A partner without a seat waits in reserve.
    EXPECT_EQ(partners[1].position, 0u);
    EXPECT_EQ(GameData::getLV(partners[1].exp), 1);
    // Only the skills of the role's own profession are learned; one without a slot waits outside battle.
    const auto skills = saves->roles.skills(first);
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0].skillId, 2001u);
    EXPECT_EQ(skills[0].level, 3u);
    EXPECT_EQ(skills[1].level, 1u);
    // Slots count from 1 in the file, so slot 2 is index 1, and it holds 2001 * 100 + 3 = 200103.
    // Skill 1001 asks for the same slot, but it belongs to another profession and does not take
    // it.
    EXPECT_EQ(strong->skillSlots, (std::array<uint32_t, 3>{0, 200103, 0}));

    const auto next = saves->roles.load(second);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->energy, 7u);
    // The second start gives no level, so experience stays at 0.
    EXPECT_EQ(next->exp, 0u);
    EXPECT_TRUE(saves->roles.partners(second).empty());
    // The main line goes on from its ninth task, offered with its goal, the earlier ones done.
    const auto tasks = saves->roles.tasks(second);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].taskId, 9u);
    EXPECT_EQ(tasks[0].acceptState, 2u);
    EXPECT_EQ(tasks[0].goal, static_cast<uint32_t>(GameData::getTaskConf(9)->needCount));
    // The first start names no task, so that role begins at task 1 even though its level is 9.
    EXPECT_EQ(saves->roles.tasks(first)[0].taskId, 1u);

    const auto fresh = saves->roles.load(third);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->exp, 0u);
    EXPECT_EQ(fresh->energy, Roles::kStartEnergy);
    EXPECT_EQ(fresh->silver, Roles::kStartSilver);
    EXPECT_TRUE(saves->roles.missions(third).empty());
}

TEST_F(StartingRolesTest, AFileThatNamesWhatTheTablesLackIsRefusedWhole) {
    // Each case pairs a text with a fragment that the problem must contain. Comparing a fragment
    // leaves the rest of the wording free, while still showing that the file was refused for the
    // intended reason.
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"not json", "not a list of roles"},
        {R"({"roles": {}})", "not a list of roles"},
        {R"({"roles": [{"level": "nine"}]})", "whole numbers"},
        {R"({"roles": [{"level": 0}]})", "no level 0"},
        {R"({"roles": [{"level": 9999}]})", "no level 9999"},
        // Level 5 takes 1500 experience, level 1 takes 100.
        {R"({"roles": [{"level": 5, "exp": 1500}]})", "exp 1500 is past level 5"},
        {R"({"roles": [{"exp": 100}]})", "exp 100 is past level 1"},
        {R"({"roles": [{"town": 77}]})", "no town 77"},
        {R"({"roles": [{"task": 99}]})", "no task 99"},
        {R"({"roles": [{"won": [11, 4242]}]})", "no stage 4242"},
        {R"({"roles": [{"partners": [{"id": 9}]}]})", "no partner 9"},
        {R"({"roles": [{"partners": [{"level": 3}]}]})", "whole-number id"},
        {R"({"roles": [{"partners": [{"id": 1001, "seat": 7}]}]})", "out of range"},
        {R"({"roles": [{"skills": [{"id": 1001, "level": 11}]}]})", "skill 1001"},
        {R"({"roles": [{"skills": [{"id": 1008, "slot": 1}]}]})", "skill 1008"},
    };
    for (const auto& each : cases) {
        // Declared inside the loop, so a message from an earlier case cannot satisfy this one.
        std::string problem;
        EXPECT_FALSE(StartingRoles::load(files.write("bad.json", each.text), problem)) << each.text;
        EXPECT_NE(problem.find(each.named), std::string::npos) << each.text << ": " << problem;
    }
    std::string problem;
    // Nothing was written under this name, so the loader has to report a file it cannot read, not
    // bad contents.
    EXPECT_FALSE(StartingRoles::load(files.path() + "/absent.json", problem));
    EXPECT_NE(problem.find("cannot read"), std::string::npos);
}

} // namespace
