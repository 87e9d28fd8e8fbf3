#include "Community/Hero/PnlExpMedicineLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvButton.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/PartnerData.h"
#include "tests/hero/HeroFixture.h"

#include <algorithm>

namespace {

constexpr uint32_t kSmallPill = 10020;
constexpr uint32_t kMiddlePill = 10021;
constexpr const char* kUsedUp = "public/reset_btn_bg_disable.png";

class Pills : public HeroTest {
protected:
    PnlExpMedicineLayer* open() {
        PnlExpMedicineLayer* pills = show(PnlExpMedicineLayer::open(m_town));
        if (pills) {
            pills->setRoleID(hero());
        }
        screen::frames(1);
        return pills;
    }

    static void counts(std::initializer_list<std::pair<uint32_t, uint32_t>> pairs) {
        cli_user_get_item_list_count_out reply;
        for (const auto& [item, count] : pairs) {
            reply.items.push_back({item, count});
        }
        replied(kItemCounts, &reply);
    }
    /// The card of a pill: its count's text and its take button.
    static engine::Node* card(uint32_t pill) {
        for (engine::Node* node : screen::every(engine::search::By::Picture, "PnlHeroResource/btn_expmed.png")) {
            if (node->getTag() == static_cast<int32_t>(pill)) {
                return node;
            }
        }
        return nullptr;
    }
    static std::string countOf(uint32_t pill) {
        auto* label = card(pill)->getChildByTag<engine::LabelTTF>(PnlExpMedicineLayer::kCountTag);
        return std::string(label->getDisplayedText());
    }
    static KvButton* take(uint32_t pill) { return dynamic_cast<KvButton*>(card(pill)->getUserObject()); }
    static bool usedUpLook(uint32_t pill) { return take(pill)->getImageName() == kUsedUp; }
};

TEST_F(Pills, TheHerosFivePillsAreAskedForAndASecondCountReplyChangesNothingKnown) {
    open();
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kItemCounts}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{5, 10020, 10021, 10022, 10023, 10024}));
    EXPECT_TRUE(screen::shows("您所拥有的经验丹"));
    EXPECT_EQ(countOf(kSmallPill), "0");
    EXPECT_TRUE(usedUpLook(kSmallPill));

    counts({{kSmallPill, 2}, {kMiddlePill, 0}});
    EXPECT_EQ(countOf(kSmallPill), "2");
    EXPECT_FALSE(usedUpLook(kSmallPill));
    EXPECT_TRUE(usedUpLook(kMiddlePill));
    // Asked again, as another opening would.
    OnlineManager::sharedManager()->userGetItemListCountToOnline({kSmallPill}, 3);
    counts({{kSmallPill, 9}});
    EXPECT_EQ(countOf(kSmallPill), "2");
}

TEST_F(Pills, EachTakeFeedsOnePillUntilNoneIsLeftThenTheShortageIsToldAndNothingSent) {
    open();
    counts({{kSmallPill, 1}, {kMiddlePill, 0}});
    m_line.sent.clear();
    screen::tap(take(kMiddlePill));
    EXPECT_TRUE(screen::shows("经验丹不足，无法服用"));
    EXPECT_TRUE(m_line.sent.empty());

    screen::tap(take(kSmallPill));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kEatExp}));
    // Role, pill, count, as the server reads them.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1, kSmallPill, 1}));
    const int levelBefore = hero()->getLV();
    cli_user_partner_eat_exp_out fed;
    fed.role_id = 1;
    fed.exp_gained = static_cast<uint32_t>(GameData::getItem(kSmallPill)->effect);
    replied(kEatExp, &fed);
    EXPECT_EQ(countOf(kSmallPill), "0");
    EXPECT_TRUE(usedUpLook(kSmallPill));
    EXPECT_GT(hero()->getLV(), levelBefore);
    // The level label blinks up to the new level.
    screen::seconds(2);
    EXPECT_EQ(std::string(screen::named<engine::LabelTTF>("lblLV")->getDisplayedText()),
              std::to_string(hero()->getLV()));

    m_line.sent.clear();
    screen::tap(take(kSmallPill));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(Pills, AFeedingReplyWithNoFeedingSentLowersNoCount) {
    open();
    counts({{kSmallPill, 3}});
    cli_user_partner_eat_exp_out fed;
    fed.role_id = 1;
    replied(kEatExp, &fed);
    EXPECT_EQ(countOf(kSmallPill), "3");
}

TEST_F(Pills, APartnerIsFedPartnerPillsButNeverPastTheHerosExperience) {
    engine::Retained<PartnerData> partner = PartnerData::create(1001);
    ASSERT_TRUE(partner);
    partner->setSeat(1);
    UserData::sharedInstance()->battlePartners()[1] = partner;
    hero()->setExp(500);
    partner->setExp(500);
    PnlExpMedicineLayer* pills = show(PnlExpMedicineLayer::open(m_town));
    ASSERT_NE(pills, nullptr);
    pills->setRoleID(partner.get());
    screen::frames(1);
    EXPECT_TRUE(screen::shows("您所拥有的伙伴经验丹"));
    EXPECT_EQ(m_line.sent.back().words, (std::vector<uint32_t>{5, 10005, 10006, 10007, 10008, 10009}));
    counts({{10005, 3}});
    m_line.sent.clear();
    screen::tap(take(10005));
    EXPECT_TRUE(screen::shows("伙伴经验不能超过主角的经验！"));
    EXPECT_TRUE(m_line.sent.empty());

    partner->setExp(499);
    screen::tap(take(10005));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kEatExp}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1001, 10005, 1}));
}

} // namespace
