/*
 * Covers the sealed window's login, level and ranking pages, and the rule that sorts ranks into
 * reward tiers. The fixture gives the player a fixed role id and clears the progress in the shared
 * UserDataEx; a test then sets its progress, opens the window and taps through it. Ranking pages
 * need one more step, because their rows arrive as a server reply, which ranked() plays. Claims
 * are checked twice: by what was sent, and by what the matching reply changes.
 */
#include "Community/Bonus/PnlRankingItem.h"
#include "Community/Bonus/PnlSealedWindow.h"
#include "Config/GameData.h"
#include "Controlls/KvTopLayer.h"
#include "Network/Protocol/Messages/RankMessages.h"
#include "Player/UserDataEx.h"
#include "tests/bonus/BonusFixture.h"

#include <vector>

namespace {

constexpr uint16_t kRank = 653;

class SealedWindow : public BonusTest {
protected:
    SealedWindow() {
        // The ranking test puts this id in one of its rows, which is how the window finds the
        // player's own place.
        UserData::sharedInstance()->roleId = 100001;
        UserDataEx* words = UserDataEx::shareInstance();
        words->sealedLoginDays = 0;
        words->sealedLoginMask = 0;
        words->sealedLevelMask = 0;
        words->powerTargetMask = 0;
        words->levelRankState = 0;
        words->powerRankState = 0;
    }

    PnlSealedWindow* open() { return openOnTown<PnlSealedWindow>(); }
    static size_t getButtons() { return countNamed("BtnGet"); }

    // Answers a ranking request with rows given as user id and value. Ranks are counted from 1 in
    // the order given, so callers list the best player first.
    static void ranked(const std::vector<std::pair<uint32_t, uint32_t>>& rows) {
        cli_user_rank_info_out out;
        out.kind = 101;
        uint32_t rank = 1;
        for (const auto& [userId, exp] : rows) {
            rank_info_t row;
            row.rank = rank++;
            row.user_id = userId;
            row.name = "侠客" + std::to_string(rank);
            row.value = exp;
            out.rows.push_back(row);
        }
        replied(kRank, &out);
    }
};

TEST_F(SealedWindow, LoginDaysShowTakenClaimableAndUnreachedRowsAndTheClaimNamesItsDay) {
    UserDataEx* words = UserDataEx::shareInstance();
    words->sealedLoginDays = 3;
    // 5 is binary 101, and bit n - 1 stands for day n; the claim for day 2 therefore has to set
    // the bit 2.
    words->sealedLoginMask = 5;
    open();
    EXPECT_TRUE(screen::shows("说明：登录达到天数即可领取对应奖励"));
    // Days 1 and 3 taken, day 2 claimable, days 4 to 7 without a button.
    ASSERT_EQ(getButtons(), 1u);
    screen::tapNamed("BtnGet");
    EXPECT_EQ(claims(), (std::vector<std::vector<uint32_t>>{{1113, 2}}));

    // A reply for another row's exchange leaves this one; its own marks it and books the day.
    paid(1113, 3174);
    EXPECT_EQ(getButtons(), 1u);
    paid(1113, 3172);
    EXPECT_EQ(getButtons(), 0u);
    EXPECT_NE(words->sealedLoginMask & 2u, 0u);
    EXPECT_TRUE(screen::shows("银两 X 2000", KvTopLayer::getInstance()));
}

TEST_F(SealedWindow, ALevelTargetIsClaimableFromItsLevelOnAndTheWindowOpensOnTheFirstPageWithSomethingDue) {
    struct Case {
        int level;
        size_t buttons;
    };
    for (const Case& c : {Case{24, 0}, Case{25, 1}, Case{40, 2}}) {
        SCOPED_TRACE(c.level);
        UserData* user = UserData::sharedInstance();
        // Experience adds up from case to case, so only the difference to the wanted level is
        // added.
        user->addExp(GameData::getLVExp(c.level) - GameData::getLVExp(user->getLV()));
        engine::Retained<PnlSealedWindow> window(open());
        if (c.buttons == 0) {
            // Nothing due anywhere: the login page.
            EXPECT_TRUE(screen::shows("说明：登录达到天数即可领取对应奖励"));
            // At level 24 no page has anything due, so the level page needs a tap; at 25 and 40
            // the window opens there by itself.
            screen::tapNamed("TabSealedLevel");
        }
        EXPECT_TRUE(screen::shows("说明：角色达到等级即可领取对应奖励"));
        EXPECT_EQ(getButtons(), c.buttons);
        // The cases share one town, and buttons left by this window would be counted in the next
        // case.
        window->removeFromParentAndCleanup(true);
    }
}

TEST_F(SealedWindow, TheRankingBlockOffersTheOwnTiersRewardOnceAndTellsWhenItIsTaken) {
    open();
    screen::tapNamed("TabSealedLevelRanking");
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kRank}));
    // The request names the same kind, 101, that ranked() puts in its reply.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{101}));
    // The player is fourth: tier 2. The values are experience totals, shown as levels.
    ranked({{7, GameData::getLVExp(50)},
            {8, GameData::getLVExp(45)},
            {9, GameData::getLVExp(44)},
            {100001, GameData::getLVExp(40)}});
    EXPECT_TRUE(screen::shows("4"));
    EXPECT_TRUE(screen::shows("50"));
    // Each reward's icon stays within its slot, clear of the next tier's caption.
    for (const char* member : {"BtnItem0", "BtnItem2", "BtnItem4"}) {
        SCOPED_TRACE(member);
        engine::Node* slot = screen::named(member);
        ASSERT_NE(slot, nullptr);
        for (const auto& child : slot->getChildren()) {
            const engine::Rect box = child->boundingBox();
            EXPECT_LE(box.size.height, slot->getContentSize().height);
        }
    }
    screen::tapNamed("BtnGet");
    EXPECT_EQ(claims(), (std::vector<std::vector<uint32_t>>{{1116, 2}}));
    paid(1116, 3202);
    EXPECT_EQ(UserDataEx::shareInstance()->levelRankState, 2u);
    // After the claim the button stays but reads as taken; tapping it brings only a notice, and
    // the count of claims stays at 1.
    screen::seconds(3);
    ASSERT_TRUE(screen::tapText("已领取"));
    EXPECT_TRUE(screen::shows(PnlRankingItem::kTakenTip, KvTopLayer::getInstance()));
    EXPECT_EQ(claims().size(), 1u);
}

TEST_F(SealedWindow, APlayerOutsideTheTopTenSeesTenPlusAndNoGetButton) {
    open();
    screen::tapNamed("TabSealedPowerRanking");
    // Neither row carries the player's role id, so there is no own rank and no tier to claim for.
    ranked({{7, 90000}, {8, 80000}});
    EXPECT_TRUE(screen::shows("10+"));
    EXPECT_EQ(getButtons(), 0u);
}

TEST(RankingTiers, TheFirstPlaceTheNextThreeAndTheRestOfTheTopTen) {
    // The index is the rank; 0 and 11 lie outside the top ten and have tier 0.
    const int tiers[] = {0, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 0};
    for (int rank = 0; rank <= 11; ++rank) {
        EXPECT_EQ(PnlRankingItem::tierOf(rank), tiers[rank]) << rank;
    }
    // Tier 2 of the two rankings lies three ids apart, as many as there are tiers.
    EXPECT_EQ(PnlRankingItem::exchangeOf(PnlRankingItem::kLevelRanking, 2), 3202);
    EXPECT_EQ(PnlRankingItem::exchangeOf(PnlRankingItem::kPowerRanking, 2), 3205);
}

} // namespace
