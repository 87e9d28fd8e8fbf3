#include "Controlls/CellButton.h"
#include "Controlls/EquipDetailLayer.h"
#include "Controlls/FlashSprite.h"
#include "Controlls/ShowMemoryLayer.h"
#include "Controlls/TipLayer.h"
#include "Controlls/TipsDetailLayer.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "tests/controlls/Touches.h"
#include "tests/support/CapturedLog.h"

using namespace engine;

namespace {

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
    for (ThirdLayer* (*make)() : {+[]() -> ThirdLayer* { return EquipDetailLayer::create(); },
                                  +[]() -> ThirdLayer* { return TipsDetailLayer::create(); }}) {
        ThirdLayer* popup = make();
        popup->setPrority(-50);
        Weak<ThirdLayer> shown = place(popup, {0, 0});
        finger.tap({10, 10});
        EXPECT_EQ(shown.get(), nullptr);
    }
}

TEST_F(UncalledPopups, ACellTakesOneItemAndReportsTouchesWithIt) {
    Retained<Cells> owner = make<Cells>();
    CellButton* cell =
        CellButton::create("public/public_frame_2.png", {owner.get(), &Cells::onBegan}, {owner.get(), &Cells::onEnded});
    cell->setTag(30);
    place(cell, {300, 300});
    EXPECT_TRUE(cell->appendItem(10001));
    CapturedLog lines;
    EXPECT_FALSE(cell->appendItem(10002)) << "the cell is full";
    EXPECT_TRUE(lines.contains("The cell button is not empty."));
    EXPECT_EQ(cell->getItemId(), 10001);

    finger.tap({300, 300});
    EXPECT_EQ(owner->began, std::vector<int>{10001});
    EXPECT_EQ(owner->ended, std::vector<int>{10001});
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
    EXPECT_FLOAT_EQ(labels[0]->getPosition().y - labels[1]->getPosition().y, TipLayer::kLineHeight);
    EXPECT_FLOAT_EQ(labels[0]->getPosition().y, 300 - TipLayer::kTopMargin);
}

TEST_F(UncalledPopups, TheSecondFlashStartsHalfwayThroughTheFirstsBlinkAfterThePause) {
    EXPECT_FLOAT_EQ(FlashSprite::secondStart(2, 1), 1.5f);
    EXPECT_NE(place(FlashSprite::create("public/light.png", "public/light.png", 2, 1), {0, 0}), nullptr);
}

TEST_F(UncalledPopups, TheMemoryReadOutShowsBothFigures) {
    ShowMemoryLayer* layer = place(ShowMemoryLayer::create(), {0, 0});
    frames(1);
    EXPECT_EQ(layer->getLabel()->getString().rfind("used memory: ", 0), 0u);
    EXPECT_NE(layer->getLabel()->getString().find("M / "), std::string::npos);
}
