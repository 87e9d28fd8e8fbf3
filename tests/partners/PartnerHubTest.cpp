/*
 * Tests the partner hub, whose tabs swap pages inside one frame, and the roster page standing
 * alone. Opening the hub sends two requests, and its first page appears when the answer about
 * skills comes, so the tests that need a page call open() and then skillsArrive(). The later tests
 * follow a dismissal from the tap through the request to the reply. The tutorial manager and its
 * overlay are shared instances, so the tests that use them set the state they need beforehand and
 * take their own delegate or arrow away at the end.
 */
#include "Community/Hero/PnlExpMedicineLayer.h"
#include "Community/Partner/PnlBattlePartnerLayer.h"
#include "Community/Partner/PnlEnlistLayer.h"
#include "Community/Partner/PnlMainPartnerLayer.h"
#include "Controlls/KvListScrollView.h"
#include "GameManager.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Tutorial/ControlTips.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"
#include "tests/partners/PartnerFixture.h"

namespace {

// Its one word picks the list: 2 when the hub opens, 3 from the recall page.
constexpr uint16_t kPartnerList = 571;
constexpr uint16_t kPartnerSkills = 573;
constexpr uint16_t kRecall = 578;

class PartnerHub : public PartnerTest {
protected:
    PnlMainPartnerLayer* open() {
        PnlMainPartnerLayer* hub = PnlMainPartnerLayer::open(m_town);
        EXPECT_NE(hub, nullptr);
        if (hub) {
            m_town->addChild(hub, 129);
        }
        Stage::frames(1);
        return hub;
    }

    /// The tutorial's overlay, over the hub as in the game.
    KvTutorialLayer* overlayOnStage() {
        KvTutorialLayer* overlay = KvTutorialLayer::getInstance();
        // The overlay is shared, so it may already have a parent; it is added just when it has
        // none.
        if (!overlay->getParent()) {
            m_stage.scene->addChild(overlay, GameManager::kTutorialOverlayZOrder);
        }
        return overlay;
    }

    /// The partner skills arrive, and with them the first page.
    static void skillsArrive() {
        // Left at its defaults, since the arrival is enough to bring up the first page.
        cli_user_get_partner_skills_out skills;
        replied(kPartnerSkills, &skills);
        Stage::frames(1);
    }

    // Pages hang under the hub's frame by tag. Null is returned when the page is not up and also
    // when the frame is not found.
    static engine::Node* page(PnlMainPartnerLayer* hub, int32_t tag) {
        auto* frame = screen::named("sprBg", hub);
        return frame ? frame->getChildByTag(tag) : nullptr;
    }
};

TEST_F(PartnerHub, AHubThatHasGivenTheTutorialBackLeavesItWhereItWentWhenItGoes) {
    struct Front : TutorialUIDelegate {
        void onShowTutorial(int /*step*/, int /*subStep*/) override {}
        void onConfirmTutorial(int /*step*/, int /*subStep*/) override {}
    } town;
    TutorialManager* tutorial = TutorialManager::getInstance();
    givePartners({{1001, 1, 5}});
    PnlMainPartnerLayer* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(tutorial->getDelegate(), hub);
    // Hands the tutorial to someone else while the hub still lives. On its way out the hub may
    // clear the delegate just when that is still the hub itself, or it would wipe this one.
    tutorial->setDelegate(&town);
    hub->removeFromParentAndCleanup(true);
    Stage::frames(1);
    EXPECT_EQ(tutorial->getDelegate(), &town);
    // The manager keeps the address it was given and town is a local, so it must be cleared before
    // the test returns.
    tutorial->setDelegate(nullptr);
}

TEST_F(PartnerHub, AsksForTheReserveAndTheSkillsAndShowsTheDeployPageOnlyOnceTheSkillsArrive) {
    givePartners({{1001, 1, 5}});
    PnlMainPartnerLayer* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kPartnerList, kPartnerSkills}));
    EXPECT_EQ(lastSent(kPartnerList), (std::vector<uint32_t>{2}));
    EXPECT_EQ(page(hub, PnlMainPartnerLayer::kDeployPage), nullptr);
    EXPECT_TRUE(screen::shows("上阵", hub));

    skillsArrive();
    EXPECT_NE(page(hub, PnlMainPartnerLayer::kDeployPage), nullptr);
    EXPECT_TRUE(screen::shows("唐婉", hub));

    // Held so that the page can still be asked for its parent after the hub drops it.
    engine::Retained<engine::Node> deploy(page(hub, PnlMainPartnerLayer::kDeployPage));
    screen::tapText("我的伙伴", hub);
    EXPECT_EQ(deploy->getParent(), nullptr) << "one page at a time";
    // Holding the first roster keeps its address from being reused, so an equal pointer after the
    // second tap proves that the same page is still there.
    engine::Retained<engine::Node> roster(page(hub, PnlMainPartnerLayer::kRosterPage));
    ASSERT_NE(roster, nullptr);
    screen::tapText("我的伙伴", hub);
    EXPECT_EQ(page(hub, PnlMainPartnerLayer::kRosterPage), roster.get()) << "the shown tab rebuilds nothing";

    screen::tapText("伙伴兑换", hub);
    const engine::Node* exchange = page(hub, PnlMainPartnerLayer::kExchangePage);
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->getPosition(), engine::Point(11, 55));
}

