/*
 * Plays the divination panel through its buttons, with a fake connection that records each tier
 * sent and replies built as raw bytes and passed to the online manager. Tier 0 takes the drops,
 * while tiers 1 to 3 pay for a multiplier. Both are answered by the same command, so what a reply
 * does to the panel depends on what was sent before it. The last test reaches the panel from a
 * real battle. User data, the online manager and the tip layer are shared, so the fixture sets
 * them up and clears up after each test.
 */
#include "BattleScene/BattleLayer.h"
#include "BattleScene/BattleMapUnits.h"
#include "BattleScene/HeroSprite.h"
#include "BattleScene/SubLayer/PnlPanelDivinationResult.h"
#include "Config/GameData.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/LabelTTF.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/OnlineTransport.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BattleMessages.h"
#include "Network/Protocol/ProtoHead.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "ResourcesManager/ResourcesManager.h"
#include "tests/battle/BattleFixture.h"
#include "tests/controlls/Touches.h"
#include "tests/protocol/Bytes.h"
#include "tests/support/Screen.h"

#include <bit>
#include <optional>
#include <string_view>

namespace {

/// The connection, as the ballot tiers written to it.
class BallotLine : public OnlineTransport {
public:
    bool isOnlineConnected() const override { return true; }
    int sendDataToOnline(int /*sequence*/, uint16_t /*cmd*/, const Cmessage* message, uint32_t /*user*/) override {
        // Only ballots are recorded; any other message is accepted without a trace.
        if (const auto* ballot = dynamic_cast<const cli_user_ballot_in*>(message)) {
            tiers.push_back(ballot->tier);
        }
        // Reports 1, a successful send, unless a test has set result; 0 makes the send count as
        // failed.
        return result.value_or(1);
    }
    void disConnectOnline() override {}

    std::vector<uint32_t> tiers;
    // Empty means that sends succeed.
    std::optional<int> result;
};

struct Award {
    uint32_t id;
    uint32_t count;
};

class Divination : public OnStage {
protected:
    void SetUp() override {
        OnStage::SetUp();
        // The tables and resources are loaded once per run. The outcome is kept in the static, so
        // after a failed load every test of this fixture fails at the assertion, not just the
        // first.
        static const bool loaded = GameData::loadAllConf() && ResourcesManager::sharedInstance()->initResources();
        ASSERT_TRUE(loaded);
        // The manager gets a pointer to a member of this fixture, so it must not outlive the test.
        OnlineManager::sharedManager()->setTransport(&line);
        scene->addChild(KvTopLayer::getInstance(), 128);
        UserData* user = UserData::sharedInstance();
        user->getHero()->setRoleId(1);
        user->getHero()->resourceId = 1;
        user->battleSkills = {0, 0, 0};
        user->battlePartners().clear();
        // Enough silver, gold and VIP level for every tier; tests of a refusal lower one of them
        // before opening the panel.
        setPurse(5000, 500, 12);
    }
    // The tip layer is a shared instance that the next test adds to its own scene, so it has to
    // leave this one first. The manager is purged while line still exists, and the pool is drained
    // before the stage goes, so that objects released late do not outlast it.
    void TearDown() override {
        KvTopLayer::getInstance()->removeFromParent();
        scene->removeAllChildren();
        panel = nullptr;
        OnlineManager::purgeManager();
        engine::drainAutoreleasePool();
        OnStage::TearDown();
    }

    static void setPurse(uint32_t silver, uint32_t gold, uint16_t vipLevel) {
        UserData* user = UserData::sharedInstance();
        user->setyxb(silver);
        user->setGold(gold);
        user->setVipLevel(vipLevel);
    }

    // The panel is also retained by the fixture, so it stays valid after removeFromParent. Tests
    // that open several remove the old one first.
    PnlPanelDivinationResult* open() {
        panel = PnlPanelDivinationResult::open();
        EXPECT_TRUE(panel);
        place(panel.get(), {0, 0});
        return panel.get();
    }

