/*
 * Pins the behaviour of the small text, number and geometry helpers, mostly as tables of inputs
 * with their expected results. The tables concentrate on edges: empty text, malformed UTF-8,
 * limits met exactly, and values just below a threshold. Several helpers work in place or append
 * to what they are given, so those tests also check what must stay untouched. The filter tests
 * share one DirtyWordManager instance, and the clock test steps a clock of its own instead of
 * waiting.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Core/Digest.h"
#include "Engine/Core/TextTemplate.h"
#include "Util/CommonUtility.h"
#include "Util/DirtyWordManager.h"
#include "Util/GeometryUtility.h"
#include "Util/TextFunctions.h"

#include <gmock/gmock.h>

#include <cstring>

using testing::ElementsAre;

namespace {

struct Cut {
    std::string text;
    int n;
    std::string expected;
};

} // namespace

// The limit has two meanings. It is compared with the byte length to decide whether to cut, then
// counts characters while cutting. "天下无双" has 4 characters in 12 bytes, so a limit of 11 keeps all
// four and still appends the dots, while 12 returns the text unchanged.
TEST(TextCut, KeepsWholeCharactersAndComparesTheLimitWithTheByteLength) {
    const std::vector<Cut> cases{
        {"天下无双", 2, "天下..."},
        {"天下无双", 11, "天下无双..."},
        {"天下无双", 12, "天下无双"},
        {"天下无双", 40, "天下无双"},
        {"abcdef", 3, "abc..."},
        {"abc", 3, "abc"},
        {"", 0, ""},
        {"abc", 0, "..."},
        // Two-byte and four-byte characters are not cut in the middle.
        {"éa", 1, "é..."},
        {"😀xyz", 2, "😀x..."},
        {"aé", 2, "aé..."},
        // A broken byte is one character and the walk never runs past the end.
        {std::string("\xE4") + "bc", 1, "\xE4..."},
        {std::string("a\xE4\xB8"), 2, "a\xE4..."},
    };
    for (const Cut& cut : cases) {
        SCOPED_TRACE(cut.text + " " + std::to_string(cut.n));
        EXPECT_EQ(CommonUtility::getStringByLength(cut.text, cut.n), cut.expected);
    }
}

TEST(TextLength, CountsTheBytesThatStartACharacter) {
    EXPECT_EQ(CommonUtility::getUTF8Length("侠客a"), 3);
    EXPECT_EQ(CommonUtility::getUTF8Length(""), 0);
    EXPECT_EQ(CommonUtility::getUTF8Length("é😀"), 2);
    // A stray continuation byte starts nothing.
    EXPECT_EQ(CommonUtility::getUTF8Length("a\x80"), 1);
}

// Start and length are in bytes, so a caller must land on character boundaries itself: "客" is the
// three bytes from offset 3. A start equal to the length returns the whole text, not an empty one.
TEST(TextSubstring, CountsBytesAndStopsAtTheEnd) {
    EXPECT_EQ(CommonUtility::getUTF8Substring("abcdef", 1, 3), "bcd");
    EXPECT_EQ(CommonUtility::getUTF8Substring("abcdef", 4, 10), "ef");
    EXPECT_EQ(CommonUtility::getUTF8Substring("abcdef", 6, 2), "abcdef");
    EXPECT_EQ(CommonUtility::getUTF8Substring("侠客", 3, 3), "客");
}

// Amounts below 100000 are shown in full. From there on they are divided by 10000 and rounded
// down, so 109999 shows as 10万.
TEST(ShortAmount, ShowsTenThousandsFromOneHundredThousandUp) {
    const std::vector<std::pair<uint32_t, std::string>> cases{
        {0, "0"}, {99999, "99999"}, {100000, "10万"}, {123456, "12万"}, {109999, "10万"}, {4294967295u, "429496万"},
    };
    for (const auto& [amount, shown] : cases) {
        EXPECT_EQ(CommonUtility::shortAmount(amount), shown) << amount;
    }
}

TEST(Talent, FillsTheKindsTextWithTheValueInPercent) {
    char buffer[128] = "untouched";
    EXPECT_STREQ(CommonUtility::getTalentString(buffer, 6, 0.125f), "天赋:使掌门经验加成12.5%");
    EXPECT_STREQ(CommonUtility::getTalentString(buffer, 10, 0.05f), "天赋:掌门有5.0%概率秒杀敌人");
    EXPECT_STREQ(CommonUtility::getTalentString(buffer, 1, 0.3f), "天赋:使敌人内攻减少30.0%");

    // The buffer is reset because the calls above overwrote it. Kinds 0 and 11 lie just outside
    // the kinds that have a text, and they must leave the buffer as it was.
    std::strcpy(buffer, "untouched");
    EXPECT_STREQ(CommonUtility::getTalentString(buffer, 0, 0.5f), "untouched");
    EXPECT_STREQ(CommonUtility::getTalentString(buffer, 11, 0.5f), "untouched");
}

TEST(Talent, NeverWritesPastTheBuffer) {
    char small[8];
    CommonUtility::getTalentString(small, 5, 1.0f);
    // A length of 7 in an 8-byte array means the text was cut to fit and still ended with its
    // terminator.
    EXPECT_EQ(std::strlen(small), sizeof small - 1);
}

TEST(Hex, ReadsDigitsOfEitherCaseAndIgnoresTheRest) {
    const std::vector<std::pair<char, int>> digits{{'0', 0}, {'9', 9}, {'A', 10}, {'f', 15}, {'g', 0}, {' ', 0}};
    for (const auto& [digit, value] : digits) {
        EXPECT_EQ(get_hex(digit), value) << digit;
    }

    // "4a" becomes 'J' and "6B" becomes 'k', while the unpaired "7" is dropped. The third byte
    // keeps its 'x', which shows that no terminator is written.
    char out[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(hex2str("4a6B7", out), out);
    EXPECT_EQ(out[0], 'J');
    EXPECT_EQ(out[1], 'k');
    EXPECT_EQ(out[2], 'x');
}

TEST(Split, KeepsEmptyPieces) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"1,2,3", {"1", "2", "3"}}, {"1,,3", {"1", "", "3"}}, {"1,2,", {"1", "2", ""}}, {"", {""}}, {",", {"", ""}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> pieces;
        split(text, ",", pieces);
        EXPECT_EQ(pieces, expected) << text;
    }

    // Pieces are appended to the vector and earlier contents stay, which is why the loop above
    // starts each case with a new one.
    std::vector<std::string> pieces{"kept"};
    split("a::b", "::", pieces);
    EXPECT_THAT(pieces, ElementsAre("kept", "a", "b"));
}

TEST(TrimBlank, RemovesSpacesTabsAndLineFeedsOnly) {
    char text[] = " a\tb\nc\r d ";
    EXPECT_EQ(trim_blank(text), 0);
    EXPECT_STREQ(text, "abc\rd");
}

TEST(WordFilter, FindsForbiddenWordsThroughBlanks) {
    DirtyWordManager* filter = DirtyWordManager::sharedManager();
    EXPECT_EQ(filter, DirtyWordManager::sharedManager());
    const std::vector<std::pair<std::string, bool>> cases{
        {"", false},         {"你好", false},         {"钓鱼岛", true},        {"去 钓\t鱼\n岛 玩", true},
        {"钓\r鱼岛", false}, {"xxdiaoyudaoxx", true}, {"jiange liedao", true}, {"间阁列岛", true},
        {"列岛", false},
    };
    for (const auto& [text, dirty] : cases) {
        EXPECT_EQ(filter->isDirtyWord(text.c_str()), dirty) << text;
    }
    EXPECT_FALSE(filter->isDirtyWord(nullptr));
}

// The word has 9 letters. After 246 fillers it ends exactly at byte 255 and is found; after 247
// its last letter falls outside the part that is searched.
TEST(WordFilter, LooksAtTheFirst255BytesOnly) {
    const std::string word = "diaoyudao";
    std::string inside(255 - word.size(), 'a');
    inside.append(word);
    std::string beyond(256 - word.size(), 'a');
    beyond.append(word);
    EXPECT_TRUE(DirtyWordManager::sharedManager()->isDirtyWord(inside.c_str()));
    EXPECT_FALSE(DirtyWordManager::sharedManager()->isDirtyWord(beyond.c_str()));
}

// The result runs from the larger of the two starts to the smaller of the two ends. Along x, 0 to
// 10 against 20 to 25 gives start 20 and width 10 - 20 = -10. Callers must therefore test for a
// positive width and height before using the rectangle.
TEST(IntersectRect, GivesTheOverlapOrANonPositiveSide) {
    using engine::Rect;
    const std::vector<std::tuple<Rect, Rect, Rect>> cases{
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},       {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {10, 0, 0, 5}},       {{0, 0, 10, 10}, {0, 10, 5, 5}, {0, 10, 5, 0}},
        {{0, 0, 10, 10}, {20, 30, 5, 5}, {20, 30, -10, -20}},
    };
    for (const auto& [a, b, overlap] : cases) {
        EXPECT_EQ(GeometryUtility::GetIntersectRect(a, b), overlap);
        EXPECT_EQ(GeometryUtility::GetIntersectRect(b, a), overlap);
    }
}

TEST(Milliseconds, FollowTheEngineClock) {
    engine::SteppedClock clock(1000);
    const int before = CommonUtility::getCurrentMillisecond();
    // The step is in seconds and the reading in milliseconds, so 1.25 must add 1250. Comparing a
    // difference keeps the test free of the reading's starting value.
    clock.advance(1.25);
    EXPECT_EQ(CommonUtility::getCurrentMillisecond() - before, 1250);
}

TEST(Signing, DigestsAreLowercaseHexMd5AndTemplatesFillByNameOnce) {
    EXPECT_EQ(engine::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(engine::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The value put in for y is itself "{x}" and stays so, because inserted text is not scanned
    // again. The unknown name {zz} is left as written, as is an unclosed brace.
    EXPECT_EQ(engine::fillTemplate("a:{x}:{y}:{zz}:b", {{"x", "1"}, {"y", "{x}"}}), "a:1:{x}:{zz}:b");
    EXPECT_EQ(engine::fillTemplate("open{", {}), "open{");
}