TEST_F(PartnerHub, TheRecallTabShowsTheRecallPageWhichAsksForTheDismissedPartners) {
    PnlMainPartnerLayer* hub = open();
    skillsArrive();
    m_line.sent.clear();
    screen::tapText("伙伴召回", hub);
    EXPECT_NE(dynamic_cast<PnlEnlistLayer*>(page(hub, PnlMainPartnerLayer::kRecallPage)), nullptr);
    EXPECT_EQ(page(hub, PnlMainPartnerLayer::kDeployPage), nullptr);
    EXPECT_EQ(lastSent(kPartnerList), (std::vector<uint32_t>{3}));
}

TEST_F(PartnerHub, ATabChosenBeforeTheSkillsArriveIsTheOneShown) {
    givePartners({{1001, 0, 5}});
    PnlMainPartnerLayer* hub = open();
    // The tab is switched while the skills are still awaited; their arrival must show this tab's
    // page, not the first one.
    hub->setseleBtn(hub->getMyPartnersTab());
    skillsArrive();
    EXPECT_EQ(page(hub, PnlMainPartnerLayer::kDeployPage), nullptr);
    EXPECT_NE(page(hub, PnlMainPartnerLayer::kRosterPage), nullptr);
}

TEST_F(PartnerHub, ClosingSkipsTheExchangeAndTrainingStepsButNotTheSecondTraining) {
    struct Case {
        int step;
        bool skipped;
    };
    // For the skipped steps closing sets the sub-step to the step's operateCount and asks for
    // confirmation; step 46 keeps sub-step 1 and no status.
    for (const Case& each : {Case{18, true}, Case{25, true}, Case{46, false}}) {
        TutorialManager* tutorial = TutorialManager::getInstance();
        tutorial->setCurStep(each.step);
        tutorial->setCurSubStep(1);
        // Reset in each round, since the manager keeps the status left by the round before.
        tutorial->setNextTutorialStatus(kTutorialNone);
        PnlMainPartnerLayer* hub = open();
        ASSERT_NE(hub, nullptr);
        screen::tapNamed("btnClose", hub);
        Stage::frames(1);
        EXPECT_EQ(screen::first<PnlMainPartnerLayer>(m_town), nullptr);
        EXPECT_EQ(tutorial->getNextTutorialStatus(), each.skipped ? kTutorialConfirm : kTutorialNone) << each.step;
        EXPECT_EQ(tutorial->getCurSubStep(), each.skipped ? TutorialManager::operateCount(each.step) : 1) << each.step;
    }
}

