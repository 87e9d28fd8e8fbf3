/*
 * Drives the page that exchanges pieces for a partner card. It works in two rounds: the first
 * reply gives the counts of the all-purpose cards, after which the page lists the chosen card's
 * pieces and asks for theirs; the second reply fills the count labels. Tests that need the pieces
 * therefore call counted() twice. A tap on the exchange button then either shows a refusal and
 * sends nothing or sends the swap, whose reply sets off the follow-up requests. The last two tests
 * call the counting functions directly, without a page.
 */
#include "Community/Partner/PnlExchangeLayer.h"
#include "Community/Partner/PnlPartnerCard.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "tests/partners/PartnerFixture.h"

namespace {

constexpr uint16_t kItemCounts = 502;
constexpr uint16_t kUseCard = 556;
constexpr uint16_t kSwapCard = 557;
constexpr uint16_t kPartnerList = 571;
// The first card of the strip is 萧峰's, whose three pieces follow 29011.
constexpr uint32_t kFirstCard = 60020;
constexpr uint32_t kFirstPiece = 29011;

class CardExchange : public PartnerTest {
protected:
    PnlExchangeLayer* open() {
        PnlExchangeLayer* page = PnlExchangeLayer::open(m_town);
        EXPECT_NE(page, nullptr);
        if (page) {
            m_town->addChild(page, 129);
        }
        Stage::frames(1);
        return page;
    }

    // An empty list is still an answer and moves the page on to its next step, so tests pass {}
    // where the numbers do not matter.
    static void counted(std::initializer_list<std::pair<uint32_t, uint32_t>> counts) {
        cli_user_get_item_list_count_out reply;
        for (const auto& [item, count] : counts) {
            reply.items.push_back({item, count});
        }
        replied(kItemCounts, &reply);
        Stage::frames(1);
    }

    /// The count texts under the pieces, in their order.
    static std::vector<std::pair<std::string, engine::Color>> counts(PnlExchangeLayer* page) {
        std::vector<std::pair<std::string, engine::Color>> shown;
        engine::Node* holder = page->getChildByTag(PnlExchangeLayer::kRequiredHolder);
        for (const auto& piece : holder->getChildren()) {
            // Children without a count label are passed over, and a holder without pieces gives an
            // empty result, which is the state before the first reply.
            if (auto* label = dynamic_cast<engine::LabelTTF*>(piece->getChildByTag(PnlExchangeLayer::kCountLabelTag))) {
                shown.emplace_back(label->getString(), label->getColor());
            }
        }
        return shown;
    }
};

// White marks a piece of which none is had, red one that is had but too few, green one that is
// covered.
const engine::Color kWhite{255, 255, 255};
const engine::Color kRed{255, 0, 0};
const engine::Color kGreen{0, 255, 0};

TEST_F(CardExchange, ThePiecesAppearOnceTheAllPurposeCountsArriveAndTheirCountsAreColouredByWhatIsHad) {
    PnlExchangeLayer* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kItemCounts}));
    // The first word is how many items follow, then come their ids; the request for the three
    // pieces below has the same form.
    EXPECT_EQ(lastSent(kItemCounts), (std::vector<uint32_t>{4, 10202, 10203, 10204, 10205}));
    EXPECT_TRUE(counts(page).empty()) << "nothing is listed before the first count";

    counted({{10202, 0}, {10203, 0}, {10204, 0}, {10205, 0}});
    EXPECT_TRUE(screen::shows("萧峰", page));
    EXPECT_EQ(lastSent(kItemCounts), (std::vector<uint32_t>{3, kFirstPiece, kFirstPiece + 1, kFirstPiece + 2}));
    // Counts of 1000 and more are kept whole.
    counted({{kFirstPiece, 0}, {kFirstPiece + 1, 1}, {kFirstPiece + 2, 1234}});
    EXPECT_EQ(counts(page), (std::vector<std::pair<std::string, engine::Color>>{
                                {"0/1", kWhite}, {"1/1", kGreen}, {"1234/1", kGreen}}));
    // Asked for directly, because the pieces of this card are needed once each and so cannot be
    // had in part.
    EXPECT_EQ(PnlExchangeLayer::countColour(1, 2), kRed);

    // One piece missing: the exchange is refused on the spot.
    m_line.sent.clear();
    screen::tapNamed("BtnExchange", page);
    EXPECT_TRUE(screen::shows("所需的伙伴卡牌数量不足，快去酒馆招募吧！"));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(CardExchange, LongPieceNamesStayApartUnderTheirCards) {
    PnlExchangeLayer* page = open();
    counted({});
    ASSERT_TRUE(screen::tapText("柳如烟", page));
    counted({});
    std::vector<engine::Rect> names;
    for (const char* name : {"柳如烟上卷", "柳如烟中卷", "柳如烟下卷", "柳如烟残页"}) {
        const engine::Node* label = screen::showing(name, page);
        ASSERT_NE(label, nullptr) << name;
        const engine::Rect box = label->boundingBox();
        // The labels sit under different parents, so their origins are taken to world coordinates
        // before they are compared.
        names.push_back({label->getParent()->convertToWorldSpace(box.origin), box.size});
    }
    for (size_t i = 1; i < names.size(); ++i) {
        // The right edge of one name must lie before the left edge of the next; even touching
        // fails.
        EXPECT_LT(names[i - 1].maxX(), names[i].minX()) << i;
    }
}

