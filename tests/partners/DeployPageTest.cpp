/*
 * Drives the page that puts partners into battle seats, standing it in the town scene and tapping
 * its controls as a player would. Each test sets up its level and partners first, opens the page,
 * then compares what the screen shows and which requests m_line recorded. Server answers are
 * handed in through replied(), so a test can tell what the page does at the tap from what it does
 * at the reply.
 */
#include "Community/Partner/PnlPartnerInfoLayer.h"
#include "Community/Partner/PnlPartnerInheritLayer.h"
#include "Community/Partner/PnlPartnerSelectLayer.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "tests/partners/PartnerFixture.h"

namespace {

constexpr uint16_t kSwapSeats = 569;
constexpr uint16_t kSeat = 572;
constexpr uint16_t kDetach = 582;

class DeployPage : public PartnerTest {
protected:
    // Reports a failed open with EXPECT, since a function that returns a value cannot use ASSERT;
    // callers may therefore get null. The frame runs after the page has joined the scene.
    PnlPartnerInfoLayer* open() {
        PnlPartnerInfoLayer* page = PnlPartnerInfoLayer::open(m_town);
        EXPECT_NE(page, nullptr);
        if (page) {
            m_town->addChild(page, 129);
        }
        Stage::frames(1);
        return page;
    }

    // Null means that no picker stands under the page, which the tests use as proof of closing.
    static PnlPartnerSelectLayer* picker(engine::Node* page) { return screen::first<PnlPartnerSelectLayer>(page); }
};

TEST_F(DeployPage, InheritanceOpensForTheChosenSeatsPartnerUnlessHeHasInheritedAlready) {
    reachLevel(30);
    givePartners({{1001, 1, 9}, {1002, 2, 8}, {1004, 0, 6}});
    PnlPartnerInfoLayer* page = open();
    ASSERT_NE(page, nullptr);
    // The index is the seat, so this marks 1001. It is set after opening, so the refusal must come
    // from the flag as it stands at the tap.
    UserData::sharedInstance()->battlePartners()[1]->inheritFlags = 2;
    screen::tapText("传承", page);
    EXPECT_TRUE(screen::shows("该伙伴已传承过其它伙伴的功力！"));
    EXPECT_EQ(screen::first<PnlPartnerInheritLayer>(page), nullptr);

    screen::tapNamed("BtnSeat2", page);
    screen::tapText("传承", page);
    auto* inherit = screen::first<PnlPartnerInheritLayer>(page);
    ASSERT_NE(inherit, nullptr);
    // Looked for inside the panel alone, because the page behind it names the chosen partner too.
    EXPECT_TRUE(screen::shows("萧峰", inherit)) << "the seat's partner is the one who inherits";
}

TEST_F(DeployPage, ANewPlayerSeesTheFirstSeatOpenAndTheOthersLockedUntilTheirLevels) {
    PnlPartnerInfoLayer* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(screen::named("BtnSeatAdd1", page), nullptr) << "seat 1 is never locked";
    EXPECT_TRUE(screen::shows("25级激活", page));
    EXPECT_TRUE(screen::shows("45级激活", page));
    // No partner in battle: the big add button, and nothing to take out.
    EXPECT_NE(screen::named("BtnAddPartner", page), nullptr);
    EXPECT_EQ(screen::named("btnDetach", page), nullptr) << "hidden";

    screen::tapNamed("BtnSeatLock3", page);
    EXPECT_TRUE(screen::shows("45级激活！"));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(DeployPage, TheSeatedPartnerIsShownWithHisSkillAndAReplyKeepsTheChosenSeat) {
    // Level 30 is past the 25 that opens seat 2 and short of the 45 for seat 3.
    reachLevel(30);
    givePartners({{1001, 1, 9}, {1002, 2, 8}});
    UserData::sharedInstance()->battlePartners()[2]->equippedSkill = {7, 50001, 0, 1002};
    PnlPartnerInfoLayer* page = open();
    ASSERT_NE(page, nullptr);
    // Drops what opening sent, so that the exact command list below holds the detach alone.
    m_line.sent.clear();
    EXPECT_TRUE(screen::shows("唐婉", page));
    EXPECT_TRUE(screen::shows("LV.9", page));
    EXPECT_NE(screen::picturing("PnlPartnerResource/partner_add.png", page), nullptr) << "no skill worn";

    screen::tapNamed("BtnSeat2", page);
    EXPECT_TRUE(screen::shows("萧峰", page));
    EXPECT_TRUE(screen::shows("技能等级1", page)) << "a skill at experience 0 is at level 1";
    EXPECT_NE(screen::picturing("skillicon/skillicon_50001.png", page), nullptr);

    screen::tapNamed("btnDetach", page);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kDetach}));
    // The answer comes without a message, so the page must know by itself which seat to empty.
    replied(kDetach);
    Stage::frames(1);
    EXPECT_EQ(screen::named("btnDetach", page), nullptr) << "hidden";
    EXPECT_NE(screen::named("BtnSeatAdd2", page), nullptr);
    EXPECT_NE(screen::named("BtnAddPartner", page), nullptr) << "seat 2 stays chosen, now empty";
}

