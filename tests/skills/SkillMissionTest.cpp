/*
 * Tests the skill pavilion, where a key lets the player onto a floor, and the book exchange, which
 * trades essences for books. Both ask for their item counts when opened, and counts() gives the
 * answer under the same command. Until then the tests see no usable stock. The panels turn down
 * what the stock does not cover and send a request for the rest, and the exchange lowers its stock
 * when the reply comes. BookExchange builds on the SkillMissions fixture for its count replies and
 * label reading.
 */
#include "Community/SkillMission/PnlExchangeSkillLayer.h"
#include "Community/SkillMission/PnlSkillMissionLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Player/UserData.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <map>
#include <optional>
#include <vector>

namespace {

constexpr uint16_t kItemCounts = 502;
constexpr uint16_t kSwap = 506;
constexpr uint16_t kBattleStart = 547;
constexpr uint32_t kGoldEssence = 100003;
constexpr uint32_t kWoodEssence = 100004;

class SkillMissions : public RoadTest {
protected:
    // Starts from an empty record, so that the count request sent on opening is the first command
    // a test finds.
    PnlSkillMissionLayer* open() {
        m_line.sent.clear();
        PnlSkillMissionLayer* pavilion = PnlSkillMissionLayer::open(m_town);
        EXPECT_NE(pavilion, nullptr);
        if (pavilion) {
            m_town->addChild(pavilion, 129);
        }
        Stage::frames(1);
        return pavilion;
    }
    // Makes a count reply from pairs of item id and count. Ids may be left out, which is how a
    // test says that the player holds none.
    static void counts(const std::vector<std::pair<uint32_t, uint32_t>>& held) {
        cli_user_get_item_list_count_out reply;
        for (const auto& [id, count] : held) {
            reply.items.push_back({id, count});
        }
        replied(kItemCounts, &reply);
        Stage::frames(1);
    }
    static std::string label(std::string_view member, engine::Node* under) {
        const auto* text = screen::named<engine::LabelTTF>(member, under);
        // A missing label gives a text that no expected count equals, so the comparison fails
        // readably and no null is followed.
        return text ? text->getString() : std::string("(none)");
    }
};

TEST_F(SkillMissions, TheKeysAreAskedForAndAFloorWithoutOneIsNotEntered) {
    PnlSkillMissionLayer* pavilion = open();
    ASSERT_NE(pavilion, nullptr);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kItemCounts}));
    // The number of ids goes first, then the seven key ids.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{7, 10013, 10014, 10015, 10016, 10017, 10018, 10019}));
    m_line.sent.clear();
    // Before the reply the labels hold the file's text, and the first floor is chosen.
    EXPECT_EQ(label("LblKey1", pavilion), "X0");
    ASSERT_TRUE(screen::tapNamed("BtnFight", pavilion));
    // The way to more keys opens instead; at this level it knows of none.
    PnlGetGuideLayer* guide = screen::first<PnlGetGuideLayer>(KvTopLayer::getInstance());
    ASSERT_NE(guide, nullptr);
    // The guide sits on the top layer, so it is taken off by hand before the button is pressed
    // again.
    guide->removeFromParent();
    EXPECT_TRUE(m_line.sent.empty());

    // A key the reply leaves out counts none.
    counts({{10013, 2}, {10015, 1}});
    // The first three labels follow 10013, 10014 and 10015. The middle one is not in the reply and
    // so reads X0.
    EXPECT_EQ(label("LblKey1", pavilion), "X2");
    EXPECT_EQ(label("LblKey2", pavilion), "X0");
    EXPECT_EQ(label("LblKey3", pavilion), "X1");
    ASSERT_TRUE(screen::tapNamed("BtnFight", pavilion));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kBattleStart}));
    // The request carries the mission's id, not the floor's position: the first floor is mission
    // 3.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{3}));
}