    /// A finger on the middle of the panel's button, as the player sees it.
    void tap(const char* member) const { ASSERT_TRUE(screen::tapNamed(member, panel.get())) << member; }
    /// The window's child of that tag: the reward area, a caption holder.
    engine::Node* windowPart(int32_t tag) const { return screen::named("SprBg", panel.get())->getChildByTag(tag); }
    bool signShown() const {
        return screen::picturing("PnlSkillMissionResource/middlesign.png", panel.get()) != nullptr;
    }

    // Builds a ballot reply and delivers it as if it had come from the server. The body holds the
    // multiplier's float bits, silver, gold and the number of items, then an id and a count for
    // each item: two items make 4 x 4 + 2 x 8 = 32 bytes.
    static void reply(float multiplier, uint32_t silver, uint32_t gold, const std::vector<Award>& items) {
        Bytes body;
        body.u32(std::bit_cast<uint32_t>(multiplier)).u32(silver).u32(gold).i32(static_cast<int32_t>(items.size()));
        for (const Award& item : items) {
            body.u32(item.id).u32(item.count);
        }
        cli_proto_head_t head;
        // The head's len covers head and body, whereas process_Online_CMD is given the size of the
        // body alone, although the buffer begins with the head.
        head.len = static_cast<uint32_t>(kProtoHeadLength + body.size());
        head.cmd = cmd::BALLOT;
        std::vector<uint8_t> bytes(kProtoHeadLength);
        head.encode(bytes.data());
        bytes.insert(bytes.end(), body.vector().begin(), body.vector().end());
        OnlineManager::sharedManager()->process_Online_CMD(bytes.data(), static_cast<int>(body.size()));
    }

    /// The count labels in the reward area, in order.
    std::vector<std::string> awards() const {
        std::vector<std::string> counts;
        engine::Node* area = windowPart(PnlPanelDivinationResult::kRewardAreaTag);
        // Each child of the area counts as one award, so drops left over from an earlier state
        // would show up as extra entries.
        for (const auto& child : area->getChildren()) {
            counts.emplace_back(child->getDisplayedText());
        }
        return counts;
    }

    bool tipped(std::string_view text) const { return showsText(KvTopLayer::getInstance(), text); }