TEST_F(PartnerHub, TheTutorialPointsAtTheHubsControlsAndPassesOverAListWithoutCards) {
    givePartners({{1001, 1, 9}});
    KvTutorialLayer* overlay = overlayOnStage();
    PnlMainPartnerLayer* hub = open();
    skillsArrive();
    hub->onShowTutorial(18, 1);
    ASSERT_NE(overlay->arrow(), nullptr);
    EXPECT_TRUE(overlay->arrow()->isVisible());
    EXPECT_EQ(overlay->arrow()->label()->getString(), "点击伙伴兑换");
    EXPECT_TRUE(overlay->arrow()->isFlipX()) << "on the tab's left";

    // The seat picker is not open: there is no card to point at, and the sub-step is done.
    TutorialManager* tutorial = TutorialManager::getInstance();
    // Cleared first, so that the confirm status has to come from the call below.
    tutorial->setNextTutorialStatus(kTutorialNone);
    hub->onShowTutorial(18, 5);
    EXPECT_EQ(tutorial->getNextTutorialStatus(), kTutorialConfirm);
    overlay->removeControlTip();
    // Detached without cleanup, because the overlay is shared and overlayOnStage() adds it again
    // once it has no parent.
    overlay->removeFromParentAndCleanup(false);
}

TEST_F(PartnerHub, TheSecondTrainingPointsAtTheFirstPillsTakeButtonNotAtItsCard) {
    givePartners({{1001, 1, 9}});
    KvTutorialLayer* overlay = overlayOnStage();
    PnlMainPartnerLayer* hub = open();
    skillsArrive();
    ASSERT_TRUE(screen::tapText("我的伙伴", hub));
    Stage::frames(1);
    ASSERT_TRUE(screen::tapText("升级", hub));
    Stage::frames(1);
    engine::Node* pills = page(hub, PnlMainPartnerLayer::kRosterPage);
    pills = pills ? pills->getChildByTag(PnlMainPartnerLayer::kPillPanelTag) : nullptr;
    ASSERT_NE(pills, nullptr);
    engine::Node* caption = screen::showing("服用", pills);
    ASSERT_NE(caption, nullptr);
    // The caption is a label on the button; the arrow is measured against the button itself.
    engine::Node* take = caption->getParent();

    hub->onShowTutorial(46, 3);
    ASSERT_NE(overlay->arrow(), nullptr);
    EXPECT_EQ(overlay->arrow()->label()->getString(), "点击服用");
    // A position counts in the parent's space, so the parent converts it; the arrow should then
    // stand 120 to the right at the same height.
    const engine::Point button = take->getParent()->convertToWorldSpace(take->getPosition());
    EXPECT_FLOAT_EQ(overlay->arrow()->getPositionX(), button.x + 120) << "on the button's right";
    EXPECT_FLOAT_EQ(overlay->arrow()->getPositionY(), button.y);
    overlay->removeControlTip();
    overlay->removeFromParentAndCleanup(false);
}

// Opens the roster page on the town without the hub, so no hub requests or tabs come between. It
// keeps the hub fixture's helpers.
class Roster : public PartnerHub {
protected:
    PnlBattlePartnerLayer* openRoster() {
        PnlBattlePartnerLayer* roster = PnlBattlePartnerLayer::open(m_town);
        EXPECT_NE(roster, nullptr);
        if (roster) {
            m_town->addChild(roster, 129);
        }
        Stage::frames(1);
        return roster;
    }

    // Delivers a status 0 answer naming one partner, whether or not a request went out. Tests use
    // this to send answers that nothing on the page was waiting for.
    static void dismissalAnswered(uint32_t partnerId) {
        cli_user_recall_partner_out reply;
        reply.status = 0;
        reply.partner.partner_id = partnerId;
        replied(kRecall, &reply);
        Stage::frames(1);
    }
};

TEST_F(Roster, FivePartnersFillTwoPagesOfFourAndTheCountIsShown) {
    givePartners({{1001, 1, 9}, {1002, 0, 8}, {1003, 0, 7}, {1004, 0, 6}, {1005, 0, 5}});
    PnlBattlePartnerLayer* roster = openRoster();
    ASSERT_NE(roster, nullptr);
    EXPECT_TRUE(screen::shows("(5/12)", roster));
    auto* list = screen::first<KvListScrollView>(roster);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getPageNum(), 2);
    std::vector<float> places;
    for (const auto& card : list->getContainer()->getChildren()) {
        places.push_back(card->getPositionX());
    }
    // Must hold before places[4] is read; index 4 is the first card after a full page of four.
    ASSERT_EQ(places.size(), 5u);
    EXPECT_FLOAT_EQ(places[4], 886) << "the fifth card starts the second page";
}