TEST_F(CardExchange, TheInfoButtonShowsTheChosenCardWithoutABringButton) {
    PnlExchangeLayer* page = open();
    counted({});
    screen::tapNamed("BtnInfo", page);
    auto* card = screen::first<PnlPartnerCard>(page);
    ASSERT_NE(card, nullptr);
    screen::seconds(1.5);
    EXPECT_TRUE(screen::shows("萧峰卡", card));
    EXPECT_EQ(screen::named("BtnBring", card), nullptr);
    screen::tapNamed("BtnClose", card);
    // Searched for anew instead of asked through `card`, which the test does not hold and must not
    // use once the popup has closed.
    EXPECT_EQ(screen::first<PnlPartnerCard>(page), nullptr);
}

TEST_F(CardExchange, AFullSetIsExchangedOneOfEachAndTheCardIsUsedAtOnce) {
    PnlExchangeLayer* page = open();
    counted({});
    counted({{kFirstPiece, 2}, {kFirstPiece + 1, 1}, {kFirstPiece + 2, 1234}});
    screen::tapNamed("BtnExchange", page);
    // Each piece is needed once, however many are had.
    EXPECT_EQ(lastSent(kSwapCard),
              (std::vector<uint32_t>{kFirstCard, 3, kFirstPiece, 1, kFirstPiece + 1, 1, kFirstPiece + 2, 1}));

    cli_user_swap_partner_card_out swapped;
    swapped.card_item_id = kFirstCard;
    // Cleared before the reply, so the commands checked below are just those the reply sets off,
    // in order: use the card, then ask for the counts and the partner list again.
    m_line.sent.clear();
    replied(kSwapCard, &swapped);
    EXPECT_TRUE(screen::shows("兑换伙伴成功！"));
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kUseCard, kItemCounts, kPartnerList}));
    EXPECT_EQ(lastSent(kUseCard), (std::vector<uint32_t>{kFirstCard, 0}));
}

TEST_F(CardExchange, APartnerAlreadyCarriedSeatedOrNotIsNotExchangedAgain) {
    // Partner 1002 is 萧峰, the one the first card of the strip would give.
    givePartners({{1002, 1, 5}});
    PnlExchangeLayer* page = open();
    counted({});
    // The set is complete, so a shortage cannot be the reason for the refusal.
    counted({{kFirstPiece, 1}, {kFirstPiece + 1, 1}, {kFirstPiece + 2, 1}});
    m_line.sent.clear();
    screen::tapNamed("BtnExchange", page);
    EXPECT_TRUE(screen::shows("已经拥有了这个伙伴，不能再次拥有"));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(CardExchange, TheAllPurposeCardsCoverOnlyTheShortfallOfTheirOwnQuality) {
    using Requirement = PnlExchangeLayer::Requirement;
    // The last three numbers are the quality, the count had and the count needed: quality 3 lacks
    // two of its first piece and none of its second, quality 4 lacks one.
    const std::vector<Requirement> required = {{{}, {}, 1, 3, 0, 2}, {{}, {}, 2, 3, 1, 1}, {{}, {}, 3, 4, 0, 1}};
    // The index is the quality, so cards[3] helps only pieces of quality 3.
    std::array<uint32_t, 6> cards{};
    EXPECT_FALSE(PnlExchangeLayer::isEnoughCard(required, cards, false));
    cards[3] = 2;
    EXPECT_FALSE(PnlExchangeLayer::isEnoughCard(required, cards, true)) << "quality 4 is still short";
    cards[4] = 1;
    EXPECT_TRUE(PnlExchangeLayer::isEnoughCard(required, cards, true));
    // One card now faces a shortfall of two in quality 3, and the card of quality 4 cannot fill
    // in.
    cards[3] = 1;
    EXPECT_FALSE(PnlExchangeLayer::isEnoughCard(required, cards, true));
}

TEST_F(CardExchange, AllPurposeCardsMakeUpAShortfallOnlyWhenTheyCoverItWhole) {
    struct Case {
        uint32_t have, need, left;
        const char* text;
        engine::Color colour;
        uint32_t leftAfter;
    };
    // Cards left are used up to the shortfall, even when they do not close it. With 2 of 2 nothing
    // is missing and the 3 stay; 1 of 3 takes both and reads 3/3; 1 of 4 takes both and still
    // reads 3/4.
    for (const Case& each : {Case{2, 2, 3, "2/2", kGreen, 3}, Case{1, 3, 2, "3/3", kGreen, 0},
                             Case{1, 4, 2, "3/4", kRed, 0}, Case{0, 2, 1, "1/2", kWhite, 0}}) {
        engine::LabelTTF* label = engine::LabelTTF::create("", "Arial-BoldMT", 16);
        // A copy, because calculate() lowers the number it is given by the cards it uses.
        uint32_t left = each.left;
        PnlExchangeLayer::calculate(*label, each.have, each.need, left);
        EXPECT_EQ(label->getString(), each.text);
        // The last case is white although its text reads 1/2: none of the piece itself is had, and
        // the one shown is an all-purpose card.
        EXPECT_EQ(label->getColor(), each.colour) << each.text;
        EXPECT_EQ(left, each.leftAfter) << each.text;
    }
}

} // namespace
