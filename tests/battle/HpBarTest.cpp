/*
 * Checks the health bars of hero, partner and boss and the combo counter by running the engine's
 * clock and reading back fill, visibility and draw order. A unit's HP reaches its bar when
 * resetHpBar is called after the change, while the boss bar is also fed directly with a value and
 * a maximum through setBar. Fills and hiding take time, so tests run some seconds between a change
 * and its check.
 */
#include "BattleScene/BossHpBarLayer.h"
#include "BattleScene/ComboControl.h"
#include "BattleScene/HpBarLayer.h"
#include "BattleScene/PartnerHpBarLayer.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "UnitFixture.h"

namespace {

class Bars : public UnitTest {
protected:
    /// Runs the engine's clock for `seconds`.
    void run(float seconds) {
        // The extra frame makes up for the fraction cut off and carries the clock past the wanted
        // time: 1.5 seconds give 90 + 1 frames.
        const auto frames = static_cast<int>(seconds * 60) + 1;
        for (int i = 0; i < frames; ++i) {
            engine::Director::sharedDirector()->drawScene();
        }
    }

    template <class Bar>
    Bar* show(Bar* bar) {
        scene->addChild(bar);
        return bar;
    }
};

TEST_F(Bars, TheHerosBarMayComeBeforeTheHeroAndNeverHides) {
    HpBarLayer* bar = show(HpBarLayer::create());
    // Both calls come before a unit is attached and must cope with that.
    bar->resetHpBar();
    bar->setMp(10, 100);
    EXPECT_EQ(bar->getUnit(), nullptr);

    stats.kind = kUnitHero;
    TestUnit* hero = standing(0, 150);
    bar->attachUnit(hero);
    hero->setHp(0);
    bar->resetHpBar();
    // Four seconds is longer than the three after which a partner's bar hides, so this shows that
    // the hero's bar stays.
    run(4);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->getUnit(), hero);
    EXPECT_FLOAT_EQ(bar->getHpBar()->getPercentage(), 0);

    hero->setHp(500);
    bar->resetHpBar();
    run(2);
    EXPECT_FLOAT_EQ(bar->getHpBar()->getPercentage(), HpBarBase::kStartPercent) << "no more than full";
}

TEST_F(Bars, APartnersBarEmptiesAndHidesThreeSecondsAfterItFalls) {
    PartnerHpBarLayer* bar = show(PartnerHpBarLayer::create());
    EXPECT_FALSE(bar->isVisible());
    stats.kind = kUnitPartner;
    TestUnit* ally = standing(0);
    bar->attachUnit(ally);
    EXPECT_TRUE(bar->isVisible());
    ally->setHp(25);
    bar->resetHpBar();
    run(1);
    EXPECT_FLOAT_EQ(bar->getHpBar()->getPercentage(), 25);
    ally->setHp(0);
    bar->resetHpBar();
    // The bar lets go of the fallen unit at once, yet it goes on draining and stays on screen for
    // a while.
    EXPECT_EQ(bar->getUnit(), nullptr);
    // 2.9 seconds run 175 frames, short of the 180 in three seconds; 0.2 more add 13 and pass the
    // limit.
    run(2.9f);
    EXPECT_FLOAT_EQ(bar->getHpBar()->getPercentage(), 0);
    EXPECT_TRUE(bar->isVisible());
    run(0.2f);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(Bars, ABossBarDrainsItsLayersFromTheTopAndHealingDoesNotRefillThem) {
    BossHpBarLayer* bar = show(BossHpBarLayer::create(5));
    bar->setBar(500, 1000);
    run(3);
    // Five layers share 1000, so each holds 200. A value of 500 fills two layers and half of the
    // third: 400 + 100, and 100 of 200 is 50 percent. A full layer reads kStartPercent.
    const std::vector<float> half = {HpBarBase::kStartPercent, HpBarBase::kStartPercent, 50, 0, 0};
    for (size_t i = 0; i < half.size(); ++i) {
        EXPECT_FLOAT_EQ(bar->getLayerBars()[i]->getPercentage(), half[i]) << "layer " << i + 1;
    }
    // The value goes back to its maximum, but the third layer must stay at 50 and the fifth at 0.
    bar->setBar(1000, 1000);
    run(3);
    EXPECT_FLOAT_EQ(bar->getLayerBars()[2]->getPercentage(), 50);
    EXPECT_FLOAT_EQ(bar->getLayerBars()[4]->getPercentage(), 0);
    // A maximum of 0 leaves no share to work out; the call only has to return.
    bar->setBar(0, 0);
}

TEST_F(Bars, TheLevelAndNameDrawOverThePortraitOnEveryBar) {
    // The portrait comes with the unit, after the bar's texts were made.
    const std::vector<std::pair<HpBarBase*, int>> bars = {{show(HpBarLayer::create()), kUnitHero},
                                                          {show(BossHpBarLayer::create(5)), kUnitBoss},
                                                          {show(PartnerHpBarLayer::create()), kUnitPartner}};
    for (const auto& [bar, kind] : bars) {
        // The kind goes into the shared stats before standing builds the unit from them.
        stats.kind = kind;
        bar->attachUnit(standing(0));
        int32_t portrait = 0;
        std::vector<int32_t> texts;
        for (const auto& child : bar->getChildren()) {
            // Hidden labels are passed over. Progress timers are kept out of the portrait's side,
            // since they are the fills and not the portrait.
            if (dynamic_cast<engine::LabelTTF*>(child.get()) && child->isVisible()) {
                texts.push_back(child->getZOrder());
            } else if (dynamic_cast<engine::Sprite*>(child.get()) &&
                       !dynamic_cast<engine::ProgressTimer*>(child.get())) {
                portrait = std::max(portrait, child->getZOrder());
            }
        }
        // Without this check a bar with no visible text would pass, as the loop below would have
        // nothing to compare.
        ASSERT_FALSE(texts.empty()) << "unit kind " << kind;
        for (const int32_t z : texts) {
            EXPECT_GT(z, portrait) << "unit kind " << kind;
        }
    }
}

TEST_F(Bars, TheComboShowsFromTwoHitsAndHidesTwoSecondsAfterTheLastChange) {
    ComboControl* combo = show(ComboControl::create());
    combo->setCombo(1);
    EXPECT_FALSE(combo->isVisible());
    combo->setCombo(2);
    EXPECT_TRUE(combo->isVisible());
    run(1.5f);
    // A changed count restarts the two seconds, so the counter is still up 3 seconds after it
    // first appeared.
    combo->setCombo(3);
    run(1.5f);
    EXPECT_TRUE(combo->isVisible());
    // The same count again is no change and does not restart the time: 1.5 + 0.6 seconds since the
    // 3 was first set are past the limit.
    combo->setCombo(3);
    run(0.6f);
    EXPECT_FALSE(combo->isVisible());
}

} // namespace
