#include "Config/TableRow.h"
#include "tests/config/TableFiles.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct IntListCase {
    const char* text;
    std::vector<int> expected;
    int count;
};

class IntegerList : public testing::TestWithParam<IntListCase> {};

TEST_P(IntegerList, ReadsOneNumberPerRoundAndSkipsTheSeparatorRunAfterIt) {
    const IntListCase& each = GetParam();
    const ParsedElement row(std::string("<ROW list=\"") + each.text + "\"/>");
    std::vector<int> out(each.expected.size());

    EXPECT_EQ(decode_int_list(out, row.get(), "list", -1), each.count);
    EXPECT_EQ(out, each.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerList,
    testing::Values(IntListCase{"3;4 ,5", {3, 4, 5, -1, -1, -1, -1, -1}, 3},
                    // The separator run swallows the minus sign, so only a leading number can be negative.
                    IntListCase{"-5,-2", {-5, 2, -1}, 2},
                    // A text that opens with a letter leaves the first slot at the fill value.
                    IntListCase{"x5,6", {-1, 5, 6, -1}, 3},
                    // Reading stops when the slots are full.
                    IntListCase{"1,2,3,4", {1, 2}, 2}, IntListCase{" 7", {7, -1}, 1}));

TEST(IntegerList, MissingAttributeOrElementFillsEverySlotAndReadsNothing) {
    const ParsedElement row("<ROW other=\"1\"/>");
    std::vector<int> out(3, 9);

    EXPECT_EQ(decode_int_list(out, row.get(), "list", -1), 0);
    EXPECT_THAT(out, ElementsAre(-1, -1, -1));
    EXPECT_EQ(load_from_file_helper(out, engine::XmlElement(), "list"), 0);
    EXPECT_THAT(out, ElementsAre(0, 0, 0));
}

TEST(FloatList, KeepsTheSignOfEveryValue) {
    const ParsedElement row(R"(<ROW pos="-40,120" point="12.5,-3" one="7"/>)");
    std::array<float, 2> out{};

    EXPECT_EQ(decode_float_pair(out, row.get(), "pos"), 2);
    EXPECT_THAT(out, ElementsAre(-40.0f, 120.0f));
    EXPECT_EQ(decode_float_pair(out, row.get(), "point"), 2);
    EXPECT_THAT(out, ElementsAre(12.5f, -3.0f));
    EXPECT_EQ(decode_float_pair(out, row.get(), "one"), 1);
    EXPECT_THAT(out, ElementsAre(7.0f, 0.0f));
    EXPECT_EQ(decode_float_pair(out, row.get(), "missing"), 0);
    EXPECT_THAT(out, ElementsAre(0.0f, 0.0f));
}

TEST(DropList, ReadsTriplesWithRatesAndPairsWithout) {
    const ParsedElement row(R"(<ROW drop="1001,2,30,1002,1,70"/>)");
    std::vector<itemDrop_t> rated;
    std::vector<itemDrop_t> plain;

    EXPECT_TRUE(decodeDropItemArray(row.get(), "drop", rated, true));
    decodeDropItemArray(row.get(), "drop", plain, false);

    auto asTuples = [](const std::vector<itemDrop_t>& list) {
        std::vector<std::tuple<int, int, float>> tuples;
        for (const itemDrop_t& drop : list) {
            tuples.emplace_back(drop.itemId, drop.count, drop.rate);
        }
        return tuples;
    };
    EXPECT_THAT(asTuples(rated), ElementsAre(std::tuple(1001, 2, 30.0f), std::tuple(1002, 1, 70.0f)));
    EXPECT_THAT(asTuples(plain),
                ElementsAre(std::tuple(1001, 2, 100.0f), std::tuple(30, 1002, 100.0f), std::tuple(1, 70, 100.0f)));
}

TEST(DropList, TakesOnlyEntriesThatFitInsideTheHundredNumbers) {
    std::string numbers;
    for (int i = 1; i <= 120; ++i) {
        numbers += std::to_string(i) + ",";
    }
    const ParsedElement row("<ROW drop=\"" + numbers + "\"/>");
    std::vector<itemDrop_t> rated;
    std::vector<itemDrop_t> plain;

    decodeDropItemArray(row.get(), "drop", rated, true);
    decodeDropItemArray(row.get(), "drop", plain, false);

    ASSERT_EQ(rated.size(), 33u);
    EXPECT_EQ(rated.back().itemId, 97);
    EXPECT_EQ(rated.back().rate, 99.0f);
    ASSERT_EQ(plain.size(), 50u);
    EXPECT_EQ(plain.back().count, 100);
}

TEST(ItemList, StopsAtTheFirstItemWithoutAnIdAndKeepsThoseBefore) {
    const ParsedElement good(R"(<LIST><ITEM ID="5" count="2"/><ITEM ID="6"/></LIST>)");
    const ParsedElement bad(R"(<LIST><ITEM ID="5" count="2"/><ITEM count="3"/><ITEM ID="7"/></LIST>)");
    std::vector<ItemUnit_t> list{{1, 1}};

    EXPECT_TRUE(load_from_file_helper2(list, good.get()));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].count, 0);

    EXPECT_FALSE(load_from_file_helper2(list, bad.get()));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].itemId, 5);
}

