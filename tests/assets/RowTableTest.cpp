/*
 * Expands XML row tables with RowTable::expand and compares the whole output, or the SourceError
 * message for a faulty source. Expected texts include the XML declaration and the indentation, so
 * a change in formatting fails here too.
 */
#include "tools/assets/RowTable.h"
#include "tools/assets/SourceError.h"

#include <gmock/gmock.h>

using assets::RowTable;
using assets::SourceError;
using testing::HasSubstr;

TEST(RowTables, RepeatNestedRowsOverTheirFormula) {
    // The inner range depends on the outer index: for k = 2, lv runs over 2 and 3, and life
    // becomes 202 and 203. The attributes repeat, from and to steer the expansion and do not
    // appear in the output.
    const std::string table = RowTable::expand(R"(<T note="a&amp;b">
        <KIND repeat="k" from="1" to="2" ID="{{k}}">
            <LV repeat="lv" from="{{k}}" to="{{k + 1}}" LV="{{lv}}" life="{{100 * k + lv}}"/>
        </KIND>
        <END/>
    </T>)");
    EXPECT_EQ(table,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<T note=\"a&amp;b\">\n"
              "  <KIND ID=\"1\">\n"
              "    <LV LV=\"1\" life=\"101\"/>\n"
              "    <LV LV=\"2\" life=\"102\"/>\n"
              "  </KIND>\n"
              "  <KIND ID=\"2\">\n"
              "    <LV LV=\"2\" life=\"202\"/>\n"
              "    <LV LV=\"3\" life=\"203\"/>\n"
              "  </KIND>\n"
              "  <END/>\n"
              "</T>\n");
}

TEST(RowTables, AnEmptyRangeMakesNoRow) {
    // With its only child gone, the root is written as a self-closing element.
    EXPECT_EQ(RowTable::expand(R"(<T><R repeat="i" from="3" to="2" v="{{i}}"/></T>)"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<T/>\n");
}

TEST(RowTables, FaultsNameTheirLine) {
    const auto faultOf = [](const std::string& source) {
        try {
            RowTable::expand(source);
        } catch (const SourceError& error) {
            return std::string(error.what());
        }
        // Returned when expand accepts the source. It contains none of the expected fragments, so
        // the check fails and shows this text.
        return std::string("no fault");
    };
    EXPECT_THAT(faultOf("<T>\n<R repeat=\"i\" from=\"1\"/></T>"), HasSubstr("line 2: a repeat needs from and to"));
    EXPECT_THAT(faultOf("<T>\n\n<R repeat=\"i\" from=\"1\" to=\"1.5\"/></T>"), HasSubstr("line 3: to must be a whole"));
    EXPECT_THAT(faultOf("<T><R v=\"{{missing}}\"/></T>"), HasSubstr("missing parameter 'missing'"));
    EXPECT_THAT(faultOf("<T><R repeat=\"i\" from=\"1\" to=\"200000\"/></T>"), HasSubstr("at most 100000"));
    EXPECT_THAT(faultOf("<T>"), HasSubstr("not well-formed"));
}