TEST_F(SkillMissions, AFloorAboveTheHerosLevelShowsRedAndIsStillAskedForWithAKey) {
    // Experience for level 15, given before the pavilion opens.
    UserData::sharedInstance()->addExp(GameData::getLVExp(15));
    const MissionConf_t* third = GameData::getBattleMission(5);
    ASSERT_NE(third, nullptr);
    // The test means something only while the table asks for more than the hero's level here, so a
    // changed table ends it.
    ASSERT_GT(third->enterLevel, UserData::sharedInstance()->getLV());
    PnlSkillMissionLayer* pavilion = open();
    ASSERT_NE(pavilion, nullptr);
    // 10015 is the third floor's key, and one is enough.
    counts({{10015, 1}});
    m_line.sent.clear();
    const std::string need = engine::format("需要等级：%d", third->enterLevel);
    // The requirement's text is used to find the floor, and the label's parent is then tapped to
    // choose it.
    engine::Node* floor = screen::showing(need, pavilion);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(floor)->getColor(), engine::kRed);
    screen::tap(floor->getParent());
    Stage::frames(1);
    ASSERT_TRUE(screen::tapNamed("BtnFight", pavilion));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kBattleStart}));
    // The level shows in the colour alone: with the key in hand the request for mission 5 still
    // goes out.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{5}));
}

TEST_F(SkillMissions, TheExchangeOpensOnceInThePavilionAndTheCloseButtonLeavesItFirst) {
    PnlSkillMissionLayer* pavilion = open();
    ASSERT_NE(pavilion, nullptr);
    ASSERT_TRUE(screen::tapNamed("BtnSwap", pavilion));
    // A second press, as a quick double tap would make it, builds no second exchange.
    pavilion->onSwap(nullptr);
    EXPECT_EQ(screen::every(engine::search::By::ClassName, "PnlExchangeSkillLayer", pavilion).size(), 1u);
    // The pavilion's own content is hidden while the exchange is open and comes back when it
    // closes.
    EXPECT_EQ(screen::named("nodeBgr", pavilion), nullptr);
    // Keeps the pavilion alive after it leaves the scene, so that its parent can still be read at
    // the end.
    engine::Retained<PnlSkillMissionLayer> held(pavilion);
    // One close button serves both: the first press removes the exchange, the second the pavilion.
    ASSERT_TRUE(screen::tapNamed("BtnClose", pavilion));
    EXPECT_EQ(screen::first<PnlExchangeSkillLayer>(pavilion), nullptr);
    EXPECT_NE(screen::named("nodeBgr", pavilion), nullptr);
    ASSERT_TRUE(screen::tapNamed("BtnClose", pavilion));
    EXPECT_EQ(held->getParent(), nullptr);
}

class BookExchange : public SkillMissions {
protected:
    // Opens the exchange straight in the town, without the pavilion around it, and checks and
    // clears its count request.
    PnlExchangeSkillLayer* openExchange() {
        m_line.sent.clear();
        PnlExchangeSkillLayer* exchange = PnlExchangeSkillLayer::open(m_town);
        EXPECT_NE(exchange, nullptr);
        if (exchange) {
            m_town->addChild(exchange, 129);
        }
        Stage::frames(1);
        EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kItemCounts}));
        m_line.sent.clear();
        return exchange;
    }
    static KvScaleButton* offerButton(int offer, engine::Node* under) {
        // The offers' buttons share a class, so they are told apart by tag: the first button's tag
        // plus the offer's place, counted from 0. An offer without a button gives null.
        for (engine::Node* node : screen::every(engine::search::By::ClassName, "KvScaleButton", under)) {
            if (node->getTag() == PnlExchangeSkillLayer::kFirstButtonTag + offer) {
                return dynamic_cast<KvScaleButton*>(node);
            }
        }
        return nullptr;
    }
};

