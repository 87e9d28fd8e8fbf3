/*
 * Parses short journey scripts with parseScript and checks what comes back: a list of steps, or
 * nothing and a problem text. Good scripts are checked by position in the list, with the steps
 * inside a repeat or when found in the body of the step that opens the block. Bad scripts are
 * checked by how the problem text begins, which names the line at fault. The steps are only read
 * here, never run, so no stage or driver is needed.
 */
#include "tools/driver/Script.h"

#include <gtest/gtest.h>

using drive::parseScript;
using drive::Step;

namespace {

TEST(Script, ReadsEveryKindOfLine) {
    std::string problem;
    const auto steps = parseScript(R"(# a journey
wait "开始游戏"
wait CommunityLayer
gone "加载中"
tap "开始游戏"   # the start button
tap @BtnBegin
tap 480 320
down 1 120 110
move 1 130.5 110
up 1 130.5 110
type "侠\"客"
seconds 3
frames 10
background
foreground
shot town.png
tree
server down
server up
elsewhere "kick.drive"
alongside "walker.drive"
wait picture "public/mark.png"
gone picture "public/mark.png" 540 350
restart
server refusing
server answering
monkey 2000
mark "task accepted"
tap picture "public/mark.png" 540 350
later 86400
await "task accepted"
)",
                                   problem);
    // Ends the test when nothing was parsed, since the checks below read through the result. The
    // parser's own problem text is printed with the failure.
    ASSERT_TRUE(steps) << problem;
    // Thirty command lines give thirty steps. Neither the comment line at the top nor the comment
    // behind the first tap adds one.
    ASSERT_EQ(steps->size(), 30u);
    const Step& waitText = (*steps)[0];
    EXPECT_EQ(waitText.kind, Step::Kind::Wait);
    EXPECT_EQ(waitText.target, Step::Target::Text);
    EXPECT_EQ(waitText.text, "开始游戏");
    EXPECT_EQ(waitText.line, 2);
    // The spelling of the operand picks the target: quoted words are a text, a bare word is a
    // class name, a leading @ marks a member and is not kept in the text, and two numbers are a
    // point.
    EXPECT_EQ((*steps)[1].target, Step::Target::ClassName);
    EXPECT_EQ((*steps)[4].target, Step::Target::Member);
    EXPECT_EQ((*steps)[4].text, "BtnBegin");
    EXPECT_EQ((*steps)[5].target, Step::Target::Point);
    EXPECT_EQ((*steps)[5].y, 320);
    EXPECT_EQ((*steps)[7].finger, 1);
    // Coordinates keep their fraction; a parser that read whole numbers would give 130 here.
    EXPECT_EQ((*steps)[7].x, 130.5);
    // The backslash stops the inner quote from closing the text and is itself dropped, leaving
    // three characters.
    EXPECT_EQ((*steps)[9].text, "侠\"客");
    EXPECT_EQ((*steps)[10].amount, 3);
    EXPECT_EQ((*steps)[14].text, "town.png");
    EXPECT_EQ((*steps)[16].kind, Step::Kind::Server);
    EXPECT_EQ((*steps)[16].text, "down");
    EXPECT_EQ((*steps)[17].text, "up");
    EXPECT_EQ((*steps)[18].kind, Step::Kind::Elsewhere);
    EXPECT_EQ((*steps)[18].text, "kick.drive");
    EXPECT_EQ((*steps)[19].kind, Step::Kind::Alongside);
    EXPECT_EQ((*steps)[20].target, Step::Target::Picture);
    EXPECT_EQ((*steps)[20].text, "public/mark.png");
    // The point after a picture is optional. atPoint tells a picture without one from a picture
    // with one, as in the next step, where x and y hold 540 and 350.
    EXPECT_FALSE((*steps)[20].atPoint);
    EXPECT_EQ((*steps)[21].kind, Step::Kind::Gone);
    EXPECT_TRUE((*steps)[21].atPoint);
    EXPECT_EQ((*steps)[21].x, 540);
    EXPECT_EQ((*steps)[21].y, 350);
    EXPECT_EQ((*steps)[22].kind, Step::Kind::Restart);
    EXPECT_EQ((*steps)[23].text, "refusing");
    EXPECT_EQ((*steps)[24].text, "answering");
    EXPECT_EQ((*steps)[25].kind, Step::Kind::Monkey);
    EXPECT_EQ((*steps)[25].amount, 2000);
    EXPECT_EQ((*steps)[26].kind, Step::Kind::Mark);
    EXPECT_EQ((*steps)[26].text, "task accepted");
    EXPECT_EQ((*steps)[27].kind, Step::Kind::Tap);
    EXPECT_EQ((*steps)[27].target, Step::Target::Picture);
    EXPECT_TRUE((*steps)[27].atPoint);
    EXPECT_EQ((*steps)[28].kind, Step::Kind::Later);
    EXPECT_EQ((*steps)[28].amount, 86400);
    EXPECT_EQ((*steps)[29].kind, Step::Kind::Await);
    EXPECT_EQ((*steps)[29].text, "task accepted");
}