TEST_F(Roster, WithoutPartnersTheTavernStandsInForTheList) {
    PnlBattlePartnerLayer* roster = openRoster();
    ASSERT_NE(roster, nullptr);
    // Both holders exist as children and visibility chooses between them, while the list itself is
    // not built.
    EXPECT_TRUE(roster->getChildByTag(PnlBattlePartnerLayer::kNoneShown)->isVisible());
    EXPECT_FALSE(roster->getChildByTag(PnlBattlePartnerLayer::kListShown)->isVisible());
    EXPECT_EQ(screen::first<KvListScrollView>(roster), nullptr);
}

TEST_F(Roster, ASeatedPartnerIsNotDismissedAndADismissalRemovesExactlyThePartnerItWasSentFor) {
    givePartners({{1001, 1, 9}, {1002, 0, 8}, {1004, 0, 6}});
    PnlBattlePartnerLayer* roster = openRoster();
    ASSERT_NE(roster, nullptr);
    m_line.sent.clear();
    // Each dismiss button carries its partner's id.
    const auto buttonOf = [roster](int partnerId) -> engine::Node* {
        for (engine::Node* button : screen::every(engine::search::By::Member, "BtnEnlist", roster)) {
            if (button->getTag() == partnerId) {
                return button;
            }
        }
        return nullptr;
    };
    ASSERT_NE(buttonOf(1001), nullptr);
    screen::tap(buttonOf(1001));
    EXPECT_TRUE(screen::shows("已上阵伙伴不能放逐"));
    EXPECT_TRUE(m_line.sent.empty());

    // A dismissal answered while none of this page's was on its way removes nobody.
    dismissalAnswered(1004);
    EXPECT_TRUE(screen::shows("(3/12)", roster));

    screen::tap(buttonOf(1004));
    ASSERT_EQ(lastSent(kRecall), (std::vector<uint32_t>{1004, 0}));
    dismissalAnswered(1004);
    EXPECT_TRUE(screen::shows("(2/12)", roster));
    // Gone from the player's data as well as from the count on the page; the other two stay.
    EXPECT_EQ(UserData::sharedInstance()->getRoleByID(1004), nullptr);
    EXPECT_NE(UserData::sharedInstance()->getRoleByID(1002), nullptr);
    EXPECT_NE(UserData::sharedInstance()->getRoleByID(1001), nullptr);
}

TEST_F(Roster, TheUpgradeButtonOpensThePillsForItsOwnPartner) {
    givePartners({{1002, 0, 8}, {1004, 0, 6}});
    PnlBattlePartnerLayer* roster = openRoster();
    ASSERT_NE(roster, nullptr);
    engine::Node* upgrade = nullptr;
    for (engine::Node* button : screen::every(engine::search::By::Member, "BtnRemove", roster)) {
        // Picks the partner given last, so a panel that opened for the first one would fail the
        // name checks.
        upgrade = button->getTag() == 1004 ? button : upgrade;
    }
    ASSERT_NE(upgrade, nullptr);
    screen::tap(upgrade);
    auto* pills = dynamic_cast<PnlExpMedicineLayer*>(roster->getChildByTag(PnlMainPartnerLayer::kPillPanelTag));
    ASSERT_NE(pills, nullptr);
    EXPECT_TRUE(screen::shows(GameData::getPartnerConf(1004)->name, pills));
    EXPECT_TRUE(screen::shows("您所拥有的伙伴经验丹", pills));
    EXPECT_FALSE(screen::shows(GameData::getPartnerConf(1002)->name, pills));
}

TEST_F(Roster, ADismissalThatCouldNotBeSentLeavesNothingPending) {
    givePartners({{1002, 0, 8}, {1004, 0, 6}});
    PnlBattlePartnerLayer* roster = openRoster();
    // With the line down the tap cannot send. If it still marked a dismissal as pending, the
    // answer for 1002 would be taken as meant for it and a partner would go.
    m_line.connected = false;
    screen::tapNamed("BtnEnlist", roster);
    m_line.connected = true;
    dismissalAnswered(1002);
    EXPECT_TRUE(screen::shows("(2/12)", roster));
    EXPECT_EQ(UserData::sharedInstance()->getAllPartner(-1).size(), 2u);
}

} // namespace