TEST_F(BookExchange, ABookIsTradedForItsInputsAndTheStockDropsByThemOnTheReply) {
    const SwapItem_t* first = GameData::getSwapItem(PnlExchangeSkillLayer::kFirstSwap);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->itemIn.size(), 2u);
    ASSERT_EQ(static_cast<uint32_t>(first->itemIn[0].itemId), kGoldEssence);
    // The stock below is made up for these two inputs, so a table with others has to stop the
    // test.
    ASSERT_EQ(static_cast<uint32_t>(first->itemIn[1].itemId), kWoodEssence);
    const auto gold = static_cast<uint32_t>(first->itemIn[0].count);
    const auto wood = static_cast<uint32_t>(first->itemIn[1].count);
    PnlExchangeSkillLayer* exchange = openExchange();
    ASSERT_NE(exchange, nullptr);
    // Enough for the first offer once, and no fire essence at all.
    counts({{kGoldEssence, gold + 1}, {kWoodEssence, wood}});
    // One gold essence more than the offer takes leaves a remainder of 1 to check after the trade.
    // The wood is exact and must fall to 0.
    EXPECT_EQ(label("LblGold", exchange), engine::format("X%u", gold + 1));
    EXPECT_EQ(label("LblFire", exchange), "X0");
    // A second count reply changes no count already known.
    counts({{kGoldEssence, 99}});
    EXPECT_EQ(label("LblGold", exchange), engine::format("X%u", gold + 1));

    KvScaleButton* button = offerButton(0, exchange);
    ASSERT_NE(button, nullptr);
    screen::tap(button);
    Stage::frames(1);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kSwap}));
    // Just the exchange's id is sent, with no amounts.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{PnlExchangeSkillLayer::kFirstSwap}));

    cli_user_swap_out reply;
    // The reply names the exchange and no amounts, so the panel has to take them from the offer:
    // gold + 1 - gold gives X1.
    reply.exchange_id = PnlExchangeSkillLayer::kFirstSwap;
    replied(kSwap, &reply);
    Stage::frames(1);
    EXPECT_TRUE(screen::shows("兑换成功!", KvTopLayer::getInstance()));
    EXPECT_EQ(label("LblGold", exchange), "X1");
    EXPECT_EQ(label("LblWood", exchange), "X0");
    // Now short, the offer is refused on the spot.
    m_line.sent.clear();
    // The wood is used up, so the same button now fails the check for materials before anything is
    // sent.
    screen::tap(button);
    Stage::frames(1);
    EXPECT_TRUE(screen::shows("兑换材料不足!", KvTopLayer::getInstance()));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(BookExchange, AnExchangeReplyThatThisPanelDidNotAskForChangesNoStock) {
    PnlExchangeSkillLayer* exchange = openExchange();
    ASSERT_NE(exchange, nullptr);
    counts({{kGoldEssence, 10}, {kWoodEssence, 10}});
    // No button was pressed, so no trade is waiting for this reply. Both its id and the stock
    // would fit, which leaves the missing request as the reason to ignore it.
    cli_user_swap_out reply;
    reply.exchange_id = PnlExchangeSkillLayer::kFirstSwap;
    replied(kSwap, &reply);
    Stage::frames(1);
    EXPECT_EQ(label("LblGold", exchange), "X10");
    EXPECT_FALSE(screen::shows("兑换成功!", KvTopLayer::getInstance()));
}

TEST(BookExchangeRule, EveryInputMustBeInTheStockInFull) {
    SwapItem_t swap;
    swap.itemIn = {{static_cast<int>(kGoldEssence), 2}, {static_cast<int>(kWoodEssence), 1}};
    // A wood count of nullopt leaves the entry out of the map, which is a different case from an
    // entry that is too small.
    const auto stock = [](uint32_t goldCount, std::optional<uint32_t> woodCount) {
        std::map<uint32_t, item_unit_t> held{{kGoldEssence, {kGoldEssence, goldCount}}};
        if (woodCount) {
            held[kWoodEssence] = {kWoodEssence, *woodCount};
        }
        return held;
    };
    // The offer takes 2 gold and 1 wood. The exact amounts pass, one gold short fails, and so does
    // enough gold with no wood entry: one input that is covered does not make up for another.
    EXPECT_TRUE(PnlExchangeSkillLayer::isEnoughSutff(swap, stock(2, 1)));
    EXPECT_FALSE(PnlExchangeSkillLayer::isEnoughSutff(swap, stock(1, 1)));
    EXPECT_FALSE(PnlExchangeSkillLayer::isEnoughSutff(swap, stock(2, std::nullopt)));
}

} // namespace