TEST(TableRow, ConvertsLikeTheCLibraryAndKeepsTheLowBitsOfNarrowFields) {
    const ParsedElement row(R"(<ROW a="12abc" b="abc" c=" -7" d="65537" e="2.5e1x" f="9000000000" g="3.9" h="0"/>)");
    int a = 0;
    int b = 1;
    int c = 0;
    uint16_t d = 0;
    float e = 0;
    int64_t f = 0;
    float g = 0;
    bool h = true;

    EXPECT_TRUE(TableRow(row.get())
                    .required("a", a)
                    .required("b", b)
                    .required("c", c)
                    .required("d", d)
                    .required("e", e)
                    .required("f", f)
                    .optionalWhole("g", g, 0)
                    .required("h", h)
                    .ok());
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, -7);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(e, 25.0f);
    EXPECT_EQ(f, 9000000000);
    EXPECT_EQ(g, 3.0f);
    EXPECT_FALSE(h);
}

TEST(TableRow, MissingRequiredAttributeStopsTheRowWhereItIs) {
    const ParsedElement row(R"(<ROW first="1" third="3"/>)");
    int first = 0;
    int second = -1;
    int third = 0;
    int fallback = 0;

    TableRow reader(row.get());
    reader.required("first", first).required("second", second).required("third", third).optional("x", fallback, 5);

    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, -1);
    EXPECT_EQ(third, 0);
    EXPECT_EQ(fallback, 0);
}

TEST(TableRow, OptionalAttributesTakeTheirDefaultsAndTextsAreCutAtCharacters) {
    const ParsedElement row(R"(<ROW name="临安城门" short="abcdef"/>)");
    int count = 0;
    float rate = 0;
    std::string name;
    std::string shortened;
    std::string music = "old";

    EXPECT_TRUE(TableRow(row.get())
                    .optional("count", count, 1)
                    .optional("rate", rate, 0.5f)
                    .requiredText("name", name, 7)
                    .requiredText("short", shortened, 3)
                    .optionalText("music", music, 63, "town.mp3")
                    .ok());
    EXPECT_EQ(count, 1);
    EXPECT_EQ(rate, 0.5f);
    // Seven bytes hold two of the three-byte characters.
    EXPECT_EQ(name, "临安");
    EXPECT_EQ(shortened, "abc");
    EXPECT_EQ(music, "town.mp3");
}

TEST(TableRow, FindsChildrenByTheirExactName) {
    const ParsedElement parent(R"(<P><ITEM n="1"/><item n="2"/><!-- x --><ITEM n="3"/>text</P>)");

    const std::vector<engine::XmlElement> items = childrenNamed(parent.get(), "ITEM");

    ASSERT_EQ(items.size(), 2u);
    EXPECT_STREQ(items[1].attribute("n"), "3");
    EXPECT_STREQ(firstChildNamed(parent.get(), "item").attribute("n"), "2");
    EXPECT_FALSE(firstChildNamed(parent.get(), "NONE"));
}

} // namespace
