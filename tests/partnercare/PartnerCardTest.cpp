/*
 * Opens the partner card popup over the town and checks its two forms: the recruit form, left by
 * its bring button, and the information form, left by its close button. Time is stepped by hand
 * through the growth and the flourishes before buttons are tapped. The dimming layers in the town
 * are counted to see that closing a card takes its dimmer away too. The looks tests at the end
 * draw both forms on three screen sizes.
 */
#include "Community/Partner/PnlPartnerCard.h"
#include "Config/GameData.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/PressedButton.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "tests/partnercare/PartnerFixture.h"
#include "tests/support/Screen.h"

namespace {

constexpr int kTangCard = 60001;
constexpr int kTang = 1001;
constexpr int kXiao = 1002;

class PartnerCard : public PartnerTest {
protected:
    PartnerCard() {
        // The item pictures are frames of the sheet that every scene of the game loads.
        engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("item/items.plist");
    }
    // The two flags are independent: bringToBag decides whether the bring button also reports the
    // card as put in the bag, infoOnly which form is shown. The one frame run here lets the
    // opening start but not finish.
    PnlPartnerCard* present(int itemId, int partnerId, bool bringToBag, bool infoOnly) {
        PnlPartnerCard* card = PnlPartnerCard::present(m_town, itemId, partnerId, bringToBag, infoOnly);
        EXPECT_NE(card, nullptr);
        Stage::frames(1);
        return card;
    }
    size_t dimmers() const { return screen::every(engine::search::By::ClassName, "GrayLayer", m_town).size(); }
};

TEST_F(PartnerCard, TheRecruitFormGrowsInWithThreeFlourishesAndBringPutsItInTheBag) {
    // Held by the test because the tap on BtnBring takes the card out of the town, and its parent
    // is read after that.
    engine::Retained<PnlPartnerCard> card = present(kTangCard, kTang, true, false);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(dimmers(), 1u);
    // One frame after opening the card has hardly grown; 0.55 s later it must be at full size.
    EXPECT_LT(card->getScale(), 0.2f);
    EXPECT_NE(screen::named("Title", card), nullptr);
    EXPECT_EQ(screen::named("BtnClose", card), nullptr);
    EXPECT_EQ(card->getChildByTag(PnlPartnerCard::kBringRow)->getPositionY(), -70);
    // The information row exists in this form too, so the lookup by tag finds it and only its
    // visibility tells that it is not in use.
    EXPECT_FALSE(card->getChildByTag(PnlPartnerCard::kInfoRow)->isVisible());
    EXPECT_TRUE(screen::shows("唐婉卡", card));
    screen::seconds(0.55);
    EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
    // The flourishes come 0.4 s apart, each where it belongs, and each goes once it has played.
    const engine::Point places[] = {{20, 380}, {200, 440}, {450, 350}};
    // A flourish leaves the card after it has played, so a single look at the end would miss it.
    // The children are looked at before each frame, and a place once seen stays marked.
    std::array<bool, 3> seen{};
    for (int frame = 0; frame < 180; ++frame) {
        for (const auto& child : card->getChildren()) {
            for (size_t i = 0; i < seen.size(); ++i) {
                seen[i] = seen[i] || child->getPosition() == places[i];
            }
        }
        Stage::frames(1);
    }
    EXPECT_EQ(seen, (std::array<bool, 3>{true, true, true}));
    screen::tapNamed("BtnBring", card);
    EXPECT_TRUE(screen::shows("放入背包成功！"));
    EXPECT_EQ(card->getParent(), nullptr);
    EXPECT_EQ(dimmers(), 0u);
}

TEST_F(PartnerCard, BringThatOnlyClosesGivesNoToastAndTheInformationFormCloses) {
    engine::Retained<PnlPartnerCard> card = present(kTangCard, kTang, false, false);
    screen::seconds(1.5);
    screen::tapNamed("BtnBring", card);
    EXPECT_EQ(card->getParent(), nullptr);
    EXPECT_FALSE(screen::shows("放入背包成功！"));

    // The assignment lets go of the closed recruit card. With infoOnly set, the title and the
    // bring button are missing and BtnClose is there instead.
    card = present(kTangCard, kTang, false, true);
    screen::seconds(1.5);
    EXPECT_EQ(screen::named("BtnBring", card), nullptr);
    EXPECT_EQ(screen::named("Title", card), nullptr);
    screen::tapNamed("BtnClose", card);
    EXPECT_EQ(card->getParent(), nullptr);
    EXPECT_EQ(dimmers(), 0u);
}

TEST_F(PartnerCard, ACardWithoutItsPictureShowsTheHeadAndAPartnerWithoutStatsKeepsTheFilesValues) {
    // No picture belongs to item 99999, so the partner's head of 96 x 96 takes its place.
    PnlPartnerCard* card = present(99999, kXiao, false, true);
    ASSERT_NE(card, nullptr);
    const engine::Sprite* head = screen::named<engine::Sprite>("Head", card);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getContentSize(), engine::Size(96, 96));
    // The expected text is read from the level 1 stats in the table, so a change to the shipped
    // numbers does not break the test.
    EXPECT_EQ(screen::named("LblHp", card)->getDisplayedText(), std::to_string([] {
                  RoleAttrConf_t stats;
                  GameData::getPartnerAttrConf(1, kXiao, &stats);
                  return stats.life;
              }()));
    // Partner 4242 has no stats, so the label keeps the 0 it was loaded with. The first card is
    // still open, which is why the lookup is limited to `unknown`.
    PnlPartnerCard* unknown = present(kTangCard, 4242, false, true);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(screen::named("LblHp", unknown)->getDisplayedText(), "0");
}

