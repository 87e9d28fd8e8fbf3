/*
 * Shows one jar level at a time: a strip of jar pages on top and the prizes of the current level
 * below. The arrows and the list's page reports both set m_level and then call showPrizeSprite,
 * which redraws the title and prizes from that level's table. The prize buttons are created on
 * first need, then refilled or hidden as levels change. loadLayer builds the strip first, since
 * that sets the level to draw.
 */
#include "Community/Pot/PnlPotPrizeLayer.h"

#include "Community/Pot/PnlPotPrizeItem.h"
#include "Config/GameData.h"
#include "Config/SwapItemConfig.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/KvTips.h"
#include "Engine/Core/Log.h"
#include "Global.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

/// The first jar level's prize table; level L takes the one after it by L - 1.
constexpr int kFirstTable = 2001;
constexpr float kPageWidth = 140;
constexpr float kPageHeight = 200;
// Twelve page widths, 12 * 140: the ten jars and an empty page at either end, so that the first
// and last jar can also stand in the middle of the three-page view.
constexpr float kContentWidth = 1680;
constexpr float kPrizeY = 193;
constexpr float kPrizeStep = 130;
// The x the row of prizes is centred on.
constexpr float kPrizeMiddle = 470;
constexpr int32_t kNameTag = 1;
constexpr int32_t kCountTag = 2;
const Color kJarNameColour{255, 250, 0};

// Level 1 reads table 2001 and level 10 table 2010. The result can be null, which showPrizeSprite
// checks.
const SwapItem_t* tableOf(int level) {
    return GameData::getSwapItem(kFirstTable + level - 1);
}

} // namespace

TouchLayer* PnlPotPrizeLayer::loadLayer() {
    setPrority(-40);
    m_close->setTouchPriority(-49);
    m_board->setPosition(Global::_ui_middle);
    KvScaleButton* left = KvScaleButton::create("public/public_arrow.png", -49);
    left->setName("BtnPotLeft");
    left->setPosition(240, 445);
    left->setEndCallback({this, &PnlPotPrizeLayer::onPotLeftBtn});
    m_board->addChild(left);
    KvScaleButton* right = KvScaleButton::create("public/public_arrow.png", -49);
    right->setName("BtnPotRight");
    // Both arrows use the same picture, this one mirrored.
    right->setFlipX(true);
    right->setPosition(700, 445);
    right->setEndCallback({this, &PnlPotPrizeLayer::onPotRightBtn});
    m_board->addChild(right);
    createPrizeListView();
    showPrizeSprite();
    return this;
}

void PnlPotPrizeLayer::createPrizeListView() {
    KvContainLayer* container = KvContainLayer::create(-42);
    container->setContentSize({kContentWidth, kPageHeight});
    container->setPosition(0, 0);
    // The view is 420 wide, three pages of 140, so a jar is seen with its neighbours.
    KvListScrollView* list = KvListScrollView::create(0, kLevels, kPageWidth, -41, {420, kPageHeight}, container);
    list->setPosition(260, 336);
    list->setDelegate(this);
    m_board->addChild(list);
    m_list = list;
    m_container = container;
    for (int level = 1; level <= kLevels; ++level) {
        Layer* page = Layer::create();
        page->setContentSize({kPageWidth, kPageHeight});
        // Level 1 starts at 140, not 0, which leaves the first page width empty.
        page->setPosition(kPageWidth * static_cast<float>(level), 0);
        Sprite* jar = Sprite::create(format("Pot/pot_%d.png", level - 1));
        jar->setPosition(70, 115);
        LabelTTF* name = LabelTTF::create(jarLevelName(level), "Arial-BoldMT", 18);
        name->setColor(kJarNameColour);
        name->setPosition(58, -15);
        jar->addChild(name);
        page->addChild(jar);
        container->addChild(page);
    }
    m_level = 1;
}

// Redraws the title and prizes for m_level, which must lie within 1 to kLevels because it also
// indexes the numerals. Without a table it returns before touching anything.
void PnlPotPrizeLayer::showPrizeSprite() {
    const SwapItem_t* table = tableOf(m_level);
    if (!table) {
        return;
    }
    m_title->setString(format("%s级罐子可获得以下物品", Global::_str_chinese_numerral[static_cast<size_t>(m_level)]));
    const std::vector<RandItemUint_t>& prizes = table->randItemOut;
    // Prizes beyond the kMostPrizes slots are not shown.
    const size_t shown = std::min(prizes.size(), kMostPrizes);
    for (size_t i = 0; i < shown; ++i) {
        resetPrizeSprite(static_cast<int>(i), prizes[i].itemId, prizes[i].count);
    }
    const int n = static_cast<int>(shown);
    // The first x that centres n buttons. Three start at 470 - 130 = 340 and stand at 340, 470 and
    // 600; four start at 470 - 260 + 65 = 275 and end at 665.
    float x = kPrizeMiddle - kPrizeStep * static_cast<float>(n / 2) + (n % 2 == 0 ? kPrizeStep / 2 : 0);
    for (size_t i = 0; i < kMostPrizes; ++i) {
        KvButton* button = m_prizes[i].get();
        // A slot that has never held a button takes no place in the row, as x does not move on.
        if (!button) {
            continue;
        }
        // Buttons left over from a level with more prizes are hidden and kept for later use.
        if (i >= shown) {
            button->setVisible(false);
            continue;
        }
        button->setPosition(x, kPrizeY);
        x += kPrizeStep;
    }
}