TEST_F(DeployPage, ThePickerFillsSeatsInOrderAndSwapsSeatedPartners) {
    reachLevel(50);
    givePartners({{1001, 1, 9}, {1002, 0, 8}, {1004, 0, 7}});
    PnlPartnerInfoLayer* page = open();
    m_line.sent.clear();

    // Seat 2 is still empty, so filling seat 3 is refused before a request goes out.
    screen::tapNamed("BtnSeatAdd3", page);
    ASSERT_NE(picker(page), nullptr);
    EXPECT_EQ(screen::every(engine::search::By::Member, "BtnEnlist", picker(page)).size(), 2u) << "the reserve";
    screen::tapNamed("BtnEnlist", picker(page));
    EXPECT_TRUE(screen::shows("必须按顺序上阵"));
    EXPECT_TRUE(m_line.sent.empty());
    screen::tapNamed("btnClose", picker(page));
    Stage::frames(1);
    EXPECT_EQ(picker(page), nullptr);

    screen::tapNamed("BtnSeatAdd2", page);
    // Read before the tap, which closes the picker. The tag is the partner's id, so the test needs
    // no fixed order of cards.
    const int chosen = screen::named("BtnEnlist", picker(page))->getTag();
    screen::tapNamed("BtnEnlist", picker(page));
    EXPECT_EQ(lastSent(kSeat), (std::vector<uint32_t>{static_cast<uint32_t>(chosen), 2}));
    Stage::frames(1);
    EXPECT_EQ(picker(page), nullptr) << "the picker goes without waiting for the reply";

    // Changing the first seat lists the seated partners too; choosing one swaps the two seats.
    cli_user_onplay_partner_out seated;
    seated.role_id = static_cast<uint32_t>(chosen);
    seated.seat = 2;
    replied(kSeat, &seated);
    Stage::frames(1);
    screen::tapNamed("BtnSeat1", page);
    screen::tapNamed("btnChange", page);
    ASSERT_NE(picker(page), nullptr);
    EXPECT_EQ(picker(page)->getTag(), PnlPartnerInfoLayer::kPickerTag);
    for (engine::Node* button : screen::every(engine::search::By::Member, "BtnEnlist", picker(page))) {
        if (button->getTag() == chosen) {
            // The loop ends with this tap, as it may take down the picker and the buttons still
            // listed with it.
            screen::tap(button);
            break;
        }
    }
    // The chosen partner's seat comes first, then the seat being changed.
    EXPECT_EQ(lastSent(kSwapSeats), (std::vector<uint32_t>{2, 1}));
}

TEST_F(DeployPage, WithNobodyToSeatThePickerLeadsToTheTavern) {
    givePartners({{1001, 1, 9}});
    reachLevel(30);
    PnlPartnerInfoLayer* page = open();
    // Seat 2 is open at level 30, but 1001 is already seated and the reserve is empty.
    screen::tapNamed("BtnSeatAdd2", page);
    PnlPartnerSelectLayer* shown = picker(page);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(screen::named("BtnEnlist", shown), nullptr);
    EXPECT_NE(screen::picturing("PnlPartnerResource/partner_none.png", shown), nullptr);
}

} // namespace
