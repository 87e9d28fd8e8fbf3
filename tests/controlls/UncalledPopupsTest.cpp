/*
 * Plays popups and small controls on a real running scene and checks what a player would notice.
 * The cases share the OnStage fixture, renamed here so that the suite gets its own name: its
 * place() adds a control and plays a frame, and its finger then taps at stage coordinates. Cells
 * stands in as the owner that a cell button reports to. Where a control builds its own children,
 * the tests walk the child list and tell the nodes apart by dynamic type.
 */
#include "Controlls/CellButton.h"
#include "Controlls/EquipDetailLayer.h"
#include "Controlls/FlashSprite.h"
#include "Controlls/ImproveTipPanel.h"
#include "Controlls/PressedButton.h"
#include "Controlls/ShowMemoryLayer.h"
#include "Controlls/TipLayer.h"
#include "Controlls/TipsDetailLayer.h"
#include "Controlls/WmTextLink.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "tests/controlls/Touches.h"
#include "tests/support/CapturedLog.h"

using namespace engine;

namespace {

// Keeps the item numbers passed to the two handlers in separate lists, so a test can check both
// how often a handler ran and with what.
class Cells : public Object {
public:
    void onBegan(CellButton* /*cell*/, int item) { began.push_back(item); }
    void onEnded(CellButton* /*cell*/, int item) { ended.push_back(item); }
    std::vector<int> began;
    std::vector<int> ended;
};

} // namespace

using UncalledPopups = OnStage;

TEST_F(UncalledPopups, DetailPopupsCloseOnAnyTouch) {
    // The unary plus turns each lambda into a plain function pointer. Without it the two lambdas
    // would have different types and could not share one braced list.
    for (ThirdLayer* (*make)() : {+[]() -> ThirdLayer* { return EquipDetailLayer::create(); },
                                  +[]() -> ThirdLayer* { return TipsDetailLayer::create(); }}) {
        ThirdLayer* popup = make();
        popup->setPrority(-50);
        // The tap is expected to destroy the popup, so a bare pointer would dangle afterwards; the
        // weak handle reads null instead.
        Weak<ThirdLayer> shown = place(popup, {0, 0});
        finger.tap({10, 10});
        EXPECT_EQ(shown.get(), nullptr);
    }
}

TEST_F(UncalledPopups, ACellTakesOneItemAndReportsTouchesWithIt) {
    // The button's handlers are given a bare pointer to the owner, so this handle keeps it alive
    // through the tap.
    Retained<Cells> owner = make<Cells>();
    CellButton* cell =
        CellButton::create("public/public_frame_2.png", {owner.get(), &Cells::onBegan}, {owner.get(), &Cells::onEnded});
    // The tag differs from the item number, so a button that reported its tag would put 30 in the
    // lists and fail.
    cell->setTag(30);
    place(cell, {300, 300});
    // The refused second item must also leave the first one in place, which is why the id is read
    // again after the failure.
    EXPECT_TRUE(cell->appendItem(10001));
    CapturedLog lines;
    EXPECT_FALSE(cell->appendItem(10002)) << "the cell is full";
    EXPECT_TRUE(lines.contains("The cell button is not empty."));
    EXPECT_EQ(cell->getItemId(), 10001);

    finger.tap({300, 300});
    EXPECT_EQ(owner->began, std::vector<int>{10001});
    EXPECT_EQ(owner->ended, std::vector<int>{10001});
    // Removing hands back the item that was held and leaves 0, the id that an empty cell reports.
    EXPECT_EQ(cell->removeItem(), 10001);
    EXPECT_EQ(cell->getItemId(), 0);
    EXPECT_EQ(CellButton::create(nullptr, {}, {}), nullptr);
}

TEST_F(UncalledPopups, ATextPanelStacksItsLinesDownwards) {
    TipLayer* panel = place(TipLayer::create(), {100, 100});
    panel->addString("第一行", Color{255, 255, 255});
    panel->addString("第二行", Color{255, 0, 0});
    EXPECT_EQ(panel->getLineCount(), 2);
    const std::vector<Retained<Node>>& children = panel->getFrame()->getChildren();
    std::vector<const LabelTTF*> labels;
    for (const Retained<Node>& child : children) {
        if (const auto* label = dynamic_cast<const LabelTTF*>(child.get())) {
            labels.push_back(label);
        }
    }
    ASSERT_EQ(labels.size(), 2u);
    // The y axis points up, so the line added first has the larger y and the difference is
    // positive.
    EXPECT_FLOAT_EQ(labels[0]->getPosition().y - labels[1]->getPosition().y, TipLayer::kLineHeight);
    // Measured inside the panel's frame: placing the panel at (100, 100) does not enter into the
    // label's position.
    EXPECT_FLOAT_EQ(labels[0]->getPosition().y, 300 - TipLayer::kTopMargin);
}