/// Counts the taps that reach a button below the popup.
class Below : public engine::Object {
public:
    void onTap(engine::Node* /*sender*/) { ++taps; }
    int taps = 0;
};

TEST_F(PartnerCard, ThePopupTakesEveryTouchBeforeTheTavernBelow) {
    // The button is given a plain pointer to this counter, so the test holds it for as long as
    // taps can arrive.
    engine::Retained<Below> below = engine::make<Below>();
    PressedButton* button = PressedButton::create("public/ticket_frame.png", "public/ticket_green.png", -49, true);
    button->setEndCallback({below.get(), &Below::onTap});
    button->setPosition(480, 320);
    m_town->addChild(button);
    Stage::frames(1);
    // This first tap proves that the button can be reached at this point. Without it, an unchanged
    // count under the popup would show nothing.
    screen::tap(engine::Point(480, 320));
    ASSERT_EQ(below->taps, 1);
    // Puts the button back to unselected, so that a state left by the first tap cannot be why the
    // second goes uncounted.
    button->setSelected(false);
    PnlPartnerCard* card = present(kTangCard, kTang, true, false);
    ASSERT_NE(card, nullptr);
    screen::seconds(1.5);
    screen::tap(engine::Point(480, 320));
    EXPECT_EQ(below->taps, 1);
}

class PartnerCardLooks : public PartnerLooks {};

TEST_P(PartnerCardLooks, ANewRecruit) {
    // This class derives from PartnerLooks and not from PartnerCard, whose constructor loads the
    // item sheet, so the looks tests load it themselves.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("item/items.plist");
    engine::Layer* opener = show(engine::Layer::create());
    ASSERT_NE(PnlPartnerCard::present(opener, kTangCard, kTang, true, false), nullptr);
    screen::seconds(0.9);
    shoot("partner-card-recruit");
}

TEST_P(PartnerCardLooks, AnInformationCard) {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("item/items.plist");
    engine::Layer* opener = show(engine::Layer::create());
    ASSERT_NE(PnlPartnerCard::present(opener, 60002, kXiao, false, true), nullptr);
    screen::seconds(2);
    shoot("partner-card-information");
}

// Both looks tests run once for each size, and shoot() puts the size in the picture's name, so the
// runs do not overwrite each other.
INSTANTIATE_TEST_SUITE_P(Screens, PartnerCardLooks,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768}));

} // namespace
