/*
 * Tests how command-line words become options and how key-map text becomes fingers, with both
 * accepted and refused input. The option parser hands back an empty result and puts its reason in
 * the string passed by reference, and its boolean decides whether a script and the options that go
 * with it are taken. The key-map parser also hands back an empty result, but its reason goes to
 * the log.
 */
#include "Desktop/KeyMap.h"
#include "Desktop/Options.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

using desktop::KeyMap;
using desktop::parseOptions;

namespace {

TEST(Options, ReadTheSharedOptionsAndRefuseBadOnesInOneLine) {
    std::string problem;
    const auto options =
        parseOptions({"--size", "1280x720", "--assets", "a", "--data-dir", "d", "--settings", "s"}, false, problem);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->size, engine::Size(1280, 720));
    EXPECT_EQ(options->assets, "a");
    EXPECT_EQ(options->dataDir, "d");
    EXPECT_EQ(options->settings, "s");

    struct Case {
        std::vector<std::string> arguments;
        bool takesScript;
        const char* says;
    };
    // The same words can fail for different reasons: "--seed 3" is unknown where no script is
    // taken, and where one is taken it passes but leaves the script missing.
    const Case cases[] = {
        {{"--size", "1280"}, false, "--size takes"},
        {{"--size", "10x10"}, false, "--size takes"},
        {{"--assets"}, false, "--assets needs a value"},
        {{"--seed", "3"}, false, "unknown option --seed"},
        {{"--new-roles", "r.json"}, false, "unknown option --new-roles"},
        {{"journey.drive", "--new-roles"}, true, "--new-roles needs a value"},
        {{"journey.drive", "--seed", "x"}, true, "--seed takes"},
        {{"journey.drive", "--start-time", "24:00"}, true, "--start-time takes HH:MM"},
        {{"journey.drive", "--start-time", "12:00x"}, true, "--start-time takes HH:MM"},
        {{"--start-time", "12:00"}, false, "unknown option --start-time"},
        {{"--seed", "3"}, true, "no script given"},
        {{"--bogus"}, false, "unknown option --bogus"},
    };
    for (const Case& bad : cases) {
        // Cleared so that a message left by the case before cannot satisfy the search below.
        problem.clear();
        EXPECT_FALSE(parseOptions(bad.arguments, bad.takesScript, problem)) << bad.says;
        EXPECT_NE(problem.find(bad.says), std::string::npos) << problem;
    }
}

TEST(Options, TheDriverTakesAScriptOrStandardInputAndASeed) {
    std::string problem;
    auto options =
        parseOptions({"-", "--seed", "42", "--new-roles", "strong.json", "--start-time", "23:45", "--marks", "marks"},
                     true, problem);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->script, "-");
    EXPECT_EQ(options->seed, 42);
    EXPECT_EQ(options->newRoles, "strong.json");
    // Seconds since midnight: 23:45 gives 82800 + 2700 = 85500.
    EXPECT_EQ(options->startSecond, 23 * 3600 + 45 * 60);
    EXPECT_EQ(options->marks, "marks");
    // Help is accepted without a script, though other arguments without one are refused in this
    // mode.
    options = parseOptions({"--help"}, true, problem);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->help);
}

TEST(KeyMap, KeysBecomeFingersThatPressOrSlide) {
    // The comment line and the blank line make no finger and the trailing comment is dropped, so
    // four lines give two.
    const auto map = KeyMap::parse("# battle\nJ 860 100\n\nA 130 130 70 130  # left\n", "keys.txt");
    ASSERT_TRUE(map);
    ASSERT_EQ(map->fingers().size(), 2u);
    EXPECT_EQ(map->find("J"), 0);
    EXPECT_EQ(map->fingers()[0].down, engine::Point(860, 100));
    // Two numbers make a press with no slide target; four make a slide from the first point to the
    // second.
    EXPECT_FALSE(map->fingers()[0].slideTo);
    EXPECT_EQ(map->fingers()[1].slideTo, engine::Point(70, 130));
    EXPECT_EQ(map->find("K"), -1);
}

TEST(KeyMap, ABrokenLineNamesTheFileAndLine) {
    CapturedLog log;
    // The first line is good, so the report has to count lines from one and name the second.
    EXPECT_FALSE(KeyMap::parse("J 860 100\nK oops\n", "keys.txt"));
    EXPECT_TRUE(log.contains("keys.txt"));
    EXPECT_TRUE(log.contains("line 2"));
}

} // namespace
