/*
 * Drives the page of exiled partners against a recorded connection. Opening the page sends a list
 * request, the test hands in the server's reply, and only then are there cards or the empty note
 * to look at. The tests read the names on the cards, the words sent and the player's own partners.
 * Partners already carried must be in place before the reply that should leave them out. The sort
 * direction is a saved setting that outlives a page, so it is written before a page is opened.
 */
#include "Community/Partner/PnlEnlistLayer.h"
#include "Community/Partner/PnlEnlistScrollItem.h"
#include "Config/GameData.h"
#include "Controlls/EnlistView.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Services/UserDefault.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/UserData.h"
#include "tests/partnercare/PartnerFixture.h"
#include "tests/support/Screen.h"

#include <algorithm>

namespace {

// Spelt out as numbers instead of taken from the command constants, so that a renumbered command
// fails the tests rather than being followed by them.
constexpr uint16_t kPartnerList = 571;
constexpr uint16_t kRecall = 578;
// The shipped partners: 唐婉 of quality 2, 萧峰 of quality 3.
constexpr uint32_t kTang = 1001;
constexpr uint32_t kXiao = 1002;

// The hp of 7 and force of 3 are training on top of the table's values; they are what the card's
// labels are checked against. The experience is made to match the level.
partner_info_t exiled(uint32_t id, uint32_t level) {
    partner_info_t entry;
    entry.partner_id = id;
    entry.level = level;
    entry.exp = GameData::getLVExp(static_cast<int>(level));
    entry.hp = 7;
    entry.force = 3;
    return entry;
}

class RecallList : public PartnerTest {
protected:
    PnlEnlistLayer* open(bool ascending = true) {
        // Written before the page is opened, since the page takes its direction from here and an
        // earlier test may have left the other one.
        engine::UserDefault::sharedInstance()->setBoolForKey(PnlEnlistLayer::kAscendingKey, ascending);
        PnlEnlistLayer* page = show(PnlEnlistLayer::open());
        return page;
    }
    /// The names on the cards of the shown page, left to right.
    static std::vector<std::string> cardNames(engine::Node* page) {
        std::vector<PnlEnlistScrollItem*> cards;
        for (engine::Node* node : screen::every(engine::search::By::ClassName, "PnlEnlistScrollItem", page)) {
            cards.push_back(dynamic_cast<PnlEnlistScrollItem*>(node));
        }
        // The search result need not follow the order on screen, so the cards are sorted by where
        // their origins stand in the world.
        std::ranges::sort(cards, {}, [](const engine::Node* card) { return card->convertToWorldSpace({}).x; });
        std::vector<std::string> names;
        for (PnlEnlistScrollItem* card : cards) {
            names.emplace_back(screen::named("LblName", card)->getDisplayedText());
        }
        return names;
    }
};

TEST_F(RecallList, ItAsksForTheExilesAndWithNoneShowsOnlyItsNote) {
    PnlEnlistLayer* page = open();
    ASSERT_EQ(m_line.commands(), std::vector<uint16_t>{kPartnerList});
    // The single word 3 is the kind of list, the same value the tests pass to usergetPartnerList
    // when they ask again.
    EXPECT_EQ(m_line.sent[0].words, std::vector<uint32_t>{3});
    answerList({});
    // One child means that no strip was built beside the note. It is an ASSERT because the first
    // child is read next.
    ASSERT_EQ(page->getChildren().size(), 1u);
    const engine::Node* note = page->getChildren()[0];
    EXPECT_EQ(note->getPosition(), engine::Point(470, 280));
    EXPECT_NE(screen::picturing("PnlPartnerResource/lbl_no_partner.png", page), nullptr);
}

TEST_F(RecallList, CarriedPartnersAreLeftOutAndTheCardShowsLevelOneValuesWithTraining) {
    carry(kTang, 9, 1);
    PnlEnlistLayer* page = open();
    answerList({exiled(kTang, 9), exiled(kXiao, 12)});
    ASSERT_EQ(cardNames(page), std::vector<std::string>{"萧峰"});
    RoleAttrConf_t base;
    ASSERT_NE(GameData::getPartnerAttrConf(1, kXiao, &base), nullptr);
    auto* card = screen::first<PnlEnlistScrollItem>(page);
    // The base is the level 1 value although the card says level 12: the label is life at level 1
    // plus 7. In the same way the force of 3 is added to toughness.
    EXPECT_EQ(screen::named("LblHp", card)->getDisplayedText(), std::to_string(base.life + 7));
    EXPECT_EQ(screen::named("LblTough", card)->getDisplayedText(), std::to_string(base.toughness + 3));
    EXPECT_EQ(screen::named("lblLV", card)->getDisplayedText(), "12");
    EXPECT_EQ(screen::named("lblJob", card)->getDisplayedText(), "玄机");
    EXPECT_EQ(screen::named("BtnRemove", card), nullptr);
    EXPECT_TRUE(screen::shows("召回", card));

    // Carrying both leaves neither cards nor the note, when the list is asked for again.
    carry(kXiao, 12, 0);
    OnlineManager::sharedManager()->usergetPartnerList(3);
    answerList({exiled(kTang, 9), exiled(kXiao, 12)});
    EXPECT_TRUE(cardNames(page).empty());
    // The note goes by the server's answer and not by the cards left over: two partners came, both
    // are carried, so the page is bare.
    EXPECT_EQ(screen::picturing("PnlPartnerResource/lbl_no_partner.png", page), nullptr);
}

TEST_F(RecallList, TheSortFollowsTheSavedDirectionAndTheButtonThatIsOnDoesNothing) {
    PnlEnlistLayer* page = open(false);
    answerList({exiled(kTang, 3), exiled(kXiao, 4)});
    // 萧峰 has both the higher quality and the higher level, so he leads when the order descends.
    EXPECT_EQ(cardNames(page), (std::vector<std::string>{"萧峰", "唐婉"}));
    screen::tapNamed("BtnDescend", page);
    // The order already descends, so neither button changes anything. Further down the same
    // SortDescending does turn the order, once it ascends.
    screen::tapNamed("SortDescending", page);
    EXPECT_EQ(cardNames(page), (std::vector<std::string>{"萧峰", "唐婉"}));
    screen::tapNamed("BtnAscend", page);
    EXPECT_EQ(cardNames(page), (std::vector<std::string>{"唐婉", "萧峰"}));
    // The fallback is the opposite of what is expected, here and in the check for true below, so a
    // setting that was never saved fails the test.
    EXPECT_TRUE(engine::UserDefault::sharedInstance()->getBoolForKey(PnlEnlistLayer::kAscendingKey, false));
    screen::tapNamed("SortDescending", page);
    EXPECT_EQ(cardNames(page), (std::vector<std::string>{"萧峰", "唐婉"}));
    EXPECT_FALSE(engine::UserDefault::sharedInstance()->getBoolForKey(PnlEnlistLayer::kAscendingKey, true));
}

TEST_F(RecallList, PagesHoldFourCardsAndAPagePastTheLastShowsTheLast) {
    // These cards belong to no page, so the vector is what keeps them alive while getPageArray
    // hands out plain pointers.
    std::vector<engine::Retained<PnlEnlistScrollItem>> cards;
    for (int i = 0; i < 9; ++i) {
        cards.emplace_back(PnlEnlistScrollItem::open());
    }
    struct Case {
        int asked;
        size_t count;
        int page;
        bool first;
        bool last;
    };
    // Nine cards make pages of 4, 4 and 1. Page 0 is raised to 1 and page 4 lowered to 3, and the
    // corrected number is written back.
    const Case cases[] = {{0, 4, 1, true, false},
                          {1, 4, 1, true, false},
                          {2, 4, 2, false, false},
                          {3, 1, 3, false, true},
                          {4, 1, 3, false, true}};
    for (const Case& c : cases) {
        int page = c.asked;
        bool first = false;
        bool last = false;
        const std::vector<engine::Node*> shown = PnlEnlistLayer::getPageArray(cards, &page, &first, &last);
        EXPECT_EQ(shown.size(), c.count) << c.asked;
        EXPECT_EQ(page, c.page) << c.asked;
        EXPECT_EQ(first, c.first) << c.asked;
        EXPECT_EQ(last, c.last) << c.asked;
    }
    // After the only card of the last page went, the page asked for is the one before.
    cards.pop_back();
    // Eight cards fill two pages exactly, so page 3 becomes 2, and that full page counts as the
    // last.
    int page = 3;
    bool first = false;
    bool last = false;
    EXPECT_EQ(PnlEnlistLayer::getPageArray(cards, &page, &first, &last).size(), 4u);
    EXPECT_EQ(page, 2);
    EXPECT_TRUE(last);
    cards.clear();
    page = 1;
    // With no cards there is no page to fall back on; the result is simply empty, and the page
    // number and flags are not looked at.
    EXPECT_TRUE(PnlEnlistLayer::getPageArray(cards, &page, &first, &last).empty());
}

TEST_F(RecallList, ARecallIsSentBelowTwelveCarriedAndRefusedAtTwelve) {
    // Eleven carried: the shipped table has two partners, so the rest stand in as copies of 唐婉.
    for (int i = 0; i < 11; ++i) {
        carry(kTang, 2, 0);
    }
    PnlEnlistLayer* page = open();
    answerList({exiled(kXiao, 5)});
    // Makes sure that the copies count one by one, so that the player really stands one short of
    // twelve.
    ASSERT_EQ(UserData::sharedInstance()->getAllPartner(-1).size(), 11u);
    // Drops the list request sent on opening, so that what is left comes from the tap alone.
    m_line.sent.clear();
    screen::tapNamed("BtnEnlist", page);
    ASSERT_EQ(m_line.commands(), std::vector<uint16_t>{kRecall});
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kXiao, 1}));

    // The twelfth partner goes straight into the player's data and the page hears nothing of it.
    // The refusal below therefore shows that the number is counted at the tap, not when the list
    // came.
    carry(kTang, 2, 0);
    m_line.sent.clear();
    screen::tapNamed("BtnEnlist", page);
    EXPECT_TRUE(m_line.sent.empty());
    EXPECT_TRUE(screen::shows("您携带的伙伴已达上限，请先放逐再招募或召回伙伴。"));
}

