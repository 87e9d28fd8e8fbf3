/*
 * Checks texts and town controls by the numbers behind their looks: child positions, colours, draw
 * commands, waiting counts and fill percentages. The coloured label is tested without a stage,
 * while the other controls get frames and taps from the fixture. Parts of a control are reached
 * through their child tags. Timed controls are sampled between their steps, so the waits here are
 * tied to the controls' durations and have to change with them.
 */
#include "Controlls/ColorLabelTTF.h"
#include "Controlls/ExpBar.h"
#include "Controlls/HRichLabelTTF.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/MaterialButton.h"
#include "Controlls/PressedButton.h"
#include "Controlls/TipsEffect.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "tests/controlls/Touches.h"

#include <type_traits>

using namespace engine;

namespace {

constexpr Color kPlain{255, 255, 255};
constexpr Color kAmount{255, 250, 0};
constexpr Color kCrimson{255, 0, 0};

// A part's tag is its index in the split text. Null means that the part was empty and got no
// label.
const LabelTTF* part(const ColorLabelTTF* line, int index) {
    return line->getChildByTag<LabelTTF>(index);
}

class Bars : public Object {
public:
    void onEnd(Node* /*bar*/) { ++ends; }
    int ends = 0;
};

} // namespace

using TextAndTownControls = OnStage;

TEST(ColourLabel, OddPartsTakeTheListedColoursAndPartsLieEndToEnd) {
    // The text splits at the dollar signs into three parts: 0 and 2 are plain, and 1 takes the
    // first listed colour.
    Retained<ColorLabelTTF> line = ColorLabelTTF::create("消耗$100$银两", kPlain, {kAmount}, "Arial", 20);
    ASSERT_EQ(line->getChildrenCount(), 3u);
    EXPECT_EQ(part(line.get(), 0)->getColor(), kPlain);
    EXPECT_EQ(part(line.get(), 1)->getColor(), kAmount);
    EXPECT_EQ(part(line.get(), 2)->getColor(), kPlain);
    EXPECT_EQ(part(line.get(), 1)->getString(), "100");
    // A part starts at the whole point below the end of the one before it; part 0 starts at 0, so
    // its floored width is where part 1 begins.
    const float firstEnd = std::floor(part(line.get(), 0)->getContentSize().width);
    EXPECT_FLOAT_EQ(part(line.get(), 1)->getPosition().x, firstEnd);
    EXPECT_GT(part(line.get(), 2)->getPosition().x, part(line.get(), 1)->getPosition().x);
    EXPECT_FLOAT_EQ(line->getContentSize().width,
                    std::floor(part(line.get(), 2)->getPosition().x + part(line.get(), 2)->getContentSize().width));

    // The leading separator makes part 0 empty. It still uses up its index, so the first character
    // is part 1 and coloured, but it takes no width, so that character starts at 0.
    Retained<ColorLabelTTF> leading = ColorLabelTTF::create("#红#白#", "#", kPlain, {kCrimson, kAmount}, "Arial", 20);
    EXPECT_EQ(part(leading.get(), 0), nullptr) << "an empty part is not shown";
    EXPECT_EQ(part(leading.get(), 1)->getColor(), kCrimson);
    EXPECT_EQ(part(leading.get(), 2)->getColor(), kPlain);
    EXPECT_FLOAT_EQ(part(leading.get(), 1)->getPosition().x, 0);
    // Part 1 takes entry 0 of the list, so part 3 would take entry 1, which a list of one colour
    // does not have.
    EXPECT_EQ(ColorLabelTTF::partColour(3, kPlain, {kCrimson}), kPlain) << "a part past the list is plain";
}

TEST_F(TextAndTownControls, AnOutlinedLabelKeepsItsOutlineTextAndSmallLabelsStayWhereAsked) {
    // The fractions are deliberate: a whole position would pass the pixel checks below without any
    // rounding.
    HRichLabelTTF* label = place(HRichLabelTTF::create("江湖", "Arial-BoldMT", 20, kAmount), {100.3f, 200.6f});
    // In node space y grows upwards, so the top-left corner is at the full height.
    const Point corner = label->convertToWorldSpace({0, label->getContentSize().height});
    EXPECT_FLOAT_EQ(corner.x, std::round(corner.x)) << "the top-left corner lies on a pixel";
    EXPECT_FLOAT_EQ(corner.y, std::round(corner.y));

    // The order counts: the stroke makes four label copies with the text of this moment, and the
    // later setString does not reach them.
    label->setStroke(Color{0, 0, 0}, 1, 255);
    label->setString("少侠");
    ASSERT_EQ(label->getChildrenCount(), 4u);
    for (const Retained<Node>& copy : label->getChildren()) {
        EXPECT_EQ(dynamic_cast<const LabelTTF*>(copy.get())->getString(), "江湖");
    }

    HRichLabelTTF* tiny = HRichLabelTTF::create("小", "Arial", 20, kPlain);
    // Set before placing, because a label shrunk this far is to keep its exact position instead of
    // being moved to a pixel.
    tiny->setScale(0.2f);
    place(tiny, {10.3f, 10.7f});
    tiny->setPosition({10.3f, 10.7f});
    EXPECT_FLOAT_EQ(tiny->getPosition().x, 10.3f);
    EXPECT_FLOAT_EQ(tiny->getPosition().y, 10.7f);

    label->setShadow(2, kCrimson, 128);
    // A single distance puts the shadow to the right and below: x grows by it and y falls by it.
    EXPECT_EQ(label->getShadowOffset(), (Point{2, -2}));
    label->setGradientColor(Color{200, 100, 50}, kPlain);
    // The values fit a factor of 128/255 with the fraction cut off: 200 gives 100.4 and so 100, 50
    // gives 25.1 and so 25.
    EXPECT_EQ(label->getShownTop(), (Color{100, 50, 25})) << "the opacity darkens the gradient";
    EXPECT_EQ(HRichLabelTTF::opMult(128, 255), 128);
}