// The script nests one repeat in another and follows them with an empty one, so each end must
// close the innermost block still open. If an end closed the wrong block, steps would land in
// another body and the counts below would differ.
TEST(Script, ARepeatHoldsItsStepsUpToItsEndAndWaitsMayNameAMember) {
    std::string problem;
    const auto steps = parseScript(R"(down 1 180 106
repeat 40 until PnlPanelVictoryNew
  repeat 2
    down 2 885 105
    up 2 885 105
  end
  frames 5
end
repeat 3 until "胜利"
end
up 1 180 106
wait @BtnClose
gone @BtnClose
)",
                                   problem);
    ASSERT_TRUE(steps) << problem;
    // Only the steps outside any block are counted: down, the two outer repeats, up, wait and
    // gone.
    ASSERT_EQ(steps->size(), 6u);
    const Step& outer = (*steps)[1];
    EXPECT_EQ(outer.kind, Step::Kind::Repeat);
    EXPECT_EQ(outer.amount, 40);
    EXPECT_EQ(outer.target, Step::Target::ClassName);
    EXPECT_EQ(outer.text, "PnlPanelVictoryNew");
    ASSERT_EQ(outer.body.size(), 2u);
    EXPECT_EQ(outer.body[0].kind, Step::Kind::Repeat);
    // A repeat without until has no stop condition, which shows as the target None; its count
    // alone limits it.
    EXPECT_EQ(outer.body[0].target, Step::Target::None);
    ASSERT_EQ(outer.body[0].body.size(), 2u);
    EXPECT_EQ(outer.body[0].body[1].kind, Step::Kind::Up);
    // Lines are counted through the whole script and not from the start of the block: the inner up
    // is the fifth line.
    EXPECT_EQ(outer.body[0].body[1].line, 5);
    EXPECT_EQ(outer.body[1].kind, Step::Kind::Frames);
    EXPECT_EQ((*steps)[2].target, Step::Target::Text);
    EXPECT_EQ((*steps)[2].text, "胜利");
    // A block may be empty; its end comes directly after the repeat and it still yields a step.
    EXPECT_TRUE((*steps)[2].body.empty());
    EXPECT_EQ((*steps)[3].line, 11);
    for (const Step& step : {(*steps)[4], (*steps)[5]}) {
        EXPECT_EQ(step.target, Step::Target::Member);
        EXPECT_EQ(step.text, "BtnClose");
    }
}

TEST(Script, ARepeatMayStopOnceAPictureShows) {
    std::string problem;
    // The tap has a negative x, so a minus sign must be taken as part of a coordinate, though a
    // count of seconds may not be negative.
    const auto steps = parseScript("repeat 2 until picture \"public/mark.png\"\n  tap -48 48\nend\n", problem);
    ASSERT_TRUE(steps) << problem;
    ASSERT_EQ(steps->size(), 1u);
    EXPECT_EQ((*steps)[0].target, Step::Target::Picture);
    EXPECT_EQ((*steps)[0].text, "public/mark.png");
    EXPECT_EQ((*steps)[0].body.size(), 1u);
}