TEST_F(RecallList, ARecalledPartnerJoinsTheReserveWithHisFlagsAndHisCardGoes) {
    PnlEnlistLayer* page = open();
    answerList({exiled(kTang, 3), exiled(kXiao, 6)});
    cli_user_recall_partner_out reply;
    reply.status = 1;
    reply.partner = exiled(kXiao, 6);
    reply.partner.inherit_flags = 1;
    reply.partner.aptitude = 4;
    // A blade in the record's fifth place is worn in the blade's own slot; a piece of no item is not kept.
    reply.partner.equipment[4] = {900, 40001, 2};
    reply.partner.equipment[5] = {901, 99999, 1};
    replied(kRecall, &reply);
    Stage::frames(1);

    const UserData::Partners& reserve = UserData::sharedInstance()->reservePartners();
    ASSERT_EQ(reserve.size(), 1u);
    // The partner is built from the record in the reply; nothing was carried before, so he is the
    // only one in the reserve.
    EXPECT_EQ(reserve[0]->getRoleId(), kXiao);
    EXPECT_EQ(reserve[0]->getSeat(), PartnerData::kReserve);
    EXPECT_EQ(reserve[0]->inheritFlags, 1u);
    EXPECT_EQ(reserve[0]->aptitude, 4u);
    ASSERT_EQ(reserve[0]->equipment().size(), 1u);
    // The key is the type of the item in the table, not the index 4 it had in the record.
    EXPECT_EQ(reserve[0]->equipment().begin()->first, GameData::getItem(40001)->item_type);
    // No new list was answered in between: the page takes the card away on the recall reply
    // itself.
    EXPECT_EQ(cardNames(page), std::vector<std::string>{"唐婉"});
    EXPECT_TRUE(screen::shows("召回成功！"));
}

