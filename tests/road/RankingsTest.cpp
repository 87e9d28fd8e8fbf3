/*
 * Checks the ranking window: which lists it requests, how it draws the rows and what tapping a row
 * offers. Opening it sends a request for kind 1, and a test answers with encoded rows that pass
 * through the network manager. The player's own id is put into the shared UserData beforehand,
 * because the window uses it to find his place and to mark his row. Tapping another player's row
 * opens a card in the top layer, from which his details or a friend request can be reached.
 */
#include "Community/Friend/FriendInfoLayer.h"
#include "Community/Rank/HeroRankLayer.h"
#include "Community/Rank/RankCell.h"
#include "Community/Rank/RankTip.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/RankMessages.h"
#include "Network/Protocol/ProtoHead.h"
#include "Player/UserData.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <string>
#include <vector>

namespace {

constexpr uint32_t kOwnId = 100007;

rank_info_t row(uint32_t rank, uint32_t id, const char* name, uint32_t value, uint32_t profession = 1) {
    rank_info_t made;
    made.rank = rank;
    made.user_id = id;
    made.profession = profession;
    made.name = name;
    made.value = value;
    return made;
}

class Rankings : public RoadTest {
protected:
    // The id is set before any window opens and reset to 0 afterwards, since UserData is shared
    // and would carry it into later tests.
    Rankings() { UserData::sharedInstance()->roleId = kOwnId; }
    ~Rankings() override { UserData::sharedInstance()->roleId = 0; }

    HeroRankLayer* open() {
        HeroRankLayer* ranks = HeroRankLayer::create();
        m_town->addChild(ranks, 129);
        Stage::frames(1);
        return ranks;
    }

    static void reply(uint32_t kind, const std::vector<rank_info_t>& rows) {
        // The kind travels in the body, so a test can deliver a list of any kind without tapping
        // its tab first.
        cli_user_rank_info_out body;
        body.kind = kind;
        body.rows.assign(rows.begin(), rows.end());
        byte_array_t writer;
        body.write_to_buf(writer);
        cli_proto_head_t head;
        head.len = static_cast<uint32_t>(kProtoHeadLength + writer.get_pos());
        head.cmd = cmd::GET_RANK_INFO;
        std::vector<uint8_t> frame(kProtoHeadLength);
        head.encode(frame.data());
        frame.insert(frame.end(), writer.get_data(), writer.get_data() + writer.get_pos());
        OnlineManager::sharedManager()->process_Online_CMD(frame.data(), static_cast<int>(writer.get_pos()));
        Stage::frames(1);
    }

    /// The first rows of a level ranking, with the player 57th.
    static std::vector<rank_info_t> levels() {
        // The last row has rank 57 although it is the fifth, so a window that counted rows instead
        // of reading the rank would show the wrong place. Professions 3, 2, 1 and 0 all occur, the
        // third row using the helper's default of 1.
        return {row(1, 90005, "楚留香", 30, 3), row(2, 90002, "燕南天", 25, 2), row(3, 90001, "云中鹤", 18),
                row(4, 90003, "花满楼", 12, 0), row(57, kOwnId, "看客", 1)};
    }

    static RankCell* cellOf(const char* name) {
        // Finds a row through its name label. The label must be a direct child of the cell; a
        // deeper one, or a name not on screen, gives null.
        engine::Node* label = screen::showing(name);
        return label ? dynamic_cast<RankCell*>(label->getParent()) : nullptr;
    }
    static engine::Color rankColour(const char* name) {
        RankCell* cell = cellOf(name);
        if (!cell) {
            return {};
        }
        for (const auto& child : cell->getChildren()) {
            // The cell's labels are told apart by position: the rank label is the one at x = 85.
            // If the layout moves it, the search falls through to a default colour, so this number
            // has to follow the layout.
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child.get()); label && label->getPositionX() == 85) {
                return label->getColor();
            }
        }
        return {};
    }
};

TEST_F(Rankings, OpeningAsksForLevelsAndOnlyTheOtherTabAsksAgainRenamingItsColumnAtOnce) {
    open();
    // Reading the commands leaves the log as it is, so the words can still be examined and the log
    // has to be cleared by hand before the next step.
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::GET_RANK_INFO}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1}));
    m_line.sent.clear();
    reply(1, levels());
    // Tapping the tab already shown must send nothing; the next tap, on the power tab, asks for
    // kind 2.
    ASSERT_TRUE(screen::tapText("等级排行"));
    EXPECT_TRUE(m_line.sent.empty());
    ASSERT_TRUE(screen::tapText("战力排行"));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::GET_RANK_INFO}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{2}));
    // The column title changes with the tap, while the rows wait for the reply.
    EXPECT_TRUE(screen::shows("战斗力")) << "before the reply";
    reply(2, {row(1, 90002, "燕南天", 12345, 2)});
    EXPECT_TRUE(screen::shows("12345"));
    EXPECT_FALSE(screen::shows("楚留香")) << "a reply replaces the rows";
    // The player's id is not among these rows, so his place reads "200+" in place of a number.
    EXPECT_TRUE(screen::shows("200+")) << "a list without the player";
}

