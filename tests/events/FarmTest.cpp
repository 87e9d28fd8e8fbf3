/*
 * Tests the farm: its plots, the seed warehouse and the farm badge in the village. The farm tests
 * start from a GET_VILLA_INFO reply that fixes the opened plots, the plants with their remaining
 * seconds and the seeds held. From there a press on a plot or a button either shows a message or
 * sends a command, and a reply handed in by the test changes plots, seeds and money. Sent commands
 * are cleared once the farm is open, so later checks see just what the test itself caused.
 */
#include "Community/Village/FarmlandLayer.h"
#include "Community/Village/VegetablePlot.h"
#include "Community/Village/VillageLayer.h"
#include "Community/Village/WareHouse.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvScrollView.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/FarmMessages.h"
#include "Player/UserData.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <string>
#include <string_view>

namespace {

using Status = VegetablePlot::Status;

/// The node of that name under `root`, shown or not.
engine::Node* member(engine::Node* root, std::string_view name) {
    if (!root) {
        return nullptr;
    }
    if (root->getName() == name) {
        return root;
    }
    // Searches depth first, a child's whole subtree before its next sibling, and stops at the
    // first match. If two nodes share a name, the one met first in this order wins.
    for (const auto& child : root->getChildren()) {
        if (engine::Node* found = member(child.get(), name)) {
            return found;
        }
    }
    return nullptr;
}

class Farm : public RoadTest {
protected:
    // Opens a farm of `opened` plots. Adding it to the town must send GET_VILLA_INFO and nothing
    // else may have been sent before, so call this first in a test. Each entry of `plots` is plot
    // id, plant id and seconds left; plant id 0 is an empty plot.
    FarmlandLayer* open(uint32_t opened, std::vector<villa_land_info_t> plots = {},
                        std::vector<item_unit_t> seeds = {{10060, 2}}) {
        FarmlandLayer* farm = FarmlandLayer::create();
        EXPECT_NE(farm, nullptr);
        if (!farm) {
            return nullptr;
        }
        m_town->addChild(farm, 129);
        EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::GET_VILLA_INFO}));
        cli_user_get_villa_info_out reply;
        reply.opened_plots = opened;
        reply.seeds.assign(seeds.begin(), seeds.end());
        reply.plots.assign(plots.begin(), plots.end());
        replied(cmd::GET_VILLA_INFO, &reply);
        Stage::frames(1);
        m_line.sent.clear();
        return farm;
    }
    static VegetablePlot* plot(engine::Node* farm, int id) {
        return dynamic_cast<VegetablePlot*>(member(farm, "Plot" + std::to_string(id)));
    }
    // Returns -1 when the farm has no such plot, so a wrong id fails a comparison instead of
    // dereferencing null.
    static int32_t status(engine::Node* farm, int id) {
        VegetablePlot* field = plot(farm, id);
        return field ? field->getPlotStatus() : -1;
    }
    // Calls the click handler directly, without a tap on the screen, so the plot's place or
    // visibility plays no part. A missing plot is passed over silently; the checks that follow
    // have to notice it.
    static void press(engine::Node* farm, int id) {
        if (VegetablePlot* field = plot(farm, id)) {
            field->onPlotClick(nullptr);
        }
    }
    static WareHouse* house(engine::Node* farm) { return dynamic_cast<WareHouse*>(member(farm, "WareHouse")); }
};

