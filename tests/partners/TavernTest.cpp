/*
 * Tests recruiting at the tavern, which offers three tiers with free turns, cool-downs and prices
 * in gold. informed() plays the server's state of the tiers, a tap sends a recruit request, and
 * recruited() answers with a card and the gold spent. Time moves through screen::seconds(), so the
 * count-downs checked depend on the waits before them.
 */
#include "Community/Partner/PnlEnlistFrame.h"
#include "Community/Partner/PnlPartnerCard.h"
#include "Community/Partner/PnlTavernLayer.h"
#include "Config/GameData.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "tests/partners/PartnerFixture.h"

namespace {

constexpr uint16_t kTavernInfo = 554;
constexpr uint16_t kRecruit = 555;
constexpr uint32_t kCard = 60030;

class Tavern : public PartnerTest {
protected:
    // Leaves 50 places in the bag, so that a full bag stops a recruit just where a test fills it.
    Tavern() {
        UserData* user = UserData::sharedInstance();
        user->bagUsed = 10;
        user->bagCapacity = 60;
    }

    PnlEnlistFrame* open() {
        PnlEnlistFrame* frame = PnlEnlistFrame::open(m_town);
        EXPECT_NE(frame, nullptr);
        if (frame) {
            m_town->addChild(frame, 129);
        }
        Stage::frames(1);
        return frame;
    }

    // One entry per tier, in the order of the buttons BtnEnlist10, BtnEnlist100 and BtnEnlist300.
    static void informed(std::array<uint32_t, 3> freeLeft, std::array<uint32_t, 3> coolDowns) {
        cli_user_take_partner_info_out info;
        info.free_recruits_left = freeLeft;
        info.cooldown_seconds = coolDowns;
        replied(kTavernInfo, &info);
        Stage::frames(1);
    }

    static void recruited(uint32_t gold, uint32_t cardId = kCard) {
        cli_user_take_partner_card_out card;
        card.card_item_id = cardId;
        card.gold_spent = gold;
        replied(kRecruit, &card);
        Stage::frames(1);
    }
};

TEST_F(Tavern, TheTavernAsksForItsTiersAndShowsFreeOnesAndCoolingOnes) {
    PnlEnlistFrame* frame = open();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kTavernInfo}));
    // The first tier has no free turns left, the second cools for 65 seconds and the third is
    // ready.
    informed({0, 0, 0}, {0, 65, 0});
    EXPECT_TRUE(screen::shows("用完", frame));
    EXPECT_TRUE(screen::shows("00:01:05后可免费招募", frame));
    EXPECT_TRUE(screen::shows("今日1次免费机会", frame)) << "the third tier is free";
    EXPECT_EQ(screen::named<engine::Button>("BtnEnlist100", frame)->getTitleForState(engine::Button::State::Normal),
              "招募");

    // The count-down runs a second at a time and ends free.
    screen::seconds(64.5);
    EXPECT_TRUE(screen::shows("00:00:01后可免费招募", frame));
    screen::seconds(1);
    EXPECT_EQ(screen::named<engine::Button>("BtnEnlist100", frame)->getTitleForState(engine::Button::State::Normal),
              "免费招募");
    EXPECT_EQ(screen::showing("后可免费招募", frame), nullptr);
}

TEST_F(Tavern, AFreeRecruitStartsTheCoolDownAndAPaidOneKeepsItRunningAndCostsItsPrice) {
    PnlEnlistFrame* frame = open();
    informed({2, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(screen::shows("2/5", frame));
    m_line.sent.clear();
    screen::tapNamed("BtnEnlist10", frame);
    ASSERT_EQ(lastSent(kRecruit), (std::vector<uint32_t>{1, 0}));
    recruited(0);
    EXPECT_TRUE(screen::shows("00:10:30后可免费招募", frame));
    // The recruited partner's card comes up over the tavern, and taking it clears the way.
    auto* card = screen::first<PnlPartnerCard>(frame);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(screen::shows(GameData::getItem(kCard)->item_name, card));
    screen::seconds(1.5);
    screen::tapNamed("BtnBring", card);
    Stage::frames(1);
    EXPECT_EQ(screen::first<PnlPartnerCard>(frame), nullptr);

    UserData::sharedInstance()->setGold(10);
    screen::seconds(0.5);
    screen::tapNamed("BtnEnlist10", frame);
    ASSERT_TRUE(screen::shows("冷却时间尚未结束，是否花费10黄金招募伙伴"));
    screen::tapText("确定");
    ASSERT_EQ(lastSent(kRecruit), (std::vector<uint32_t>{1, 10})) << "exactly the price in gold is enough";
    recruited(10);
    EXPECT_EQ(UserData::sharedInstance()->getGold(), 0u);
    // The free recruit set 10:30; the waits of 1.5 and 0.5 seconds leave 10:28. A paid recruit
    // that restarted the cool-down would show 10:30 again.
    EXPECT_TRUE(screen::shows("00:10:28后可免费招募", frame)) << "the cool-down runs on";
}

TEST_F(Tavern, ACardTheTablesLackStillStartsTheTiersCoolDown) {
    PnlEnlistFrame* frame = open();
    informed({5, 0, 0}, {0, 0, 0});
    screen::tapNamed("BtnEnlist300", frame);
    // The id 99999 has no entry in the tables. The cool-down must not depend on finding the card,
    // so it starts, the id is logged and no card opens.
    recruited(0, 99999);
    EXPECT_TRUE(screen::shows("48:00:00后可免费招募", frame));
    EXPECT_TRUE(m_log.contains("99999"));
    EXPECT_EQ(screen::first<PnlPartnerCard>(frame), nullptr) << "no card to show";
}

TEST_F(Tavern, TheCountDownTextShowsHoursMinutesAndSeconds) {
    EXPECT_EQ(PnlTavernLayer::coolDownText(3725), "01:02:05后可免费招募");
    // 172800 / 3600 = 48: hours run past 24 rather than turning into days.
    EXPECT_EQ(PnlTavernLayer::coolDownText(172800), "48:00:00后可免费招募");
}

TEST_F(Tavern, AFullBagOrTooLittleGoldSendsNothing) {
    PnlEnlistFrame* frame = open();
    // The third tier is free here, so the full bag alone stops it; the second is cooling, so it
    // has to be paid for.
    informed({5, 100, 0}, {0, 100, 0});
    m_line.sent.clear();
    UserData::sharedInstance()->bagUsed = 60;
    screen::tapNamed("BtnEnlist300", frame);
    EXPECT_TRUE(screen::shows("您的背包已满，无法招募伙伴！"));

    // One place free lets the bag check pass, so the refusal comes from the gold.
    UserData::sharedInstance()->bagUsed = 59;
    UserData::sharedInstance()->setGold(99);
    screen::tapNamed("BtnEnlist100", frame);
    EXPECT_TRUE(screen::shows("您的黄金不足，无法使用黄金招募，是否充值？"));
    EXPECT_TRUE(m_line.sent.empty());
}

} // namespace