TEST_F(UncalledPopups, TheSecondFlashStartsHalfwayThroughTheFirstsBlinkAfterThePause) {
    EXPECT_FLOAT_EQ(FlashSprite::secondStart(2, 1), 1.5f);
    EXPECT_NE(place(FlashSprite::create("public/light.png", "public/light.png", 2, 1), {0, 0}), nullptr);
}

TEST_F(UncalledPopups, TheMemoryReadOutShowsBothFigures) {
    ShowMemoryLayer* layer = place(ShowMemoryLayer::create(), {0, 0});
    frames(1);
    // Searching backwards from position 0 can match at the very start or not at all, so this is a
    // prefix test. The figures differ from run to run, so just the fixed text around them is
    // checked.
    EXPECT_EQ(layer->getLabel()->getString().rfind("used memory: ", 0), 0u);
    EXPECT_NE(layer->getLabel()->getString().find("M / "), std::string::npos);
}

TEST_F(UncalledPopups, ALinkedTextWrapsBetweenWholeCharactersAndLinksCarryTheirObject) {
    TextLinkData words;
    words.text = "江湖路远，少侠保重";
    TextLinkData link;
    link.kind = TextLinkData::kLink;
    link.text = "前往";
    link.object = Integer::create(7);
    // Measured rather than assumed, since the width depends on the font. The half character on top
    // of four keeps rounding from pushing the fourth one to the next line.
    const float oneCharacter = LabelTTF::create("江", "Arial-BoldMT", 20)->getContentSize().width;
    // Room for four characters a line.
    WmTextLink* text = place(WmTextLink::create({words, link}, oneCharacter * 4.5f, 4), {100, 400});
    std::string shown;
    const Object* carried = nullptr;
    for (const Retained<Node>& child : text->getChildren()) {
        if (const auto* label = dynamic_cast<const LabelTTF*>(child.get())) {
            // Counts characters, not bytes: each of these takes three bytes in UTF-8, so a cut
            // made by bytes could split one.
            EXPECT_LE(utf8::length(label->getString()), 4u);
            shown += label->getString();
        } else if (WmTextLink::objectOf(child.get()) != nullptr) {
            carried = WmTextLink::objectOf(child.get());
        }
    }
    // Joining the labels in child order must give the plain text alone, so the link's own words
    // must not turn up in a direct label child.
    EXPECT_EQ(shown, words.text) << "nothing lost or broken at the cuts";
    // Nine characters at four a line make 4 + 4 + 1, hence three lines; the link may share the
    // last or take a further one.
    EXPECT_GE(text->lineCount(), 3);
    EXPECT_EQ(carried, link.object.get());
}

TEST_F(UncalledPopups, TheOptionPagerSelectsOneDotAndItsArrowsStopAtTheEnds) {
    const std::vector<std::string> options{"强化", "升级", "洗练"};
    ImproveTipPanel* pager = place(ImproveTipPanel::create(&options), {100, 100});
    EXPECT_EQ(pager->getSelectedOptionIndex(), 0);
    pager->onLeftClick(nullptr, 0);
    EXPECT_EQ(pager->getSelectedOptionIndex(), 0);
    // Three clicks over three options go 0, 1, 2 and then stay at 2.
    pager->onRightClick(nullptr, 0);
    pager->onRightClick(nullptr, 0);
    pager->onRightClick(nullptr, 0);
    EXPECT_EQ(pager->getSelectedOptionIndex(), 2);
    pager->scrollViewIndex(1);
    EXPECT_EQ(pager->getSelectedOptionIndex(), 1);
    // Option 2 was selected just before, so its dot has to be cleared by the jump to 1, not merely
    // left alone.
    EXPECT_FALSE(pager->dot(0)->getSelected());
    EXPECT_FALSE(pager->dot(2)->getSelected());
    EXPECT_EQ(ImproveTipPanel::create(nullptr), nullptr);
}