TEST_F(Farm, TheFarmShowsEachPlotByItsDataAndCountsDown) {
    FarmlandLayer* farm = open(4, {{1, 0, 0}, {2, 10060, 0}, {3, 10063, 3661}, {7, 10066, 0}, {12, 10060, 5}});
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(status(farm, 1), Status::kEmpty);
    EXPECT_EQ(status(farm, 2), Status::kRipe) << "a plant with no time left is ripe";
    EXPECT_EQ(status(farm, 3), Status::kGrowing);
    EXPECT_EQ(status(farm, 4), Status::kEmpty) << "an opened plot the reply leaves out is empty";
    EXPECT_EQ(status(farm, 5), Status::kLocked);
    EXPECT_EQ(status(farm, 7), Status::kRipe) << "beyond the opened count: logged and still shown";
    EXPECT_TRUE(m_log.contains("Server Error: land ID error."));
    // 3661 seconds are 1 hour, 1 minute and 1 second. Waiting slightly over a second lets one tick
    // pass, which leaves 3660 seconds, shown as 01:01:00.
    screen::seconds(1.05);
    EXPECT_TRUE(screen::shows("01:01:00", plot(farm, 3)));
    EXPECT_EQ(VegetablePlot::getPlantResID(10064), 10063);
    EXPECT_EQ(VegetablePlot::getPlantResID(10059), 0);
}

TEST_F(Farm, ReclaimingAsksForTheNextPlotOnlyAndForEnoughSilver) {
    // Indexed by plot id. Plots 3 to 9 have a price, while 0, 1, 2 and 10 give 0.
    const int prices[] = {0, 0, 0, 120000, 250000, 450000, 735000, 1120000, 1620000, 2250000, 0};
    for (int id = 0; id <= 10; ++id) {
        EXPECT_EQ(FarmlandLayer::getRelaimPrice(id), prices[id]) << id;
    }
    FarmlandLayer* farm = open(2);
    ASSERT_NE(farm, nullptr);
    // With two plots opened, plot 3 is the next one, so plot 4 is refused with a message before
    // any price is asked.
    press(farm, 4);
    EXPECT_TRUE(screen::shows("前一块地开垦后，此地才能开启！"));
    // One silver short of the price. The question still appears; the balance is checked after the
    // confirmation, and a refusal sends nothing.
    UserData::sharedInstance()->setyxb(119999);
    press(farm, 3);
    ASSERT_TRUE(screen::shows("确定消耗120000银两开垦一块田地吗?"));
    ASSERT_TRUE(screen::tapText("确定"));
    EXPECT_TRUE(screen::shows("银两不足，无法进行开垦！"));
    EXPECT_TRUE(m_line.sent.empty());

    UserData::sharedInstance()->setyxb(120000);
    press(farm, 3);
    ASSERT_TRUE(screen::tapText("确定"));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::EXPAND_LAND}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{3}));
    cli_user_expand_land_out opened;
    // The reply drives the booking: 120000 - 120000 leaves 0 silver, the opened count goes from 2
    // to 3 and the new plot can be sown.
    opened.plot_id = 3;
    opened.silver_spent = 120000;
    replied(cmd::EXPAND_LAND, &opened);
    EXPECT_EQ(farm->openedCount(), 3);
    EXPECT_EQ(status(farm, 3), Status::kEmpty);
    EXPECT_EQ(UserData::sharedInstance()->getyxb(), 0u);
}

TEST_F(Farm, ChoosingASeedSowsTheEmptyPlotsAndHidesTheOtherActionsUntilTheWarehouseCloses) {
    FarmlandLayer* farm = open(3, {{1, 0, 0}, {2, 10060, 0}, {3, 10060, 100}});
    ASSERT_NE(farm, nullptr);
    press(farm, 1);
    WareHouse* store = house(farm);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->isOpen());
    // The warehouse already reports itself open at the press; the wait gives it time to come into
    // place before a slot is tapped.
    screen::seconds(0.6);
    ASSERT_TRUE(screen::tapNamed("SeedSlot1", farm));
    // Choosing a seed splits the plots in two: the empty one turns to sowing, and those with a
    // plant are barred from other actions and lose their buttons.
    EXPECT_TRUE(farm->inPlantMode());
    EXPECT_EQ(status(farm, 1), Status::kSowing);
    EXPECT_TRUE(plot(farm, 2)->getNoOper());
    EXPECT_EQ(screen::named("BtnHarvest", plot(farm, 2)), nullptr);
    EXPECT_EQ(screen::named("BtnSpeed", plot(farm, 3)), nullptr);
    EXPECT_TRUE(screen::shows("初级银两种子", farm));
    // Harvest and speed-up wait while a seed is chosen.
    press(farm, 2);
    EXPECT_TRUE(m_line.sent.empty());

    ASSERT_TRUE(screen::tapNamed("BtnWarehouseClose", farm));
    EXPECT_FALSE(farm->inPlantMode());
    EXPECT_EQ(status(farm, 1), Status::kEmpty);
    EXPECT_NE(screen::named("BtnHarvest", plot(farm, 2)), nullptr);
    EXPECT_NE(screen::named("BtnSpeed", plot(farm, 3)), nullptr);
}