    BallotLine line;
    engine::Retained<PnlPanelDivinationResult> panel;
};

TEST_F(Divination, EachMultiplierSendsItsTierWhenThePlayerCanPay) {
    struct Case {
        const char* button;
        uint32_t tier;
    };
    for (const Case& kind : {Case{"BtnTwoTimes", 1}, Case{"BtnThreeTimes", 2}, Case{"BtnFiveTimes", 3}}) {
        // The line outlives the round, so the tier of the previous button has to be forgotten.
        line.tiers.clear();
        open();
        tap(kind.button);
        EXPECT_EQ(line.tiers, std::vector<uint32_t>{kind.tier});
        panel->removeFromParent();
    }
}

TEST_F(Divination, ShortMoneyOrVipShowsItsTipAndSendsNothing) {
    struct Case {
        uint32_t silver;
        uint32_t gold;
        uint16_t vip;
        const char* button;
        const char* tip; // none where the tier is locked: its button takes no tap
    };
    // In each row just one thing is short. The gold rows have exactly VIP 2 and 4, the lowest
    // levels that open their tiers, so only the money can refuse. The last two rows have ample
    // money and are one VIP level below.
    for (const Case& refusal : {
             Case{999, 500, 12, "BtnTwoTimes", PnlPanelDivinationResult::kNoSilverTip},
             Case{5000, 19, 2, "BtnThreeTimes", PnlPanelDivinationResult::kNoGoldTip},
             Case{5000, 99, 4, "BtnFiveTimes", PnlPanelDivinationResult::kNoGoldTip},
             Case{5000, 500, 1, "BtnThreeTimes", nullptr},
             Case{5000, 500, 3, "BtnFiveTimes", nullptr},
         }) {
        // A tip left from the previous row could otherwise be taken for this row's.
        KvTopLayer::getInstance()->removeAllChildren();
        setPurse(refusal.silver, refusal.gold, refusal.vip);
        open();
        tap(refusal.button);
        if (refusal.tip) {
            EXPECT_TRUE(tipped(refusal.tip)) << refusal.tip << " at VIP " << refusal.vip;
        } else {
            // A locked button takes no tap at all, so not even the VIP tip appears.
            EXPECT_FALSE(tipped(PnlPanelDivinationResult::kNoVipTip)) << refusal.button << " at VIP " << refusal.vip;
        }
        EXPECT_TRUE(line.tiers.empty());
        panel->removeFromParent();
    }
}

TEST_F(Divination, AGoldTierAboveThePlayersVipIsGreyedWithTheLevelThatOpensIt) {
    // VIP 3 lies between the two thresholds of 2 and 4, so one gold tier is open and the other
    // locked at the same time.
    setPurse(5000, 500, 3);
    open();
    EXPECT_TRUE(screen::named<engine::Button>("BtnThreeTimes", panel.get())->isEnabled());
    EXPECT_FALSE(screen::named<engine::Button>("BtnFiveTimes", panel.get())->isEnabled());
    EXPECT_FALSE(screen::shows("VIP2开启", windowPart(PnlPanelDivinationResult::kThreeTimesCaptionTag)));
    EXPECT_TRUE(screen::shows("VIP4开启", windowPart(PnlPanelDivinationResult::kFiveTimesCaptionTag)));
    tap("BtnFiveTimes");
    EXPECT_TRUE(line.tiers.empty());

    panel->removeFromParent();
    // One level below the lower threshold, the three-times tier is locked too and gets its
    // caption.
    setPurse(5000, 500, 1);
    open();
    EXPECT_FALSE(screen::named<engine::Button>("BtnThreeTimes", panel.get())->isEnabled());
    EXPECT_TRUE(screen::shows("VIP2开启", windowPart(PnlPanelDivinationResult::kThreeTimesCaptionTag)));
}

TEST_F(Divination, TheReplyShowsTheMultipliedDropsAndItsSignAndOnlyOneDivinationIsOffered) {
    open();
    // Fills the reward area directly, without a battle. The four entries let the check after the
    // reply tell replaced drops from added ones.
    panel->createMapAward({{10001, 2}, {10002, 1}, {20001, 4}, {30001, 7}});
    EXPECT_EQ(awards(), (std::vector<std::string>{"2", "1", "4", "7"}));
    tap("BtnTwoTimes");
    ASSERT_EQ(line.tiers, std::vector<uint32_t>{1});

    reply(1.5f, 1000, 0, {{10001, 4}, {10002, 2}});
    // Two entries, not six: the reply's items take the place of the earlier drops.
    EXPECT_EQ(awards(), (std::vector<std::string>{"4", "2"}));
    EXPECT_TRUE(screen::shows("1.5", panel.get()));
    ASSERT_TRUE(signShown());
    // The sign shrinks in half a second, stays a fifth and goes.
    seconds(0.8);
    // The sign lasts 0.5 + 0.2 = 0.7 seconds, so it is gone after 0.8.
    EXPECT_FALSE(signShown());

    // The drops are multiplied once; the rest is taking them.
    tap("BtnFiveTimes");
    tap("BtnTwoTimes");
    // The purse was never lowered, so it is the divination already made that keeps both buttons
    // from sending.
    EXPECT_EQ(line.tiers, std::vector<uint32_t>{1});
    tap("BtnSure");
    EXPECT_EQ(line.tiers, (std::vector<uint32_t>{1, 0}));
    // Sending the take does not close the panel; it waits for the reply.
    EXPECT_TRUE(panel->getParent());
}

TEST_F(Divination, TakingTheDropsLeavesForTheSkillMissionsOnceTheReplyArrives) {
    open();
    tap("BtnSure");
    ASSERT_EQ(line.tiers, std::vector<uint32_t>{0});
    // This has the same form as a divination's reply, and no drops. The take sent just before is
    // what makes the panel leave.
    reply(1.0f, 0, 0, {});
    EXPECT_EQ(GameManager::sharedInstance()->sceneType(), kSceneCommunity);
    EXPECT_EQ(GameManager::sharedInstance()->switchValue(), PnlPanelDivinationResult::kSkillMissionPanel);
}

TEST_F(Divination, AnUnsentTakeStaysOnThePanel) {
    // The send fails, so the panel must not remember a take as pending; if it did, the next reply
    // would move the player to town.
    line.result = 0;
    open();
    tap("BtnSure");
    // The next reply is a divination's, shown on the panel, and does not take the player away.
    reply(2.0f, 1000, 0, {{10001, 2}});
    EXPECT_TRUE(screen::shows("2.0", panel.get()));
    EXPECT_EQ(awards(), std::vector<std::string>{"2"});
}

TEST_F(Divination, TheSignFollowsTheFirstDecimalAndTheFourthDropStandsOnTheSecondRow) {
    struct Case {
        float multiplier;
        const char* sign;
    };
    for (const Case& sign :
         {Case{1.5f, "PnlSkillMissionResource/middlesign.png"}, Case{2.0f, "PnlSkillMissionResource/downsign.png"},
          Case{1.7f, "PnlSkillMissionResource/upsign.png"}, Case{1.4f, "PnlSkillMissionResource/downsign.png"},
          // Held as 2.5999999, shown as 2.6.
          Case{2.6f, "PnlSkillMissionResource/upsign.png"}}) {
        // A first decimal of 5 gives the middle sign, a higher one the up sign and a lower one the
        // down sign, so 2.0 counts as low. The decimal has to be rounded: cutting 2.5999999 would
        // give 5 and the wrong sign.
        EXPECT_STREQ(PnlPanelDivinationResult::signOf(sign.multiplier), sign.sign) << sign.multiplier;
    }
    // Positions count from 0: index 2 ends the first row at x 260, and index 3 goes back to x 60,
    // 30 lower.
    EXPECT_EQ(PnlPanelDivinationResult::awardPosition(3), engine::Point(60, 20));
    EXPECT_EQ(PnlPanelDivinationResult::awardPosition(2), engine::Point(260, 50));
}

TEST_F(Divination, ASkillMissionDivinesItsDropsAndWithoutDropsGoesBackToTown) {
    // The round without drops comes second, as it leaves the battle for the town.
    for (const bool dropped : {true, false}) {
        engine::Retained<BattleLayer> battle = BattleLayer::create(11);
        ASSERT_TRUE(battle);
        engine::Director::sharedDirector()->getRunningScene()->addChild(battle.get());
        playThroughPreloading(battle.get());
        frames(2);
        BattleMapUnits* map = battle->getMap();
        if (dropped) {
            // The drop is placed 80 above the hero, and the frames that follow let the map enter
            // it in its item list, which the panel's awards are compared with.
            map->addDropItem({{10001, 3, 100}}, battle->getHero()->getPosition() + engine::Point(0, 80), false);
            frames(2);
            ASSERT_EQ(map->getItemMap().size(), 1U);
        }
        battle->onDivination();
        // The panel hangs in the battle layer under this tag. If none was opened, the lookup finds
        // no child and the cast gives null, which the round without drops expects.
        panel = dynamic_cast<PnlPanelDivinationResult*>(battle->getChildByTag(BattleLayer::kTagResult));
        if (dropped) {
            ASSERT_TRUE(panel);
            EXPECT_EQ(awards(), std::vector<std::string>{std::to_string(map->getItemMap().at(10001))});
            battle->removeFromParent();
        } else {
            EXPECT_FALSE(panel);
            EXPECT_EQ(GameManager::sharedInstance()->sceneType(), kSceneCommunity);
            EXPECT_EQ(GameManager::sharedInstance()->switchValue(), PnlPanelDivinationResult::kSkillMissionPanel);
        }
    }
}

} // namespace