TEST_F(Rankings, RowsShowPlaceColoursValuesAndTheOwnPlace) {
    open();
    reply(1, levels());
    EXPECT_TRUE(screen::shows("57"));
    EXPECT_FALSE(screen::shows("200+"));
    EXPECT_TRUE(screen::shows("Lv.30"));
    EXPECT_TRUE(screen::shows("天策"));
    EXPECT_TRUE(screen::shows("无限制"));
    // Places 1, 2 and 3 each have a colour of their own, and from the fourth, here 花满楼, the text
    // is white.
    const std::vector<std::pair<const char*, engine::Color>> colours = {
        {"楚留香", {255, 0, 0}}, {"燕南天", {242, 190, 106}}, {"云中鹤", {255, 255, 0}}, {"花满楼", {255, 255, 255}}};
    for (const auto& [name, colour] : colours) {
        EXPECT_EQ(rankColour(name), colour) << name;
    }
    // The picture sele.png marks the player's own row, matched by his id; another row must not
    // carry it.
    EXPECT_NE(screen::picturing("rank/sele.png", cellOf("看客")), nullptr);
    EXPECT_EQ(screen::picturing("rank/sele.png", cellOf("燕南天")), nullptr);

    screen::tap(cellOf("看客"));
    EXPECT_EQ(screen::first<RankTip>(KvTopLayer::getInstance()), nullptr) << "the own row opens nothing";

    // No tab is tapped before this, so the currency sign comes from the kind in the reply: kind 3
    // turns 648 into "￥648".
    reply(3, {row(1, 90002, "燕南天", 648, 2)});
    EXPECT_TRUE(screen::shows("￥648"));
}

TEST_F(Rankings, AnotherRowOffersHisDetailsInsideTheWindowOrAFriendRequest) {
    HeroRankLayer* ranks = open();
    reply(1, levels());
    m_line.sent.clear();
    screen::tap(cellOf("燕南天"));
    ASSERT_NE(screen::first<RankTip>(KvTopLayer::getInstance()), nullptr);
    EXPECT_NE(screen::picturing("rank/3.png", cellOf("燕南天")), nullptr) << "the row is marked";
    ASSERT_TRUE(screen::tapText("查看"));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::GET_OTHER_USER}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{90002}));
    // Choosing an entry closes the card and also removes the mark from the row.
    EXPECT_EQ(screen::first<RankTip>(KvTopLayer::getInstance()), nullptr);
    EXPECT_EQ(screen::picturing("rank/3.png", cellOf("燕南天")), nullptr);
    // The details are looked up under the ranking window, not in the top layer where the card was,
    // and closing them must take them out of it again.
    FriendInfoLayer* details = screen::first<FriendInfoLayer>(ranks);
    ASSERT_NE(details, nullptr);
    screen::tapNamed("btnClose", details);
    EXPECT_EQ(screen::first<FriendInfoLayer>(ranks), nullptr);

    m_line.sent.clear();
    screen::tap(cellOf("云中鹤"));
    ASSERT_TRUE(screen::tapText("加为好友"));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::ADD_FRIEND}));
    EXPECT_EQ(screen::first<RankTip>(KvTopLayer::getInstance()), nullptr);
    // The request carries the name in its fixed field.
    EXPECT_NE(m_line.sent[0].words.at(0), 0u);

    // After the friend request the window still accepts taps, and a card dismissed by touching
    // elsewhere clears the row's mark just as a choice does.
    screen::tap(cellOf("花满楼"));
    ASSERT_NE(screen::first<RankTip>(KvTopLayer::getInstance()), nullptr);
    screen::tap(engine::Point{20, 20});
    EXPECT_EQ(screen::first<RankTip>(KvTopLayer::getInstance()), nullptr) << "a touch beside the card closes it";
    EXPECT_EQ(screen::picturing("rank/3.png", cellOf("花满楼")), nullptr);
}

TEST(RankValues, EachRankingTypeHasItsValueTextAndTitle) {
    // Kind 1 puts "Lv." before the value, kind 2 shows the bare number and kind 3 adds the
    // currency sign. Kind 101 is treated like 3 in both text and title, so 7 becomes "￥7".
    const std::vector<std::tuple<int, unsigned, std::string, std::string>> cases = {
        {1, 45, "Lv.45", "等级"}, {2, 12345, "12345", "战斗力"}, {3, 60, "￥60", "周充值"}, {101, 7, "￥7", "周充值"}};
    for (const auto& [type, value, text, title] : cases) {
        EXPECT_EQ(RankCell::valueText(type, value), text) << type;
        EXPECT_EQ(RankCell::valueTitle(type), title) << type;
    }
}

} // namespace