TEST_F(Farm, PlantingUsesASeedAndTheLastSowablePlotEndsPlantMode) {
    FarmlandLayer* farm = open(2, {}, {{10063, 1}, {10060, 3}});
    ASSERT_NE(farm, nullptr);
    // Opens the warehouse without pressing a plot, so the seed is chosen first and the plot
    // afterwards. The seeds were given as 10063 then 10060 to show that the slots are sorted.
    farm->onOpenWareHouseClick(nullptr);
    screen::seconds(0.6);
    engine::Node* slot = member(farm, "SeedSlot1");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getTag(), 10060) << "the lowest seed id first";
    ASSERT_TRUE(screen::tapNamed("SeedSlot1", farm));
    press(farm, 1);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::PLANT}));
    // The seed id goes first here and the plot second, the reverse of the speed-up request.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{10060, 1}));
    cli_user_plant_out sown;
    sown.plot_id = 1;
    sown.plant_id = 10060;
    sown.seconds_left = 600;
    replied(cmd::PLANT, &sown);
    EXPECT_EQ(status(farm, 1), Status::kGrowing);
    EXPECT_EQ(house(farm)->seedCount(10060), 2);
    EXPECT_TRUE(farm->inPlantMode()) << "plot 2 can still be sown";
    // Plot 2 was never pressed: the reply alone sows it and takes another seed. No sowable plot is
    // left after it, so plant mode ends.
    sown.plot_id = 2;
    replied(cmd::PLANT, &sown);
    EXPECT_FALSE(farm->inPlantMode());
    EXPECT_EQ(status(farm, 2), Status::kGrowing);

    // Replies naming no plot of the farm are ignored.
    sown.plot_id = 10;
    replied(cmd::PLANT, &sown);
    // Three seeds less the two sown leave 1; the reply for plot 10 must not take a third.
    EXPECT_EQ(house(farm)->seedCount(10060), 1);
}

TEST_F(Farm, ASpeedUpNeedsThirtyGoldAndTheRipenedPlotHarvestsToEmptyForGood) {
    FarmlandLayer* farm = open(2, {{1, 10063, 5000}});
    ASSERT_NE(farm, nullptr);
    // One gold short of the 30 needed. As with reclaiming, the question comes first and the
    // refusal follows the confirmation, with nothing sent.
    UserData::sharedInstance()->setGold(29);
    ASSERT_TRUE(screen::tapNamed("BtnSpeed", plot(farm, 1)));
    ASSERT_TRUE(screen::shows("确定消耗30黄金拔苗助长吗?"));
    ASSERT_TRUE(screen::tapText("确定"));
    EXPECT_TRUE(screen::shows("您的黄金不足，无法消除当前种植时间，是否充值？"));
    EXPECT_TRUE(m_line.sent.empty());

    UserData::sharedInstance()->setGold(30);
    plot(farm, 1)->onSpeedClick(nullptr);
    ASSERT_TRUE(screen::tapText("确定"));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::SPEED_PLANT}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1, 10063, 30})) << "the plot goes first on the wire";
    cli_user_speed_plant_out sped;
    sped.plot_id = 1;
    sped.gold_spent = 30;
    replied(cmd::SPEED_PLANT, &sped);
    EXPECT_EQ(UserData::sharedInstance()->getGold(), 0u);
    // The plot is ripe as soon as the reply is handled, though about 5000 seconds were left on its
    // count-down.
    EXPECT_EQ(status(farm, 1), Status::kRipe);

    m_line.sent.clear();
    press(farm, 1);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::HARVEST_PLANT}));
    const uint32_t nerveBefore = UserData::sharedInstance()->getNerveValue();
    cli_user_havest_plant_out reaped;
    reaped.plot_id = 1;
    // Reward type 4 is booked as nerve points, so the amount of 300 is looked for there.
    reaped.reward_type = 4;
    reaped.amount = 300;
    replied(cmd::HARVEST_PLANT, &reaped);
    EXPECT_EQ(UserData::sharedInstance()->getNerveValue(), nerveBefore + 300);
    EXPECT_EQ(status(farm, 1), Status::kEmpty);
    screen::seconds(6);
    EXPECT_EQ(status(farm, 1), Status::kEmpty) << "the stopped count-down does not ripen it again";
}

