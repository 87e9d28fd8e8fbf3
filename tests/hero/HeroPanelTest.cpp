/*
 * Drives the hero panel as a player would: the fixture opens PnlRoleLayer in the town, the tests
 * tap tabs, slots and the close button by name or caption, and then look for the nodes that mark
 * each page. lblBagCount stands for the bag, lbllife for the details and BtnTrain for training.
 * The last test skips the taps and compares the panel's role list with the battle roles in
 * UserData.
 */
#include "Community/Hero/PnlRoleLayer.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTipsLayer.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/NodeSearch.h"
#include "Notifications.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "tests/hero/HeroFixture.h"

namespace {

constexpr uint16_t kBag = 501;
constexpr uint32_t kBlade = 40001; // worn in slot 1

class HeroPanel : public HeroTest {
protected:
    PnlRoleLayer* open() { return show(PnlRoleLayer::open(m_town)); }

    // A missing label gives a text that no expectation matches, so the test fails with a readable
    // message instead of following a null pointer.
    static std::string text(std::string_view member) {
        auto* label = screen::named<engine::LabelTTF>(member);
        return label ? std::string(label->getDisplayedText()) : "(none)";
    }
};

TEST_F(HeroPanel, TheBagShowsFirstAndTheTabsSwitchThePageOfTheHero) {
    PnlRoleLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    // Opening the panel must send the bag request and nothing else.
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kBag}));
    EXPECT_NE(screen::named("lblBagCount"), nullptr);
    // The bag stays on a kind it does not have.
    panel->setShowParameter(PnlRoleLayer::kAnyRole, PnlRoleLayer::kBagTab, 5);
    EXPECT_NE(screen::named("lblBagCount"), nullptr);

    // Whatever role is asked for, the page shows the player's own hero.
    panel->setShowParameter(7, PnlRoleLayer::kDetailTab, 0);
    screen::frames(1);
    EXPECT_EQ(screen::named("lblBagCount"), nullptr);
    // The expected numbers are read from the hero itself, so its attributes are recomputed before
    // the comparison.
    hero()->refreshBaseAttr();
    EXPECT_EQ(text("lbllife"), std::to_string(hero()->getMaxHp()));
    EXPECT_EQ(text("lbloutattack"), std::to_string(hero()->getOutAttack()));
    EXPECT_EQ(text("lblRoleType"), "玄机");

    screen::tapText("培养");
    EXPECT_EQ(screen::named("lbllife"), nullptr);
    EXPECT_NE(screen::named("BtnTrain"), nullptr);
    screen::tapText("背包");
    EXPECT_EQ(screen::named("BtnTrain"), nullptr);
    EXPECT_NE(screen::named("lblBagCount"), nullptr);
}

TEST_F(HeroPanel, AnOfferThatArrivesBesideAnotherPageIsDroppedAndClosingAlwaysTellsOfAChange) {
    PnlRoleLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    engine::Dictionary* offer = engine::Dictionary::create();
    offer->set("hp", engine::String::fromInt(5));
    // The bag page is showing at this point. The training page opened next must start without the
    // offer, which is why BtnSave has to be absent.
    engine::postNotification(note::HEROTRAIN_ADD_NOTE, offer);
    panel->setShowParameter(PnlRoleLayer::kAnyRole, PnlRoleLayer::kTrainTab, 0);
    screen::frames(1);
    EXPECT_NE(screen::named("BtnTrain"), nullptr);
    EXPECT_EQ(screen::named("BtnSave"), nullptr);

    // Listening starts after the tab change, so the count covers the closing alone.
    const auto heard = listen(note::ATTRBITECHANGE_NOTE);
    // Closing takes the panel out of its parent, which may drop the last other reference; this one
    // keeps it alive for the getParent check.
    engine::Retained<PnlRoleLayer> held(panel);
    screen::tapNamed("btnClose");
    EXPECT_EQ(heard->count, 1);
    EXPECT_EQ(held->getParent(), nullptr);
}

TEST_F(HeroPanel, WornPiecesShowInTheirSlotsAndASlotThatEmptiedOpensNoTip) {
    package_equipment_t blade;
    blade.unique_id = 7;
    blade.item_id = kBlade;
    hero()->addEquipItem(blade);
    // A slot whose piece has item 0 is empty.
    hero()->equipment()[2] = package_equipment_t{};
    open();
    engine::Node* weapon = screen::named("Weapon");
    ASSERT_NE(weapon, nullptr);
    ASSERT_EQ(weapon->getChildren().size(), 1u);
    EXPECT_TRUE(screen::named("Hat")->getChildren().empty());
    auto* button = dynamic_cast<BagItemButton*>(weapon->getChildren().front().get());
    ASSERT_NE(button, nullptr);

    screen::tap(button);
    EXPECT_NE(screen::first<KvTipsLayer>(), nullptr);
    // The first tip is taken away by hand, so that a tip found at the end could only come from the
    // second tap.
    screen::first<KvTipsLayer>()->removeFromParent();
    screen::frames(1);

    // The slot's button may go with its piece: the player taps where the slot is.
    hero()->removeEquipItem(1);
    screen::tap(weapon);
    EXPECT_EQ(screen::first<KvTipsLayer>(), nullptr);
}

} // namespace

TEST_F(HeroPanel, TheRoleListHoldsTheHeroAndEachSeatedPartnerOnceCaptionedByTheirPlace) {
    UserData* user = UserData::sharedInstance();
    // Seat 2 is filled before seat 1, so the expected captions show that the list follows the
    // seats and not the order of filling.
    for (const auto& [seat, id] : {std::pair{2, 1002}, std::pair{1, 1001}}) {
        engine::Retained<PartnerData> partner = PartnerData::create(id);
        ASSERT_NE(partner, nullptr);
        partner->setSeat(seat);
        user->battlePartners()[seat] = partner;
    }
    PnlRoleLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    // The list is built twice on purpose: the second call must start afresh and give three
    // buttons, not six.
    panel->createRoleList();
    const auto buttons = panel->createRoleList();
    const UserData::Roles roles = user->getBattleRoleArray();
    ASSERT_EQ(buttons.size(), 3u);
    ASSERT_EQ(roles.size(), 3u);
    using engine::search::By;
    // The hero comes first and has no place caption, hence the null.
    const char* captions[] = {nullptr, "一号位", "二号位"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->getTag(), static_cast<int>(roles[i]->getRoleId())) << i;
        for (const char* caption : {"一号位", "二号位"}) {
            const bool shown = engine::search::findVisible(buttons[i].get(), By::Text, caption) != nullptr;
            // Checks both captions on each button, so a wrong extra one fails too: button 1 must
            // show the first and not the second, and button 0 neither.
            EXPECT_EQ(shown, captions[i] && std::string_view(caption) == captions[i]) << i << caption;
        }
    }
    // The partners were seated in the shared UserData, where they would otherwise stay after this
    // test.
    user->battlePartners().clear();
}