TEST_F(TextAndTownControls, APreRenderedOutlineGoesRoundTheTextAndTheShadowSitsAtItsOffset) {
    HRichLabelTTF* label = HRichLabelTTF::create("江湖", "Arial", 20, kPlain);
    // The draw commands are collected in a list, so the geometry can be checked as numbers and not
    // as pixels.
    DrawList list;
    label->renderShadowTexture(list, 40, 20);
    label->renderStrokeTexture(list, 40, 20);
    label->updateShadowSprite();
    EXPECT_TRUE(list.commands().empty()) << "without a sprite or holder nothing is drawn";

    label->setStroke(Color{0, 0, 0}, 2, 255);
    Sprite* dot = Sprite::create("public/public_frame_1.png");
    label->setStrokeHolder(dot);
    label->renderStrokeTexture(list, 40, 20);
    // Steps of (6 - 2) x 6 = 24 degrees from 0 to 359: 15 copies, the first 2 points right of the centre.
    ASSERT_EQ(list.commands().size(), 15u);
    // Corners 0 and 3 of a quad lie opposite each other, so halfway between them is its centre. A
    // command knows its quad by the index of its first vertex in the shared list.
    const auto centreOf = [&list](size_t command) {
        const QuadVertex* corners = &list.vertices()[list.commands()[command].firstVertex];
        return Point{(corners[0].position.x + corners[3].position.x) / 2,
                     (corners[0].position.y + corners[3].position.y) / 2};
    };
    // The middle of a 40 by 20 texture is (20, 10), and the stroke width of 2 moves the first copy
    // to x 22.
    EXPECT_NEAR(centreOf(0).x, 22, 1e-3);
    EXPECT_NEAR(centreOf(0).y, 10, 1e-3);
    // By the formula above 5.5 would give 0.5 x 6 = 3 degrees, which is raised to 6.
    EXPECT_FLOAT_EQ(HRichLabelTTF::strokeStepDegrees(5.5f), 6) << "never finer than 6 degrees";

    // Without this the 15 stroke commands would still be counted with the shadow's one.
    list.clear();
    Sprite* shadow = Sprite::create("public/public_frame_1.png");
    label->setShadowSprite(shadow);
    label->setShadow(Color{10, 20, 30}, {3, -4}, 128);
    // At full label opacity the shadow's own 128 comes through unreduced.
    label->setOpacity(255);
    // Hands colour, opacity and anchor to the sprite; the drawing below relies on that anchor.
    label->updateShadowSprite();
    EXPECT_EQ(shadow->getOpacity(), 128);
    EXPECT_EQ(shadow->getColor(), (Color{10, 20, 30}));
    EXPECT_EQ(shadow->getAnchorPoint(), (Point{0, 0}));
    label->renderShadowTexture(list, 40, 20);
    ASSERT_EQ(list.commands().size(), 1u);
    // The offset (3, -4) from the middle (20, 10) gives (23, 6). With the anchor at (0, 0) this is
    // the quad's first corner and not its centre.
    EXPECT_NEAR(list.vertices()[list.commands()[0].firstVertex].position.x, 23, 1e-3) << "anchored at its corner";
    EXPECT_NEAR(list.vertices()[list.commands()[0].firstVertex].position.y, 6, 1e-3);
}

TEST_F(TextAndTownControls, QueuedTipsShowOneASecondAndTheQueueGoesASecondAfterTheLast) {
    scene->addChild(KvTopLayer::getInstance());
    TipsEffect* tips = TipsEffect::create();
    for (const char* text : {"甲", "乙", "丙"}) {
        tips->addTips(text, kPlain);
    }
    // The queue removes itself when it is done, so the plain pointer must not be used after that;
    // the weak one turns null.
    Weak<TipsEffect> queue = tips;
    tips->startWork(1);
    EXPECT_EQ(queue->waiting(), 2u) << "the first at once";
    // Sampling 0.05 s after a step keeps frame rounding out of it: the queue holds 1 at 1.05 s, 0
    // at 2.05 s and is gone at 3.05 s.
    seconds(1.05);
    EXPECT_EQ(queue->waiting(), 1u);
    seconds(1);
    EXPECT_EQ(queue->waiting(), 0u);
    // An empty queue lives for one more second, so nothing waiting does not yet mean removed.
    ASSERT_NE(queue.get(), nullptr);
    seconds(1);
    EXPECT_EQ(queue.get(), nullptr);
    // The top layer is shared by all tests, so it is emptied and taken off before the stage goes.
    KvTopLayer::getInstance()->removeAllChildren();
    KvTopLayer::getInstance()->removeFromParent();
}