// Puts an item into a prize slot, creating its button the first time and only changing the
// contents after that. An item without a config row, or an index outside the slots, changes
// nothing. Positions are left to showPrizeSprite.
void PnlPotPrizeLayer::resetPrizeSprite(int index, int itemId, int count) {
    const item* row = GameData::getItem(static_cast<uint32_t>(itemId));
    if (!row || index < 0 || static_cast<size_t>(index) >= kMostPrizes) {
        return;
    }
    engine::Weak<KvButton>& slot = m_prizes[static_cast<size_t>(index)];
    if (!slot) {
        KvButton* button = KvButton::create("public/public_bag_frame.png", -99);
        if (!button) {
            return;
        }
        button->setEndCallback({this, &PnlPotPrizeLayer::showTips});
        LabelTTF* name = LabelTTF::create("", "Arial-BoldMT", 18);
        name->setPosition(41, -32);
        button->addChild(name, 1, kNameTag);
        LabelTTF* number = LabelTTF::create("", "Arial-BoldMT", 18);
        number->setPosition(41, -64);
        button->addChild(number, 1, kCountTag);
        m_board->addChild(button);
        // The slot is a weak reference; the board holds the button as its child.
        slot = button;
    }
    KvButton* button = slot.get();
    // The icon is the one child replaced on each refill, under the tag after the count's, while
    // the name and count labels only change their text.
    if (Node* old = button->getChildByTag(kCountTag + 1)) {
        old->removeFromParentAndCleanup(true);
    }
    if (Sprite* icon = Sprite::createWithSpriteFrameName(format("item_%d.png", itemId))) {
        const Size size = button->getContentSize();
        icon->setPosition(size.width / 2, size.height / 2);
        button->addChild(icon, 1, kCountTag + 1);
    }
    // The tag carries the item id to showTips, so it must change along with the icon.
    button->setTag(itemId);
    if (auto* name = dynamic_cast<LabelTTF*>(button->getChildByTag(kNameTag))) {
        name->setString(row->item_name);
    }
    if (auto* number = dynamic_cast<LabelTTF*>(button->getChildByTag(kCountTag))) {
        // showTips reads the number back from this text, so the blank before it has to stay.
        number->setString(format("X %d", count));
    }
    button->setVisible(true);
}

// Takes the item id from the button's tag and the count from its label. In "X 25" the blank is at
// index 1, so reading starts at index 2 and gives 25; without a label or a blank the count stays
// 0.
void PnlPotPrizeLayer::showTips(Node* button) {
    if (!button) {
        return;
    }
    int count = 0;
    if (const auto* number = dynamic_cast<LabelTTF*>(button->getChildByTag(kCountTag))) {
        const std::string text(number->getString());
        const size_t blank = text.find(' ');
        if (blank != std::string::npos) {
            std::sscanf(text.c_str() + blank + 1, "%d", &count);
        }
    }
    KvTips::showItemTip(-100, button->getTag(), 0, count, button);
}

// Goes one level up and stops at kLevels. List indexes count from 0, so level 4 is index 3.
void PnlPotPrizeLayer::onPotLeftBtn([[maybe_unused]] Node* sender) {
    if (m_level >= kLevels) {
        return;
    }
    ++m_level;
    if (m_list) {
        m_list->setListIndex(m_level - 1, true);
    }
    showPrizeSprite();
}

// The counterpart of onPotLeftBtn: one level down, stopping at 1.
void PnlPotPrizeLayer::onPotRightBtn([[maybe_unused]] Node* sender) {
    if (m_level <= 1) {
        return;
    }
    --m_level;
    if (m_list) {
        m_list->setListIndex(m_level - 1, true);
    }
    showPrizeSprite();
}

// Takes a page number counted from 0. The clamp keeps the level valid for the tables and numerals:
// page 3 gives level 4, page -1 gives 1 and page 12 gives 10.
void PnlPotPrizeLayer::scrollViewIndex(int page) {
    engine::log("nIndex:%d", page);
    m_level = std::clamp(page + 1, 1, kLevels);
    showPrizeSprite();
}

void PnlPotPrizeLayer::onCloseBtn([[maybe_unused]] Node* sender) {
    removeFromParentAndCleanup(true);
}