TEST(Script, AWhenHoldsItsStepsUpToItsEndForATextAClassOrAPicture) {
    std::string problem;
    const auto steps = parseScript(
        "when \"升级\"\n  tap \"打开\"\nend\nwhen PnlSkillLayer\nend\nwhen picture \"public/mark.png\"\n  tap 1 2\n  "
        "tap 3 4\nend\n",
        problem);
    // The three blocks stand one behind the other. Were an end missed, the next when would become
    // part of the body before it and fewer than three steps would be left at the top.
    ASSERT_TRUE(steps) << problem;
    ASSERT_EQ(steps->size(), 3u);
    // Each entry gives the target, its text and the number of steps in the body; the order is that
    // of the blocks in the script.
    const std::tuple<Step::Target, const char*, size_t> expected[] = {{Step::Target::Text, "升级", 1},
                                                                      {Step::Target::ClassName, "PnlSkillLayer", 0},
                                                                      {Step::Target::Picture, "public/mark.png", 2}};
    for (size_t i = 0; i < steps->size(); ++i) {
        EXPECT_EQ((*steps)[i].kind, Step::Kind::When);
        EXPECT_EQ((*steps)[i].target, std::get<0>(expected[i]));
        EXPECT_EQ((*steps)[i].text, std::get<1>(expected[i]));
        EXPECT_EQ((*steps)[i].body.size(), std::get<2>(expected[i]));
    }
}

TEST(Script, ABadLineIsNamedByItsNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap", "line 1: tap takes"},
        {"\nwait 3", "line 2: wait takes"},
        {"jump 1", "line 1: no such command: jump"},
        {"tap \"open", "line 1: a text has no closing quote"},
        {"down 1 2", "line 1: down takes a finger"},
        {"seconds -1", "line 1: seconds takes a number"},
        {"later", "line 1: later takes a number"},
        {"type plain", "line 1: type takes a quoted text"},
        {"tree now", "line 1: tree takes nothing"},
        {"gone @", "line 1: gone takes"},
        {"gone BattleLayer", "line 1: gone takes"},
        {"server", "line 1: server takes down, up, refusing or answering"},
        {"server \"down\"", "line 1: server takes down, up, refusing or answering"},
        {"server sideways", "line 1: server takes down, up, refusing or answering"},
        {"monkey", "line 1: monkey takes a number"},
        {"monkey many", "line 1: monkey takes a number"},
        {"mark role", "line 1: mark takes a quoted text"},
        {"await role", "line 1: await takes a quoted text"},
        {"elsewhere kick.drive", "line 1: elsewhere takes a quoted journey"},
        {"elsewhere \"\"", "line 1: elsewhere takes a quoted journey"},
        {"alongside", "line 1: alongside takes a quoted journey"},
        {"repeat\nend", "line 1: repeat takes a count"},
        {"repeat 0\nend", "line 1: repeat takes a count"},
        {"repeat 3 while \"x\"\nend", "line 1: repeat takes a count"},
        {"repeat 3 until\nend", "line 1: repeat takes a count"},
        {"repeat 3 until picture a.png\nend", "line 1: repeat takes a count"},
        {"tap 1 2\nend", "line 2: end without a repeat"},
        {"repeat 2\nrepeat 2\nend", "line 1: repeat without an end"},
        {"when\nend", "line 1: when takes a quoted text"},
        {"when 2 \"x\"\nend", "line 1: when takes a quoted text"},
        {"when picture a.png\nend", "line 1: when takes a quoted text"},
        {"repeat 2\nwhen \"x\"\nend", "line 1: repeat without an end"},
        {"when \"x\"\ntap 1 2", "line 1: when without an end"},
        {"tap picture a.png", "line 1: tap takes"},
        {"wait picture a.png", "line 1: wait takes"},
        {"gone picture \"a.png\" 3", "line 1: gone takes"},
        {"restart now", "line 1: restart takes nothing"},
    };
    for (const auto& [script, says] : cases) {
        // Made anew for each script, so that a problem left by the case before cannot satisfy the
        // check.
        std::string problem;
        EXPECT_FALSE(parseScript(script, problem)) << script;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. The rest of the wording may change without touching the table.
        EXPECT_EQ(problem.rfind(says, 0), 0u) << problem;
    }
}

} // namespace