TEST_F(TextAndTownControls, ASelectedButtonIgnoresTouchesUntilDeselected) {
    Retained<Bars> owner = make<Bars>();
    PressedButton* button =
        place(PressedButton::create("public/public_frame_1.png", "public/public_frame_5.png", -10, false), {200, 200});
    button->setEndCallback({owner.get(), &Bars::onEnd});
    finger.tap({200, 200});
    EXPECT_TRUE(button->getSelected());
    EXPECT_TRUE(button->getChildByTag(PressedButton::kSelectedTag)->isVisible());
    finger.tap({200, 200});
    // Two taps but one call: the first tap selected the button, and the second met it in that
    // state.
    EXPECT_EQ(owner->ends, 1);
    button->setSelected(false);
    EXPECT_FALSE(button->getChildByTag(PressedButton::kSelectedTag)->isVisible());
    finger.tap({200, 200});
    EXPECT_EQ(owner->ends, 2);
}

TEST_F(TextAndTownControls, AMaterialSlotCountsInGreenWhenEnoughIsOwnedAndIsBlankWithoutIcon) {
    struct Case {
        const char* icon;
        int owned;
        int needed;
        std::string ownedText;
        Color colour;
        bool enabled;
    };
    // Owning exactly the needed number counts as enough. Without an icon the numbers are ignored,
    // the texts stay empty and the slot is disabled.
    const Case cases[] = {
        {"item_20001.png", 3, 5, "3", kPlain, true},
        {"item_20001.png", 5, 5, "5", Color{0, 255, 0}, true},
        {nullptr, 5, 5, "", kPlain, false},
    };
    for (const Case& c : cases) {
        Retained<MaterialButton> slot = MaterialButton::create("public/public_frame_2.png", "public/public_frame_5.png",
                                                               c.icon, c.owned, c.needed, -10);
        // The labels exist in a blank slot too, only with empty text, so they can be read in every
        // case.
        const auto* owned = slot->getChildByTag<LabelTTF>(MaterialButton::kOwnedTag);
        EXPECT_EQ(owned->getString(), c.ownedText);
        EXPECT_EQ(slot->getChildByTag<LabelTTF>(MaterialButton::kSlashTag)->getString(), c.icon ? "/" : "");
        if (c.icon) {
            EXPECT_EQ(owned->getColor(), c.colour);
            EXPECT_EQ(slot->getChildByTag<LabelTTF>(MaterialButton::kNeededTag)->getString(), std::to_string(c.needed));
        }
        EXPECT_EQ(slot->getEnable(), c.enabled);
    }
}

TEST_F(TextAndTownControls, AnExperienceBarFillsInTimeToItsShareAndCountsAlong) {
    static_assert(!std::is_convertible_v<int, ExpValue> && !std::is_convertible_v<int, ExpTotal>,
                  "amounts are named so that value and total cannot be swapped");
    static_assert(!std::is_constructible_v<ExpValue, ExpTotal>);
    Retained<Bars> owner = make<Bars>();
    ExpBar* bar = place(ExpBar::create("PnlCommunityResource/progress_bar.png"), {480, 320});
    bar->setCallback({owner.get(), &Bars::onEnd});
    bar->setValue(ExpValue{100}, ExpTotal{200}, ExpStart::FromZero);
    // Half the bar takes 0.25 s, so an even fill stands near 20 percent after 0.1 s. The wide
    // limits of 5 and 45 leave room for frame steps.
    seconds(0.1);
    EXPECT_EQ(bar->getLabel()->getColor(), kCrimson) << "red while it moves";
    const float midway = bar->getBar()->getPercentage();
    EXPECT_GT(midway, 5);
    EXPECT_LT(midway, 45);
    EXPECT_NE(bar->getLabel()->getString(), "100/200");
    seconds(0.2);
    EXPECT_FLOAT_EQ(bar->getBar()->getPercentage(), 50) << "a quarter of a second for half the bar";
    EXPECT_EQ(bar->getLabel()->getString(), "100/200");
    EXPECT_EQ(owner->ends, 1);
    // The label turns back from red to plain some time after the fill has ended, so the colour is
    // checked after a further second.
    seconds(1);
    EXPECT_EQ(bar->getLabel()->getColor(), kPlain);
    EXPECT_TRUE(bar->getLabel()->isVisible());

    // There is no share to work out from a total of zero, so the percentage of the earlier call
    // stays.
    bar->setValue(ExpValue{5}, ExpTotal{0}, ExpStart::FromCurrent);
    seconds(0.6);
    EXPECT_FLOAT_EQ(bar->getBar()->getPercentage(), 50) << "an empty total leaves the bar where it was";
}