TEST_F(RecallList, ASecondListRebuildsTheStripWhereTheFirstStood) {
    PnlEnlistLayer* page = open();
    answerList({exiled(kTang, 3)});
    const engine::Node* strip = screen::first<EnlistView>(page);
    ASSERT_NE(strip, nullptr);
    // Copied before the second reply, so it still tells the old place if the strip moves.
    const engine::Point place = strip->getPosition();
    OnlineManager::sharedManager()->usergetPartnerList(3);
    answerList({exiled(kTang, 3), exiled(kXiao, 4)});
    // The view found after the second list has to be the same node: its cards are exchanged, the
    // strip itself stays.
    EXPECT_EQ(screen::first<EnlistView>(page), strip);
    EXPECT_EQ(strip->getPosition(), place);
    EXPECT_EQ(cardNames(page), (std::vector<std::string>{"唐婉", "萧峰"}));
}

class RecallListLooks : public PartnerLooks {};

TEST_P(RecallListLooks, TwoCardsAndTheEmptyPage) {
    // This class derives from PartnerLooks and has no open() of its own, so it saves the direction
    // itself.
    engine::UserDefault::sharedInstance()->setBoolForKey(PnlEnlistLayer::kAscendingKey, false);
    const engine::Size visible = engine::Director::sharedDirector()->getWinSize();
    engine::LayerColor* backing = show(engine::LayerColor::create({40, 28, 18, 255}, 960, 600));
    // Backing and page are centred alike, which leaves a rim of 10 points at the sides and 20
    // above and below. In a window of 1136 x 640 the backing stands at (88, 20) and the page at
    // (98, 40).
    backing->setPosition((visible.width - 960) / 2, (visible.height - 600) / 2);
    PnlEnlistLayer* page = show(PnlEnlistLayer::open());
    ASSERT_NE(page, nullptr);
    page->setPosition((visible.width - 940) / 2, (visible.height - 560) / 2);
    partner_info_t trained = exiled(kXiao, 14);
    trained.outer_attack = 25;
    answerList({exiled(kTang, 8), trained});
    shoot("recall-list");
    // The same page is asked again and answered with nothing, so the second picture also shows
    // that the cards of the first are gone.
    OnlineManager::sharedManager()->usergetPartnerList(3);
    answerList({});
    shoot("recall-list-empty");
}

INSTANTIATE_TEST_SUITE_P(Screens, RecallListLooks,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768}));

} // namespace