TEST_F(Farm, TheWarehouseShowsTenKindsAndReopeningOnlyReshowsTheHint) {
    std::vector<item_unit_t> seeds;
    // Gives eleven kinds, 10070 down to 10060, in falling order. Sorted into ten slots they run
    // from 10060 to 10069, and 10070 drops out.
    for (uint32_t id = 10070; id > 10059; --id) {
        seeds.push_back({id, 1});
    }
    FarmlandLayer* farm = open(2, {}, seeds);
    ASSERT_NE(farm, nullptr);
    WareHouse* store = house(farm);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(member(farm, "SeedSlot1")->getTag(), 10060);
    EXPECT_EQ(member(farm, "SeedSlot10")->getTag(), 10069) << "the eleventh kind is left out";
    store->openWareHouse(true, false);
    screen::seconds(0.6);
    engine::Node* hint = member(farm, "SeedHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    hint->setVisible(false);
    // The warehouse is already open, so this call leaves the hidden hint alone. The last argument,
    // when true, is what brings the hint back; the first opening showed it even with false.
    store->openWareHouse(true, false);
    EXPECT_FALSE(hint->isVisible());
    store->openWareHouse(true, true);
    EXPECT_TRUE(hint->isVisible());
}

TEST_F(Farm, TheVillageBadgeFollowsTheFarmState) {
    VillageLayer* village = VillageLayer::create();
    ASSERT_NE(village, nullptr);
    m_town->addChild(village, 129);
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::GET_VILLA_STATE}));
    engine::Node* badge = village->land()->getChildByTag(VillageLand::kFarmland);
    ASSERT_NE(badge, nullptr);
    // The badge exists from the start but stays hidden until the state reply comes. State 2 shows
    // it with the can_sow picture.
    EXPECT_FALSE(badge->isVisible());
    cli_user_get_villa_state_out state;
    state.state = 2;
    replied(cmd::GET_VILLA_STATE, &state);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_TRUE(screen::picturing("village/can_sow.png", village->land()));

    // The far background follows the land at the share of its own spare width.
    auto* list = dynamic_cast<KvListView*>(member(village, "VillageList"));
    engine::Node* far = screen::picturing("village/far_bg.png", village);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(far, nullptr);
    const float before = far->getPositionX();
    list->getScrollView()->setContentOffset({-300, 0});
    // The scaled width is used because the land is drawn scaled. For example, a far picture 800
    // wide has a range of 200; over land 1200 wide, a scroll of 300 would move it by 300 * 200 /
    // 1200 = 50.
    const float landWidth = village->land()->getContentSize().width * village->land()->getScale();
    const float range = far->getContentSize().width - 600;
    EXPECT_NEAR(far->getPositionX() - before, -300 * range / landWidth, 0.5f);
    // The tolerance above would accept no movement at all if the range were tiny, so the direction
    // is checked separately.
    EXPECT_LT(far->getPositionX(), before);
}

} // namespace
